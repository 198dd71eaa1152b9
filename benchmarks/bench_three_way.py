"""The three-way pursuit on colour patches, against scikit-learn and the
two-way batch.

On 8x8x3 patches of noisy colour photographs (sigma 20, patches every
fourth pixel of a 256x256 centre crop), each coded to the noise level
(squared residual norm 1.15 * sigma^2 per element) over a 2x redundant DCT
along the rows and the columns and an orthonormal colour transform along
the channels:

1. pursuit2d.omp3_blocks on one thread against scikit-learn's
   orthogonal_mp_gram on the dense Kronecker dictionary (192 x 768, its Gram
   matrix and the inner products formed beforehand and not timed), which
   loops over the patches itself; one BLAS thread for both.
2. pursuit2d.omp3_blocks against pursuit2d.omp_blocks, one thread and every
   core: of the same pixels channel by channel (three 8x8 blocks per patch,
   64 * 1.15 * sigma^2 each), and of the grey image's 8x8 patches at the
   same places (the crop's luminance with noise of the same sigma, to the
   same tolerance per pixel). Time per pixel: the ratio is omp3_blocks's
   time per pixel over omp_blocks's.

The runs are interleaved and each figure is the best of --repeats; the
machine's load and core count are printed, since a shared machine's speed
moves. Run by scripts/test-python.sh --bench bench_three_way.py.
"""
import os

os.environ.setdefault("OPENBLAS_NUM_THREADS", "1")
os.environ.setdefault("OMP_NUM_THREADS", "1")

import argparse  # noqa: E402
import datetime  # noqa: E402
import sys  # noqa: E402
import time  # noqa: E402
import warnings  # noqa: E402
from pathlib import Path  # noqa: E402

import numpy as np  # noqa: E402
import skimage.color  # noqa: E402
import skimage.data  # noqa: E402
import skimage.io  # noqa: E402
from sklearn.linear_model import orthogonal_mp_gram  # noqa: E402

import pursuit2d  # noqa: E402

sys.path.insert(0, str(Path(__file__).resolve().parent))
from shared_data import HUBBLE  # noqa: E402

SIGMA = 20.0


def colour_transform():
    """An orthonormal luminance / opponent-colour basis, one atom per column."""
    Z = np.array([[1.0, 1, 1], [1, 0, -1], [1, -2, 1]]).T
    return Z / np.linalg.norm(Z, axis=0)


def photographs():
    names = ("astronaut", "chelsea", "coffee", "rocket", "immunohistochemistry")
    images = {name: getattr(skimage.data, name)() for name in names}
    if HUBBLE.exists():
        images["hubble_deep_field"] = skimage.io.imread(HUBBLE)
    return images


def noisy_patches(image, rng):
    """The colour patches and the grey image's patches at the same places."""
    rows, cols = image.shape[:2]
    r0, c0 = (rows - 256) // 2, (cols - 256) // 2
    crop = image[r0:r0 + 256, c0:c0 + 256, :3].astype(np.float64)
    noisy = crop + rng.normal(0, SIGMA, crop.shape)
    grey = skimage.color.rgb2gray(crop / 255) * 255 + rng.normal(0, SIGMA, crop.shape[:2])
    return (pursuit2d.image_to_blocks(noisy, 8, 4, channel_axis=-1),
            pursuit2d.image_to_blocks(grey, 8, 4))


def best_of(call, repeats):
    best = np.inf
    for _ in range(repeats):
        start = time.perf_counter()
        call()
        best = min(best, time.perf_counter() - start)
    return best


def measure(patches, grey_image, repeats):
    D = pursuit2d.overcomplete_dct(8, 16)
    Z = colour_transform()
    n = patches.shape[3]
    tol3, tol2 = 1.15 * SIGMA ** 2 * 192, 1.15 * SIGMA ** 2 * 64
    dense = np.kron(Z, np.kron(D, D))
    signals = patches.reshape(192, n, order="F")
    gram, xy = dense.T @ dense, dense.T @ signals
    norms = (signals ** 2).sum(axis=0)
    # The same pixels as grey blocks: channel c of patch b is block c + 3 b.
    grey = np.asfortranarray(patches.reshape(8, 8, 3 * n, order="F"))
    calls = {"orthogonal_mp_gram": lambda: orthogonal_mp_gram(gram, xy, tol=tol3,
                                                              norms_squared=norms)}
    for threads in (1, -1):
        calls[f"omp3_blocks {threads}"] = lambda t=threads: pursuit2d.omp3_blocks(
            patches, D, D, Z, tol=tol3, n_threads=t)
        calls[f"per channel {threads}"] = lambda t=threads: pursuit2d.omp_blocks(
            grey, D, D, tol=tol2, n_threads=t)
        calls[f"grey image {threads}"] = lambda t=threads: pursuit2d.omp_blocks(
            grey_image, D, D, tol=tol2, n_threads=t)
    times = dict.fromkeys(calls, np.inf)
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")
        for _ in range(repeats):  # interleaved: one of each per round
            for name, call in calls.items():
                times[name] = min(times[name], best_of(call, 1))
        C3 = calls["omp3_blocks 1"]()
        reference = calls["orthogonal_mp_gram"]()
        C2 = calls["per channel 1"]()
    same = np.mean([set(C3[:, b].indices) == set(np.flatnonzero(reference[:, b]))
                    for b in range(n)])
    return times, n, C3.nnz / n, C2.nnz / n, same


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--repeats", type=int, default=5)
    args = parser.parse_args()
    rng = np.random.default_rng(32)
    cores = len(os.sched_getaffinity(0))
    print(f"{datetime.datetime.now(datetime.timezone.utc):%Y-%m-%d %H:%M} UTC, "
          f"{cores} cores, load {os.getloadavg()[0]:.1f} "
          f"(shared machine: speeds move), best of {args.repeats} interleaved runs")
    print("| image | patches | threads | omp3_blocks ms | kcubes/s | Mpixels/s | "
          "orthogonal_mp_gram ms | x | per channel ms | omp3 / per channel, per pixel | "
          "grey image ms | omp3 / grey, per pixel | atoms per patch (3-way / 3 channels) | "
          "same atoms as scikit-learn |")
    print("|---|---|---|---|---|---|---|---|---|---|---|---|---|---|")
    for name, image in photographs().items():
        patches, grey = noisy_patches(image, rng)
        times, n, atoms3, atoms2, same = measure(patches, grey, args.repeats)
        tg = times["orthogonal_mp_gram"]
        for threads in (1, -1):
            t3, tc, ti = (times[f"{k} {threads}"] for k in ("omp3_blocks", "per channel",
                                                           "grey image"))
            # Per pixel: the colour patches have three times the grey ones'.
            sklearn = f"{tg * 1e3:.1f} | {tg / t3:.1f}" if threads == 1 else "| "
            print(f"| {name} | {n} | {threads if threads > 0 else cores} | {t3 * 1e3:.1f} | "
                  f"{n / t3 / 1e3:.1f} | {192 * n / t3 / 1e6:.1f} | {sklearn} | {tc * 1e3:.1f} | "
                  f"{t3 / tc:.2f} | {ti * 1e3:.1f} | {t3 / (3 * ti):.2f} | "
                  f"{atoms3:.1f} / {atoms2:.1f} | {same:.1%} |")
    print(f"load at the end {os.getloadavg()[0]:.1f}")


if __name__ == "__main__":
    main()
