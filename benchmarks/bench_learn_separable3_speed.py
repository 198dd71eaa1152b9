"""Seconds per iteration of learn_separable3 on 20000 noisy 8x8x3 patches
of colour photographs (sigma 20, coded to the noise level), split into the
coding (omp3_blocks over the factors) and the rest (the three least-squares
updates and the replacements, in numpy), against learn_separable (the
two-way learner, compiled) on the 60000 8x8 single-channel patches of the
same pixels. Best of 3 interleaved runs of 3 iterations each, every core,
one BLAS thread. Run by scripts/test-python.sh --bench
bench_learn_separable3_speed.py.
"""
import datetime
import os
import time
import warnings

import numpy as np
import skimage.data

import pursuit2d

SIGMA = 20.0
N_ITER = 3


def training(name):
    image = getattr(skimage.data, name)()[..., :3].astype(np.float64)
    noisy = image + np.random.default_rng(0).normal(0, SIGMA, image.shape)
    patches = pursuit2d.image_to_blocks(noisy, 8, 1, channel_axis=-1)
    chosen = np.random.default_rng(1).choice(patches.shape[3], 20000, replace=False)
    cubes = np.asfortranarray(patches[..., chosen])
    grey = np.asfortranarray(cubes.transpose(0, 1, 3, 2).reshape(8, 8, -1))
    return cubes, grey


def timed(function):
    began = time.perf_counter()
    result = function()
    return time.perf_counter() - began, result


def main():
    print(f"{datetime.datetime.now(datetime.timezone.utc):%Y-%m-%d %H:%M} UTC, "
          f"{os.cpu_count()} cores, load {os.getloadavg()[0]:.1f}")
    print("| image | learn_separable3 s/iteration | of which coding | learn_separable (3x the "
          "patches, one channel each) s/iteration | ratio |")
    print("|---|---|---|---|---|")
    D = pursuit2d.overcomplete_dct(8, 16)
    Z = pursuit2d.overcomplete_dct(3, 3)
    tol3, tol2 = 192 * 1.15 * SIGMA ** 2, 64 * 1.15 * SIGMA ** 2
    for name in ("astronaut", "coffee", "immunohistochemistry"):
        cubes, grey = training(name)
        best = {"three": np.inf, "coding": np.inf, "two": np.inf}
        with warnings.catch_warnings():
            warnings.simplefilter("ignore", pursuit2d.PursuitWarning)
            for _ in range(3):
                spent, _ = timed(lambda: pursuit2d.learn_separable3(cubes, tol=tol3,
                                                                     n_iter=N_ITER))
                best["three"] = min(best["three"], spent / N_ITER)
                spent, _ = timed(lambda: pursuit2d.omp3_blocks(cubes, D, D, Z, tol=tol3,
                                                                return_approx=True))
                best["coding"] = min(best["coding"], spent)
                spent, _ = timed(lambda: pursuit2d.learn_separable(grey, tol=tol2,
                                                                    n_iter=N_ITER))
                best["two"] = min(best["two"], spent / N_ITER)
        print(f"| {name} | {best['three']:.3f} | {best['coding']:.3f} | {best['two']:.3f} | "
              f"{best['three'] / best['two']:.2f} |", flush=True)
    print(f"ended {datetime.datetime.now(datetime.timezone.utc):%H:%M} UTC, "
          f"load {os.getloadavg()[0]:.1f}")


if __name__ == "__main__":
    main()
