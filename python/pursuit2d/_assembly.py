"""Cutting an image into blocks and putting blocks back together, as the
Octave functions image_to_blocks and blocks_to_image do (same positions,
same order, same arithmetic), in the batch functions' (rows, cols, n)
layout. The work is done by the extension, on several threads when it is
large, without the GIL."""
__all__ = ["image_to_blocks", "blocks_to_image"]
import numbers
import os

import numpy as np

from . import _core
from ._errors import PursuitError, PursuitTypeError
from ._errors import refuse as _refuse
from ._weights import check_weights, weighted_blocks_to_image

# Below this many block elements one thread is quicker than starting more.
_ELEMENTS_PER_THREAD = 1 << 16


def _is_integer(value):
    return isinstance(value, numbers.Integral) and not isinstance(value, (bool, np.bool_))


def _side_and_stride(function, side, stride):
    if not (_is_integer(side) and side >= 1):
        _refuse(function, "side", f"side must be a positive integer; got {side!r}")
    if stride is None:
        stride = side
    if not (_is_integer(stride) and 1 <= stride <= side):
        _refuse(function, "stride", f"stride must be an integer from 1 to side ({side}); got {stride!r}")
    return int(side), int(stride)


def block_starts(n_pixels, side, stride):
    """The 0-based first pixels of the blocks along one side of an image.

    Blocks start every ``stride`` pixels; when the last one would not reach
    the edge, one more is added, aligned to the edge.
    """
    last = n_pixels - side
    starts = np.arange(0, last + 1, stride, dtype=np.int64)
    if starts[-1] < last:
        starts = np.append(starts, np.int64(last))
    return starts


def block_grid(function, shape, side, stride):
    """The checked side and stride and the row and column starts of an image of ``shape``."""
    side, stride = _side_and_stride(function, side, stride)
    rows, cols = shape
    if rows < side or cols < side:
        _refuse(function, "size",
                f"the image ({rows} x {cols}) is smaller than one block ({side} x {side})")
    return side, stride, block_starts(rows, side, stride), block_starts(cols, side, stride)


def usable_cores():
    """The cores this process may run on (its affinity mask), at least 1."""
    try:
        return max(1, len(os.sched_getaffinity(0)))
    except (AttributeError, OSError):
        return max(1, os.cpu_count() or 1)


