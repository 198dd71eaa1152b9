"""The Python module against scikit-learn, on the photograph.

1. pursuit2d.omp against sklearn.linear_model.orthogonal_mp on the explicit
   Kronecker dictionary np.kron(X, Y), one core each, on centre crops of
   32x32, 64x64 and 128x128 with 2x redundant DCT dictionaries, a fixed
   number of atoms; at 128x128 the Kronecker dictionary (16384 x 65536
   doubles, 8.6 GB) is formed only when BENCH_KRON_LIMIT_GB allows it (it
   runs on a machine of 23 GB: formed in Fortran order block by block and
   passed with copy_X=False, it is held once); otherwise only pursuit2d runs.
2. pursuit2d.omp_blocks against sklearn.decomposition.sparse_encode(...,
   algorithm="omp") on all 8x8 blocks of the photograph, 8 atoms per block,
   on one core and on all cores (n_threads=-1, n_jobs=-1), and omp_blocks
   to 35 dB per block.
3. pursuit2d.omp_blocks with masks= against a loop of orthogonal_mp over
   the rows of np.kron(D, D) that each block knows, normalised (what one
   writes for missing pixels with scikit-learn): all 8x8 blocks of the
   photograph with half of their pixels missing at random, means of the
   known pixels removed, each to 5 grey levels RMS on its known pixels.

Each figure is the best of a few runs measured in this run; the ratios are
what the README quotes. The results are checked to agree (atoms and
coefficients). Run by scripts/test-python.sh --bench, which builds the module.
"""
import os

# One BLAS thread, so that "one core" means one core for both libraries
# (set before numpy loads the BLAS).
os.environ.setdefault("OPENBLAS_NUM_THREADS", "1")
os.environ.setdefault("OMP_NUM_THREADS", "1")

import sys  # noqa: E402
import time  # noqa: E402
import warnings  # noqa: E402
from pathlib import Path  # noqa: E402

import numpy as np  # noqa: E402
import sklearn  # noqa: E402
from sklearn.decomposition import sparse_encode  # noqa: E402
from sklearn.linear_model import orthogonal_mp  # noqa: E402

import pursuit2d  # noqa: E402

sys.path.insert(0, str(Path(__file__).resolve().parent))
from gray_png import read_gray_png  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent
# Explicit dictionaries above this are not formed (BENCH_KRON_LIMIT_GB, in
# GB of 10^9 bytes, raises it).
KRON_LIMIT_BYTES = float(os.environ.get("BENCH_KRON_LIMIT_GB", 4 * 2 ** 30 / 1e9)) * 1e9


def fortran_kron(D):
    """np.kron(D, D) in Fortran order, formed block by block so that it is
    held once (np.asfortranarray of np.kron would hold it twice)."""
    n, k = D.shape
    kron = np.empty((n * n, k * k), order="F")
    for column in range(k):
        kron[:, column * k:(column + 1) * k] = np.kron(D[:, column:column + 1], D)
    return kron



def best_time(call, repeats):
    best, result = np.inf, None
    for _ in range(repeats):
        start = time.perf_counter()
        result = call()
        best = min(best, time.perf_counter() - start)
    return best, result


