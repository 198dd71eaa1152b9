"""The resident peak of omp_blocks, float32 against float64 blocks.

For the 4096 8x8 tiles and the 255,025 8x8 patches (sliding by one pixel)
of the photograph, each coded to 35 dB over the 2x redundant DCT, each call
runs in a process of its own: the stack is made (Fortran-ordered, in the
dtype), the process's resident high-water mark reset to what it holds
(Linux: clear_refs 5), and pursuit2d.omp_blocks called once on 1 thread and
on every core, without and with the approximations returned. Printed: the
stack's size, the resident peak above it during the call, and the two
together, with the float32/float64 ratio of the sum, and the call's time.
The calls run interleaved, the best (lowest) of RUNS taken, peak and time
each on its own.

    bench_block_memory.py [RUNS [KINDS]]   KINDS: tiles,patches (the default) or one of them
"""
import os

os.environ.setdefault("OPENBLAS_NUM_THREADS", "1")
os.environ.setdefault("OMP_NUM_THREADS", "1")

import subprocess  # noqa: E402
import sys  # noqa: E402
import time  # noqa: E402
from pathlib import Path  # noqa: E402

import numpy as np  # noqa: E402

import pursuit2d  # noqa: E402

sys.path.insert(0, str(Path(__file__).resolve().parent))
from gray_png import read_gray_png  # noqa: E402
from shared_data import ROOT  # noqa: E402


def dct(side):
    f = np.arange(2 * side)
    s = np.arange(side)[:, None]
    d = np.cos(np.pi * (2 * s + 1) * f / (4 * side))
    return d / np.linalg.norm(d, axis=0)


def resident(field):
    with open("/proc/self/status") as lines:
        for line in lines:
            if line.startswith(field):
                return int(line.split()[1]) * 1024
    return 0


def one_call(kind, dtype, n_threads, return_approx):
    """In a process of its own: MiB of the stack and of the call's peak above it."""
    image = np.asarray(read_gray_png(str(ROOT / "data" / "camera.png")), dtype=np.float64)
    blocks = pursuit2d.image_to_blocks(image, 8, 1 if kind == "patches" else None)
    stack = np.asfortranarray(blocks, dtype=dtype)
    del blocks, image
    Y = dct(8)
    tol = 64 * 255.0**2 / 10**3.5
    with open("/proc/self/clear_refs", "w") as refs:
        refs.write("5")
    before = resident("VmRSS:")
    start = time.perf_counter()
    C = pursuit2d.omp_blocks(stack, Y, Y, tol=tol, n_threads=n_threads,
                             return_approx=return_approx)
    seconds = time.perf_counter() - start
    peak = resident("VmHWM:") - before
    if return_approx:
        C = C[0]
    print(stack.nbytes / 2**20, peak / 2**20, C.dtype, C.nnz, seconds)


def measure(kind, dtype, n_threads, return_approx):
    out = subprocess.run([sys.executable, __file__, "--one", kind, dtype, str(n_threads),
                          str(int(return_approx))],
                         check=True, capture_output=True, text=True).stdout.split()
    return float(out[0]), float(out[1]), out[2], int(out[3]), float(out[4])


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 3
    kinds = sys.argv[2].split(",") if len(sys.argv) > 2 else ("tiles", "patches")
    cores = len(os.sched_getaffinity(0))
    print(f"pursuit2d from {pursuit2d.__file__}; {cores} cores, load average "
          f"{os.getloadavg()[0]:.1f}")
    cases = [(kind, n, approx) for kind in kinds for n in (1, cores)
             for approx in (False, True)]
    found = {}
    for _ in range(runs):
        for kind, n, approx in cases:
            for dtype in ("float64", "float32"):
                stack, peak, c_dtype, nnz, seconds = measure(kind, dtype, n, approx)
                key = kind, n, approx, dtype
                best = found.get(key, (stack, peak, c_dtype, nnz, seconds))
                found[key] = (stack, min(peak, best[1]), c_dtype, nnz, min(seconds, best[4]))
    print(f"load average after the runs {os.getloadavg()[0]:.1f}")
    print(f"{'blocks':8s} {'threads':>7s} {'approx':>6s} {'dtype':>8s} {'input MiB':>10s} "
          f"{'call MiB':>9s} {'sum MiB':>8s} {'C dtype':>8s} {'entries':>9s} {'32/64':>6s} "
          f"{'ms':>8s}")
    for kind, n, approx in cases:
        sum64 = sum(found[kind, n, approx, "float64"][:2])
        for dtype in ("float64", "float32"):
            stack, peak, c_dtype, nnz, seconds = found[kind, n, approx, dtype]
            print(f"{kind:8s} {n:7d} {'yes' if approx else 'no':>6s} {dtype:>8s} {stack:10.1f} "
                  f"{peak:9.1f} {stack + peak:8.1f} {c_dtype:>8s} {nnz:9d} "
                  f"{(stack + peak) / sum64:6.2f} {1000 * seconds:8.1f}")


if __name__ == "__main__":
    if len(sys.argv) == 6 and sys.argv[1] == "--one":
        one_call(sys.argv[2], sys.argv[3], int(sys.argv[4]), sys.argv[5] == "1")
    else:
        main()
