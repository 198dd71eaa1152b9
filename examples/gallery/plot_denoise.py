"""
Denoising by groups of similar patches
======================================

Gaussian noise of standard deviation 20 is added to the photograph, which
is then denoised twice: every overlapping 8x8 patch coded alone over the 2x
redundant DCT to the noise level (the classic recipe, here on reference
patches every 3 pixels), and :func:`pursuit2d.denoise`, which groups each
reference patch with its 15 most similar neighbours (block matching) and
codes every group with :func:`pursuit2d.omp_groups`: the patches of a group
share their atoms, each with its own coefficients, so structure that recurs
is told from noise by all of them together.
"""
import time
from pathlib import Path

import matplotlib.pyplot as plt
import numpy as np

import pursuit2d

try:
    from skimage import io

    here = Path(__file__).resolve().parent if "__file__" in globals() else Path.cwd()
    clean = io.imread(here.parents[1] / "data" / "camera.png").astype(float)
except (ImportError, FileNotFoundError, OSError):
    from skimage import data

    clean = data.camera().astype(float)

sigma = 20
noisy = clean + sigma * np.random.default_rng(1).standard_normal(clean.shape)


def psnr(estimate):
    return 10 * np.log10(255 ** 2 / np.mean((estimate - clean) ** 2))


started = time.perf_counter()
alone = pursuit2d.denoise(noisy, sigma, n_matches=1)
seconds_alone = time.perf_counter() - started
started = time.perf_counter()
grouped = pursuit2d.denoise(noisy, sigma)
seconds_grouped = time.perf_counter() - started

# %%
# The groups of one reference patch: the patch and its nearest neighbours.
rows, cols, distances = pursuit2d.match_blocks(noisy)
reference = np.argmin(np.abs(rows[:, 0] - 300) + np.abs(cols[:, 0] - 240))
print(f"group of the patch at ({rows[reference, 0]}, {cols[reference, 0]}): "
      f"patches at rows {rows[reference, 1:6]} ..., columns {cols[reference, 1:6]} ...")

# %%
# The noisy image, each patch coded alone, and the groups coded together.
figure, axes = plt.subplots(1, 3, figsize=(12, 4.4))
panels = [(noisy, f"noisy (sigma {sigma}): {psnr(noisy):.2f} dB"),
          (alone, f"patches alone: {psnr(alone):.2f} dB, {seconds_alone:.2f} s"),
          (grouped, f"groups of 16: {psnr(grouped):.2f} dB, {seconds_grouped:.2f} s")]
for axis, (image, title) in zip(axes, panels):
    axis.imshow(np.clip(image, 0, 255), cmap="gray", vmin=0, vmax=255)
    axis.set_title(title, fontsize=10)
    axis.axis("off")
figure.tight_layout()
plt.show()
