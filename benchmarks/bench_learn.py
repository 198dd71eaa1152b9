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
   Python user writes today: the OMP of its transform takes an atom count
   only), in its fastest layout: a Fortran Gram matrix, Fortran products D'P
   it may overwrite, the squared norms given.
Every library runs with one BLAS thread. Both learners run on one thread
(n_jobs=1) and on every core (n_jobs=-1, its dictionary the one coded);
pursuit2d codes on one thread and on every core, scikit-learn's OMP has no
parallel form and runs on one core. The runs are interleaved in rounds
(every measurement once per round) and each time is the best over the
rounds; the ratios are of those best times. It prints the core count and the load average before and after.

  scripts/test-python.sh --bench bench_learn.py [ROUNDS]   (default 3; bench.sh runs it)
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
DENSE_CHUNK = 20000  # patches per call of orthogonal_mp_gram, to bound its memory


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


def code_separable(patches, Y, X, tol, n_threads):
    """The approximations of the patches over Y, X and the mean atoms per patch."""
    _, approx, n_atoms = pursuit2d.omp_blocks(patches, Y, X, tol, n_threads=n_threads,
                                              return_approx=True, return_n_atoms=True)
    return approx, n_atoms.mean()


def code_dense(vectors, D, tol):
    """The same over the dense dictionary D with scikit-learn's OMP, vectors one per column."""
    gram = np.asfortranarray(D.T @ D)
    approx, n_nonzero = np.empty_like(vectors), 0
    for begin in range(0, vectors.shape[1], DENSE_CHUNK):
        chunk = vectors[:, begin:begin + DENSE_CHUNK]
        with warnings.catch_warnings():
            warnings.simplefilter("ignore", RuntimeWarning)
            codes = orthogonal_mp_gram(gram, np.asfortranarray(D.T @ chunk), tol=tol,
                                       norms_squared=np.einsum("ij,ij->j", chunk, chunk),
                                       copy_Xy=False)
        codes = codes.reshape(D.shape[1], -1)
        n_nonzero += np.count_nonzero(codes)
        approx[:, begin:begin + DENSE_CHUNK] = D @ codes
    return approx, n_nonzero / vectors.shape[1]


def learn_dense(training, n_jobs):
    """scikit-learn's dictionary of 256 unit atoms (columns) for the training patches."""
    vectors = training.reshape(SIDE * SIDE, -1, order="F").T / SIGMA  # C order, a row a patch
    learner = MiniBatchDictionaryLearning(n_components=256, alpha=1.0, batch_size=256, max_iter=1,
                                          n_jobs=n_jobs, random_state=0)
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")
        learner.fit(vectors)
    return learner.components_.T / np.linalg.norm(learner.components_.T, axis=0)


class Timings:
    """The best time of every measurement over the rounds, and its first result."""

    def __init__(self):
        self.best, self.first = {}, {}

    def run(self, name, call):
        started = time.perf_counter()
        result = call()
        seconds = time.perf_counter() - started
        self.best[name] = min(self.best.get(name, np.inf), seconds)
        self.first.setdefault(name, result)
        return result


def run_round(t, patches, training, D, tol, n_cores):
    """Every measurement once: learning, then coding of all patches."""
    for n_threads in (1, n_cores):
        t.run(f"learn separable {n_threads}",
              lambda: pursuit2d.learn_separable(training, D, D, tol=tol, n_iter=N_ITER,
                                                n_threads=n_threads))
        t.run(f"learn dense {n_threads}", lambda: learn_dense(training, n_threads))
    learned, dense = t.first[f"learn separable {n_cores}"], t.first[f"learn dense {n_cores}"]
    for n_threads in (1, n_cores):
        t.run(f"code dct {n_threads}", lambda: code_separable(patches, D, D, tol, n_threads))
        t.run(f"code separable {n_threads}",
              lambda: code_separable(patches, learned.Y, learned.X, tol, n_threads))
    vectors = patches.reshape(SIDE * SIDE, -1, order="F")
    t.run("code dense", lambda: code_dense(vectors, dense, tol))


def load():
    return ", ".join(f"{value:.1f}" for value in os.getloadavg())


