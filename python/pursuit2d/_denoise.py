"""Denoising by groups of similar patches coded together (block matching,
then the simultaneous pursuit of TarvexGroups_Mex), then filtered again with
the Wiener weights of that estimate (_wiener)."""
__all__ = ["denoise", "match_blocks"]
import numbers

import numpy as np

from . import _core
from ._arrays import thread_count
from ._assembly import block_starts, usable_cores
from ._assembly3 import _channel_last
from ._colour_denoise import denoise_colour, luminance_of
from ._dictionaries import overcomplete_dct
from ._errors import PursuitError, describe
from ._groups import omp_groups
from ._learn import learn_separable
from ._wiener import filter_groups

# References per call of the simultaneous pursuit: bounds the approximations
# held at once (16 matches of 8x8 patches: 32 MB) at no measurable cost.
_REFERENCES_PER_CALL = 4096


def _refuse(function, argument, reason, rule, got):
    text = f"{argument} {rule}; got {describe(got)}"
    error = PursuitError(text, reason=reason, message=text, identifier=f"{function}:{reason}",
                         rule=rule)
    error.argument = argument
    raise error


def _positive_integer(function, argument, value, smallest=1):
    if not (isinstance(value, numbers.Integral) and not isinstance(value, bool)
            and value >= smallest):
        _refuse(function, argument, "notScalar" if np.ndim(value) else "negative",
                f"must be an integer of at least {smallest}", value)
    return int(value)


def _checked_image(function, image, channel_axis=None):
    """The image as float64: a grey one (rows, cols) in Fortran order, or,
    with a channel axis, (rows, cols, channels), the channels last; refused
    when it is not of real numbers, not of that shape or not finite."""
    array = np.asarray(image)
    if array.dtype.kind not in "iuf":
        _refuse(function, "image", "inputType", "must be an array of real numbers", image)
    if channel_axis is not None:
        array = _channel_last(function, array, channel_axis).astype(np.float64)
    elif array.ndim != 2:
        _refuse(function, "image", "notMatrix", "must be a 2-d (grey) image", image)
    else:
        array = np.asfortranarray(array, dtype=np.float64)
    if not np.all(np.isfinite(array)):
        _refuse(function, "image", "notFinite", "must not contain NaN or Inf", image)
    return array


def match_blocks(image, side=8, stride=3, window=8, n_matches=16, n_threads=-1):
    """Groups of similar patches: for each reference patch, the most similar patches around it.

    The reference patches start every ``stride`` pixels (and at the last
    row and column); for each, every patch whose top-left pixel is at most
    ``window`` pixels away in rows and in columns is compared with it by the
    sum of squared differences, and the ``n_matches`` nearest (the reference
    itself first, then by increasing distance, ties by position) form its
    group. Runs on ``n_threads`` threads without the GIL; the groups are the
    same for every thread count.

    Parameters
    ----------
    image : (rows, cols) array_like of real numbers
    side : int, default 8
        The patches' side.
    stride : int, default 3
        Pixels between reference patches.
    window : int, default 8
        Largest offset of a candidate from its reference, in rows and in
        columns (a search window of ``2 * window + 1`` pixels a side).
    n_matches : int, default 16
        Patches per group, the reference among them; a window with fewer
        patches repeats its farthest (an image of one patch, the reference).
    n_threads : int, default -1
        -1 (or None) every core, otherwise a positive integer.

    Returns
    -------
    rows, cols : (n_refs, n_matches) int64 ndarrays
        The top-left pixels of every group's patches, one group per row.
    distances : (n_refs, n_matches) ndarray
        Their sums of squared differences with the group's reference.

    Examples
    --------
    >>> import numpy as np, pursuit2d
    >>> image = np.tile(np.eye(8), (4, 4)) * 100        # a pattern of period 8
    >>> rows, cols, distances = pursuit2d.match_blocks(image, stride=8, window=8, n_matches=4)
    >>> rows.shape, float(distances.max())              # every group: exact copies
    ((16, 4), 0.0)
    """
    function = "match_blocks"
    image = _checked_image(function, image)
    side = _positive_integer(function, "side", side)
    stride = _positive_integer(function, "stride", stride)
    window = _positive_integer(function, "window", window, smallest=0)
    n_matches = _positive_integer(function, "n_matches", n_matches)
    if side > min(image.shape):
        _refuse(function, "side", "size", f"must be at most the image's sides {image.shape}", side)
    if n_matches > 1 and window == 0:
        _refuse(function, "window", "negative", "must be at least 1 for more than one match",
                window)
    n = thread_count(n_threads)
    n = usable_cores() if n is None else _positive_integer(function, "n_threads", n)
    return matched_patches(image, side, stride, window, n_matches, n)


