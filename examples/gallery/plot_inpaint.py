"""
Inpainting: masked sparse coding beside biharmonic inpainting
=============================================================

Four fifths of the pixels of the photographer are removed at random;
:func:`pursuit2d.inpaint` fills them in by coding every overlapping patch on
its known pixels, at two patch sides, averaging, and re-estimating the
result in passes that re-code all its patches. Beside it,
scikit-image's :func:`skimage.restoration.inpaint_biharmonic` on the same
pixels.

Mind the masks: ``pursuit2d.inpaint`` takes a mask that is true where a
pixel is KNOWN, ``inpaint_biharmonic`` one that is true where it is MISSING.
"""
import os

os.environ.setdefault("OPENBLAS_NUM_THREADS", "1")  # biharmonic on one BLAS thread

import time  # noqa: E402

import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402
from skimage import data  # noqa: E402
from skimage.restoration import inpaint_biharmonic  # noqa: E402

import pursuit2d  # noqa: E402

image = data.camera().astype(float)
known = np.random.default_rng(1).uniform(size=image.shape) >= 0.8
masked = np.where(known, image, 0)


def psnr(restored):
    return 10 * np.log10(255 ** 2 / np.mean((restored - image) ** 2))


# %%
# Ours: the defaults choose 11x11 and 22x22 patches for a fifth of the
# pixels known, code each patch to 5 grey levels RMS on its known pixels,
# then re-estimate the whole result in 8 passes, and keep the known pixels as
# they are. The image may be 8-bit or in [0, 1].
started = time.perf_counter()
ours = pursuit2d.inpaint(masked, known)
ours_seconds = time.perf_counter() - started

# %%
# Biharmonic inpainting takes the opposite mask and an image in [0, 1].
started = time.perf_counter()
biharmonic = 255 * inpaint_biharmonic(masked / 255, ~known, split_into_regions=True)
biharmonic_seconds = time.perf_counter() - started

# %%
fig, axes = plt.subplots(1, 3, figsize=(12, 4.6))
panels = [(masked, f"80% missing: {psnr(masked):.2f} dB"),
          (biharmonic, f"biharmonic: {psnr(biharmonic):.2f} dB, {biharmonic_seconds:.1f} s"),
          (ours, f"pursuit2d.inpaint: {psnr(ours):.2f} dB, {ours_seconds:.1f} s")]
for axis, (picture, title) in zip(axes, panels):
    axis.imshow(picture, cmap="gray", vmin=0, vmax=255)
    axis.set_title(title)
    axis.set_axis_off()
fig.tight_layout()
plt.show()
