"""Denoising by groups of similar patches (pursuit2d.denoise) against
scikit-image's non-local means and total variation, and what each step of
the method adds.

Gaussian noise of sigma 10, 20 and 30 (numpy, seed 1: clean + sigma *
default_rng(1).standard_normal) is added to data/camera.png and to
scikit-image's astronaut (grey, 0-255), coins and brick, and to images
nothing here was tuned on: the Hubble deep field photograph of
shared/data beside the repository (grey, its top-left 512 x 512) and scikit-image's chelsea
(grey), moon and text. Compared, with one BLAS thread each:
- pursuit2d.denoise with its defaults, on every core;
- skimage.restoration.denoise_nl_means, fast mode, patch 5, distance 6, h =
  0.8 * estimate_sigma(noisy), sigma that estimate (its gallery's settings);
- skimage.restoration.denoise_tv_chambolle, its weight tuned once per sigma
  on camera over a grid (the weight with the best PSNR there) and used as
  it is on every image;
- the BM3D figures the issue quotes for the four named images (measured
  elsewhere on the same noisy images; not run here).
PSNR in dB against the clean image (peak 255, nothing clipped); times are
one run each in the big table. Then:
- the steps of the method at sigma 20 on every image: patches coded alone
  (n_matches=1: the DCT recipe on references every 3 pixels), then groups
  (the first stage, wiener=False), then the Wiener stage on that (the
  defaults), and each option beside the first stage: sparsity weights, the
  blend, the second coding pass, the learned dictionary instead of the DCT
  (and the learned dictionary with the Wiener stage);
- the Wiener stage's gain over the first stage at every sigma on every
  image;
- the cost of the simultaneous pursuit: 2000 groups spread over camera (16
  patches each, as denoise matches them) coded by omp_groups, against the same
  patches coded one by one by omp_blocks to the same tolerance per patch,
  on one thread, interleaved, best of 3, at sigma 5, 10 and 20;
- the times of the three methods on camera at sigma 20, interleaved, best
  of 3.
It prints the core count and the load average before and after.

  scripts/test-python.sh --bench bench_denoise.py
"""
import os
import sys

os.environ.setdefault("OPENBLAS_NUM_THREADS", "1")
os.environ.setdefault("OMP_NUM_THREADS", "1")

import time  # noqa: E402
from pathlib import Path  # noqa: E402

import numpy as np  # noqa: E402
import skimage  # noqa: E402
from skimage import color, data, io  # noqa: E402
from skimage.restoration import denoise_nl_means, denoise_tv_chambolle, estimate_sigma  # noqa: E402

import pursuit2d  # noqa: E402
from pursuit2d import _denoise  # noqa: E402

sys.path.insert(0, str(Path(__file__).resolve().parent))
from shared_data import HUBBLE, ROOT  # noqa: E402

SIGMAS = (10, 20, 30)
BM3D = {"camera": (34.18, 30.69, 29.30), "astronaut": (36.07, 32.41, 30.27),
        "coins": (33.13, 29.58, 27.80), "brick": (39.25, 35.90, 33.71)}
TV_WEIGHTS = np.round(np.arange(2, 41, 2) * 1.0, 1)


def images():
    grey = lambda rgb: color.rgb2gray(rgb) * 255  # noqa: E731
    found = {"camera": io.imread(ROOT / "data" / "camera.png").astype(float),
             "astronaut": grey(data.astronaut()),
             "coins": data.coins().astype(float),
             "brick": data.brick().astype(float)}
    if HUBBLE.exists():
        found["hubble"] = grey(io.imread(HUBBLE))[:512, :512]
    found.update(chelsea=grey(data.chelsea()), moon=data.moon().astype(float),
                 text=data.text().astype(float))
    return found


def psnr(clean, estimate):
    return 10 * np.log10(255 ** 2 / np.mean((clean - estimate) ** 2))


def noisy_of(clean, sigma):
    return clean + sigma * np.random.default_rng(1).standard_normal(clean.shape)


def timed(function, *args, **kwargs):
    started = time.perf_counter()
    result = function(*args, **kwargs)
    return result, time.perf_counter() - started


