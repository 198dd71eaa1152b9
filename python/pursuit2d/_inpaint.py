"""Filling in the missing pixels of an image from its known ones: masked
sparse coding of its overlapping patches over dictionaries learned from the
known pixels, at several patch sizes, averaged."""
__all__ = ["inpaint"]
import numbers
import warnings

import numpy as np

from ._assembly import _is_integer, _refuse, blocks_to_image, image_to_blocks
from ._blocks import omp_blocks
from ._dictionaries import overcomplete_dct
from ._errors import PursuitTypeError, PursuitWarning
from ._learn import learn_separable
from ._smooth_fill import smooth_fill

# The grey levels of an 8-bit image; images in [0, 1] are worked on at this
# scale too, so that one default tolerance serves both.
_LEVELS = 255.0
# Each patch is coded until the RMS of its residual on its known pixels is at
# most this many grey levels (of 255).
_RMS_LEVELS = 5.0
# A patch takes at most one atom per this many known pixels, and per this
# many of its pixels: with more, the few known pixels of a patch are fitted
# by atoms that swing wildly over its missing ones.
_KNOWN_PER_ATOM = 2
_PIXELS_PER_ATOM = 8
# Patches with fewer known pixels than this share are not trained on.
_TRAINING_SHARE = 0.25
# The re-estimation passes: pass k re-codes every patch of the current
# estimate to this share of the first pass's RMS tolerance. A falling
# tolerance lets each pass keep more of the detail the previous one put in;
# the passes with the smallest one are repeated because each moves the
# estimate only part of the way to its fixed point.
_PASS_SHARES = (1.0, 0.8, 0.6, 0.6, 0.4, 0.4, 0.4, 0.4)
# Each pass moves the missing pixels this many times the way its re-coding
# points (over-relaxation): the steps of successive passes point alike, and
# a step of one reaches the same PSNR in about twice the passes.
_PASS_STEP = 1.6
# Where at least this share of the pixels is known (a line of text over the
# image, scratches, small holes), the passes start from this weight of the
# smooth fill of the missing pixels and the rest of the patches' estimate:
# the smooth fill is cheap when little is missing, and it is better than the
# patches at the inside of thin strokes that no patch sees much of, the
# patches at the edges that cross them; the passes then restore the texture.
_SMOOTH_START_SHARE = 0.85
_SMOOTH_WEIGHT = 0.7
# Where less is known, the result is blended with the smooth fill by the
# weight that fits best on held-out known pixels: every this-many-th known
# pixel (in column-major order) is left out of the patches' estimate, its
# passes and a smooth fill, and the weight minimising the squared error of
# the blend at them is taken (0 to 1). Some images are better filled by the
# patches (texture, edges), some by the smooth fill (small bright sources on
# a dark ground, smooth shading), most by a mix; the held-out pixels tell
# which without looking at anything but the known ones.
_HELD_OUT_EVERY = 10
# The held-out pixels are then put back and this many more passes, on the
# schedule's next tolerances, take them in.
_SETTLING_PASSES = 4
# Fewer held-out pixels than this say too little about the weight: no blend.
_FEWEST_HELD_OUT = 10


