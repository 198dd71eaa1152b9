"""The second stage of denoise: groups matched on a first estimate (the
pilot), each group of noisy patches shrunk jointly with empirical Wiener
weights taken from the pilot's coefficients."""
__all__ = []
import numpy as np

from ._dictionaries import overcomplete_dct

# Groups per transform: bounds the patches held at once (2048 groups of 32
# 8x8 patches: 32 MB an array) at no measurable cost.
_GROUPS_PER_CHUNK = 2048


def _along(array, matrix, axis):
    """``matrix`` applied to every vector of ``array`` along ``axis``."""
    return np.moveaxis(np.tensordot(array, matrix, axes=([axis], [1])), -1, axis)


def _transform(stacks, patch_basis, group_basis, inverse=False):
    """The coefficients of stacks (groups, k, side, side) over a separable 3-d
    basis: the orthonormal basis of the patches (atoms as columns) along both
    of their axes, the group's along the stack; with ``inverse``, the stacks
    of such coefficients."""
    if not inverse:
        patch_basis, group_basis = patch_basis.T, group_basis.T
    result = _along(stacks, patch_basis, 2)
    result = _along(result, patch_basis, 3)
    return _along(result, group_basis, 1)


def _stacks_at(image, rows, cols, side):
    """The patches at top-left pixels rows, cols (groups, k) as (groups, k, side, side)."""
    offsets = np.arange(side)
    return image[rows[:, :, None, None] + offsets[None, None, :, None],
                 cols[:, :, None, None] + offsets[None, None, None, :]]


def filter_groups(noisy, pilot, sigma, rows, cols, sizes, side):
    """The weighted sum of every group's filtered patches and the sum of the
    weights, per pixel (column-major, as the image's ``ravel(order="F")``).

    Group g is the first ``sizes[g]`` patches of row g of (rows, cols). The
    noisy and the pilot's patches of a group are brought into the same 3-d
    transform; every noisy coefficient is scaled by p**2 / (p**2 + sigma**2),
    p the pilot's (the Wiener filter the pilot's coefficients estimate), and
    brought back. A group's patches are weighted by one over its estimate's
    noise variance, sigma**2 times the sum of its squared Wiener weights, so
    that groups the filter keeps much of count for less (a Kaiser window on
    the patches' pixels besides did not pay).
    """
    total = np.zeros(noisy.size)
    weights = np.zeros(noisy.size)
    patch_basis = overcomplete_dct(side, side)
    pixel_offsets = (np.arange(side)[None, :] * noisy.shape[0] + np.arange(side)[:, None])
    variance = float(sigma) ** 2
    for k in np.unique(sizes):
        group_basis = overcomplete_dct(int(k), int(k))
        chosen = np.flatnonzero(sizes == k)
        for first in range(0, chosen.size, _GROUPS_PER_CHUNK):
            part = chosen[first:first + _GROUPS_PER_CHUNK]
            r, c = rows[part, :k], cols[part, :k]
            spectrum = _transform(_stacks_at(pilot, r, c, side), patch_basis, group_basis) ** 2
            gain = spectrum / (spectrum + variance)
            del spectrum
            filtered = _transform(
                gain * _transform(_stacks_at(noisy, r, c, side), patch_basis, group_basis),
                patch_basis, group_basis, inverse=True)
            # At least one coefficient's worth: a group the filter empties
            # (a zero pilot) would otherwise weigh infinitely.
            group_weight = 1.0 / (variance * np.maximum((gain ** 2).sum(axis=(1, 2, 3)), 1.0))
            del gain
            weight = np.broadcast_to(group_weight[:, None, None, None], filtered.shape)
            # (row, column) of a patch's pixel at (i, j): the image's index + i + j * rows.
            where = (r + c * noisy.shape[0])[:, :, None, None] + pixel_offsets[None, None, :, :]
            total += np.bincount(where.ravel(), (weight * filtered).ravel(), minlength=noisy.size)
            weights += np.bincount(where.ravel(), weight.ravel(), minlength=noisy.size)
    return total, weights
