"""The three-way batch in float32 against float64: cubes/s and memory.

Colour patches, 8x8x3, of photographs that skimage.data ships (and the
Hubble deep field of the shared photographs beside the repository, as
benchmarks/shared_data.py finds them, when it is there), cut every STRIDE
pixels (channel_axis=-1), coded by pursuit2d.omp3_blocks to 35 dB
over the 2x redundant DCT along rows and columns and the orthonormal
luminance / opponent-colour transform along the channels. For each image
and precision, on one thread and on every core: the best of RUNS calls,
interleaved (float64, float32, float64, ...), as cubes per second, and the
share of cubes given the same atoms in both precisions. Then, for the
largest stack, each call in a process of its own: the stack's MiB and the
resident peak above it during the call (Linux: clear_refs 5, VmHWM), with
the approximations returned, float32 over float64 of the sum.

    bench_three_way_single.py [RUNS [STRIDE]]
Run by scripts/test-python.sh --bench bench_three_way_single.py (one BLAS
thread); the machine's load and core count are printed since a shared
machine's speed moves.
"""
import os

os.environ.setdefault("OPENBLAS_NUM_THREADS", "1")
os.environ.setdefault("OMP_NUM_THREADS", "1")

import datetime  # noqa: E402
import subprocess  # noqa: E402
import sys  # noqa: E402
import time  # noqa: E402
import warnings  # noqa: E402
from pathlib import Path  # noqa: E402

import numpy as np  # noqa: E402
import skimage.data  # noqa: E402
import skimage.io  # noqa: E402

import pursuit2d  # noqa: E402

sys.path.insert(0, str(Path(__file__).resolve().parent))
from bench_block_memory import resident  # noqa: E402
from shared_data import HUBBLE  # noqa: E402

TOL = 192 * 255.0**2 / 10**3.5
NAMES = ("astronaut", "coffee", "chelsea", "rocket")


def factors():
    Z = np.array([[1.0, 1, 1], [1, 0, -1], [1, -2, 1]]).T
    return pursuit2d.overcomplete_dct(8, 16), Z / np.linalg.norm(Z, axis=0)


def image_of(name):
    if name == "hubble_deep_field":
        return skimage.io.imread(HUBBLE)[:, :, :3]
    return getattr(skimage.data, name)()[:, :, :3]


def cubes_of(name, stride, dtype):
    image = image_of(name).astype(np.float64)
    cubes = pursuit2d.image_to_blocks(image, 8, stride, channel_axis=-1)
    return np.asfortranarray(cubes, dtype=dtype)


def one_call(name, stride, dtype, n_threads):
    """In a process of its own: MiB of the stack and of the call's peak above it."""
    cubes = cubes_of(name, stride, dtype)
    D, Z = factors()
    with open("/proc/self/clear_refs", "w") as refs:
        refs.write("5")
    before = resident("VmRSS:")
    pursuit2d.omp3_blocks(cubes, D, D, Z, tol=TOL, n_threads=n_threads, return_approx=True)
    print(cubes.nbytes / 2**20, (resident("VmHWM:") - before) / 2**20)


def memory(name, stride, dtype, n_threads):
    out = subprocess.run([sys.executable, __file__, "--one", name, str(stride), dtype,
                          str(n_threads)], check=True, capture_output=True, text=True).stdout
    return tuple(float(v) for v in out.split())


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 5
    stride = int(sys.argv[2]) if len(sys.argv) > 2 else 2
    cores = len(os.sched_getaffinity(0))
    names = NAMES + (("hubble_deep_field",) if HUBBLE.exists() else ())
    print(f"{datetime.datetime.now(datetime.timezone.utc):%Y-%m-%d %H:%M} UTC, {cores} cores, "
          f"load {os.getloadavg()[0]:.1f} (shared machine: speeds move), best of {runs} "
          f"interleaved runs, 8x8x3 patches every {stride} pixels, 35 dB")
    print("| image | cubes | threads | float64 kcubes/s | float32 kcubes/s | 32 / 64 | "
          "same atoms |")
    print("|---|---|---|---|---|---|---|")
    D, Z = factors()
    largest = None
    for name in names:
        stacks = {dtype: cubes_of(name, stride, dtype) for dtype in ("float64", "float32")}
        n = stacks["float64"].shape[3]
        if largest is None or n > largest[1]:
            largest = (name, n)
        with warnings.catch_warnings():
            warnings.simplefilter("ignore")
            outputs = {dtype: pursuit2d.omp3_blocks(stacks[dtype], D, D, Z, tol=TOL,
                                                    return_n_atoms=True)
                       for dtype in stacks}
            (C64, n64), (C32, n32) = outputs["float64"], outputs["float32"]
            same = np.mean([n64[b] == n32[b] and np.array_equal(C64[:, b].indices, C32[:, b].indices)
                            for b in range(n)])
            for threads in (1, cores):
                best = dict.fromkeys(stacks, np.inf)
                for _ in range(runs):
                    for dtype, cubes in stacks.items():
                        start = time.perf_counter()
                        pursuit2d.omp3_blocks(cubes, D, D, Z, tol=TOL, n_threads=threads)
                        best[dtype] = min(best[dtype], time.perf_counter() - start)
                rate = {dtype: n / best[dtype] / 1e3 for dtype in best}
                print(f"| {name} | {n} | {threads} | {rate['float64']:.1f} | "
                      f"{rate['float32']:.1f} | {rate['float32'] / rate['float64']:.2f} | "
                      f"{same:.2%} |")
    name = largest[0]
    print(f"\nresident memory, {name} ({largest[1]} cubes), approximations returned, best of "
          f"{runs}")
    print("| threads | dtype | stack MiB | call MiB | sum MiB | 32 / 64 |")
    print("|---|---|---|---|---|---|")
    for threads in (1, cores):
        found = {}
        for _ in range(runs):
            for dtype in ("float64", "float32"):
                stack, peak = memory(name, stride, dtype, threads)
                found[dtype] = (stack, min(peak, found.get(dtype, (0, np.inf))[1]))
        sum64 = sum(found["float64"])
        for dtype in ("float64", "float32"):
            stack, peak = found[dtype]
            print(f"| {threads} | {dtype} | {stack:.1f} | {peak:.1f} | {stack + peak:.1f} | "
                  f"{(stack + peak) / sum64:.2f} |")
    print(f"load at the end {os.getloadavg()[0]:.1f}")


if __name__ == "__main__":
    if len(sys.argv) == 6 and sys.argv[1] == "--one":
        one_call(sys.argv[2], int(sys.argv[3]), sys.argv[4], int(sys.argv[5]))
    else:
        main()
