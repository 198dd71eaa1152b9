"""The second stage of denoise: groups matched on a first estimate (the
pilot), each group of noisy patches shrunk jointly with empirical Wiener
weights taken from the pilot's coefficients."""
__all__ = []
import contextlib
import functools
from concurrent.futures import ThreadPoolExecutor

import numpy as np

try:
    from threadpoolctl import threadpool_limits
except ImportError:  # the stage is the same without it, only slower
    def threadpool_limits(limits):
        return contextlib.nullcontext()

from ._dictionaries import overcomplete_dct

# Groups per transform: bounds the patches each thread holds at once (512
# groups of 16 8x8 patches: 4 MB an array). The same for every thread
# count, as the order of the sums is.
_GROUPS_PER_CHUNK = 512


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


def filter_groups(noisy, pilot, sigma, rows, cols, sizes, side, n_threads=1):
    """The weighted sum of every group's filtered patches and the sum of the
    weights, per pixel (column-major, as the image's ``ravel(order="F")``).

    Group g is the first ``sizes[g]`` patches of row g of (rows, cols). The
    noisy and the pilot's patches of a group are brought into the same 3-d
    transform; every noisy coefficient is scaled by p**2 / (p**2 + sigma**2),
    p the pilot's (the Wiener filter the pilot's coefficients estimate), and
    brought back. A group's patches are weighted by one over its estimate's
    noise variance, sigma**2 times the sum of its squared Wiener weights, so
    that groups the filter keeps much of count for less (a Kaiser window on
    the patches' pixels besides did not pay). The chunks of groups run on
    ``n_threads`` threads (numpy's transforms let the GIL go); their sums are
    added in the chunks' order, so the result is the same for every count.
    """
    chunks = [(int(k), part) for k in np.unique(sizes)
              for chosen in [np.flatnonzero(sizes == k)]
              for part in np.array_split(chosen, -(-chosen.size // _GROUPS_PER_CHUNK))]
    filter_chunk = functools.partial(_filter_chunk, noisy, pilot, float(sigma) ** 2, rows, cols,
                                     side)
    total = np.zeros(noisy.size)
    weights = np.zeros(noisy.size)
    # One BLAS thread per thread of the pool: the transforms' products are
    # long and thin (8 or 16 wide), and a BLAS spreading each over every
    # core made the stage 2.5 times slower on one thread, more on many.
    with threadpool_limits(1), \
            ThreadPoolExecutor(max_workers=max(1, min(n_threads, len(chunks)))) as pool:
        for chunk_total, chunk_weights in pool.map(lambda chunk: filter_chunk(*chunk), chunks):
            total += chunk_total
            weights += chunk_weights
    return total, weights


def _filter_chunk(noisy, pilot, variance, rows, cols, side, k, part):
    """filter_groups on the groups ``part``, all of ``k`` patches."""
    patch_basis = overcomplete_dct(side, side)
    group_basis = overcomplete_dct(k, k)
    r, c = rows[part, :k], cols[part, :k]
    spectrum = _transform(_stacks_at(pilot, r, c, side), patch_basis, group_basis) ** 2
    gain = spectrum / (spectrum + variance)
    del spectrum
    filtered = _transform(
        gain * _transform(_stacks_at(noisy, r, c, side), patch_basis, group_basis),
        patch_basis, group_basis, inverse=True)
    # At least one coefficient's worth: a group the filter empties (a zero
    # pilot) would otherwise weigh infinitely.
    group_weight = 1.0 / (variance * np.maximum((gain ** 2).sum(axis=(1, 2, 3)), 1.0))
    del gain
    weight = np.broadcast_to(group_weight[:, None, None, None], filtered.shape)
    # The pixel (i, j) of the patch at (row, column): the image's index of
    # (row, column) + i + j * rows.
    pixel_offsets = np.arange(side)[None, :] * noisy.shape[0] + np.arange(side)[:, None]
    where = ((r + c * noisy.shape[0])[:, :, None, None] + pixel_offsets[None, None, :, :]).ravel()
    return (np.bincount(where, (weight * filtered).ravel(), minlength=noisy.size),
            np.bincount(where, weight.ravel(), minlength=noisy.size))