def compare_single_images(photo):
    print("omp vs sklearn.linear_model.orthogonal_mp on np.kron(X, Y), one core each, "
          "2x redundant DCT, centre crop of the photograph")
    print(f"{'image':>9} {'atoms Y+X':>10} {'taken':>6} {'pursuit2d.omp':>14} {'np.kron':>9} "
          f"{'orthogonal_mp':>14} {'ratio':>8}  agreement")
    for side, n_taken, repeats in ((32, 100, 5), (64, 200, 3), (128, 400, 2)):
        top = (photo.shape[0] - side) // 2
        image = photo[top:top + side, top:top + side].copy(order="F")
        D = pursuit2d.overcomplete_dct(side, 2 * side)
        ours_time, ours = best_time(lambda: pursuit2d.omp(image, D, D, tol=0, max_atoms=n_taken),
                                    repeats)
        kron_bytes = side * side * D.shape[1] ** 2 * 8
        label = f"{side}x{side}"
        if kron_bytes > KRON_LIMIT_BYTES:
            print(f"{label:>9} {D.shape[1]:>4}+{D.shape[1]:<5} {len(ours.coef):>6} "
                  f"{ours_time:>12.3f} s {'-':>9} {'-':>14} {'-':>8}  orthogonal_mp not run: "
                  f"np.kron(X, Y) would be {side * side} x {D.shape[1] ** 2} doubles, "
                  f"{kron_bytes / 1e9:.1f} GB")
            continue
        start = time.perf_counter()
        large = kron_bytes > 4 << 30
        kron = fortran_kron(D) if large else np.kron(D, D)
        kron_time = time.perf_counter() - start
        signal = image.ravel(order="F")
        # A large dictionary is not copied (copy_X=False reorders its columns
        # in place; the coefficients come back in the original order), and
        # the run is not repeated.
        sk_time, coef = best_time(lambda: orthogonal_mp(kron, signal, n_nonzero_coefs=n_taken,
                                                        copy_X=not large),
                                  1 if side >= 64 else 2)
        index = ours.ix * D.shape[1] + ours.iy
        same_atoms = set(np.flatnonzero(coef)) == set(index)
        deviation = np.abs(coef[index] - ours.coef).max() / np.abs(ours.coef).max()
        print(f"{label:>9} {D.shape[1]:>4}+{D.shape[1]:<5} {len(ours.coef):>6} "
              f"{ours_time:>12.3f} s {kron_time:>7.2f} s {sk_time:>12.3f} s "
              f"{sk_time / ours_time:>7.1f}x  same atoms: {same_atoms}, largest coefficient "
              f"difference {deviation:.1e} (relative)")
        kron = None  # 0.5 GB at 64x64: not kept for the next case


def all_blocks(photo, side):
    """The distinct side x side blocks, laid out (side, side, n_blocks), column-major order."""
    rows, cols = photo.shape[0] // side, photo.shape[1] // side
    # tiles[i, r, j, c] = photo[r * side + i, c * side + j]
    tiles = photo[:rows * side, :cols * side].reshape(side, rows, side, cols, order="F")
    return np.asfortranarray(tiles.transpose(0, 2, 1, 3).reshape(side, side, -1, order="F"))


def compare_blocks(photo, n_cores):
    side, n_taken, psnr = 8, 8, 35.0
    blocks = all_blocks(photo, side)
    n_blocks = blocks.shape[2]
    D = pursuit2d.overcomplete_dct(side, 2 * side)
    signals = blocks.reshape(side * side, n_blocks, order="F").T.copy()
    dictionary = np.kron(D, D).T.copy()
    # sparse_encode's OMP takes a number of atoms only (this scikit-learn
    # passes tol=None to its OMP whatever alpha says), so both take n_taken
    # atoms per block; a tolerance run of omp_blocks is shown beside.
    print(f"\nomp_blocks vs sklearn.decomposition.sparse_encode(algorithm='omp') on all "
          f"{n_blocks} {side}x{side} blocks of the photograph, 2x redundant DCT "
          f"({dictionary.shape[0]} atoms), {n_taken} atoms per block")
    runs = {}
    runs["omp_blocks, 1 thread"] = best_time(
        lambda: pursuit2d.omp_blocks(blocks, D, D, tol=0, max_atoms=n_taken, n_threads=1), 5)
    runs[f"omp_blocks, n_threads=-1 ({n_cores})"] = best_time(
        lambda: pursuit2d.omp_blocks(blocks, D, D, tol=0, max_atoms=n_taken, n_threads=-1), 5)
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")
        runs["sparse_encode, n_jobs=1"] = best_time(
            lambda: sparse_encode(signals, dictionary, algorithm="omp", n_nonzero_coefs=n_taken,
                                  n_jobs=1), 3)
        runs[f"sparse_encode, n_jobs=-1 ({n_cores})"] = best_time(
            lambda: sparse_encode(signals, dictionary, algorithm="omp", n_nonzero_coefs=n_taken,
                                  n_jobs=-1), 3)
    names = list(runs)
    ours, theirs = runs[names[0]][1], runs[names[2]][1]
    same = sum(set(ours[:, b].indices) == set(np.flatnonzero(theirs[b])) for b in range(n_blocks))
    deviation = np.abs(ours.toarray().T - theirs).max() / np.abs(theirs).max()
    print(f"{'':34} {'time':>9} {'blocks/s':>10} {'vs sparse_encode n_jobs=1':>26}")
    reference = runs[names[2]][0]
    for name in names:
        seconds = runs[name][0]
        print(f"{name:34} {seconds:>7.3f} s {n_blocks / seconds:>10.0f} "
              f"{reference / seconds:>25.1f}x")
    print(f"all threads vs all jobs: {runs[names[3]][0] / runs[names[1]][0]:.1f}x; same atoms in "
          f"{same} of {n_blocks} blocks; largest coefficient difference {deviation:.1e} "
          "(relative)")
    tol = side * side * 255.0 ** 2 / 10 ** (psnr / 10)
    seconds, coefficients = best_time(
        lambda: pursuit2d.omp_blocks(blocks, D, D, tol=tol, n_threads=-1), 5)
    approx = pursuit2d.omp_blocks(blocks, D, D, tol=tol, return_approx=True)[1]
    error = np.mean((approx - blocks) ** 2)
    print(f"omp_blocks to {psnr:g} dB per block (squared residual norm below {tol:.0f}), "
          f"n_threads=-1: {seconds:.3f} s, {n_blocks / seconds:.0f} blocks/s, "
          f"{coefficients.nnz / n_blocks:.2f} atoms per block, PSNR "
          f"{10 * np.log10(255.0 ** 2 / error):.2f} dB")


