"""The learner's iterations when it learns from incomplete patches, on a use:
pursuit2d.inpaint(..., learn=True, n_iter=N), whose dictionaries are learned
from the known pixels (learn_separable with masks), for N = 10, 20, 30.

Images and masks are those of bench_inpaint.py (50% and 80% of the pixels
missing at random, numpy seed 1): camera, grey astronaut, brick, grey
chelsea and moon. The iteration counts are interleaved per cell; the table
gives PSNR (dB, the whole image) and time (s, every core, one BLAS thread).
It prints the core count and the load average before and after.

  scripts/test-python.sh --bench bench_learn_masked_iterations.py
"""
import os

os.environ.setdefault("OPENBLAS_NUM_THREADS", "1")

import sys  # noqa: E402
import time  # noqa: E402
from pathlib import Path  # noqa: E402

import pursuit2d  # noqa: E402

sys.path.insert(0, str(Path(__file__).resolve().parent))
from bench_inpaint import images, masks, psnr  # noqa: E402

ITERATIONS = (10, 20, 30)
NAMES = ("camera", "astronaut (grey)", "brick", "chelsea (grey)", "moon")


def load():
    return ", ".join(f"{v:.1f}" for v in os.getloadavg())


def main():
    print(f"{time.strftime('%Y-%m-%d %H:%M UTC', time.gmtime())}; nproc: {os.cpu_count()}; "
          f"load average {load()}; inpaint(learn=True), PSNR dB (time s) per n_iter\n")
    print(f"{'image':18s} {'missing':12s} " + " ".join(f"{f'n_iter {n}':>16s}" for n in ITERATIONS))
    found = images()
    for name in NAMES:
        clean = found[name]
        for label, known in masks(clean.shape).items():
            if "missing" not in label:
                continue
            cells = []
            for n_iter in ITERATIONS:
                started = time.perf_counter()
                restored = pursuit2d.inpaint(clean * known, known, learn=True, n_iter=n_iter)
                seconds = time.perf_counter() - started
                cells.append(f"{psnr(clean, restored):7.2f} ({seconds:5.2f})")
            print(f"{name:18s} {label:12s} " + " ".join(f"{c:>16s}" for c in cells), flush=True)
    print(f"\nload average after: {load()}")


if __name__ == "__main__":
    main()