def worker_threads(n_threads, n_elements):
    """The threads for work of n_elements block elements when n_threads (-1 or None: every core) are allowed."""
    if n_threads is None or n_threads == -1:
        n_threads = usable_cores()
    elif not (_is_integer(n_threads) and n_threads >= 1):
        raise PursuitError(f"n_threads must be a positive integer or -1; got {n_threads!r}",
                           reason="threadCount", message="n_threads must be a positive integer or -1",
                           identifier="pursuit2d:threadCount")
    elif n_threads >= 2**32:
        # As the pursuits refuse it: 32 bits cannot hold the count.
        raise PursuitError("The number of threads must be less than 2^32", reason="tooLarge",
                           message="The number of threads must be less than 2^32",
                           identifier="pursuit2d:tooLarge")
    return int(max(1, min(n_threads, n_elements // _ELEMENTS_PER_THREAD + 1)))


def image_to_blocks(image, side, stride=None, n_threads=-1, *, channel_axis=None, depth=None,
                    depth_stride=None):
    """Cut an image into square blocks, distinct or overlapping.

    Block ``b`` is ``image[r:r+side, c:c+side]`` for the first row ``r`` and
    first column ``c`` of the block in block row ``i`` and block column
    ``j``, ``b = i + j * n_block_rows`` (column-major over the positions, the
    column order of the batch functions' coefficient matrix). Blocks start
    every ``stride`` pixels down and across; when a side of the image is not
    ``side`` plus a multiple of ``stride``, the last row (column) of blocks
    is aligned to the bottom (right) edge, so every pixel lies in a block and
    no block reaches outside. Nothing is padded. The same blocks as the
    Octave ``image_to_blocks(I, side, stride)``.

    Parameters
    ----------
    image : array_like, shape (rows, cols)
        A real 2-d array of numbers or booleans, any memory layout and byte
        order (a big-endian ``'>f8'`` array is read by value), at least
        ``side`` by ``side``.
    side : int
        The block side in pixels, a positive integer.
    stride : int, optional
        The step between the first pixels of neighbouring blocks, from 1 to
        ``side``. Default (None): ``side``, distinct blocks; 1: every
        overlapping patch (505 * 505 patches of 8 x 8 in a 512 x 512 image).
    n_threads : int, optional
        The most threads to use; -1 (default) or None: every core this
        process may run on. Small images use one.
    channel_axis : int, optional
        For a colour (multichannel) 3-d image, its channel axis (1 or 2, or
        -1 or -2), as scikit-image names it: every block keeps all the
        channels, ``blocks`` is then (side, side, n_channels, n_blocks), for
        :func:`pursuit2d.omp3_blocks`.
    depth, depth_stride : int, optional
        For a volume or video (rows, cols, frames): the cubes' depth and the
        step between them along the third axis (default ``depth``), with
        the last layer of cubes aligned to the end as across. ``blocks`` is
        then (side, side, depth, n_blocks), cube ``b = i + n_rows * (j +
        n_cols * k)`` over the positions down, across and in depth.

    Returns
    -------
    blocks : ndarray, shape (side, side, n_blocks), Fortran order
        float32 for a float32 image, float64 for every other (integer and
        boolean images too, so the batch functions take the blocks as they
        are).

    Raises
    ------
    PursuitError
        ``image_to_blocks:side``, ``:stride``, ``:size`` (image smaller than
        a block), ``:image`` (not 2-d or empty), ``pursuit2d:threadCount``
        and ``pursuit2d:tooLarge`` (``n_threads`` not a positive integer or
        -1, or 2**32 or more).
    PursuitTypeError
        ``image_to_blocks:image``: not an array of real numbers or booleans.

    Examples
    --------
    >>> import numpy as np, pursuit2d
    >>> image = np.arange(36.0).reshape(6, 6)
    >>> blocks = pursuit2d.image_to_blocks(image, 4, 2)    # 2 x 2 blocks of 4 x 4
    >>> blocks.shape
    (4, 4, 4)
    >>> bool(np.array_equal(blocks[:, :, 1], image[2:6, 0:4]))   # down the first column first
    True
    >>> pursuit2d.image_to_blocks(np.eye(3, dtype=np.uint8), 2).dtype   # edge-aligned, as doubles
    dtype('float64')
    """
    function = "image_to_blocks"
    if channel_axis is not None or depth is not None:
        from ._assembly3 import cut_cubes
        return cut_cubes(image, side, stride, n_threads, channel_axis, depth, depth_stride)
    array = image if isinstance(image, np.ndarray) else np.asarray(image)
    if array.dtype.kind not in "biuf":
        _refuse(function, "image", "image must be a real array of numbers or booleans; "
                f"got dtype {array.dtype}", PursuitTypeError)
    if array.ndim != 2 or array.size == 0:
        _refuse(function, "image", f"image must be a non-empty 2-d array; got shape {array.shape}")
    if array.dtype.kind == "f" and array.dtype.itemsize not in (4, 8):
        array = array.astype(np.float64)
    side, _, rows, cols = block_grid(function, array.shape, side, stride)
    n_elements = side * side * len(rows) * len(cols)
    return _core.cut_blocks(array, side, rows, cols, worker_threads(n_threads, n_elements))


def blocks_to_image(blocks, shape, side, stride=None, n_threads=-1, weights=None, *,
                    channel_axis=None, depth=None, depth_stride=None):
    """Put square blocks back together into an image, averaging where they overlap.

    The inverse of :func:`image_to_blocks`: block ``b`` goes back where
    ``image_to_blocks(image, side, stride)`` took it from, and every pixel
    is the mean of the values the blocks covering it hold, as the Octave
    ``blocks_to_image(blocks, shape, side, stride)`` computes it, bit for
    bit: a running mean over the covering blocks in a fixed order (the
    blocks starting nearest to the pixel first), so identical values give
    back that value exactly and ``blocks_to_image(image_to_blocks(I, s, t),
    I.shape, s, t)`` is ``I`` for every image, side and stride. The result
    is the same for every ``n_threads``.

    Parameters
    ----------
    blocks : array_like, shape (side, side, n_blocks) or (side, side)
        Real numbers or booleans, as many blocks as :func:`image_to_blocks`
        cuts from an image of ``shape`` (a 2-d array is one block).
    shape : tuple of int
        ``(rows, cols)`` of the image, each at least ``side``.
    side : int
        The block side in pixels, a positive integer.
    stride : int, optional
        The step between neighbouring blocks, from 1 to ``side``; default
        (None): ``side``.
    n_threads : int, optional
        The most threads to use; -1 (default) or None: every core.
    channel_axis, depth, depth_stride : int, optional
        As for :func:`image_to_blocks`: cubes of a colour image (``shape``
        its 3-d shape, the channel axis where ``channel_axis`` says) or of
        a volume, put back with overlaps averaged (across the depth too).
    weights : (n_blocks,) array_like, optional
        A finite weight, not negative, per block: every pixel is then the
        weighted mean ``sum_b w_b * block_b / sum_b w_b`` over the blocks
        covering it, and 0 where all of them weigh 0 (weights of 1 give the
        unweighted result exactly). Default None: the plain mean.

    Returns
    -------
    image : ndarray, shape ``shape``, Fortran order
        float32 when ``blocks`` is float32, float64 otherwise.

    Raises
    ------
    PursuitError
        ``blocks_to_image:imageSize``, ``:side``, ``:stride``, ``:size``,
        ``:blocks`` (not side x side blocks), ``:count`` (not one block per
        position), ``:weights`` (not one finite number, not negative, per
        block), ``:notFinite`` (a NaN or Inf value, which has no mean
        with its neighbours), ``pursuit2d:threadCount`` and
        ``pursuit2d:tooLarge`` (``n_threads`` not a positive integer or -1,
        or 2**32 or more).
    PursuitTypeError
        ``blocks_to_image:blocks``: not an array of real numbers or booleans.

    Examples
    --------
    >>> import numpy as np, pursuit2d
    >>> image = np.random.default_rng(0).standard_normal((7, 10))
    >>> patches = pursuit2d.image_to_blocks(image, 3, 1)    # every 3 x 3 patch
    >>> bool(np.array_equal(pursuit2d.blocks_to_image(patches, image.shape, 3, 1), image))
    True
    >>> two = np.stack([np.full((2, 2), 1.0), np.full((2, 2), 3.0)], axis=2)
    >>> pursuit2d.blocks_to_image(two, (3, 2), 2, 1)        # the middle row is averaged
    array([[1., 1.],
           [2., 2.],
           [3., 3.]])
    >>> pursuit2d.blocks_to_image(two, (3, 2), 2, 1, weights=[1, 3])   # the second weighs 3
    array([[1. , 1. ],
           [2.5, 2.5],
           [3. , 3. ]])
    """
    function = "blocks_to_image"
    if channel_axis is not None or depth is not None:
        if weights is not None:
            _refuse(function, "weights", "weights are taken for square blocks only, not with "
                    "channel_axis or depth")
        from ._assembly3 import put_cubes
        return put_cubes(blocks, shape, side, stride, n_threads, channel_axis, depth, depth_stride)
    try:
        rows, cols = (int(n) if _is_integer(n) and n >= 1 else None for n in shape)
    except (TypeError, ValueError):
        rows = cols = None
    if rows is None or cols is None:
        _refuse(function, "imageSize", f"shape must be (rows, cols), two positive integers; got {shape!r}")
    side, stride, row_starts, col_starts = block_grid(function, (rows, cols), side, stride)
    array = blocks if isinstance(blocks, np.ndarray) else np.asarray(blocks)
    if array.dtype.kind not in "biuf":
        _refuse(function, "blocks", "blocks must be a real array of numbers or booleans; "
                f"got dtype {array.dtype}", PursuitTypeError)
    if array.ndim == 2:
        array = array[:, :, np.newaxis]
    if array.ndim != 3 or array.shape[:2] != (side, side):
        _refuse(function, "blocks", f"blocks must be an array of side x side ({side} x {side}) "
                f"blocks, (side, side, n_blocks); got shape {np.shape(blocks)}")
    n_blocks = len(row_starts) * len(col_starts)
    if array.shape[2] != n_blocks:
        _refuse(function, "count", f"a {rows} x {cols} image has {n_blocks} blocks of side {side} "
                f"at stride {stride}, not {array.shape[2]}")
    if array.dtype not in (np.float32, np.float64):
        array = array.astype(np.float64)
    if weights is not None:
        threads = worker_threads(n_threads, array.size)
        image = weighted_blocks_to_image(array, check_weights(weights, n_blocks), side, row_starts,
                                         col_starts, rows, cols, threads)
    else:
        image = _core.assemble_blocks(array, side, row_starts, col_starts, 0, rows, 0, cols,
                                      worker_threads(n_threads, array.size))
    # Only a NaN or Inf value makes a pixel non-finite (an Inf in a running
    # mean turns into NaN once a finite value follows): refused, as Octave's
    # blocks_to_image refuses it, after one pass over the image.
    if not np.isfinite(image).all():
        _refuse(function, "notFinite", "blocks must be finite: a NaN or Inf value has no mean")
    return image
