"""The simultaneous pursuit's cost: a group of k similar patches against its
k patches coded one by one.

On camera (data/camera.png), the Hubble photograph of shared/data beside the
repository (grey, its top-left 512 x 512; left out when it is not there) and
scikit-image's chelsea (grey), with Gaussian noise of sigma 20 (seed 1), the
groups are those match_blocks finds (8 x 8 patches, a reference every 3
pixels, the 32 nearest within 8 pixels), every GROUP_STRIDE-th reference
kept. For k = 1, 4, 8, 16, 32 the first k matches of every reference form
its group, and three codings of the same patches over the 2x redundant DCT
are timed:
- omp_groups, one group per reference, to k * 64 * sigma^2 per group (as
  denoise codes its groups);
- omp_blocks, every member patch alone (the batch engine, in lock step), to
  64 * sigma^2 each;
- omp_groups with every member patch a group of its own: the pursuit of one
  block at a time (the per-block path), to the same tolerance.
On one thread and on every core, interleaved, best of ROUNDS; the time per
group and the group's cost as a fraction of its k single pursuits. The
core count and the load average are printed before and after: the machine
may be shared, and its speed moves with the load.

    scripts/test-python.sh --bench bench_groups.py [ROUNDS]
"""
import os
import sys

os.environ.setdefault("OPENBLAS_NUM_THREADS", "1")
os.environ.setdefault("OMP_NUM_THREADS", "1")

import time  # noqa: E402
from pathlib import Path  # noqa: E402

import numpy as np  # noqa: E402
from skimage import color, data, io  # noqa: E402

import pursuit2d  # noqa: E402
from pursuit2d import _denoise  # noqa: E402

sys.path.insert(0, str(Path(__file__).resolve().parent))
from shared_data import HUBBLE, ROOT  # noqa: E402

SIGMA = 20.0
SIZES = (1, 4, 8, 16, 32)
GROUP_STRIDE = 4


def images():
    grey = lambda rgb: color.rgb2gray(rgb) * 255  # noqa: E731
    found = {"camera": io.imread(ROOT / "data" / "camera.png").astype(float)}
    if HUBBLE.exists():
        found["hubble"] = grey(io.imread(HUBBLE))[:512, :512]
    found["chelsea"] = grey(data.chelsea())
    return found


def best_time(function, rounds):
    best = np.inf
    for _ in range(rounds):
        started = time.perf_counter()
        function()
        best = min(best, time.perf_counter() - started)
    return best


def codings(noisy, k):
    """The three codings of the groups of k of noisy, as functions of n_threads."""
    rows, cols, _ = pursuit2d.match_blocks(noisy, n_matches=max(SIZES))
    rows, cols = rows[::GROUP_STRIDE, :k], cols[::GROUP_STRIDE, :k]
    linear = rows + cols * noisy.shape[0]
    unique, inverse = np.unique(linear, return_inverse=True)
    blocks = _denoise._patches_at(noisy, unique % noisy.shape[0], unique // noisy.shape[0], 8)
    groups = inverse.reshape(linear.shape)
    members = _denoise._patches_at(noisy, rows.ravel(), cols.ravel(), 8)
    alone = np.arange(members.shape[2]).reshape(-1, 1)
    D = pursuit2d.overcomplete_dct(8, 16)
    tol = 64 * SIGMA ** 2
    return groups.shape[0], {
        "group": lambda n: pursuit2d.omp_groups(blocks, D, D, groups, tol=k * tol, n_threads=n),
        "lock step": lambda n: pursuit2d.omp_blocks(members, D, D, tol=tol, n_threads=n),
        "per block": lambda n: pursuit2d.omp_groups(members, D, D, alone, tol=tol, n_threads=n),
    }


def atoms_per_patch(noisy, k):
    rows, cols, _ = pursuit2d.match_blocks(noisy, n_matches=max(SIZES))
    rows, cols = rows[::GROUP_STRIDE, :k], cols[::GROUP_STRIDE, :k]
    members = _denoise._patches_at(noisy, rows.ravel(), cols.ravel(), 8)
    groups = np.arange(members.shape[2]).reshape(rows.shape)
    D = pursuit2d.overcomplete_dct(8, 16)
    tol = 64 * SIGMA ** 2
    n_group = pursuit2d.omp_groups(members, D, D, groups, tol=k * tol, return_n_atoms=True)[-1]
    n_alone = pursuit2d.omp_blocks(members, D, D, tol=tol, return_n_atoms=True)[-1]
    return n_group.mean(), n_alone.mean()


def main():
    rounds = int(sys.argv[1]) if len(sys.argv) > 1 else 5
    print(f"{os.cpu_count()} cores; load before: {os.getloadavg()}; "
          f"{time.strftime('%Y-%m-%d %H:%M UTC', time.gmtime())}")
    print(f"sigma {SIGMA:g}, best of {rounds}, interleaved; times per group in us; "
          "ratio: the group's time over its k patches' time\n")
    print("| image | k | groups | atoms per group / per patch alone | threads | group | "
          "k in lock step | k per block | group / lock step | group / per block |")
    print("|---|---|---|---|---|---|---|---|---|---|")
    for name, clean in images().items():
        noisy = clean + SIGMA * np.random.default_rng(1).standard_normal(clean.shape)
        for k in SIZES:
            n_groups, runs = codings(noisy, k)
            n_group, n_alone = atoms_per_patch(noisy, k)
            for threads in (1, -1):
                best = {key: np.inf for key in runs}
                for _ in range(rounds):
                    for key, run in runs.items():
                        best[key] = min(best[key], best_time(lambda: run(threads), 1))
                per = {key: value / n_groups * 1e6 for key, value in best.items()}
                print(f"| {name} | {k} | {n_groups} | {n_group:.2f} / {n_alone:.2f} | "
                      f"{'all' if threads == -1 else 1} | {per['group']:.1f} | "
                      f"{per['lock step']:.1f} | {per['per block']:.1f} | "
                      f"{best['group'] / best['lock step']:.2f} | "
                      f"{best['group'] / best['per block']:.2f} |", flush=True)
    print(f"\nload after: {os.getloadavg()}")


if __name__ == "__main__":
    main()
