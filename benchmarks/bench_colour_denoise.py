"""Colour denoising: pursuit2d.denoise with channel_axis against the grey
denoiser channel by channel, scikit-image's non-local means with
channel_axis and the three-way per-patch recipe.

Gaussian noise of sigma 10, 20 and 30 (numpy, default_rng(0).normal per
image and sigma) is added to scikit-image's astronaut, chelsea, coffee and
rocket, a 512 x 512 centre crop of retina, the Hubble deep field
photograph of shared/data beside the repository (its centre 512 x 512;
PURSUIT2D_SHARED_DATA names another folder) and, as images nothing here
was tuned on, scikit-image's immunohistochemistry and colorwheel.
Compared (PSNR in dB against the clean image, peak 255, the estimate
clipped to 0-255):
- per channel: pursuit2d.denoise of every channel as a grey image;
- NL-means: skimage.restoration.denoise_nl_means with channel_axis=-1, fast
  mode, patch 5, distance 6, sigma given, the better of h = 0.6 and 0.8
  sigma (the best of its h, so a figure it could not reach unaided);
- three-way: every overlapping 8x8x3 patch coded by omp3_blocks over the
  2x DCT and the orthonormal colour transform to 192 * 1.15 * sigma**2,
  overlaps averaged (the gallery's colour example);
- colour: pursuit2d.denoise(noisy, sigma, channel_axis=-1), its defaults.
Then the gallery's video (16 frames of 128x128 panning over camera one
pixel down and across per frame, new noise of sigma 20 per frame, seed 1):
its 8x8x4 patches coded by omp3_blocks over the DCT and a DCT of 4 atoms
in time, against every frame coded on its own by omp_blocks and every frame
denoised by pursuit2d.denoise. Times in seconds, one run each, every core for the pursuit2d methods (one
BLAS thread), in the order of the table. Prints the core count and the load
average before and after: the machine may be shared, and its speed moves.

  PURSUIT2D_SHARED_DATA=... scripts/test-python.sh --bench bench_colour_denoise.py [sigma ...]
  scripts/test-python.sh --bench bench_colour_denoise.py video      (the video only)
"""
import os
import sys
import time
import warnings
from pathlib import Path

import numpy as np
import skimage.data
import skimage.io
from skimage.metrics import peak_signal_noise_ratio
from skimage.restoration import denoise_nl_means

import pursuit2d

sys.path.insert(0, str(Path(__file__).resolve().parent))
from shared_data import HUBBLE  # noqa: E402


