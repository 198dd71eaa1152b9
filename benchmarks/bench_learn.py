"""Denoising the photograph with learned dictionaries: pursuit2d's separable
learner against scikit-learn's MiniBatchDictionaryLearning.

Gaussian noise of sigma 20 (numpy, seed 1) is added to data/camera.png; all
255,025 overlapping 8x8 patches of the noisy image, their means removed, are
coded to ||r||^2 <= 64 * (1.15 * 20)^2 and averaged back, as the Octave
denoising example does, over
1. the 2x redundant DCT (256 atoms), coded by pursuit2d.omp_blocks;
2. a separable dictionary of the same shape learned by
   pursuit2d.learn_separable from every 4th patch (20 iterations, from the
   DCT, the same tolerance), coded by omp_blocks;
3. a dense dictionary of 256 atoms learned by scikit-learn's
   MiniBatchDictionaryLearning from the same patches (its defaults but
   batches of 256, one pass over the patches, scaled by 1/sigma, alpha 1),
   coded by scikit-learn's orthogonal_mp_gram to the same tolerance (what a
   Python user writes today: its transform's OMP takes an atom count only).
It prints PSNR, atoms per patch and the times of learning and coding, on
every core (learning and coding of pursuit2d; scikit-learn's learner with
n_jobs=-1, its OMP on one core: it has no parallel form). Run by
scripts/test-python.sh --bench-learn (scripts/bench.sh runs it).
"""
import os

os.environ.setdefault("OPENBLAS_NUM_THREADS", "1")
os.environ.setdefault("OMP_NUM_THREADS", "1")

import sys  # noqa: E402
import time  # noqa: E402
import warnings  # noqa: E402
from pathlib import Path  # noqa: E402

import numpy as np  # noqa: E402
import sklearn  # noqa: E402
from sklearn.decomposition import MiniBatchDictionaryLearning  # noqa: E402
from sklearn.linear_model import orthogonal_mp_gram  # noqa: E402

import pursuit2d  # noqa: E402

sys.path.insert(0, str(Path(__file__).resolve().parent))
from gray_png import read_gray_png  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent
SIGMA, SIDE, GAIN, STRIDE, N_ITER = 20.0, 8, 1.15, 4, 20


def dct(n, n_atoms):
    D = np.cos(np.pi * (2 * np.arange(n)[:, None] + 1) * np.arange(n_atoms)[None, :] / (2 * n_atoms))
    return D / np.linalg.norm(D, axis=0)


def all_patches(image):
    """Every overlapping patch, (side, side, n) in Fortran order, column-major positions."""
    windows = np.lib.stride_tricks.sliding_window_view(image, (SIDE, SIDE))  # (i, j, r, c)
    return np.asfortranarray(windows.transpose(2, 3, 1, 0).reshape(SIDE, SIDE, -1))


def average_back(patches, shape):
    """The image whose pixels are the means of the patches covering them."""
    n_i, n_j = shape[0] - SIDE + 1, shape[1] - SIDE + 1
    blocks = patches.reshape(SIDE, SIDE, n_j, n_i)
    total, count = np.zeros(shape), np.zeros(shape)
    for r in range(SIDE):
        for c in range(SIDE):
            total[r:r + n_i, c:c + n_j] += blocks[r, c].T
            count[r:r + n_i, c:c + n_j] += 1
    return total / count


def psnr(clean, image):
    return 10 * np.log10(255 ** 2 / np.mean((clean - image) ** 2))


def separable_denoise(patches, means, Y, X, tol, shape):
    started = time.perf_counter()
    _, approx, n_atoms = pursuit2d.omp_blocks(patches, Y, X, tol, return_approx=True,
                                              return_n_atoms=True)
    seconds = time.perf_counter() - started
    return average_back(approx + means, shape), n_atoms.mean(), seconds


def dense_denoise(patches, means, D, tol, shape):
    vectors = patches.reshape(SIDE * SIDE, -1, order="F")
    gram = D.T @ D
    codes_nnz, approx = 0, np.empty_like(vectors)
    started = time.perf_counter()
    for begin in range(0, vectors.shape[1], 20000):
        chunk = vectors[:, begin:begin + 20000]
        with warnings.catch_warnings():
            warnings.simplefilter("ignore", RuntimeWarning)
            codes = orthogonal_mp_gram(gram, D.T @ chunk, tol=tol,
                                       norms_squared=np.sum(chunk ** 2, axis=0))
        codes = codes.reshape(D.shape[1], -1)
        codes_nnz += np.count_nonzero(codes)
        approx[:, begin:begin + 20000] = D @ codes
    seconds = time.perf_counter() - started
    coded = approx.reshape(patches.shape, order="F")
    return average_back(coded + means, shape), codes_nnz / vectors.shape[1], seconds


def main():
    clean = read_gray_png(ROOT / "data" / "camera.png")
    noisy = clean + SIGMA * np.random.default_rng(1).standard_normal(clean.shape)
    patches = all_patches(noisy)
    means = patches.mean(axis=(0, 1), keepdims=True)
    patches = np.asfortranarray(patches - means)
    training = np.asfortranarray(patches[:, :, ::STRIDE])
    tol = SIDE ** 2 * (GAIN * SIGMA) ** 2
    D = dct(SIDE, 2 * SIDE)
    print(f"cores: {os.cpu_count()}, scikit-learn {sklearn.__version__}, pursuit2d "
          f"{pursuit2d.__version__}; data/camera.png {clean.shape[0]} x {clean.shape[1]}, noise "
          f"sigma {SIGMA:g} (numpy, seed 1): PSNR {psnr(clean, noisy):.2f} dB")
    print(f"{patches.shape[2]} overlapping {SIDE} x {SIDE} patches, means removed, each coded to "
          f"||r||^2 <= {tol:.0f}; learning on every {STRIDE}th patch ({training.shape[2]})\n")

    rows = []
    image, atoms, coding = separable_denoise(patches, means, D, D, tol, clean.shape)
    rows.append(("2x redundant DCT, omp_blocks", psnr(clean, image), atoms, None, coding))

    started = time.perf_counter()
    learned = pursuit2d.learn_separable(training, D, D, tol=tol, n_iter=N_ITER)
    learning = time.perf_counter() - started
    image, atoms, coding = separable_denoise(patches, means, learned.Y, learned.X, tol, clean.shape)
    rows.append((f"learn_separable ({N_ITER} it.), omp_blocks", psnr(clean, image), atoms, learning,
                 coding))

    vectors = training.reshape(SIDE * SIDE, -1, order="F").T / SIGMA
    learner = MiniBatchDictionaryLearning(n_components=256, alpha=1.0, batch_size=256, max_iter=1,
                                          n_jobs=-1, random_state=0)
    started = time.perf_counter()
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")
        learner.fit(vectors)
    learning = time.perf_counter() - started
    dense = learner.components_.T / np.linalg.norm(learner.components_.T, axis=0)
    image, atoms, coding = dense_denoise(patches, means, dense, tol, clean.shape)
    rows.append(("MiniBatchDictionaryLearning, orthogonal_mp_gram", psnr(clean, image), atoms,
                 learning, coding))

    print(f"{'dictionary, coding':50s} {'PSNR (dB)':>9s} {'atoms/patch':>12s} {'learning (s)':>13s}"
          f" {'coding (s)':>11s}")
    for name, value, atoms, learning, coding in rows:
        learned_text = "-" if learning is None else f"{learning:.2f}"
        print(f"{name:50s} {value:9.2f} {atoms:12.2f} {learned_text:>13s} {coding:11.2f}")


if __name__ == "__main__":
    main()