def inpaint(image, mask, sides=None, tol=None, learn=False, n_train=20000, n_iter=10,
            n_passes=8, n_threads=-1):
    """Fill in the missing pixels of a grey image by masked sparse coding.

    For each patch side, every overlapping patch that holds a missing pixel
    and a known one (every ``side // 6``-th position down and across for
    sides of 12 and more) is coded on its known pixels, less their mean, by
    the masked orthogonal pursuit (:func:`omp_blocks` with ``masks=``) over
    the redundant DCT of the side (``max(side, 16)`` atoms a side), or, with
    ``learn=True``, over a separable dictionary learned from the known
    pixels (:func:`learn_separable` with ``masks=``, started from that DCT).
    A patch takes at most one atom per 2 known pixels and per 8 of its
    pixels. Each patch's approximation on all its pixels, its mean added
    back, is a guess for its missing ones; the guesses of the patches
    covering a pixel are averaged with weights ``known / (1 + atoms)``, the
    patch's known pixels per atom it took (a patch with more evidence per
    degree of freedom is the more reliable). The estimates of the patch
    sides are averaged, and the known pixels are kept as they are.

    This first estimate is then re-estimated ``n_passes`` times: each pass
    codes every patch of the smallest side of the current estimate (every
    ``max(2, side // 6)``-th position, the image extended by its edge
    pixels), less its mean, over the same DCT to a tolerance that falls from
    the first pass's ``tol`` to 0.16 ``tol`` (RMS shares 1, 0.8, 0.6, 0.6 and
    0.4 for the rest) with at most one atom per 8 pixels, averages the
    covering patches' approximations, and moves each missing pixel 1.6 times
    the way from its current value to that average (the known pixels stay
    as they are). The passes gain most where most is missing (0.6-1.9 dB
    at 80% missing on the images of ``benchmarks/bench_inpaint.py``).

    Where at least 85% of the pixels are known (text or scratches over the
    image, small holes), the passes start 0.7 of the way from the first
    estimate to a smooth fill of the missing pixels: the values minimising
    the sum of squares of the 4-neighbour Laplacian at and next to them (a
    biharmonic fill), a sparse system on the missing pixels only. The
    patches see little of the inside of thin strokes, which the smooth fill
    gets right, and the passes then restore the texture across them.

    Where less is known (and ``n_passes`` is 1 or more), the result is a
    blend of the passes' estimate and that smooth fill, by the weight from
    0 to 1 that fits best on known pixels held out: every 10th known pixel
    (in column-major order) is left out of the first estimate, its passes
    and a smooth fill, the weight minimising the squared error of the blend
    at those pixels is taken, and they are put back for 4 more passes (on
    the schedule's next tolerances) before the blend. Fine texture is
    filled better by the patches (weights 0.01-0.13 on the brick texture
    and two detailed photographs), smooth shading and small bright sources
    on a dark ground by the smooth fill (0.74-0.84 on the moon at 80%
    missing and the Hubble deep field), and the held-out pixels tell which
    from the known pixels alone.

    Parameters
    ----------
    image : (rows, cols) array_like of real numbers
        A grey image: 8-bit (an integer array, or floats some of which are
        above 1, taken as grey levels 0 to 255) or floats in [0, 1]. Values
        above 255 are taken at the scale of the integer dtype's range (a
        16-bit image) or of the largest value of a float image.
    mask : (rows, cols) array_like of bool, or of 0 and 1
        True (1) where a pixel is KNOWN, as the library's masks are.
        scikit-image's ``inpaint_biharmonic`` takes the opposite (true where
        a pixel is missing): pass ``~missing``.
    sides : sequence of int, optional
        The patch sides, each from 2 to the image's smaller side. None: from
        the share ``q`` of known pixels, the smallest side ``s`` of at least
        8 at which a patch holds 24 known pixels on average, and ``2 s``
        (8 and 16 for half the pixels known, 11 and 22 for a fifth).
    tol : float, optional
        Each patch is coded until the squared residual on its known pixels
        is at most ``tol`` per known pixel, in the image's own units
        squared. None: 5 grey levels of 255 RMS, ``25`` for an 8-bit image,
        ``(5 / 255) ** 2`` for one in [0, 1], ``(5 / 255 * 65535) ** 2`` for
        a 16-bit one.
    learn : bool
        Learn each side's dictionary from the known pixels (True) or code
        over the redundant DCT (False, the default: on the images of
        ``benchmarks/bench_inpaint.py`` the learned dictionaries gained
        0.1 dB on the brick texture at 50% missing and lost up to 0.9 dB
        elsewhere, in more time).
    n_train : int
        The most patches each dictionary is learned from, evenly spread
        over those of which at least a quarter of the pixels are known.
    n_iter : int
        The learner's iterations.
    n_passes : int
        The re-estimation passes after the first estimate, 0 or more; 0 gives
        the first estimate, and passes beyond the eighth repeat its
        tolerance.
    n_threads : int
        -1 (or None): every core. The result is the same for every count.

    Returns
    -------
    ndarray
        The image with its missing pixels filled in, of the input's shape;
        of its dtype for an integer image (rounded and clipped to the
        dtype's range), float64 otherwise. The known pixels are those of
        ``image``.

    Raises
    ------
    PursuitTypeError
        (also a TypeError) An image or mask that is not an array of real
        numbers (or of bool for the mask).
    PursuitError
        (a ValueError) An image that is not 2-d or not finite, a mask of
        another shape or with values other than 0 and 1, a mask without a
        known pixel, sides or a tolerance out of range; identifiers
        ``"inpaint:<reason>"``.

    Warns
    -----
    PursuitWarning
        Pixels that no patch with a known pixel covers (a missing region
        larger than every patch): they are filled with the mean of the
        known pixels.

    Examples
    --------
    >>> import numpy as np, pursuit2d
    >>> rows, cols = np.mgrid[0:48, 0:48]
    >>> image = 128 + 60 * np.sin(rows / 5.0) * np.cos(cols / 7.0)
    >>> known = np.random.default_rng(0).uniform(size=image.shape) < 0.5
    >>> restored = pursuit2d.inpaint(np.where(known, image, 0), known)
    >>> bool(np.all(restored[known] == image[known]))
    True
    >>> bool(np.sqrt(np.mean((restored - image) ** 2)) < 3)   # grey levels RMS
    True
    """
    values, known = _checked(image, mask)
    sides = _checked_sides(sides, values.shape, known.mean())
    scale = _scale_of(image, values)
    if tol is None:
        tol = (_RMS_LEVELS / _LEVELS * scale) ** 2
    elif not (isinstance(tol, numbers.Real) and np.isfinite(tol) and tol >= 0):
        _refuse("inpaint", "tolerance", f"tol must be a finite number of at least 0; got {tol!r}")
    if not (_is_integer(n_train) and n_train >= 1):
        _refuse("inpaint", "trainingCount", f"n_train must be a positive integer; got {n_train!r}")
    if not (_is_integer(n_passes) and n_passes >= 0):
        _refuse("inpaint", "passCount",
                f"n_passes must be an integer of at least 0; got {n_passes!r}")
    # The work is done at 255 grey levels whatever the image's scale.
    levels = np.where(known, values, 0.0) * (_LEVELS / scale)
    rms2 = tol * (_LEVELS / scale) ** 2
    held = _held_out(known) if n_passes and known.mean() < _SMOOTH_START_SHARE else None
    if held is None:
        restored, kept = _passed_estimate(levels, known, known, sides, rms2, n_passes, learn,
                                          n_train, n_iter, n_threads)
    else:
        restored, kept = _blended_estimate(levels, known, held, sides, rms2, n_passes, learn,
                                           n_train, n_iter, n_threads)
    uncovered = kept & ~known
    if uncovered.any():
        warnings.warn(PursuitWarning(
            f"{int(uncovered.sum())} missing pixels are covered by no patch with a known pixel; "
            "they are filled with the mean of the known pixels", identifier="inpaint:uncovered"),
            stacklevel=2)
    restored = np.where(known, values, restored * (scale / _LEVELS))
    return _as_input_type(image, restored)


