"""omp of a whole 512 x 512 image with and without its bases: peak memory and time.

For each budget, one fresh process per call (so that its peak is its own):
the image (the photograph, else skimage's camera) over the 2x redundant
DCT of each side, tolerance 0, and the growth of the process's peak
resident memory (ru_maxrss) during the call, the call's time, and the
largest relative difference of the coefficients and of the approximation
between the two calls. A call with the bases needs 2 x 8 x rows x cols x k
bytes for them (4.2 GB at 1000 atoms): give ``--with-bases-up-to`` to skip
it for budgets the machine cannot hold.

    python benchmarks/bench_omp_bases.py [--atoms 1000 3000] [--with-bases-up-to 1000]

Run as scripts/test-python.sh --bench bench_omp_bases.py [arguments].
"""
import argparse
import os
import resource
import subprocess
import sys
import time

import numpy as np


def _image():
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "examples"))
    try:
        import denoise_collection
        return np.ascontiguousarray(denoise_collection.read_photograph()[:512, :512], dtype=np.float64)
    except (ImportError, OSError):
        import skimage.data
        return skimage.data.camera().astype(np.float64)


def one_call(k, bases, output):
    import warnings

    import pursuit2d
    image = _image()
    D = pursuit2d.overcomplete_dct(image.shape[0], 2 * image.shape[0])
    before = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss
    start = time.perf_counter()
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")
        result = pursuit2d.omp(image, D, D, tol=0, max_atoms=k, bases=bases)
    seconds = time.perf_counter() - start
    peak = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss
    np.savez(output, approx=result.approx, coef=result.coef, seconds=seconds, growth=(peak - before) * 1024)


def relative(a, b):
    return float(np.abs(a - b).max() / max(np.abs(b).max(), 1e-300))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--atoms", type=int, nargs="+", default=[1000, 3000])
    parser.add_argument("--with-bases-up-to", type=int, default=1000)
    parser.add_argument("--one", nargs=3, help=argparse.SUPPRESS)
    arguments = parser.parse_args()
    if arguments.one:
        one_call(int(arguments.one[0]), arguments.one[1] == "1", arguments.one[2])
        return
    print(f"omp of 512 x 512 over the 2x redundant DCT, tol 0; {os.cpu_count()} cores, "
          f"load {os.getloadavg()[0]:.1f}, OPENBLAS_NUM_THREADS={os.environ.get('OPENBLAS_NUM_THREADS')}")
    print(f"{'atoms':>6} {'bases':>6} {'peak growth':>12} {'time':>8}   difference (coef, approx)")
    for k in arguments.atoms:
        runs = {}
        for bases in ((False, True) if k <= arguments.with_bases_up_to else (False,)):
            output = f"/tmp/bench_omp_bases_{os.getpid()}_{k}_{int(bases)}.npz"
            subprocess.run([sys.executable, __file__, "--one", str(k), str(int(bases)), output], check=True)
            with np.load(output) as saved:
                runs[bases] = {name: saved[name] for name in saved.files}
            os.remove(output)
            run = runs[bases]
            line = f"{k:6d} {str(bases):>6} {run['growth'] / 2 ** 20:9.0f} MiB {float(run['seconds']):7.1f}s"
            if bases and False in runs:
                line += (f"   {relative(runs[False]['coef'], run['coef']):.1e}, "
                         f"{relative(runs[False]['approx'], run['approx']):.1e}")
            print(line, flush=True)
    print(f"load {os.getloadavg()[0]:.1f} at the end")


if __name__ == "__main__":
    main()