def matched_patches(image, side, stride, window, n_matches, n_threads):
    """The groups of :func:`match_blocks` of a checked float64 image in
    Fortran order, (rows, cols) or (rows, cols, channels): with channels,
    a patch's distance is summed over them all. n_threads: a count."""
    starts_r = block_starts(image.shape[0], side, stride)
    starts_c = block_starts(image.shape[1], side, stride)
    ref_rows = np.repeat(starts_r, starts_c.size)
    ref_cols = np.tile(starts_c, starts_r.size)
    positions, distances = _core.match_blocks(image, side, ref_rows, ref_cols, window, n_matches,
                                              n_threads)
    positions = positions.T
    return positions % image.shape[0], positions // image.shape[0], distances.T


def _patches_at(image, rows, cols, side):
    """The side x side patches at top-left pixels (rows, cols), in the batch layout."""
    offsets = np.arange(side)
    return np.asfortranarray(
        image[rows[None, None, :] + offsets[:, None, None], cols[None, None, :] + offsets[None, :, None]])


def _code_groups(noisy, guide, sigma, Y, X, side, stride, window, n_matches, gain, threshold,
                 sparsity_weights, n_threads, matches=None):
    """One pass: groups matched on ``guide``, the noisy patches of each group coded
    together to the noise level, the estimates put back (weighted by their
    group's sparsity when asked). Returns the weighted sum and the weights
    per pixel. ``matches``, when given, are the groups (rows, cols, members)
    matched already, and ``guide`` is not read."""
    if matches is None:
        rows, cols, distances = match_blocks(guide, side, stride, window, n_matches, n_threads)
        # A match farther than the noise explains is no longer the same structure.
        members = distances <= threshold * side * side * sigma ** 2
    else:
        rows, cols, members = matches
    total = np.zeros(noisy.size)
    weights = np.zeros(noisy.size)
    offsets = (np.arange(side)[:, None] + np.arange(side)[None, :] * noisy.shape[0]).ravel(order="F")
    for first in range(0, rows.shape[0], _REFERENCES_PER_CALL):
        part = slice(first, first + _REFERENCES_PER_CALL)
        keep = members[part]
        linear = (rows[part] + cols[part] * noisy.shape[0])
        unique, inverse = np.unique(linear[keep], return_inverse=True)
        # Every row's kept members first: the reference is always kept.
        order = np.argsort(~keep, axis=1, kind="stable")
        kept_sorted = np.take_along_axis(keep, order, axis=1)
        index = np.full(keep.shape, -1, dtype=np.int64)
        index[keep] = inverse
        groups = np.where(kept_sorted, np.take_along_axis(index, order, axis=1), -1)
        blocks = _patches_at(noisy, unique % noisy.shape[0], unique // noisy.shape[0], side)
        sizes = kept_sorted.sum(axis=1)
        tol = sizes * side * side * (gain * sigma) ** 2
        _, approx, n_atoms = omp_groups(blocks, Y, X, groups, tol=tol, n_threads=n_threads,
                                        return_approx=True, return_n_atoms=True)
        pixel = unique[groups[kept_sorted]]
        # Patch after patch, each in column-major order: the approximations'
        # own layout, so neither is copied.
        where = (pixel[:, None] + offsets[None, :]).ravel()
        values = approx.ravel(order="F")
        if sparsity_weights:
            weight = np.repeat(1.0 / np.maximum(n_atoms, 1), sizes * side * side)
            total += np.bincount(where, values * weight, minlength=noisy.size)
            weights += np.bincount(where, weight, minlength=noisy.size)
        else:
            total += np.bincount(where, values, minlength=noisy.size)
            weights += np.bincount(where, minlength=noisy.size)
    return total, weights


def _filter_on_pilot(noisy, pilot, sigma, side, stride, window, n_matches, threshold, n_threads):
    """The second stage: groups matched on the pilot, their noisy patches
    shrunk with the pilot's Wiener weights, the estimates aggregated."""
    rows, cols, distances = match_blocks(pilot, side, stride, window, n_matches, n_threads)
    # The matches are by increasing distance: the kept ones are a prefix.
    sizes = (distances <= threshold * side * side * sigma ** 2).sum(axis=1)
    n = thread_count(n_threads)
    total, weights = filter_groups(noisy, pilot, sigma, rows, cols, sizes, side,
                                   usable_cores() if n is None else n)
    return (total / weights).reshape(noisy.shape, order="F")


def _learned_dictionary(noisy, sigma, side, gain, n_threads):
    """A separable dictionary learned on the noisy image's mean-free patches."""
    stride = max(1, min(noisy.shape) // 64)
    starts_r = block_starts(noisy.shape[0], side, stride)
    starts_c = block_starts(noisy.shape[1], side, stride)
    patches = _patches_at(noisy, np.repeat(starts_r, starts_c.size), np.tile(starts_c, starts_r.size),
                          side)
    patches = patches - patches.mean(axis=(0, 1))
    result = learn_separable(patches, tol=side * side * (gain * sigma) ** 2, n_iter=4,
                             n_threads=n_threads)
    return result.Y, result.X


def denoise(image, sigma, *, dictionary="dct", side=8, stride=3, window=8, n_matches=16,
            gain=1.0, threshold=4.0, blend=0.0, passes=1, weights="uniform", wiener=True,
            n_threads=-1, channel_axis=None):
    """Denoise a grey or colour image of white Gaussian noise of standard deviation ``sigma``.

    Groups of similar patches are found by block matching
    (:func:`match_blocks`) and the noisy patches of each group are coded
    together by :func:`omp_groups` until the group's summed squared residual
    is below what the noise explains (``gain**2 * sigma**2`` per pixel); the
    overlapping estimates are averaged. A second stage takes that estimate
    as a pilot: the groups are matched again on it, and each group of noisy
    patches is filtered jointly in a 3-d DCT (of the patches and along the
    group) with the empirical Wiener weights of the pilot's coefficients,
    the groups' estimates averaged with weights. An image with a
    ``channel_axis`` is brought into an orthonormal colour transform first
    (luminance and opponent colours, a DCT along the channels, so that the
    noise stays white with the same sigma): the groups are matched over
    every channel, in both stages, and shared by every channel, each
    channel's groups coded and filtered as a grey image's, and the channels
    brought back. Where the channels do not share their structure (their
    leading direction holds less of the patches' energy than halfway
    between channels of independent structure and of one structure, as in
    a colour wheel), each channel is denoised as a grey image instead. ``sigma`` is in the image's units,
    so the defaults serve 8-bit images and images in [0, 1] alike. Options
    that did not pay on the benchmark's images (docs/denoising.md) are
    kept for comparison: estimates weighted by their group's sparsity, a
    blend with the noisy image, and a second pass that matches on the first
    pass's estimate and codes the noisy patches again.

    Parameters
    ----------
    image : (rows, cols) or, with ``channel_axis``, 3-d array_like of real numbers
        The noisy image, at least ``side`` pixels a side.
    sigma : float
        The noise's standard deviation, positive, in the image's units.
    dictionary : {"dct", "learned"} or (Y, X), default "dct"
        The 2x redundant DCT, a separable dictionary learned on the noisy
        image (:func:`learn_separable` on its patches, then the DCT's first
        atom kept for the mean), or factors of your own (``side``-long
        atoms).
    side, stride, window, n_matches : int
        The patches' side (8), the pixels between reference patches (3),
        the search window's half side (8) and the patches per group (16),
        as for :func:`match_blocks`.
    gain : float, default 1.0
        The residual the coding stops at, in units of the noise.
    threshold : float, default 4.0
        A match is kept when its squared distance to the reference is at
        most ``threshold * side**2 * sigma**2``.
    blend : float, default 0
        How much of the noisy image the result keeps, relative to the
        estimates' mean weight per pixel (0: none).
    passes : {1, 2}, default 1
        Passes of grouping and coding; the second matches on the first's
        estimate.
    weights : {"uniform", "sparsity"}, default "uniform"
        How the overlapping estimates are averaged: each weighted by one
        over its group's atom count, or all alike.
    wiener : bool, default True
        The second stage on the coded estimate (False: the coded estimate
        itself). Its groups are matched with the same ``side``, ``stride``,
        ``window``, ``n_matches`` and ``threshold``.
    n_threads : int, default -1
        -1 (or None) every core, otherwise a positive integer; the result is
        the same for every count.
    channel_axis : int, optional
        The colour image's channel axis (1, 2, -1 or -2: not the rows'),
        as for :func:`image_to_blocks`; None (the default) for a grey image.
        The noise must have the same sigma in every channel; the
        dictionary (or the one learned, on the luminance) serves every
        channel.

    Returns
    -------
    ndarray of the image's shape, float64

    Examples
    --------
    >>> import numpy as np, pursuit2d
    >>> rng = np.random.default_rng(1)
    >>> clean = np.add.outer(np.arange(64.0), np.arange(64.0)) * 2
    >>> noisy = clean + rng.normal(0, 10, clean.shape)
    >>> denoised = pursuit2d.denoise(noisy, 10)
    >>> bool(np.abs(denoised - clean).std() < 0.5 * np.abs(noisy - clean).std())
    True

    A colour image, its channels last:

    >>> colour = np.stack([clean, clean[::-1], 255 - clean], axis=-1)
    >>> noisy = colour + rng.normal(0, 10, colour.shape)
    >>> denoised = pursuit2d.denoise(noisy, 10, channel_axis=-1)
    >>> denoised.shape, bool(np.abs(denoised - colour).std() < 0.5 * np.abs(noisy - colour).std())
    ((64, 64, 3), True)
    """
    function = "denoise"
    noisy = _checked_image(function, image, channel_axis)
    if not (isinstance(sigma, numbers.Real) and np.isfinite(sigma) and sigma > 0):
        _refuse(function, "sigma", "negative", "must be a positive finite number", sigma)
    side = _positive_integer(function, "side", side)
    if side > min(noisy.shape[:2]):
        _refuse(function, "side", "size", f"must be at most the image's sides {noisy.shape[:2]}",
                side)
    passes = _positive_integer(function, "passes", passes)
    if passes > 2:
        _refuse(function, "passes", "tooLarge", "must be 1 or 2", passes)
    if weights not in ("sparsity", "uniform"):
        _refuse(function, "weights", "inputType", 'must be "sparsity" or "uniform"', weights)
    # Refused here rather than as the tolerances or groups they make.
    if not (isinstance(threshold, numbers.Real) and np.isfinite(threshold) and threshold >= 0):
        _refuse(function, "threshold", "negative", "must be a finite number of at least 0",
                threshold)
    if not (isinstance(gain, numbers.Real) and np.isfinite(gain)):
        _refuse(function, "gain", "notFinite", "must be a finite number", gain)
    if not isinstance(wiener, (bool, np.bool_)):
        _refuse(function, "wiener", "inputType", "must be True or False", wiener)
    # A colour image's dictionary is learned on its luminance.
    Y, X = _dictionary_of(function, dictionary, noisy if channel_axis is None
                          else luminance_of(noisy), sigma, side, gain, n_threads)
    options = dict(side=side, stride=stride, window=window, n_matches=n_matches, gain=gain,
                   threshold=threshold, blend=blend, passes=passes,
                   sparsity_weights=weights == "sparsity", wiener=wiener)
    if channel_axis is not None:
        return np.moveaxis(denoise_colour(noisy, sigma, Y, X, options, n_threads), -1,
                           channel_axis)
    return denoise_grey(noisy, sigma, Y, X, options, n_threads)


def denoise_grey(noisy, sigma, Y, X, options, n_threads):
    """The denoised grey image of ``noisy`` (a checked float64 image in
    Fortran order) over the dictionary (Y, X), with ``options`` (side,
    stride, window, n_matches, gain, threshold, blend, passes,
    sparsity_weights, wiener)."""
    o = options
    estimate = noisy
    for _ in range(o["passes"]):
        total, weight_sum = _code_groups(noisy, estimate, sigma, Y, X, o["side"], o["stride"],
                                         o["window"], o["n_matches"], o["gain"], o["threshold"],
                                         o["sparsity_weights"], n_threads)
        # The noisy image's share, relative to the estimates' mean weight, so
        # that the blend means the same at any scale of the image.
        keep = o["blend"] * weight_sum.mean()
        estimate = ((total + keep * noisy.ravel(order="F")) / (weight_sum + keep)).reshape(
            noisy.shape, order="F")
    if o["wiener"]:
        estimate = _filter_on_pilot(noisy, estimate, sigma, o["side"], o["stride"], o["window"],
                                    o["n_matches"], o["threshold"], n_threads)
    return estimate


def _dictionary_of(function, dictionary, noisy, sigma, side, gain, n_threads):
    if isinstance(dictionary, str) and dictionary == "dct":
        D = overcomplete_dct(side, 2 * side)
        return D, D
    if isinstance(dictionary, str) and dictionary == "learned":
        Y, X = _learned_dictionary(noisy, sigma, side, gain, n_threads)
        D = overcomplete_dct(side, 2 * side)
        # The mean is not in the mean-free patches' dictionary: the constant atom is.
        return np.column_stack([D[:, :1], Y]), np.column_stack([D[:, :1], X])
    if isinstance(dictionary, (tuple, list)) and len(dictionary) == 2:
        return np.asarray(dictionary[0], dtype=float), np.asarray(dictionary[1], dtype=float)
    _refuse(function, "dictionary", "inputType", 'must be "dct", "learned" or a pair (Y, X)',
            dictionary)
