"""The batch orthogonal pursuit (in lock step) against scikit-learn's Gram OMP.

For 8x8 tiles, every 8x8 patch (sliding by one pixel) and 16x16 blocks of
the photograph, and 8x8 tiles of other images (the Hubble photograph and
scikit-image's astronaut, coffee and chelsea, in grey), each block coded to
35 dB (squared residual norm below N * 255^2 / 10^3.5) over the 2x redundant
DCT: pursuit2d.omp_blocks on one thread and on every core against
sklearn.linear_model.orthogonal_mp_gram on one thread (the Gram matrix made
once, outside the timing; D' * signals inside it), in blocks/s and GFLOP/s,
the fraction of the one-core dgemm peak measured here with numpy, and the
share of blocks whose atoms both libraries agree on. GFLOP/s counts the work
of a per-block Cholesky OMP for the atoms pursuit2d took (the model of
benchmarks/tools/lock_step: the selection Y'RX, the factor's update and two
triangular solves, the residual). Best of a few runs, interleaved.

    bench_lock_step.py [LOCK_STEP_TOOL PHOTO.f64]

With the C++ tool benchmarks/tools/lock_step (built in build/benchmarks)
and the photograph as it reads it, its table (the lock-step loop against
today's per-block loop, on one core and every core) is printed first, in
the same run. OpenBLAS's kernel is printed too (threadpoolctl): run with
OPENBLAS_CORETYPE and OPENBLAS_L2_SIZE unset, as benchmarks/lock_step.sh
does, so that OpenBLAS picks its kernel for this processor.
"""
import os

# One BLAS thread, so that "one core" means one core for both libraries
# (set before numpy loads the BLAS).
os.environ.setdefault("OPENBLAS_NUM_THREADS", "1")
os.environ.setdefault("OMP_NUM_THREADS", "1")

import subprocess  # noqa: E402
import sys  # noqa: E402
import time  # noqa: E402
import warnings  # noqa: E402
from pathlib import Path  # noqa: E402

import numpy as np  # noqa: E402
from sklearn.linear_model import orthogonal_mp_gram  # noqa: E402
from threadpoolctl import threadpool_info  # noqa: E402

import pursuit2d  # noqa: E402

sys.path.insert(0, str(Path(__file__).resolve().parent))
from gray_png import read_gray_png  # noqa: E402
from shared_data import HUBBLE, ROOT  # noqa: E402

RUNS = 5


def dct(side):
    f = np.arange(2 * side)
    s = np.arange(side)[:, None]
    d = np.cos(np.pi * (2 * s + 1) * f / (4 * side))
    return d / np.linalg.norm(d, axis=0)


def images():
    """The photographs, in grey, 0..255."""
    found = [("camera", read_gray_png(str(ROOT / "data" / "camera.png")))]
    try:
        import skimage.color
        import skimage.data
        import skimage.io
        if HUBBLE.exists():
            found.append(("hubble", 255 * skimage.color.rgb2gray(skimage.io.imread(HUBBLE))))
        for name in ("astronaut", "coffee", "chelsea"):
            found.append((name, 255 * skimage.color.rgb2gray(getattr(skimage.data, name)())))
    except ImportError:
        pass
    return [(name, np.asarray(image, dtype=np.float64)) for name, image in found]


def best(function, runs=RUNS):
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        result = function()
        times.append(time.perf_counter() - start)
    return min(times), result


def model_flops(n_atoms, side, n_dictionary):
    n = side * side
    selection = 2.0 * (n_dictionary * n + n_dictionary * side * n_dictionary)
    k = np.arange(1, n_atoms.max() + 1)
    per_count = np.cumsum(selection + 4 * k**2 + 2 * n * k)
    taken = n_atoms.astype(np.int64)
    return float(per_count[taken[taken > 0] - 1].sum())


def dgemm_peak():
    a = np.ones((1536, 1536))
    b = np.full((1536, 1536), 0.5)
    seconds, _ = best(lambda: a @ b)
    return 2 * 1536**3 / seconds / 1e9