def nl_means(noisy):
    # skimage's gallery scales to [0, 1]; h and sigma scale with the image.
    estimate = estimate_sigma(noisy)
    return denoise_nl_means(noisy, h=0.8 * estimate, sigma=estimate, fast_mode=True,
                            patch_size=5, patch_distance=6)


def tv(noisy, weight):
    return denoise_tv_chambolle(noisy / 255, weight=weight / 255) * 255


def tuned_tv_weights(camera):
    weights = {}
    for sigma in SIGMAS:
        noisy = noisy_of(camera, sigma)
        weights[sigma] = max(TV_WEIGHTS, key=lambda w: psnr(camera, tv(noisy, w)))
    return weights


STEPS = [("patches alone (the DCT recipe on references every 3 pixels)",
          dict(n_matches=1, wiener=False)),
         ("groups of 16 similar patches coded together (the first stage)", dict(wiener=False)),
         ("then the Wiener stage on the first's estimate (the defaults)", dict()),
         ("  first stage, estimates weighted by their group's sparsity",
          dict(weights="sparsity", wiener=False)),
         ("  first stage, blend with the noisy image (0.02)", dict(blend=0.02, wiener=False)),
         ("  first stage, second coding pass matched on the first's estimate",
          dict(passes=2, wiener=False)),
         ("  first stage, the dictionary learned on the noisy image",
          dict(dictionary="learned", wiener=False)),
         ("  both stages, the first over the learned dictionary", dict(dictionary="learned"))]


def wiener_gains(found):
    print("\nThe Wiener stage's gain over the first stage (dB; times in s of both stages):")
    print("| image | " + " | ".join(f"sigma {sigma}" for sigma in SIGMAS) + " |")
    print("|---|" + "---|" * len(SIGMAS))
    gains = []
    for name, clean in found.items():
        cells = []
        for sigma in SIGMAS:
            noisy = noisy_of(clean, sigma)
            first, t_first = timed(pursuit2d.denoise, noisy, sigma, wiener=False)
            both, t_both = timed(pursuit2d.denoise, noisy, sigma)
            gains.append(psnr(clean, both) - psnr(clean, first))
            cells.append(f"{gains[-1]:+.2f} ({t_first:.2f} / {t_both:.2f})")
        print(f"| {name} | " + " | ".join(cells) + " |", flush=True)
    print(f"from {min(gains):+.2f} to {max(gains):+.2f} dB, {np.mean(gains):+.2f} on average")


