"""Planted recovery of learn_separable: the share of planted one-dimensional
atoms it finds from random starts.

Each problem plants a separable dictionary (Y, X: random Gaussian columns
scaled to unit norm), makes patches of `s` of its atoms each (random atoms,
random signs, amplitudes uniform in [1, 2]) plus Gaussian noise, hides a
share of the pixels at random (none, 50%, 80%; the learner then gets the
masks), and starts learn_separable from random dictionaries of the planted
shapes (tol: 1.2 noise variances per known pixel, at most `s` atoms a
patch). A planted atom (a column of Y or of X) is found when a learned one
has |correlation| >= 0.99 with it. Every problem is run from several seeds
(problem and start both drawn from the seed); the table gives, per problem
and share missing, the mean share found over the seeds, the worst seed and
the mean time.

  scripts/test-python.sh --bench bench_learn_planted.py [SEEDS] [N_ITER] [MISSING]
      (default 5, 30, 0,0.5,0.8; N_ITER "default": learn_separable's own,
      which depends on whether masks are given)
"""
import os
import sys
import time

import numpy as np

import pursuit2d

PROBLEMS = [  # rows, cols, atoms of Y, of X, atoms per patch, patches, noise
    (8, 8, 12, 12, 3, 3000, 0.01), (8, 8, 16, 16, 3, 4000, 0.01),
    (12, 10, 16, 14, 4, 5000, 0.02), (6, 8, 8, 12, 2, 2000, 0.02),
    (12, 12, 12, 12, 3, 6000, 0.01), (16, 16, 16, 16, 3, 4000, 0.01),
    (16, 12, 16, 12, 3, 3000, 0.01)]
MISSING = (0.0, 0.5, 0.8)


def random_dictionary(rng, n, n_atoms):
    D = rng.standard_normal((n, n_atoms))
    return D / np.linalg.norm(D, axis=0)


def planted(rng, m, n, n_atoms_y, n_atoms_x, sparsity, n_patches, noise):
    Y, X = random_dictionary(rng, m, n_atoms_y), random_dictionary(rng, n, n_atoms_x)
    iy = rng.integers(0, n_atoms_y, (n_patches, sparsity))
    ix = rng.integers(0, n_atoms_x, (n_patches, sparsity))
    c = rng.choice([-1, 1], iy.shape) * rng.uniform(1, 2, iy.shape)
    P = np.einsum("ipk,jpk,pk->ijp", Y[:, iy], X[:, ix], c)
    return np.asfortranarray(P + noise * rng.standard_normal(P.shape)), Y, X


def share_found(planted_atoms, learned):
    return np.abs(planted_atoms.T @ learned).max(axis=1) >= 0.99


def run(problem, missing, seed, n_iter):
    m, n, ky, kx, s, n_patches, noise = problem
    rng = np.random.default_rng(seed)
    patches, Y, X = planted(rng, m, n, ky, kx, s, n_patches, noise)
    known = rng.uniform(size=patches.shape) >= missing
    started = time.perf_counter()
    r = pursuit2d.learn_separable(np.where(known, patches, 0), random_dictionary(rng, m, ky),
                                  random_dictionary(rng, n, kx),
                                  tol=known.sum(axis=(0, 1)) * 1.2 * noise ** 2, max_atoms=s,
                                  masks=known if missing else None,
                                  **({} if n_iter is None else {"n_iter": n_iter}))
    seconds = time.perf_counter() - started
    return np.r_[share_found(Y, r.Y), share_found(X, r.X)].mean(), seconds


def main():
    seeds = int(sys.argv[1]) if len(sys.argv) > 1 else 5
    n_iter = sys.argv[2] if len(sys.argv) > 2 else "30"
    n_iter = None if n_iter == "default" else int(n_iter)
    missing_shares = (tuple(float(v) for v in sys.argv[3].split(",")) if len(sys.argv) > 3
                      else MISSING)
    print(f"{time.strftime('%Y-%m-%d %H:%M UTC', time.gmtime())}; nproc: {os.cpu_count()}; load "
          f"average {', '.join(f'{v:.1f}' for v in os.getloadavg())}; pursuit2d "
          f"{pursuit2d.__version__}; {seeds} seeds, "
          f"{n_iter or 'the default'} iterations, every core\n")
    print(f"{'rows x cols, atoms Y x X, per patch, patches, noise':52s} {'missing':>7s} "
          f"{'found (mean)':>12s} {'worst seed':>10s} {'time (s)':>8s}")
    overall = {missing: [] for missing in missing_shares}
    for problem in PROBLEMS:
        m, n, ky, kx, s, n_patches, noise = problem
        label = f"{m} x {n}, {ky} x {kx}, {s}, {n_patches}, {noise:g}"
        for missing in missing_shares:
            results = [run(problem, missing, seed, n_iter) for seed in range(seeds)]
            shares = [share for share, _ in results]
            overall[missing] += shares
            print(f"{label:52s} {100 * missing:6.0f}% {100 * np.mean(shares):11.1f}% "
                  f"{100 * min(shares):9.1f}% {np.mean([t for _, t in results]):8.2f}")
    for missing, shares in overall.items():
        print(f"all problems, {100 * missing:.0f}% missing: {100 * np.mean(shares):.1f}% of the "
              f"planted atoms found")


if __name__ == "__main__":
    main()