def _passed_estimate(levels, known, used, sides, rms2, n_passes, learn, n_train, n_iter,
                     n_threads):
    """The patches' estimate from the used known pixels after the first n_passes passes, and
    the pixels the passes keep: the used ones and those no patch covers (at the mean of every
    known pixel)."""
    restored, kept = _patch_estimate(np.where(used, levels, 0.0), used, sides, rms2, learn,
                                     n_train, n_iter, n_threads, levels[known].mean())
    if n_passes and used.mean() >= _SMOOTH_START_SHARE:
        smooth = smooth_fill(restored, used)
        restored = np.where(kept, restored, restored + _SMOOTH_WEIGHT * (smooth - restored))
    return _passed(restored, kept, min(sides), rms2, _pass_shares(n_passes), n_threads), kept


def _passed(restored, kept, side, rms2, shares, n_threads):
    """restored after one pass per share of the tolerance, the kept pixels kept."""
    for share in shares:
        recoded = _recoded(restored, side, rms2 * share ** 2, n_threads)
        restored = np.where(kept, restored, restored + _PASS_STEP * (recoded - restored))
    return restored


def _held_out(known):
    """Every _HELD_OUT_EVERY-th known pixel in column-major order; None if too few."""
    order = np.flatnonzero(known.T)[::_HELD_OUT_EVERY]
    if order.size < _FEWEST_HELD_OUT:
        return None
    held = np.zeros(known.size, bool)
    held[order] = True
    return held.reshape(known.shape[::-1]).T


