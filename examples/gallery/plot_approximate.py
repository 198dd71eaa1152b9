"""
Coding the blocks of a photograph
=================================

Every distinct 8x8 block of the photograph is coded by the orthogonal
pursuit over the 2x redundant DCT (16 cosines of length 8 per side, 256
atoms) until its squared residual norm is below ``64 * 5**2``, an error of
5 grey levels RMS per block. The blocks are put back into an image, shown
beside the original with the error and the number of atoms each block took;
the second row zooms into the camera, where the differences are too small to
see at full size.
"""
import matplotlib.pyplot as plt
import numpy as np
import skimage.data

import pursuit2d

image = skimage.data.camera().astype(np.float64)  # grey levels 0 to 255
D = pursuit2d.overcomplete_dct(8, 16)

blocks = pursuit2d.image_to_blocks(image, 8)  # (8, 8, 4096)
C, approx, n_atoms = pursuit2d.omp_blocks(blocks, D, D, 64 * 5.0 ** 2,
                                          return_approx=True, return_n_atoms=True)
coded = pursuit2d.blocks_to_image(approx, image.shape, 8)

error = coded - image
psnr = 10 * np.log10(255 ** 2 / np.mean(error ** 2))
print(f"{blocks.shape[2]} blocks, {n_atoms.mean():.2f} atoms per block, "
      f"{C.nnz} coefficients for {image.size} pixels, PSNR {psnr:.2f} dB")

# %%
# The atoms per block, in the image's block grid: ``image_to_blocks`` orders
# the blocks column by column over the block positions.
grid = np.asarray(n_atoms).reshape(image.shape[0] // 8, image.shape[1] // 8, order="F")

rows, cols = slice(90, 218), slice(200, 328)  # the camera and the hands
fig, axes = plt.subplots(2, 4, figsize=(13, 7), constrained_layout=True)
panels = [(image, "original", "gray", (0, 255)),
          (coded, f"coded, {psnr:.2f} dB", "gray", (0, 255)),
          (error, "error (grey levels)", "RdBu_r", (-15, 15))]
for axis, (picture, title, cmap, (low, high)) in zip(axes[0], panels):
    shown = axis.imshow(picture, cmap=cmap, vmin=low, vmax=high)
    axis.set_title(title)
for axis, (picture, title, cmap, (low, high)) in zip(axes[1], panels):
    axis.imshow(picture[rows, cols], cmap=cmap, vmin=low, vmax=high)
    axis.set_title(f"{title}, zoomed")
fig.colorbar(shown, ax=axes[:, 2], shrink=0.6)
atoms = axes[0, 3].imshow(grid, cmap="viridis")
axes[0, 3].set_title(f"atoms per block (mean {n_atoms.mean():.2f})")
fig.colorbar(atoms, ax=axes[0, 3], shrink=0.8)
axes[1, 3].hist(np.asarray(n_atoms).ravel(), bins=np.arange(0, grid.max() + 2) - 0.5)
axes[1, 3].set_xlabel("atoms per block")
axes[1, 3].set_ylabel("blocks")
for axis in axes.ravel()[:-1]:
    axis.set_xticks([])
    axis.set_yticks([])
plt.show()