def group_cost(camera, sigma, rounds=3):
    noisy = noisy_of(camera, sigma)
    rows, cols, _ = pursuit2d.match_blocks(noisy)
    # 2000 groups spread over the image: its flat sky alone needs one atom.
    spread = np.linspace(0, rows.shape[0] - 1, 2000).astype(int)
    rows, cols = rows[spread], cols[spread]
    linear = rows + cols * noisy.shape[0]
    unique, inverse = np.unique(linear, return_inverse=True)
    blocks = _denoise._patches_at(noisy, unique % noisy.shape[0], unique // noisy.shape[0], 8)
    groups = inverse.reshape(linear.shape)
    members = _denoise._patches_at(noisy, rows.ravel(), cols.ravel(), 8)
    D = pursuit2d.overcomplete_dct(8, 16)
    k = groups.shape[1]
    tol = 64.0 * sigma ** 2
    best = {"groups": np.inf, "alone": np.inf}
    for _ in range(rounds):
        _, seconds = timed(pursuit2d.omp_groups, blocks, D, D, groups, tol=k * tol, n_threads=1,
                           return_n_atoms=True)
        best["groups"] = min(best["groups"], seconds)
        _, seconds = timed(pursuit2d.omp_blocks, members, D, D, tol=tol, n_threads=1)
        best["alone"] = min(best["alone"], seconds)
    _, _, n_group = pursuit2d.omp_groups(blocks, D, D, groups, tol=k * tol, n_threads=1,
                                         return_approx=True, return_n_atoms=True)
    _, n_alone = pursuit2d.omp_blocks(members, D, D, tol=tol, n_threads=1, return_n_atoms=True)
    print(f"\nThe simultaneous pursuit's cost: {groups.shape[0]} groups of {k} patches of camera "
          f"(sigma {sigma}), tolerance {k} x 64 x {sigma}^2 per group, against the same "
          f"{members.shape[2]} patches coded one by one to 64 x {sigma}^2 each; one thread, best "
          f"of {rounds}, interleaved:")
    print("| coding | time (ms) | per group of 16 (us) | atoms per patch |")
    print("|---|---|---|---|")
    print(f"| omp_groups, one call per {k} patches | {best['groups'] * 1e3:.1f} | "
          f"{best['groups'] / groups.shape[0] * 1e6:.1f} | {n_group.mean():.2f} (shared) |")
    print(f"| omp_blocks, every patch alone | {best['alone'] * 1e3:.1f} | "
          f"{best['alone'] / groups.shape[0] * 1e6:.1f} | {n_alone.mean():.2f} |")
    print(f"ratio: a group costs {best['groups'] / best['alone']:.2f} of its {k} single pursuits")


def main():
    print(f"{os.cpu_count()} cores; load before: {os.getloadavg()}; scikit-image {skimage.__version__}")
    found = images()
    weights = tuned_tv_weights(found["camera"])
    print(f"TV weights tuned on camera (in 0-255 units): {weights}")
    print("\n| image | sigma | noisy | denoise (s) | NL-means (s) | TV (s) | BM3D (issue) | "
          "denoise - NL-means |")
    print("|---|---|---|---|---|---|---|---|")
    gaps, bm3d_gaps = [], []
    for name, clean in found.items():
        for i, sigma in enumerate(SIGMAS):
            noisy = noisy_of(clean, sigma)
            ours, t_ours = timed(pursuit2d.denoise, noisy, sigma)
            nlm, t_nlm = timed(nl_means, noisy)
            tvd, t_tv = timed(tv, noisy, weights[sigma])
            p_ours, p_nlm = psnr(clean, ours), psnr(clean, nlm)
            bm3d = BM3D.get(name, (None,) * 3)[i]
            gaps.append(p_ours - p_nlm)
            if bm3d is not None:
                bm3d_gaps.append(bm3d - p_ours)
            print(f"| {name} {clean.shape[0]}x{clean.shape[1]} | {sigma} | {psnr(clean, noisy):.2f} "
                  f"| {p_ours:.2f} ({t_ours:.2f}) | {p_nlm:.2f} ({t_nlm:.2f}) | "
                  f"{psnr(clean, tvd):.2f} ({t_tv:.2f}) | {bm3d if bm3d else '-'} | "
                  f"{p_ours - p_nlm:+.2f} |", flush=True)
    print(f"denoise - NL-means: from {min(gaps):+.2f} to {max(gaps):+.2f} dB; BM3D - denoise on "
          f"the twelve named cells: {np.mean(bm3d_gaps):.2f} dB on average")

    print("\nWhat each step adds, sigma 20 (PSNR in dB; times in s on every core):")
    print("| step | " + " | ".join(found) + " |")
    print("|---|" + "---|" * len(found))
    for label, options in STEPS:
        cells = []
        for clean in found.values():
            noisy = noisy_of(clean, 20)
            estimate, seconds = timed(pursuit2d.denoise, noisy, 20, **options)
            cells.append(f"{psnr(clean, estimate):.2f} ({seconds:.2f})")
        print(f"| {label} | " + " | ".join(cells) + " |", flush=True)

    wiener_gains(found)

    for sigma in (5, 10, 20):
        group_cost(found["camera"], sigma)

    noisy = noisy_of(found["camera"], 20)
    best = {"denoise": np.inf, "its first stage": np.inf, "NL-means": np.inf, "TV": np.inf}
    for _ in range(3):
        best["denoise"] = min(best["denoise"], timed(pursuit2d.denoise, noisy, 20)[1])
        best["its first stage"] = min(best["its first stage"],
                                      timed(pursuit2d.denoise, noisy, 20, wiener=False)[1])
        best["NL-means"] = min(best["NL-means"], timed(nl_means, noisy)[1])
        best["TV"] = min(best["TV"], timed(tv, noisy, weights[20])[1])
    print("\nTimes on camera 512x512 at sigma 20, best of 3, interleaved (denoise on every core, "
          "skimage's on one): " + ", ".join(f"{k} {v:.2f} s" for k, v in best.items()))
    print(f"load after: {os.getloadavg()}")


if __name__ == "__main__":
    main()