def compare_masked_blocks(photo, n_cores):
    side, rms, missing = 8, 5.0, 0.5
    blocks = all_blocks(photo, side)
    n_blocks = blocks.shape[2]
    D = pursuit2d.overcomplete_dct(side, 2 * side)
    masks = np.random.default_rng(1).random(blocks.shape) >= missing
    n_known = masks.sum(axis=(0, 1))
    means = (blocks * masks).sum(axis=(0, 1)) / np.maximum(n_known, 1)
    blocks = np.asfortranarray((blocks - means) * masks)
    tol = rms ** 2 * n_known
    dictionary = np.kron(D, D)
    signals = blocks.reshape(side * side, n_blocks, order="F")
    known = masks.reshape(side * side, n_blocks, order="F")

    def row_dropped_loop():
        atoms = []
        for b in range(n_blocks):
            rows = dictionary[known[:, b]]
            norms = np.linalg.norm(rows, axis=0)
            coef = orthogonal_mp(rows / norms, signals[known[:, b], b], tol=tol[b],
                                 precompute=False)
            atoms.append(np.flatnonzero(coef))
        return atoms

    print(f"\nomp_blocks(masks=) vs a loop of orthogonal_mp on the known rows of np.kron(D, D), "
          f"all {n_blocks} {side}x{side} blocks, {100 * missing:.0f}% of the pixels missing at "
          f"random, {rms:g} grey levels RMS on the known pixels")
    runs = {}
    runs["omp_blocks(masks=), 1 thread"] = best_time(
        lambda: pursuit2d.omp_blocks(blocks, D, D, tol=tol, n_threads=1, masks=masks), 5)
    runs[f"omp_blocks(masks=), n_threads=-1 ({n_cores})"] = best_time(
        lambda: pursuit2d.omp_blocks(blocks, D, D, tol=tol, n_threads=-1, masks=masks), 5)
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")
        runs["orthogonal_mp loop, one core"] = best_time(row_dropped_loop, 2)
    names = list(runs)
    ours, theirs = runs[names[0]][1], runs[names[2]][1]
    same = sum(set(ours[:, b].indices) == set(theirs[b]) for b in range(n_blocks))
    # orthogonal_mp ends a pursuit once the next atom is nearly dependent on
    # the ones it took (warning of it), above the tolerance.
    fewer = sum(set(theirs[b]) < set(ours[:, b].indices) for b in range(n_blocks))
    reference = runs[names[2]][0]
    print(f"{'':40} {'time':>9} {'blocks/s':>10} {'vs the loop':>12}")
    for name in names:
        seconds = runs[name][0]
        print(f"{name:40} {seconds:>7.3f} s {n_blocks / seconds:>10.0f} "
              f"{reference / seconds:>11.1f}x")
    print(f"same atoms in {same} of {n_blocks} blocks, and in {fewer} more orthogonal_mp ended "
          f"early (linear dependence) with some of ours; {ours.nnz / n_blocks:.2f} atoms per block")


def main():
    n_cores = len(os.sched_getaffinity(0))
    print(f"nproc: {os.cpu_count()} cores, {n_cores} usable; pursuit2d {pursuit2d.__version__}, "
          f"numpy {np.__version__}, scikit-learn {sklearn.__version__}; "
          f"OPENBLAS_NUM_THREADS={os.environ['OPENBLAS_NUM_THREADS']}\n")
    photo = read_gray_png(ROOT / "data" / "camera.png")
    compare_single_images(photo)
    compare_blocks(photo, n_cores)
    compare_masked_blocks(photo, n_cores)


if __name__ == "__main__":
    main()
