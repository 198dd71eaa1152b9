"""
The atoms of a separable dictionary
===================================

Every atom is the outer product ``np.outer(Y[:, iy], X[:, ix])`` of a column
of ``Y`` and a column of ``X``: 16 + 16 columns of length 8 give 256 atoms
of 8x8. Left, the 2x redundant DCT; right, a separable dictionary learned by
:func:`pursuit2d.learn_separable` from the photograph's patches (means
removed), starting from the DCT. Each atom is drawn on a scale symmetric
about 0 (white), so the constant atom at the top left is as visible as the
others, and the atoms are separated by black lines; atom ``(iy, ix)`` is at
row ``iy`` and column ``ix``.
"""
import matplotlib.pyplot as plt
import numpy as np
import skimage.data

import pursuit2d


def tiles(Y, X):
    """The atoms of (Y, X) as one picture: atom (iy, ix) in tile row iy,
    tile column ix, each scaled to its largest magnitude, one NaN pixel
    (drawn black) between the tiles."""
    rows, cols = Y.shape[0], X.shape[0]
    picture = np.full((Y.shape[1] * (rows + 1) + 1, X.shape[1] * (cols + 1) + 1), np.nan)
    for iy in range(Y.shape[1]):
        for ix in range(X.shape[1]):
            atom = np.outer(Y[:, iy], X[:, ix])
            top, left = 1 + iy * (rows + 1), 1 + ix * (cols + 1)
            picture[top:top + rows, left:left + cols] = atom / np.abs(atom).max()
    return picture


image = skimage.data.camera().astype(np.float64)
patches = pursuit2d.image_to_blocks(image, 8, 2)  # every other patch down and across
patches = patches - patches.mean(axis=(0, 1))
learned = pursuit2d.learn_separable(patches, tol=64 * 5.0 ** 2, n_iter=10)
print(f"{patches.shape[2]} patches; atoms per patch by iteration: "
      + ", ".join(f"{record.atoms_per_patch:.2f}" for record in learned.history))

D = pursuit2d.overcomplete_dct(8, 16)
colours = plt.get_cmap("RdBu_r").copy()
colours.set_bad("black")
fig, axes = plt.subplots(1, 2, figsize=(12, 6.3), constrained_layout=True)
for axis, (Y, X, title) in zip(axes, [(D, D, "2x redundant DCT"),
                                      (learned.Y, learned.X, "learned separable, 10 iterations")]):
    axis.imshow(tiles(Y, X), cmap=colours, vmin=-1, vmax=1, interpolation="nearest")
    axis.set_title(title)
    axis.set_axis_off()
plt.show()