def _blended_estimate(levels, known, held, sides, rms2, n_passes, learn, n_train, n_iter,
                      n_threads):
    """The passes' estimate blended with the smooth fill by the weight that fits best at the
    held-out pixels, which are left out of both and then put back for the settling passes;
    and the pixels kept, as _passed_estimate's."""
    used = known & ~held
    restored, kept = _passed_estimate(levels, known, used, sides, rms2, n_passes, learn,
                                      n_train, n_iter, n_threads)
    smooth = smooth_fill(restored, used)
    weight = _fitted_weight(restored - levels, smooth - levels, held)
    kept = kept & ~held | known
    restored = np.where(known, levels, restored)
    shares = _pass_shares(n_passes + _SETTLING_PASSES)[n_passes:]
    restored = _passed(restored, kept, min(sides), rms2, shares, n_threads)
    # The fill without the held-out pixels is the nearest start for the one with them.
    smooth = smooth_fill(np.where(known, levels, smooth), known)
    return np.where(kept, restored, restored + weight * (smooth - restored)), kept


def _fitted_weight(patch_errors, smooth_errors, held):
    """The w in [0, 1] minimising the sum over the held pixels of
    ((1 - w) patch_errors + w smooth_errors) ** 2."""
    a, b = patch_errors[held], smooth_errors[held]
    difference = a - b
    denominator = difference @ difference
    if denominator == 0:
        return 0.0
    return float(np.clip((a @ difference) / denominator, 0.0, 1.0))


def _patch_estimate(levels, known, sides, rms2, learn, n_train, n_iter, n_threads, fill):
    """The average of the sides' estimates, the known pixels kept, and the pixels the passes
    keep: the known ones and those no patch covers (at fill)."""
    estimates = [_estimate(levels, known, side, rms2, learn, n_train, n_iter, n_threads)
                 for side in sides]
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", RuntimeWarning)  # all-NaN: handled below
        restored = np.nanmean(np.stack(estimates), axis=0)
    uncovered = ~known & ~np.isfinite(restored)
    restored[uncovered] = fill
    # The passes keep the known pixels, and the uncovered ones at the mean as promised.
    kept = known | uncovered
    restored = np.where(known, levels, restored)
    return restored, kept


def _checked(image, mask):
    """The image as float64 and the mask as bool, both checked."""
    values = np.asarray(image)
    if values.dtype.kind not in "iuf":
        _refuse("inpaint", "inputType",
                f"image must be an array of real numbers; got dtype {values.dtype}",
                PursuitTypeError)
    if values.ndim != 2:
        _refuse("inpaint", "imageShape",
                f"image must be 2-d (a grey image); got an array of shape {values.shape}")
    values = values.astype(np.float64)
    if not np.all(np.isfinite(values)):
        _refuse("inpaint", "notFinite", "image must be finite (NaN or Inf found)")
    known = np.asarray(mask)
    if known.dtype.kind not in "biuf":
        _refuse("inpaint", "inputType",
                f"mask must be an array of bool or of 0 and 1; got dtype {known.dtype}",
                PursuitTypeError)
    if known.shape != values.shape:
        _refuse("inpaint", "maskSize",
                f"mask must have the shape of the image {values.shape}; got {known.shape}")
    if known.dtype.kind != "b":
        if not np.all((known == 0) | (known == 1)):
            _refuse("inpaint", "maskValues", "mask must hold only 0 and 1 (or True and False)")
        known = known == 1
    if not known.any():
        _refuse("inpaint", "noKnownPixel", "mask must mark at least one pixel known")
    return values, known