def case(label, blocks, side, peak, runs=RUNS):
    Y = dct(side)
    tol = side * side * 255.0**2 / 10**3.5
    n_blocks = blocks.shape[2]
    D = np.kron(Y, Y)
    gram = D.T @ D
    signals = blocks.reshape(side * side, n_blocks, order="F")
    norms = np.einsum("ij,ij->j", signals, signals)

    def ours(n_threads):
        return pursuit2d.omp_blocks(blocks, Y, Y, tol=tol, n_threads=n_threads,
                                    return_n_atoms=True)

    def theirs():
        with warnings.catch_warnings():
            warnings.simplefilter("ignore")
            return orthogonal_mp_gram(gram, D.T @ signals, tol=tol, norms_squared=norms,
                                      copy_Gram=False, copy_Xy=False)

    t1 = t_all = t_sk = float("inf")
    for _ in range(runs):
        s, (C, n_atoms) = best(lambda: ours(1), 1)
        t1 = min(t1, s)
        t_all = min(t_all, best(lambda: ours(-1), 1)[0])
        if n_blocks <= 70000 or _ == 0:
            s, coef = best(theirs, 1)
            t_sk = min(t_sk, s)
    flops = model_flops(n_atoms, side, 2 * side)
    same = np.mean([set(C[:, b].indices) == set(np.flatnonzero(coef[:, b]))
                    for b in range(0, n_blocks, max(1, n_blocks // 4096))])
    cores = len(os.sched_getaffinity(0))
    print(f"{label}: {n_blocks} blocks of {side}x{side}, {n_atoms.mean():.2f} atoms per block, "
          f"{flops / n_blocks:.0f} model flops per block")
    print(f"  {'':40s} {'blocks/s':>10s} {'GFLOP/s':>8s} {'of peak':>8s} {'vs sklearn':>10s}")
    for name, seconds, n_cores in (("omp_blocks, 1 thread", t1, 1),
                                   (f"omp_blocks, {cores} threads", t_all, cores),
                                   ("orthogonal_mp_gram, 1 thread", t_sk, 1)):
        print(f"  {name:40s} {n_blocks / seconds:10.0f} {flops / seconds / 1e9:8.2f} "
              f"{flops / seconds / 1e9 / (peak * n_cores):8.3f} {t_sk / seconds:10.1f}")
    print(f"  the same atoms as scikit-learn: {100 * same:.1f}% of the blocks")


def tiles(image, side, stride=None):
    """The blocks of side x side whose corners are stride apart (distinct by
    default), the image cropped to whole tiles first."""
    if stride is None:
        rows, cols = (image.shape[0] // side) * side, (image.shape[1] // side) * side
        image = image[:rows, :cols]
    return pursuit2d.image_to_blocks(image, side, stride)


def main():
    if len(sys.argv) == 3:
        subprocess.run([sys.argv[1], sys.argv[2], str(len(os.sched_getaffinity(0)))], check=True)
        print()
    for pool in threadpool_info():
        print(f"BLAS: {pool.get('internal_api')} {pool.get('version')}, kernel "
              f"{pool.get('architecture')}, {pool.get('num_threads')} thread(s)")
    print(f"OPENBLAS_CORETYPE={os.environ.get('OPENBLAS_CORETYPE', '(unset)')}, "
          f"{len(os.sched_getaffinity(0))} cores, load average {os.getloadavg()[0]:.1f}")
    peak = dgemm_peak()
    print(f"one-core dgemm peak (numpy, 1536^3): {peak:.1f} GFLOP/s\n")
    for name, image in images():
        case(f"{name}, 8x8 tiles", tiles(image, 8), 8, peak)
        if name == "camera":
            case("camera, 8x8 sliding patches", tiles(image, 8, 1), 8, peak, runs=2)
            case("camera, 16x16 blocks", tiles(image, 16), 16, peak)
    print(f"load average after: {os.getloadavg()[0]:.1f}")


if __name__ == "__main__":
    main()