def centre(image, side=512):
    r0, c0 = max(0, (image.shape[0] - side) // 2), max(0, (image.shape[1] - side) // 2)
    return image[r0:r0 + side, c0:c0 + side, :3]


def photographs():
    images = {name: getattr(skimage.data, name)()
              for name in ("astronaut", "chelsea", "coffee", "rocket")}
    images["retina"] = centre(skimage.data.retina())
    if HUBBLE.exists():
        images["hubble_deep_field"] = centre(skimage.io.imread(HUBBLE))
    images["immunohistochemistry"] = skimage.data.immunohistochemistry()
    images["colorwheel"] = skimage.data.colorwheel()[:, :, :3]
    return {name: image.astype(np.float64) for name, image in images.items()}


def per_channel(noisy, sigma):
    return np.stack([pursuit2d.denoise(noisy[:, :, c], sigma) for c in range(noisy.shape[2])],
                    axis=-1)


def nl_means(noisy, sigma, psnr):
    candidates = [255 * denoise_nl_means(noisy / 255, h=h * sigma / 255, sigma=sigma / 255,
                                         fast_mode=True, patch_size=5, patch_distance=6,
                                         channel_axis=-1) for h in (0.6, 0.8)]
    return max(candidates, key=psnr)


def three_way(noisy, sigma):
    D = pursuit2d.overcomplete_dct(8, 16)
    Z = pursuit2d.overcomplete_dct(3, 3)  # luminance and two opponent colours
    patches = pursuit2d.image_to_blocks(noisy, 8, 1, channel_axis=-1)
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", pursuit2d.PursuitWarning)
        _, approx = pursuit2d.omp3_blocks(patches, D, D, Z, tol=192 * 1.15 * sigma ** 2,
                                          return_approx=True)
    return pursuit2d.blocks_to_image(approx, noisy.shape, 8, 1, channel_axis=-1)


def colour(noisy, sigma):
    return pursuit2d.denoise(noisy, sigma, channel_axis=-1)


def video_table(sigma=20.0, n_frames=16, side=128):
    photo = skimage.data.camera().astype(np.float64)
    frames = np.stack([photo[100 + t:100 + t + side, 150 + t:150 + t + side] for t in range(n_frames)],
                      axis=-1)
    noisy = frames + np.random.default_rng(1).normal(0, sigma, frames.shape)
    D, T = pursuit2d.overcomplete_dct(8, 16), pursuit2d.overcomplete_dct(4, 4)

    def patches_3d():
        cubes = pursuit2d.image_to_blocks(noisy, 8, 1, depth=4, depth_stride=1)
        with warnings.catch_warnings():
            warnings.simplefilter("ignore", pursuit2d.PursuitWarning)
            _, approx = pursuit2d.omp3_blocks(cubes, D, D, T, tol=256 * 1.15 * sigma ** 2, return_approx=True)
        return pursuit2d.blocks_to_image(approx, frames.shape, 8, 1, depth=4, depth_stride=1)

    def coded_frames():
        out = []
        for t in range(n_frames):
            with warnings.catch_warnings():
                warnings.simplefilter("ignore", pursuit2d.PursuitWarning)
                _, approx = pursuit2d.omp_blocks(pursuit2d.image_to_blocks(noisy[:, :, t], 8, 1), D, D,
                                                 tol=64 * 1.15 * sigma ** 2, return_approx=True)
            out.append(pursuit2d.blocks_to_image(approx, (side, side), 8, 1))
        return np.stack(out, axis=-1)

    def denoised_frames():
        return np.stack([pursuit2d.denoise(noisy[:, :, t], sigma) for t in range(n_frames)], axis=-1)

    print(f"\nvideo, sigma {sigma:g}: noisy {peak_signal_noise_ratio(frames, noisy, data_range=255):.2f} dB")
    print("| method | PSNR | seconds |\n|---|---|---|")
    for name, method in (("8x8x4 patches, omp3_blocks", patches_3d), ("frame by frame, omp_blocks", coded_frames),
                         ("frame by frame, denoise", denoised_frames)):
        start = time.perf_counter()
        estimate = method()
        took = time.perf_counter() - start
        print(f"| {name} | {peak_signal_noise_ratio(frames, np.clip(estimate, 0, 255), data_range=255):.2f} "
              f"| {took:.1f} |", flush=True)


def main():
    print(f"cores {os.cpu_count()}, load before {os.getloadavg()}")
    if sys.argv[1:] == ["video"]:
        video_table()
        print(f"load after {os.getloadavg()}")
        return
    sigmas = [float(s) for s in sys.argv[1:]] or [10.0, 20.0, 30.0]
    print("| image | sigma | noisy | per channel | NL-means | three-way | colour "
          "| colour - best other | seconds (per channel / NL-means / three-way / colour) |")
    print("|---|---|---|---|---|---|---|---|---|")
    for name, image in photographs().items():
        for sigma in sigmas:
            noisy = image + np.random.default_rng(0).normal(0, sigma, image.shape)

            def psnr(estimate):
                return peak_signal_noise_ratio(image, np.clip(estimate, 0, 255), data_range=255)

            scores, times = [], []
            for method in (per_channel, lambda n, s: nl_means(n, s, psnr), three_way, colour):
                start = time.perf_counter()
                scores.append(psnr(method(noisy, sigma)))
                times.append(time.perf_counter() - start)
            print(f"| {name} {image.shape[0]}x{image.shape[1]} | {sigma:g} | {psnr(noisy):.2f} | "
                  + " | ".join(f"{s:.2f}" for s in scores)
                  + f" | {scores[3] - max(scores[:3]):+.2f} | "
                  + " / ".join(f"{t:.1f}" for t in times) + " |", flush=True)
    video_table()
    print(f"load after {os.getloadavg()}")


if __name__ == "__main__":
    main()
