"""What the estimator layer costs: SeparableSparseCoder.transform against
omp_blocks on the same patches (the blocks layout made by hand, the codes
left sparse), interleaved, best of several runs, one thread each.

    scripts/test-python.sh --bench bench_estimators.py [N_PATCHES] [RUNS]
"""
import os
import sys
import time

import numpy as np
from skimage import data, img_as_float
from sklearn.feature_extraction.image import extract_patches_2d

import pursuit2d


def main():
    n_patches = int(sys.argv[1]) if len(sys.argv) > 1 else 20000
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    rows = []
    for name in ("camera", "moon", "coins"):
        image = img_as_float(getattr(data, name)())
        patches = extract_patches_2d(image, (8, 8), max_patches=n_patches, random_state=0)
        samples = patches.reshape(len(patches), -1)
        tol = pursuit2d.noise_tolerance(5 / 255, 8)
        coder = pursuit2d.SeparableSparseCoder(patch_shape=(8, 8), tol=tol, n_threads=1)
        coder.fit(samples)
        D = pursuit2d.overcomplete_dct(8, 16)
        blocks = np.moveaxis(patches, 0, -1)
        times = {"transform": [], "omp_blocks": []}
        for _ in range(runs):                      # interleaved
            start = time.perf_counter()
            coder.transform(samples)
            times["transform"].append(time.perf_counter() - start)
            start = time.perf_counter()
            pursuit2d.omp_blocks(blocks, D, D, tol, n_threads=1)
            times["omp_blocks"].append(time.perf_counter() - start)
        best = {key: min(values) for key, values in times.items()}
        rows.append((name, best["transform"], best["omp_blocks"],
                     best["transform"] / best["omp_blocks"]))
    print(f"{n_patches} 8x8 patches per image, tol noise_tolerance(5/255, 8), 1 thread, "
          f"best of {runs} interleaved; {os.cpu_count()} cores, load {os.getloadavg()[0]:.1f}")
    print("| image | transform (s) | omp_blocks (s) | ratio |")
    print("|---|---|---|---|")
    for name, transform, blocks_time, ratio in rows:
        print(f"| {name} | {transform:.3f} | {blocks_time:.3f} | {ratio:.2f} |")


if __name__ == "__main__":
    main()
