"""Cutting the photograph into every 8x8 patch and putting the patches back:
pursuit2d.image_to_blocks / blocks_to_image against scikit-learn's
extract_patches_2d / reconstruct_from_patches_2d and a plain numpy
overlap-add (one vectorised pass per pixel of a patch, then a division by
the counts), on one thread and on every core. Interleaved rounds, best of
each; the results are checked to agree. Run by scripts/bench.sh (through
scripts/test-python.sh --bench bench_assembly.py).
"""
import os

os.environ.setdefault("OPENBLAS_NUM_THREADS", "1")

import sys  # noqa: E402
import time  # noqa: E402
from pathlib import Path  # noqa: E402

import numpy as np  # noqa: E402
from sklearn.feature_extraction.image import extract_patches_2d, reconstruct_from_patches_2d  # noqa: E402

import pursuit2d  # noqa: E402

sys.path.insert(0, str(Path(__file__).resolve().parent))
from gray_png import read_gray_png  # noqa: E402

ROUNDS = 5
SIDE = 8


def numpy_overlap_add(patches, shape):
    """patches (side, side, n) of every position back into an image: sum, then divide."""
    rows, cols = shape[0] - SIDE + 1, shape[1] - SIDE + 1
    total = np.zeros(shape)
    count = np.zeros(shape)
    for dc in range(SIDE):
        for dr in range(SIDE):
            total[dr:dr + rows, dc:dc + cols] += patches[dr, dc].reshape(rows, cols, order="F")
            count[dr:dr + rows, dc:dc + cols] += 1
    return total / count


def main():
    image = read_gray_png(Path(__file__).resolve().parent.parent / "data" / "camera.png")
    shape = image.shape
    patches = pursuit2d.image_to_blocks(image, SIDE, 1)
    noisy = patches + np.random.default_rng(1).standard_normal(patches.shape)
    sk_patches = np.ascontiguousarray(np.moveaxis(noisy, -1, 0).reshape(
        shape[1] - SIDE + 1, shape[0] - SIDE + 1, SIDE, SIDE).transpose(1, 0, 2, 3)).reshape(-1, SIDE, SIDE)
    cores = pursuit2d._assembly.usable_cores()
    cases = {
        "cut: image_to_blocks, 1 thread": lambda: pursuit2d.image_to_blocks(image, SIDE, 1, n_threads=1),
        f"cut: image_to_blocks, {cores} threads": lambda: pursuit2d.image_to_blocks(image, SIDE, 1),
        "cut: sklearn extract_patches_2d": lambda: extract_patches_2d(image, (SIDE, SIDE)),
        "put back: blocks_to_image, 1 thread":
            lambda: pursuit2d.blocks_to_image(noisy, shape, SIDE, 1, n_threads=1),
        f"put back: blocks_to_image, {cores} threads": lambda: pursuit2d.blocks_to_image(noisy, shape, SIDE, 1),
        "put back: sklearn reconstruct_from_patches_2d": lambda: reconstruct_from_patches_2d(sk_patches, shape),
        "put back: numpy overlap-add": lambda: numpy_overlap_add(noisy, shape),
    }
    best = {name: np.inf for name in cases}
    results = {}
    for _ in range(ROUNDS):  # interleaved: every case once per round
        for name, call in cases.items():
            start = time.perf_counter()
            results[name] = call()
            best[name] = min(best[name], time.perf_counter() - start)
    ours = results["put back: blocks_to_image, 1 thread"]
    for name in ("put back: sklearn reconstruct_from_patches_2d", "put back: numpy overlap-add"):
        assert np.allclose(results[name], ours, rtol=0, atol=1e-12), name
    print(f"{len(patches[0, 0])} patches of {SIDE}x{SIDE} of a {shape[0]}x{shape[1]} image, "
          f"best of {ROUNDS} interleaved rounds, {cores} cores, load {os.getloadavg()[0]:.1f}")
    for kind in ("cut", "put back"):
        reference = best[f"{kind}: image_to_blocks, {cores} threads" if kind == "cut"
                         else f"put back: blocks_to_image, {cores} threads"]
        for name, seconds in best.items():
            if name.startswith(kind + ":"):
                print(f"  {name:50s} {seconds * 1e3:8.1f} ms   {seconds / reference:6.1f} x ours on every core")


if __name__ == "__main__":
    main()