def _default_sides(share_known):
    """The smallest side of at least 8 with 24 known pixels per patch on average, and twice it."""
    side = max(8, int(np.ceil(np.sqrt(24.0 / share_known))))
    return (side, 2 * side)


def _checked_sides(sides, shape, share_known):
    """The patch sides given, or the default ones, none larger than the image."""
    smallest = min(shape)
    if sides is None:
        return tuple(sorted({min(side, smallest) for side in _default_sides(share_known)}))
    sides = tuple(sides) if np.ndim(sides) else (sides,)
    if not sides or not all(_is_integer(s) and 2 <= s <= smallest for s in sides):
        _refuse("inpaint", "side",
                f"sides must be integers from 2 to the image's smaller side ({smallest}); "
                f"got {sides!r}")
    return tuple(int(s) for s in sides)


def _scale_of(image, values):
    """The image's white: 1 for floats up to 1, 255 for values up to 255, else the largest
    value of the integer dtype (a 16-bit image, say) or of the float image."""
    largest = values.max()
    dtype = np.asarray(image).dtype
    if dtype.kind == "f" and largest <= 1:
        return 1.0
    if largest <= _LEVELS:
        return _LEVELS
    return float(np.iinfo(dtype).max) if dtype.kind in "iu" else float(largest)


def _as_input_type(image, restored):
    """An integer image's dtype back (rounded, clipped); float64 otherwise."""
    dtype = np.asarray(image).dtype
    if dtype.kind in "iu":
        info = np.iinfo(dtype)
        return np.clip(np.rint(restored), info.min, info.max).astype(dtype)
    return restored


def _window_sums(a, side):
    """The sum of a over every side x side window ('valid' positions)."""
    c = np.zeros((a.shape[0] + 1, a.shape[1] + 1))
    c[1:, 1:] = np.cumsum(np.cumsum(a, 0), 1)
    return c[side:, side:] - c[:-side, side:] - c[side:, :-side] + c[:-side, :-side]


