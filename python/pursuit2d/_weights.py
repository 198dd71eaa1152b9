"""Blocks put back together with a weight per block: every pixel the mean of
the values the blocks covering it hold, weighted (weighted inpainting, where
a block resting on more known pixels is the more reliable guess)."""
import numpy as np

from . import _core
from ._errors import refuse


def _refuse(text):
    refuse("blocks_to_image", "weights", text)


def check_weights(weights, n_blocks):
    """The weights as a float64 vector of one finite, non-negative number per block."""
    vector = np.asarray(weights)
    if vector.dtype.kind not in "biuf":
        _refuse(f"weights must be real numbers; got dtype {vector.dtype}")
    if vector.shape != (n_blocks,):
        _refuse(f"weights must hold one number per block, shape ({n_blocks},); got shape "
                f"{vector.shape}")
    vector = vector.astype(np.float64)
    if not np.all(np.isfinite(vector)) or np.any(vector < 0):
        _refuse("weights must be finite and not negative")
    return vector


def _covering_sums(grid, row_starts, col_starts, side, rows, cols):
    """Per pixel, the sum of ``grid[i, j]`` over the blocks (i, j) covering
    it, added in a fixed order; a sum of numbers that are not negative is 0
    only where every one is (no cancellation)."""
    down = np.zeros((rows, grid.shape[1]))
    for i, start in enumerate(row_starts):
        down[start:start + side] += grid[i]
    sums = np.zeros((rows, cols))
    for j, start in enumerate(col_starts):
        sums[:, start:start + side] += down[:, j:j + 1]
    return sums


def weighted_blocks_to_image(blocks, weights, side, row_starts, col_starts, rows, cols, threads):
    """``sum_b w_b * block_b / sum_b w_b`` at every pixel, over the blocks
    covering it; 0 where every such block weighs 0. Equal weights give the
    unweighted mean (weights of 1 exactly)."""
    shape = (len(row_starts), len(col_starts))
    grid = weights.reshape(shape, order="F")        # block b = i + j * n_block_rows
    weighted = blocks * weights.astype(blocks.dtype)[np.newaxis, np.newaxis, :]
    mean_of_weighted = _core.assemble_blocks(np.asfortranarray(weighted), side, row_starts,
                                             col_starts, 0, rows, 0, cols, threads)
    counts = _covering_sums(np.ones(shape), row_starts, col_starts, side, rows, cols)
    mean_weight = _covering_sums(grid, row_starts, col_starts, side, rows, cols) / counts
    image = np.zeros_like(mean_of_weighted)
    np.divide(mean_of_weighted, mean_weight, out=image, where=mean_weight > 0)
    return image
