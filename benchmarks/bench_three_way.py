"""The three-way pursuit on colour patches, against scikit-learn and the
two-way batch.

On 8x8x3 patches of noisy colour photographs (sigma 20, distinct patches of
a 256x256 centre crop), each coded to the noise level (squared residual norm
1.15 * sigma^2 per element) over a 2x redundant DCT along the rows and the
columns and an orthonormal colour transform along the channels:

1. pursuit2d.omp3_blocks on one thread against scikit-learn's
   orthogonal_mp_gram on the dense Kronecker dictionary (192 x 768, its Gram
   matrix and the inner products formed beforehand and not timed), which
   loops over the patches itself; one BLAS thread for both.
2. pursuit2d.omp3_blocks against pursuit2d.omp_blocks of the same pixels
   channel by channel (three 8x8 blocks per patch, 64 * 1.15 * sigma^2
   each), one thread each: time per pixel.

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
    images = {name: getattr(skimage.data, name)() for name in ("astronaut", "chelsea", "coffee")}
    if HUBBLE.exists():
        images["hubble_deep_field"] = skimage.io.imread(HUBBLE)
    return images


def noisy_patches(image, rng):
    rows, cols = image.shape[:2]
    r0, c0 = (rows - 256) // 2, (cols - 256) // 2
    crop = image[r0:r0 + 256, c0:c0 + 256, :3].astype(np.float64)
    noisy = crop + rng.normal(0, SIGMA, crop.shape)
    return pursuit2d.image_to_blocks(noisy, 8, 8, channel_axis=-1)


def best_of(call, repeats):
    best = np.inf
    for _ in range(repeats):
        start = time.perf_counter()
        call()
        best = min(best, time.perf_counter() - start)
    return best


def measure(patches, repeats):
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
    times = {"omp3_blocks": np.inf, "orthogonal_mp_gram": np.inf, "omp_blocks per channel": np.inf}
    calls = {
        "omp3_blocks": lambda: pursuit2d.omp3_blocks(patches, D, D, Z, tol=tol3, n_threads=1),
        "orthogonal_mp_gram": lambda: orthogonal_mp_gram(gram, xy, tol=tol3, norms_squared=norms),
        "omp_blocks per channel": lambda: pursuit2d.omp_blocks(grey, D, D, tol=tol2, n_threads=1),
    }
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")
        for _ in range(repeats):  # interleaved: one of each per round
            for name, call in calls.items():
                times[name] = min(times[name], best_of(call, 1))
        C3 = calls["omp3_blocks"]()
        reference = orthogonal_mp_gram(gram, xy, tol=tol3, norms_squared=norms)
        C2 = calls["omp_blocks per channel"]()
    same = np.mean([set(C3[:, b].indices) == set(np.flatnonzero(reference[:, b]))
                    for b in range(n)])
    return times, n, C3.nnz / n, C2.nnz / n, same


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--repeats", type=int, default=5)
    args = parser.parse_args()
    rng = np.random.default_rng(32)
    print(f"{datetime.datetime.now(datetime.timezone.utc):%Y-%m-%d %H:%M} UTC, "
          f"{os.cpu_count()} cores, load {os.getloadavg()[0]:.1f} "
          f"(shared machine: speeds move), best of {args.repeats} interleaved runs, one thread")
    print("| image | patches | omp3_blocks ms | orthogonal_mp_gram ms | x | omp_blocks per "
          "channel ms | omp3 / per channel | atoms per patch (3-way / 3 channels) | same atoms as "
          "scikit-learn |")
    print("|---|---|---|---|---|---|---|---|---|")
    for name, image in photographs().items():
        times, n, atoms3, atoms2, same = measure(noisy_patches(image, rng), args.repeats)
        t3, tg, t2 = (times[k] * 1e3 for k in ("omp3_blocks", "orthogonal_mp_gram",
                                               "omp_blocks per channel"))
        print(f"| {name} | {n} | {t3:.1f} | {tg:.1f} | {tg / t3:.1f} | {t2:.1f} | {t3 / t2:.2f} | "
              f"{atoms3:.1f} / {atoms2:.1f} | {same:.1%} |")
    print(f"load at the end {os.getloadavg()[0]:.1f}")


if __name__ == "__main__":
    main()