def _stride_of(side):
    """Patches of 12 and more are taken every side // 6 pixels: a pixel is still covered by
    more of them than by 8x8 patches at every position, in a fraction of the time."""
    return max(1, side // 6)


def _padded(levels, known, side, stride):
    """The image and mask padded at the bottom and right with missing pixels, so
    that patches every stride pixels reach both edges."""
    pad = [(-(n - side)) % stride for n in levels.shape]
    return (np.pad(levels, ((0, pad[0]), (0, pad[1]))),
            np.pad(known, ((0, pad[0]), (0, pad[1]))))


def _spread(values, side, stride, shape):
    """Per pixel, the sum of values (one per patch position) over the patches covering it:
    down the rows, then across the columns (2 side additions of arrays, not side ** 2)."""
    span = (stride * (values.shape[0] - 1) + 1, stride * (values.shape[1] - 1) + 1)
    down = np.zeros((shape[0], values.shape[1]))
    for r in range(side):
        down[r:r + span[0]:stride] += values
    total = np.zeros(shape)
    for c in range(side):
        total[:, c:c + span[1]:stride] += down
    return total


def _estimate(levels, known, side, rms2, learn, n_train, n_iter, n_threads):
    """One side's estimate of every pixel; NaN where no patch with a known pixel reaches."""
    stride = _stride_of(side)
    rows, cols = levels.shape
    levels, known = _padded(levels, known, side, stride)
    # Patch b starts at pixel (i * stride, j * stride), b = i + j * n_block_rows.
    n_known = _window_sums(known.astype(np.float64), side)[::stride, ::stride]
    means = _window_sums(levels, side)[::stride, ::stride] / np.maximum(n_known, 1)
    # Patches with a missing pixel and a known one: only they say anything new.
    wanted = ((n_known > 0) & (n_known < side * side)).ravel(order="F")
    patches = image_to_blocks(levels, side, stride, n_threads)
    masks = image_to_blocks(known, side, stride, n_threads)
    patches -= means.ravel(order="F")
    patches *= masks  # the missing pixels' values are not used; zero them
    if not wanted.all():
        patches, masks = patches[:, :, wanted], masks[:, :, wanted]
    guesses, weights = _weighted_guesses(patches, masks, n_known.ravel(order="F")[wanted], side,
                                         rms2, learn, n_train, n_iter, n_threads)
    del patches, masks
    guesses += means.ravel(order="F")[wanted]
    guesses *= weights
    if not wanted.all():
        wanted_guesses, guesses = guesses, np.zeros((side, side, n_known.size), order="F")
        guesses[:, :, wanted] = wanted_guesses
        del wanted_guesses
    every_weight = np.zeros(n_known.size)
    every_weight[wanted] = weights
    every_weight = every_weight.reshape(n_known.shape, order="F")
    # blocks_to_image averages the covering patches; times their count, a sum.
    numerator = blocks_to_image(guesses, levels.shape, side, stride, n_threads)
    numerator *= _spread(np.ones(n_known.shape), side, stride, levels.shape)
    with np.errstate(invalid="ignore", divide="ignore"):
        estimate = numerator / _spread(every_weight, side, stride, levels.shape)
    return estimate[:rows, :cols]


def _weighted_guesses(patches, masks, n_known, side, rms2, learn, n_train, n_iter, n_threads):
    """The approximations of the mean-free patches, coded on their known pixels, and their
    weights: known pixels per atom taken, plus one."""
    if not n_known.size:
        return np.zeros((side, side, 0)), np.zeros(0)
    Y = X = overcomplete_dct(side, max(side, 16))
    tol = rms2 * n_known
    budgets = np.maximum(1, np.minimum(n_known // _KNOWN_PER_ATOM,
                                       side * side // _PIXELS_PER_ATOM)).astype(np.float64)
    if learn:
        Y, X = _learned(patches, masks, tol, Y, n_train, n_iter, n_threads)
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", PursuitWarning)  # tolerance not reached: weighted down
        _, guesses, n_atoms = omp_blocks(patches, Y, X, tol=tol, max_atoms=budgets, masks=masks,
                                         return_approx=True, return_n_atoms=True,
                                         n_threads=n_threads)
    return guesses, n_known / (1.0 + n_atoms)


def _learned(patches, masks, tol, D, n_train, n_iter, n_threads):
    """Y, X learned from up to n_train of the patches with enough known pixels."""
    n_known = masks.sum(axis=(0, 1))
    usable = np.flatnonzero(n_known >= _TRAINING_SHARE * masks.shape[0] * masks.shape[1])
    if usable.size == 0:
        return D, D
    chosen = usable[np.linspace(0, usable.size - 1, min(n_train, usable.size)).astype(np.int64)]
    chosen = np.unique(chosen)
    learned = learn_separable(np.asfortranarray(patches[:, :, chosen]), D, D, tol=tol[chosen],
                              masks=np.asfortranarray(masks[:, :, chosen]), n_iter=n_iter,
                              n_threads=n_threads)
    return learned.Y, learned.X



def _pass_shares(n_passes):
    """The re-estimation passes' shares of the RMS tolerance; the last one repeated."""
    return [_PASS_SHARES[min(k, len(_PASS_SHARES) - 1)] for k in range(n_passes)]


def _recoded(estimate, side, rms2, n_threads):
    """The average over the covering patches of their approximations over the DCT, each patch
    of the estimate coded less its mean to rms2 per pixel."""
    stride = max(2, _stride_of(side))
    rows, cols = estimate.shape
    pad = [(-(n - side)) % stride for n in estimate.shape]
    extended = np.pad(estimate, ((0, pad[0]), (0, pad[1])), mode="edge")
    patches = image_to_blocks(extended, side, stride, n_threads)
    means = patches.mean(axis=(0, 1))
    patches -= means
    D = overcomplete_dct(side, max(side, 16))
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", PursuitWarning)  # the atom budget binds: as intended
        _, approximations = omp_blocks(patches, D, D, tol=rms2 * side * side,
                                       max_atoms=max(1, side * side // _PIXELS_PER_ATOM),
                                       return_approx=True, n_threads=n_threads)
    approximations += means
    return blocks_to_image(approximations, extended.shape, side, stride, n_threads)[:rows, :cols]
