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

Then single precision: the same calls on float32 blocks (Fortran-ordered,
read in place) against float64 ones, interleaved, one thread and every
core, with the share of blocks whose atoms agree, the PSNR of both, and the
peak memory of each call (the process's resident high-water mark above what
it held before the call, and numpy's allocations by tracemalloc), beside
scikit-learn's float32 and float64 Gram OMP on one thread.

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
import tracemalloc  # noqa: E402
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


def resident_peak_of(call):
    """call(), and the peak of resident memory above what was resident before
    it (Linux: the high-water mark reset by clear_refs 5), and numpy's peak
    allocation during it (tracemalloc), in MiB."""
    def status(field):
        with open("/proc/self/status") as lines:
            for line in lines:
                if line.startswith(field):
                    return int(line.split()[1]) * 1024
        return 0
    try:
        with open("/proc/self/clear_refs", "w") as refs:
            refs.write("5")
    except OSError:
        pass
    before = status("VmRSS:")
    tracemalloc.start()
    try:
        result = call()
        traced = tracemalloc.get_traced_memory()[1]
    finally:
        tracemalloc.stop()
    return result, (status("VmHWM:") - before) / 2**20, traced / 2**20


def single_case(label, blocks, side, peak, runs=RUNS):
    """float32 against float64 blocks, both Fortran-ordered."""
    Y = dct(side)
    tol = side * side * 255.0**2 / 10**3.5
    n_blocks = blocks.shape[2]
    cores = len(os.sched_getaffinity(0))
    stacks = {"float64": np.asfortranarray(blocks, dtype=np.float64),
              "float32": np.asfortranarray(blocks, dtype=np.float32)}

    def ours(stack, n_threads):
        return pursuit2d.omp_blocks(stack, Y, Y, tol=tol, n_threads=n_threads, return_n_atoms=True)

    times = {(name, n): float("inf") for name in stacks for n in (1, cores)}
    for _ in range(runs):
        for n in (1, cores):
            for name, stack in stacks.items():
                times[name, n] = min(times[name, n], best(lambda: ours(stack, n), 1)[0])
    C64, n64 = ours(stacks["float64"], -1)
    C32, n32 = ours(stacks["float32"], -1)
    same = np.mean((n64 == n32) & np.array([np.array_equal(C64[:, b].indices, C32[:, b].indices)
                                           for b in range(n_blocks)]))
    flops = model_flops(n64, side, 2 * side)
    print(f"{label}: {n_blocks} blocks of {side}x{side}, {n64.mean():.2f} atoms per block (float64), "
          f"{n32.mean():.2f} (float32); the same atoms on {100 * same:.2f}% of the blocks")
    print(f"  {'':28s} {'blocks/s':>10s} {'GFLOP/s':>8s} {'of peak':>8s} {'float32 vs 64':>14s}")
    for n in (1, cores):
        for name in stacks:
            seconds = times[name, n]
            ratio = times["float64", n] / seconds
            print(f"  {name + ', ' + str(n) + ' thread(s)':28s} {n_blocks / seconds:10.0f} "
                  f"{flops / seconds / 1e9:8.2f} {flops / seconds / 1e9 / (peak * n):8.3f} {ratio:14.2f}")
    for name, stack in stacks.items():
        (C, A, _), resident, traced = resident_peak_of(lambda: pursuit2d.omp_blocks(
            stack, Y, Y, tol=tol, return_approx=True, return_n_atoms=True))
        psnr = 10 * np.log10(255**2 / np.mean((A.astype(np.float64) - blocks) ** 2))
        (_, _), resident_c, traced_c = resident_peak_of(lambda: ours(stack, -1))
        print(f"  {name}: input {stack.nbytes / 2**20:.1f} MiB; the call's peak above it "
              f"{resident_c:.1f} MiB resident ({traced_c:.1f} MiB by numpy), with the "
              f"approximations {resident:.1f} MiB ({traced:.1f}); PSNR {psnr:.2f} dB")
    if n_blocks <= 70000:
        D = np.kron(Y, Y)
        for dtype in (np.float64, np.float32):
            Dt = D.astype(dtype)
            gram = Dt.T @ Dt
            signals = stacks["float64"].reshape(side * side, n_blocks, order="F").astype(dtype)
            norms = np.einsum("ij,ij->j", signals, signals)
            with warnings.catch_warnings():
                warnings.simplefilter("ignore")
                seconds, _ = best(lambda: orthogonal_mp_gram(gram, Dt.T @ signals, tol=tol,
                                                             norms_squared=norms, copy_Gram=False,
                                                             copy_Xy=False), 2)
            ours_seconds = times["float64" if dtype == np.float64 else "float32", 1]
            print(f"  orthogonal_mp_gram {np.dtype(dtype).name}, 1 thread: {n_blocks / seconds:.0f} "
                  f"blocks/s; omp_blocks {np.dtype(dtype).name} on 1 thread {seconds / ours_seconds:.1f}x")


def tiles(image, side, stride=None):
    """The blocks of side x side whose corners are stride apart (distinct by
    default), the image cropped to whole tiles first."""
    if stride is None:
        rows, cols = (image.shape[0] // side) * side, (image.shape[1] // side) * side
        image = image[:rows, :cols]
    return pursuit2d.image_to_blocks(image, side, stride)


def main():
    if len(sys.argv) == 3:
        # Six runs of each loop: best of six, of three for the patches.
        subprocess.run([sys.argv[1], sys.argv[2], str(len(os.sched_getaffinity(0))), "6"],
                       check=True)
        print()
    for pool in threadpool_info():
        print(f"BLAS: {pool.get('internal_api')} {pool.get('version')}, kernel "
              f"{pool.get('architecture')}, {pool.get('num_threads')} thread(s)")
    print(f"OPENBLAS_CORETYPE={os.environ.get('OPENBLAS_CORETYPE', '(unset)')}, "
          f"{len(os.sched_getaffinity(0))} cores, load average {os.getloadavg()[0]:.1f}")
    peak = dgemm_peak()
    print(f"one-core dgemm peak (numpy, 1536^3): {peak:.1f} GFLOP/s\n")
    only_single = os.environ.get("BENCH_SINGLE_ONLY") == "1"
    found = images()
    if not only_single:
        for name, image in found:
            case(f"{name}, 8x8 tiles", tiles(image, 8), 8, peak)
            if name == "camera":
                case("camera, 8x8 sliding patches", tiles(image, 8, 1), 8, peak, runs=2)
                case("camera, 16x16 blocks", tiles(image, 16), 16, peak)
    print(f"\nsingle precision, load average {os.getloadavg()[0]:.1f}\n")
    for name, image in found[:2] if len(found) < 3 else [found[0], found[2]]:
        single_case(f"{name}, 8x8 tiles", tiles(image, 8), 8, peak)
        if name == "camera":
            single_case("camera, 8x8 sliding patches", tiles(image, 8, 1), 8, peak, runs=2)
            single_case("camera, 16x16 blocks", tiles(image, 16), 16, peak)
    print(f"load average after: {os.getloadavg()[0]:.1f}")


if __name__ == "__main__":
    main()