def report(t, clean, patches, means, n_cores):
    def denoised(name):
        approx = t.first[name][0].reshape(patches.shape, order="F")
        return psnr(clean, average_back(approx + means, clean.shape)), t.first[name][1]

    one, every = 1, n_cores
    rows = [("2x redundant DCT, omp_blocks", "code dct", None),
            (f"learn_separable ({N_ITER} it.), omp_blocks", "code separable", "learn separable"),
            ("MiniBatchDictionaryLearning, orthogonal_mp_gram", "code dense", "learn dense")]
    print(f"{'dictionary, coding':48s} {'PSNR (dB)':>9s} {'atoms/patch':>11s}"
          f" {'learning (s): 1 thread':>22s} {f'{every} threads':>11s}"
          f" {'coding (s): 1 thread':>20s} {f'{every} threads':>11s}")
    for label, coding, learning in rows:
        value, atoms = denoised(f"{coding} {one}" if coding != "code dense" else coding)
        learned = (f"{'-':>22s} {'-':>11s}" if learning is None else
                   f"{t.best[f'{learning} {one}']:22.2f} {t.best[f'{learning} {every}']:11.2f}")
        if coding == "code dense":
            coded = f"{t.best[coding]:20.2f} {'-':>11s}"
        else:
            coded = f"{t.best[f'{coding} {one}']:20.2f} {t.best[f'{coding} {every}']:11.2f}"
        print(f"{label:48s} {value:9.2f} {atoms:11.2f} {learned} {coded}")
    same = all(np.array_equal(a, b) for a, b in
               zip(t.first[f"learn separable {one}"][:2], t.first[f"learn separable {every}"][:2]))
    print(f"\nthe separable dictionary learned on 1 and on {every} threads: "
          f"{'the same bits' if same else 'DIFFERENT'}")
    dense_difference = np.abs(t.first[f"learn dense {one}"] - t.first[f"learn dense {every}"]).max()
    print(f"the dense dictionaries learned with n_jobs=1 and -1: largest difference "
          f"{dense_difference:.1e}")
    dense_coding = t.best["code dense"]
    for n in (one, every):
        print(f"learning, MiniBatchDictionaryLearning with n_jobs={n if n == 1 else -1} / "
              f"learn_separable on {n} thread{'s' if n > 1 else ''}: "
              f"{t.best[f'learn dense {n}'] / t.best[f'learn separable {n}']:.1f}x")
    print(f"coding all patches, orthogonal_mp_gram (one core) / omp_blocks over the learned "
          f"dictionary on 1 thread: {dense_coding / t.best[f'code separable {one}']:.1f}x, on "
          f"{every} threads: {dense_coding / t.best[f'code separable {every}']:.1f}x")


def main():
    rounds = int(sys.argv[1]) if len(sys.argv) > 1 else 3
    n_cores = len(os.sched_getaffinity(0))
    clean = read_gray_png(ROOT / "data" / "camera.png")
    noisy = clean + SIGMA * np.random.default_rng(1).standard_normal(clean.shape)
    patches = all_patches(noisy)
    means = patches.mean(axis=(0, 1), keepdims=True)
    patches = np.asfortranarray(patches - means)
    training = np.asfortranarray(patches[:, :, ::STRIDE])
    tol = SIDE ** 2 * (GAIN * SIGMA) ** 2
    D = pursuit2d.overcomplete_dct(SIDE, 2 * SIDE)
    print(f"{time.strftime('%Y-%m-%d %H:%M UTC', time.gmtime())}; nproc: {os.cpu_count()} cores, "
          f"{n_cores} usable; load average {load()}; scikit-learn {sklearn.__version__}, pursuit2d "
          f"{pursuit2d.__version__}, OPENBLAS_NUM_THREADS={os.environ['OPENBLAS_NUM_THREADS']}")
    print(f"data/camera.png {clean.shape[0]} x {clean.shape[1]}, noise sigma {SIGMA:g} (numpy, "
          f"seed 1): PSNR {psnr(clean, noisy):.2f} dB; {patches.shape[2]} overlapping {SIDE} x "
          f"{SIDE} patches, means removed, each coded to ||r||^2 <= {tol:.0f}; learning on every "
          f"{STRIDE}th patch ({training.shape[2]}); best of {rounds} interleaved rounds\n")
    t = Timings()
    for _ in range(rounds):
        run_round(t, patches, training, D, tol, n_cores)
    report(t, clean, patches, means, n_cores)
    print(f"load average after: {load()}")


if __name__ == "__main__":
    main()
