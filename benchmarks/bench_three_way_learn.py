"""Colour denoising with a learned colour factor: the 8x8x3 patches of
noisy photographs (sigma 20, every overlapping patch) coded over the 2x
redundant DCT along rows and columns and a third factor along the channels,
either the fixed orthonormal luminance/opponent transform or the factor
learn_third_factor learns from 20000 of the noisy patches themselves
(6 iterations, from that transform, and from it with a fourth random
column), or all three factors learn_separable3 learns from the same
patches (6 and 10 iterations, from the DCTs and that transform). PSNR of the
denoised image in dB, one noise draw, and the seconds of each learning (one
run). Run by scripts/test-python.sh --bench bench_three_way_learn.py.
"""
import datetime
import os
import time
import warnings

import numpy as np
import skimage.data
from skimage.metrics import peak_signal_noise_ratio

import pursuit2d

SIGMA = 20.0


def denoise(noisy, patches, Y, X, Z):
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", pursuit2d.PursuitWarning)
        _, approx = pursuit2d.omp3_blocks(patches, Y, X, Z, tol=192 * 1.15 * SIGMA ** 2,
                                          return_approx=True)
    return pursuit2d.blocks_to_image(approx, noisy.shape, 8, 1, channel_axis=-1)


def learned(training, D, Z0, rng):
    """The factors of each recipe and the seconds their learning took."""
    recipes = [((D, D, Z0), 0.0)]
    for start in (Z0, np.c_[Z0, rng.standard_normal((3, 1))]):
        began = time.perf_counter()
        Z = pursuit2d.learn_third_factor(training, D, D, start, tol=192 * 1.15 * SIGMA ** 2)
        recipes.append(((D, D, Z), time.perf_counter() - began))
    for n_iter in (6, 10):
        began = time.perf_counter()
        result = pursuit2d.learn_separable3(training, D, D, Z0, tol=192 * 1.15 * SIGMA ** 2,
                                            n_iter=n_iter)
        recipes.append((result[:3], time.perf_counter() - began))
    return recipes


def main():
    D = pursuit2d.overcomplete_dct(8, 16)
    Z0 = np.array([[1.0, 1, 1], [1, 0, -1], [1, -2, 1]]).T
    Z0 /= np.linalg.norm(Z0, axis=0)
    print(f"{datetime.datetime.now(datetime.timezone.utc):%Y-%m-%d %H:%M} UTC, "
          f"{os.cpu_count()} cores, load {os.getloadavg()[0]:.1f}")
    print("| image | fixed transform | learned Z, 3 columns | learned Z, 4 columns | "
          "learned Y, X, Z (6 iterations) | (10 iterations) | "
          "seconds learning (Z 3 / Z 4 / Y, X, Z 6 / 10) |")
    print("|---|---|---|---|---|---|---|")
    for name in ("astronaut", "chelsea", "coffee", "rocket", "retina", "immunohistochemistry"):
        image = getattr(skimage.data, name)()[..., :3].astype(np.float64)
        noisy = image + np.random.default_rng(0).normal(0, SIGMA, image.shape)
        patches = pursuit2d.image_to_blocks(noisy, 8, 1, channel_axis=-1)
        rng = np.random.default_rng(1)
        training = np.asfortranarray(
            patches[..., rng.choice(patches.shape[3], 20000, replace=False)])
        row, seconds = [], []
        for (Y, X, Z), spent in learned(training, D, Z0, rng):
            estimate = np.clip(denoise(noisy, patches, Y, X, Z), 0, 255)
            row.append(peak_signal_noise_ratio(image, estimate, data_range=255))
            seconds.append(spent)
        print(f"| {name} | " + " | ".join(f"{v:.2f}" for v in row) + " | "
              + " / ".join(f"{v:.1f}" for v in seconds[1:]) + " |", flush=True)
    print(f"ended {datetime.datetime.now(datetime.timezone.utc):%H:%M} UTC, "
          f"load {os.getloadavg()[0]:.1f}")


if __name__ == "__main__":
    main()
