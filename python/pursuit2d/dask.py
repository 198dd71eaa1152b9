"""Image collections and images larger than memory, on Dask.

Functions that build Dask graphs over the batch pursuits; Dask runs them on
its thread pool, on local processes or on a cluster (``distributed``):

- :func:`approximate`: every overlapping (or distinct) block of one image
  ``(H, W)`` or a stack ``(n, H, W)`` coded with :func:`pursuit2d.omp_blocks`
  or :func:`pursuit2d.mp_blocks` and put back together, as a Dask array of
  the approximations (denoised images, with noisy ones and a tolerance at
  the noise level);
- :func:`encode`: the sparse codes of the distinct blocks, gathered into one
  ``scipy.sparse.csc_matrix`` in the whole image's block order;
- both for colour images ``(H, W, C)`` and stacks ``(n, H, W, C)`` too,
  with ``Z=`` and ``channel_axis=``: cubes of every channel coded by
  :func:`pursuit2d.omp3_blocks`; and for volumes ``(H, W, D)`` and stacks
  of them with ``Z=`` and ``depth=``: cubes of ``depth`` slices;
- :func:`approximate_to_zarr`, :func:`encode_to_zarr`: the same written to
  a Zarr store chunk by chunk, with a record of the chunks written, so that
  an interrupted run resumes and complete output is told from incomplete
  (:func:`zarr_progress`); :func:`read_codes` reads the codes back.

Images may be of any real dtype the numpy functions take (floating,
integer, boolean) in either byte order; each is read by value. A failure in
a task names the image and the pixels of the caller's array it concerns.
Ctrl-C during ``compute()`` under Dask's threads or synchronous scheduler
stops the running tasks' pursuits too. PursuitWarnings of tasks on
``distributed`` workers are raised again in the client. A script that
starts worker processes (a ``LocalCluster``, the processes scheduler) runs
them under the ``__main__`` guard, or every worker runs the script again::

    import numpy as np, dask.array as da, pursuit2d, pursuit2d.dask
    from distributed import Client, LocalCluster

    if __name__ == "__main__":
        with LocalCluster(n_workers=4, threads_per_worker=1) as cluster, Client(cluster):
            D = pursuit2d.overcomplete_dct(8, 16)
            images = da.from_zarr("noisy.zarr")            # (n, H, W), chunked
            pursuit2d.dask.approximate_to_zarr(images, "denoised.zarr", D, D, 8, stride=1,
                                               tol=1.15 * 64 * 10.0 ** 2)

All give, bit for bit, what the one-process calls give on the whole image
(``image_to_blocks`` + ``omp_blocks`` + ``blocks_to_image``), for every
chunking and every scheduler. Why: a block is always the block of the whole
image's grid (edge-aligned, as :func:`pursuit2d.image_to_blocks` places it),
coded on its own (a block's code never depends on the other blocks of a
batch, nor on the thread count), and the task of a chunk codes every block
that covers one of the chunk's pixels, reading them from the chunk and a
border of ``block - 1`` pixels of its neighbours (``map_overlap``). Each
pixel is then the running mean of the very same values, in the very same
order, as :func:`pursuit2d.blocks_to_image` takes them on the whole image.
Blocks that straddle a chunk border are coded by each chunk they cover
(for 8 x 8 patches and 512 x 512 chunks, 2.8% more blocks).

This module needs Dask (Debian's python3-dask; python3-distributed for a
cluster, python3-zarr for the Zarr functions); ``import pursuit2d`` works
without it. The examples below run on Dask's thread pool, which starts no
process and needs no guard.

Workers: the first task in a ``distributed`` worker raises the worker's
malloc thresholds (``pursuit2d._worker_settings``), which distributed sets so
low that every array is mapped afresh; ``DASK_PURSUIT2D__WORKER_MALLOC=False``
in a worker's environment keeps its own.

Threads: each task runs the batch pursuit on ``n_threads`` threads without
the GIL. By default (``n_threads=None``) a task takes the cores of its
machine divided by the Dask threads that share them: on a ``distributed``
worker, the threads of every worker on that host (from the scheduler when
the graph is built, else the worker's own); under Dask's local thread pool,
its size; under the synchronous scheduler, every core. So Dask's threads
times the module's threads never exceed the cores.

Memory: a task holds its chunk with the border, its output chunk with a
count per pixel, and about BAND_BYTES (16 MiB) of blocks at a time with
their approximations (a group of block columns, cut, coded and added to the
running means, then freed; each block coded once). Peak worker memory is
therefore a few chunks and a fixed amount, not the collection.
"""
import contextlib
import math
import multiprocessing
import re
import sys
import threading
import warnings

import numpy as np
import scipy.sparse

try:
    import dask
    import dask.array as da
    from dask.callbacks import Callback
except ImportError as error:  # pragma: no cover - the module is optional
    raise ImportError("pursuit2d.dask needs Dask: install python3-dask (and python3-distributed "
                      "for clusters)") from error

from . import _core
from ._arrays import single_precision
from ._assembly import block_starts, usable_cores
from ._blocks import mp_blocks, omp_blocks
from ._three_way import omp3_blocks
from ._assembly3 import _depth_and_stride
from ._errors import PursuitError, PursuitTypeError
from ._task_stops import stop_running_tasks, stoppable_task
from ._task_warnings import warnings_sent_to_clients
from ._worker_settings import apply_worker_settings
from . import _zarr_record
from ._zarr_record import refuse as _refuse

__all__ = ["approximate", "encode", "BlockCodes", "module_threads", "approximate_to_zarr", "encode_to_zarr",
           "read_codes", "zarr_progress"]

# A task cuts and codes about this many bytes of blocks at once (at least
# one column of blocks), which bounds its memory whatever the chunk size.
# Fewer blocks per batch call cost time on distributed's workers, whose
# malloc settings (MALLOC_TRIM_THRESHOLD_) give every new array fresh pages.
BAND_BYTES = 16 << 20


def _check_images(images, block, stride):
    """The images as a Dask array, checked; refused before any work is sent."""
    if not isinstance(images, da.Array):
        images = da.asarray(images)
    if images.ndim not in (2, 3):
        _refuse("images", f"images must be one image (H, W) or a stack (n, H, W); got shape {images.shape}")
    if images.dtype.kind not in "biuf":
        _refuse("dtype", f"images must be real numbers or booleans (floating, integer or bool); got "
                f"{images.dtype}", PursuitTypeError)
    if any(math.isnan(n) for n in images.shape):
        _refuse("chunks", "images must have known chunk sizes (call images.compute_chunk_sizes())")
    if not (isinstance(block, (int, np.integer)) and not isinstance(block, bool) and block >= 1):
        _refuse("block", f"block must be a positive integer; got {block!r}")
    if stride is None:
        stride = block
    if not (isinstance(stride, (int, np.integer)) and not isinstance(stride, bool) and 1 <= stride <= block):
        _refuse("stride", f"stride must be an integer from 1 to block ({block}); got {stride!r}")
    height, width = images.shape[-2:]
    if height < block or width < block:
        _refuse("size", f"the images ({height} x {width}) are smaller than one block ({block} x {block})")
    for axis, name in ((-2, "rows"), (-1, "columns")):
        chunks = images.chunks[axis]
        if min(chunks) < block:
            _refuse("chunks", f"every chunk must hold at least one block ({block}) of {name}; the chunks "
                    f"along the {name} are {chunks}: rechunk, e.g. images.rechunk"
                    f"({{{images.ndim + axis}: {max(block, 256)}}})")
    return images, int(block), int(stride)


def _check_channels(images, channel_axis, Z):
    """Colour images with their channels last, the channels in one chunk; the
    images as they are without a channel axis."""
    if channel_axis is None and Z is None:
        return images
    if channel_axis is None or Z is None:
        _refuse("channelAxis", "a colour stack needs both channel_axis and the colour factor Z")
    if not isinstance(images, da.Array):
        images = da.asarray(images)
    if images.ndim not in (3, 4):
        _refuse("images", f"colour images must be one image (H, W, C) or a stack (n, H, W, C); got "
                f"shape {images.shape}")
    if not (isinstance(channel_axis, (int, np.integer)) and not isinstance(channel_axis, bool)
            and -images.ndim <= channel_axis < images.ndim
            and channel_axis % images.ndim >= images.ndim - 2):
        _refuse("channelAxis", f"channel_axis must be one of the last two axes of the {images.ndim}-d "
                f"images (the rows come before it); got {channel_axis!r}")
    return da.moveaxis(images, int(channel_axis), -1).rechunk({images.ndim - 1: -1})


def _check_cubes(images, channel_axis, Z, depth, depth_stride):
    """The images with their cubes' third axis last and in one chunk: colour
    images (channel_axis), volumes (depth, depth_stride: their slices cut
    as image_to_blocks cuts them) or, without either, grey images as they
    are. Returns them and, for volumes, (depth, the first slice of each
    layer of cubes), None otherwise."""
    if depth is None:
        if depth_stride is not None:
            _refuse("depth", "depth_stride needs depth (volumes)")
        return _check_channels(images, channel_axis, Z), None
    if channel_axis is not None:
        _refuse("depth", "channel_axis and depth exclude each other: a channel axis is kept whole "
                "in every block, depth cuts the third axis")
    if Z is None:
        _refuse("depth", "volumes (depth=) need the depth factor Z")
    if not isinstance(images, da.Array):
        images = da.asarray(images)
    if images.ndim not in (3, 4):
        _refuse("images", f"volumes must be one volume (H, W, D) or a stack (n, H, W, D); got shape "
                f"{images.shape}")
    layers = _depth_and_stride("pursuit2d.dask", images.shape[-1], depth, depth_stride)
    return images.rechunk({images.ndim - 1: -1}), layers


def _check_masks(masks, images, pursuit):
    """The masks as a Dask array chunked as the images, checked; None without masks."""
    if masks is None:
        return None
    if pursuit != "omp":
        _refuse("maskPursuit", "masks need the orthogonal pursuit (pursuit=\"omp\")")
    if not isinstance(masks, da.Array):
        masks = np.asarray(masks)
    if masks.dtype.kind not in "biuf":
        _refuse("dtype", f"masks must be boolean or of 0 and 1; got {masks.dtype}", PursuitTypeError)
    if masks.shape != images.shape:
        _refuse("maskSize", f"masks must have the shape of the images, {images.shape}; got {masks.shape}")
    if isinstance(masks, da.Array):
        return masks.rechunk(images.chunks)
    return da.from_array(masks, chunks=images.chunks)


def _check_pursuit(pursuit, block, Y, X, tol, max_atoms, options):
    """The batch function of the pursuit, its arguments checked on one zero block here."""
    functions = {"omp": omp_blocks, "mp": mp_blocks}
    if pursuit not in functions:
        _refuse("pursuit", f"pursuit must be \"omp\" or \"mp\"; got {pursuit!r}")
    if np.ndim(tol) != 0 or (max_atoms is not None and np.ndim(max_atoms) != 0):
        _refuse("notScalar", "tol and max_atoms must be scalars here (one bound for every block)")
    function = functions[pursuit]
    # The plug-in's own checks of the dictionaries and options, on one block.
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")
        function(np.zeros((block, block, 1)), Y, X, tol, max_atoms, n_threads=1, **options)
    return function


def _check_colour_pursuit(pursuit, block, Y, X, Z, tol, max_atoms, n_channels, kind="colour images"):
    """omp3_blocks, its arguments checked on one zero cube (of n_channels
    layers) here; kind: what the cubes are cut from."""
    if pursuit != "omp":
        _refuse("pursuit", f"{kind} need the orthogonal pursuit (pursuit=\"omp\"); got {pursuit!r}")
    if np.ndim(tol) != 0 or (max_atoms is not None and np.ndim(max_atoms) != 0):
        _refuse("notScalar", "tol and max_atoms must be scalars here (one bound for every block)")
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")
        omp3_blocks(np.zeros((block, block, n_channels, 1)), Y, X, Z, tol, max_atoms, n_threads=1)
    return omp3_blocks


def _host_threads():
    """Dask threads per host of the current distributed client, or None without one."""
    try:
        from distributed import Client
        from distributed.comm import get_address_host
        client = Client.current(allow_global=True)
    except (ImportError, ValueError):
        return None
    threads = {}
    for address, worker in client.scheduler_info().get("workers", {}).items():
        host = get_address_host(address)
        threads[host] = threads.get(host, 0) + int(worker.get("nthreads", 1))
    return threads


def _current_worker():
    """The distributed worker running this thread's task, or None."""
    try:
        from distributed import get_worker
        return get_worker()
    except (ImportError, ValueError):
        return None


def _worker_threads(worker):
    state = getattr(worker, "state", None)  # where newer versions of distributed keep it
    return getattr(state, "nthreads", None) or worker.nthreads


def module_threads(host_threads=None):
    """The threads a task may give the batch pursuit where it runs now.

    The cores of this process divided by the Dask threads that share them,
    at least 1: on a distributed worker, the threads of the workers on its
    host (``host_threads``, a dict host -> threads, else this worker's own);
    in a pool thread of Dask's local schedulers, the pool's size
    (``dask.config`` ``num_workers``, else one per core); on the main
    thread (the synchronous scheduler), every core.
    """
    cores = usable_cores()
    worker = _current_worker()
    if worker is not None:
        from distributed.comm import get_address_host
        sharing = (host_threads or {}).get(get_address_host(worker.address), _worker_threads(worker))
    elif threading.current_thread() is threading.main_thread() and multiprocessing.parent_process() is None:
        sharing = 1
    else:
        sharing = dask.config.get("num_workers", None) or cores
    return max(1, cores // max(1, int(sharing)))


class _StopTasksOnInterrupt(Callback):
    """Ctrl-C during a computation of Dask's local schedulers (threads,
    synchronous) stops the pursuits of the tasks running in this process,
    which would otherwise run on in the pool's threads after compute() has
    raised KeyboardInterrupt, and hold up the next computation."""

    def _finish(self, dsk, state, errored):
        if errored and isinstance(sys.exc_info()[1], KeyboardInterrupt):
            stop_running_tasks()


_StopTasksOnInterrupt().register()


@contextlib.contextmanager
def _task_run():
    """What every task of this module runs under: a stop of its own, and on a
    distributed worker the worker's settings and its warnings sent to the
    clients."""
    worker = _current_worker()
    with contextlib.ExitStack() as stack:
        stack.enter_context(stoppable_task())
        if worker is not None:
            apply_worker_settings()
            stack.enter_context(warnings_sent_to_clients(worker))
        yield


def _readable(pixels):
    """Pixels as the block cutter reads them by value: in this machine's byte
    order (a big-endian stack, as FITS files give, is converted, not read
    byte-swapped), float16 and longer floats as float64."""
    if pixels is None:
        return None
    dtype = pixels.dtype
    if dtype.kind == "f" and dtype.itemsize not in (4, 8):
        return pixels.astype(np.float64)
    if not dtype.isnative:
        return pixels.astype(dtype.newbyteorder("="))
    return pixels


def _pixels(image, rows, cols):
    """Pixels of the caller's array, as the caller would index them."""
    place = f"pixels [{rows[0]}:{rows[1]}, {cols[0]}:{cols[1]}]"
    return place if image is None else f"image {image}, {place}"


# A batch function's refusal of one block, "Block b of n: <reason>", b
# counting the blocks of that call from 1.
_BLOCK_REFUSAL = re.compile(r"Block (\d+) of \d+: (.*)", re.S)


def _coded_or_located(code, blocks, masks, image, row_starts, col_starts, side):
    """``code(blocks, masks)``; a refusal is raised again naming the pixels
    refused in the caller's array (the blocks are those of the grid
    ``row_starts`` x ``col_starts``, column-major, of image ``image``): one
    block's by its pixels, not by its number in this task's batch, and a
    refusal of the whole batch by the pixels of all its blocks."""
    try:
        return code(blocks, masks)
    except PursuitError as error:
        match = _BLOCK_REFUSAL.match(error.message)
        if match is None:
            rows, cols, cause = (row_starts[0], row_starts[-1] + side), (col_starts[0], col_starts[-1] + side), \
                error.message
        else:
            b = int(match.group(1)) - 1
            top, left = row_starts[b % len(row_starts)], col_starts[b // len(row_starts)]
            rows, cols, cause = (top, top + side), (left, left + side), match.group(2)
        text = f"{_pixels(image, rows, cols)}: {cause.rstrip()}"
        located = type(error)(f"pursuit2d.dask: {text}", reason=error.reason, message=text, detail=error.detail,
                              identifier=error.identifier, position=error.position, rule=error.rule)
        located.argument = "images" if error.argument == "blocks" else error.argument
        raise located from None


def _cut(pixels, side, rows, cols, threads):
    """The blocks of an image's window at (rows, cols); of a window with its
    channels last, the cubes (side, side, channels, n) of its channels' blocks
    (float32 for float32 pixels, which are coded in single precision)."""
    if pixels.ndim == 2:
        return _core.cut_blocks(pixels, side, rows, cols, threads)
    layers = [_core.cut_blocks(pixels[:, :, c], side, rows, cols, threads) for c in range(pixels.shape[2])]
    dtype = np.float32 if single_precision(layers[0]) else np.float64
    cubes = np.empty(layers[0].shape[:2] + (len(layers), layers[0].shape[2]), dtype=dtype, order="F")
    for c, blocks in enumerate(layers):
        cubes[:, :, c, :] = blocks
    return cubes


def _window_starts(starts, side, first, end):
    """The starts of the blocks of a grid that cover a pixel in [first, end)."""
    return starts[(starts + side > first) & (starts < end)]


def _approximate_image(window, mask_window, image, top, left, rows, cols, grid, code):
    """One image's core (rows x cols at top, left) from its window (read from (top0, left0)).

    mask_window: the known pixels of the window, or None. image: the
    image's number in the caller's stack (None for one image), for failures.
    grid = (side, row_starts, col_starts, window_top, window_left, threads).
    The block columns covering the core are cut, coded and added to the
    core's running means a group at a time (about BAND_BYTES of blocks, at
    least one column of blocks), the group of the largest starts first:
    each pixel so takes the same values in the same order as from all
    blocks at once, and no block is kept.
    """
    side, row_starts, col_starts, window_top, window_left, threads = grid
    rows_in = _window_starts(row_starts, side, top, top + rows)
    cols_in = _window_starts(col_starts, side, left, left + cols)
    channels = window.shape[2:]
    means = None  # of the approximations' dtype: float32 for float32 blocks coded in single precision
    counts = np.zeros((rows, cols) + channels, dtype=np.uint64, order="F")
    column_bytes = 8 * side * side * len(rows_in) * math.prod(channels)
    per_group = max(1, BAND_BYTES // column_bytes)

    def cut(pixels, group):
        return None if pixels is None else _cut(pixels, side, rows_in - window_top, group - window_left, threads)

    for end in range(len(cols_in), 0, -per_group):
        group = cols_in[max(0, end - per_group):end]
        approx = _coded_or_located(code, cut(window, group), cut(mask_window, group), image, rows_in, group, side)
        first, last = max(left, group[0]), min(left + cols, group[-1] + side)
        if means is None:
            means = np.zeros((rows, cols) + channels, dtype=approx.dtype, order="F")
        # A colour window's channels are put back one by one, as blocks_to_image does.
        for c in np.ndindex(channels):
            layer = approx if not channels else np.asfortranarray(approx[:, :, c[0], :])
            _core.accumulate_blocks(layer, side, rows_in - window_top, group - window_left, top - window_top,
                                    first - window_left, means[(slice(None), slice(first - left, last - left)) + c],
                                    counts[(slice(None), slice(first - left, last - left)) + c], threads)
    return means if means is not None else np.zeros((rows, cols) + channels, order="F")


def _approximate_volume(window, mask_window, image, top, left, rows, cols, grid, code, layers):
    """One volume's core as :func:`_approximate_image` gives an image's: the
    cubes of each layer of slices (layers = (depth, first slices)) coded and
    put back slice by slice, then every slice's values averaged over the
    layers that hold it, as blocks_to_image(..., depth=) averages them."""
    depth, starts = layers
    total = None
    count = np.zeros(window.shape[2])
    for first in starts:
        part = slice(first, first + depth)
        means = _approximate_image(window[:, :, part], None if mask_window is None else mask_window[:, :, part],
                                   image, top, left, rows, cols, grid, code)
        if total is None:
            total = np.zeros((rows, cols, window.shape[2]), dtype=means.dtype, order="F")
        total[:, :, part] += means
        count[part] += 1
    return np.asfortranarray(total / count, dtype=total.dtype)


def _approximate_one(window, mask_window, image, top, left, rows, cols, grid, code, layers):
    """One image's core, or one volume's with layers."""
    if layers is None:
        return _approximate_image(window, mask_window, image, top, left, rows, cols, grid, code)
    return _approximate_volume(window, mask_window, image, top, left, rows, cols, grid, code, layers)


def _approximation_dtype(images, pursuit):
    """The dtype of the approximations: float32 for float32 images coded by
    the orthogonal pursuit of blocks or of cubes (colour images, volumes),
    which code float32 in single precision, float64 otherwise."""
    single = single_precision(images) and pursuit == "omp"  # colour and volumes need "omp" too
    return np.dtype(np.float32) if single else np.dtype(np.float64)


def _approximate_chunk(chunk, mask_chunk=None, *, side, stride, code, image_shape, host_threads, n_threads,
                       colour=False, layers=None, block_info=None):
    with _task_run():
        return _approximate_task(_readable(chunk), _readable(mask_chunk), side, stride, code, image_shape,
                                 host_threads, n_threads, block_info[None]["array-location"], colour, layers)


def _approximate_task(chunk, mask_chunk, side, stride, code, image_shape, host_threads, n_threads, location,
                      colour=False, layers=None):
    """The chunk's approximations; with ``colour``, of images whose channels
    (or, with ``layers``, volumes whose slices) are the last axis (one
    chunk), coded as cubes."""
    spatial = slice(-3, -1) if colour else slice(-2, None)
    (top, bottom), (left, right) = location[spatial]
    height, width = image_shape
    window_top, window_left = max(0, top - (side - 1)), max(0, left - (side - 1))
    assert chunk.shape[spatial] == (min(height, bottom + side - 1) - window_top,
                                    min(width, right + side - 1) - window_left)
    threads = n_threads or module_threads(host_threads)
    grid = (side, block_starts(height, side, stride), block_starts(width, side, stride),
            window_top, window_left, threads)

    def coded(blocks, masks):
        return code(blocks, masks, threads)

    if chunk.ndim == 2 + colour:
        return _approximate_one(chunk, mask_chunk, None, top, left, bottom - top, right - left, grid, coded,
                                layers)
    masks = [None] * len(chunk) if mask_chunk is None else mask_chunk
    first = location[0][0]
    return np.stack([_approximate_one(image, mask, first + k, top, left, bottom - top, right - left, grid, coded,
                                      layers)
                     for k, (image, mask) in enumerate(zip(chunk, masks))])


def approximate(images, Y, X, block, stride=None, tol=None, pursuit="omp", masks=None,
                max_atoms=None, n_threads=None, *, Z=None, channel_axis=None, depth=None, depth_stride=None,
                **options):
    """Approximate every block of a Dask array of images and put the blocks back together.

    The lazy equivalent of, for each image ``I`` of ``images``::

        blocks = pursuit2d.image_to_blocks(I, block, stride)
        C, A = pursuit2d.omp_blocks(blocks, Y, X, tol, max_atoms, return_approx=True)
        pursuit2d.blocks_to_image(A, I.shape, block, stride)

    (``mp_blocks`` for ``pursuit="mp"``; with masks ``M``, ``masks=
    pursuit2d.image_to_blocks(M, block, stride)`` too), equal to it bit for bit for every
    chunking of ``images`` and every scheduler. With ``stride=1`` and a
    tolerance at the noise level (``tol = block**2 * sigma**2`` for the
    orthogonal pursuit, whose ``tol`` bounds the squared residual norm) this
    denoises the images.

    Parameters
    ----------
    images : dask.array.Array, shape (H, W) or (n, H, W)
        Real numbers or booleans (float64 and float32 coded as they are,
        integers, booleans and other floats as float64, either byte order,
        as :func:`pursuit2d.image_to_blocks` takes them), chunked as the user
        likes along every axis, as long as every chunk holds at least
        ``block`` rows and columns. A numpy array is taken as one chunk.
    Y, X : array_like, shape (block, k1) and (block, k2)
        The dictionaries of the pursuit (``Cd``, ``Rd`` for ``"mp"``).
    block : int
        The block side in pixels.
    stride : int, optional
        The step between neighbouring blocks, 1 to ``block``; default
        (None): ``block``, distinct blocks.
    tol : float, optional
        The pursuit's tolerance, one for every block (None: the batch
        function's default).
    pursuit : {"omp", "mp"}
        :func:`pursuit2d.omp_blocks` or :func:`pursuit2d.mp_blocks`.
    masks : dask.array.Array or array_like, optional
        Inpainting: the known pixels (True or 1) of every image, of the
        shape of ``images``, boolean or of 0 and 1 (rechunked as the
        images). Each block is then coded on its known pixels
        (``omp_blocks(..., masks=)`` of the mask's blocks) and its whole
        approximation put back, so the unknown pixels are filled in. Only
        for ``pursuit="omp"``. A block with no known pixel gets a zero
        approximation (the batch function warns on the worker).
    max_atoms : int, optional
        The atom budget of every block (None: none).
    n_threads : int, optional
        The batch pursuit's threads per task; None: see the module's
        thread rule (:func:`module_threads`).
    Z : array_like, shape (channels, k3), optional
        Colour images: the colour factor of :func:`pursuit2d.omp3_blocks`,
        given with ``channel_axis``. Each block is then the cube of every
        channel, ``image_to_blocks(I, block, stride, channel_axis=...)``,
        coded by ``omp3_blocks(cubes, Y, X, Z, tol, max_atoms)`` and put
        back by ``blocks_to_image(..., channel_axis=...)``, the same bits
        for every chunking of the other axes (the channels are made one
        chunk). Only the orthogonal pursuit; masks of the images' shape
        (every channel's known pixels) as for grey images, ``masks=
        image_to_blocks(M, block, stride, channel_axis=...)``.
        With ``depth`` instead of ``channel_axis``, volumes: Z along
        their third axis.
    channel_axis : int, optional
        The colour images' channel axis, one of the last two: images
        ``(H, W, C)`` or ``(H, C, W)``, stacks ``(n, H, W, C)`` or
        ``(n, H, C, W)``.
    depth, depth_stride : int, optional
        Volumes ``(H, W, D)`` or stacks of them ``(n, H, W, D)``, with Z of
        ``depth`` rows: each block is a cube of ``depth`` slices, one
        layer of cubes every ``depth_stride`` slices (default ``depth``),
        ``image_to_blocks(V, block, stride, depth=depth,
        depth_stride=depth_stride)``, and the volume is put back by
        ``blocks_to_image`` with the same keywords, the same bits for
        every chunking of the other axes (the slices are made one chunk).
        Masks as for colour images.
    **options
        Further arguments of ``mp_blocks`` (``proj_tol``, ``mode``,
        ``steps``, ``proj_steps``).

    Returns
    -------
    dask.array.Array
        The approximations, of the shape and chunks of ``images``: float32
        for float32 images with ``pursuit="omp"`` or a colour factor (coded
        in single precision, as :func:`pursuit2d.omp_blocks` and
        :func:`pursuit2d.omp3_blocks` code float32 blocks and cubes),
        float64 otherwise (colour images: the channels in one chunk).

    Raises
    ------
    PursuitError
        Before any work is sent: ``pursuit2d.dask:chunks`` (a chunk smaller
        than a block, or unknown chunk sizes), ``:stride``, ``:block``,
        ``:size``, ``:images``, ``:pursuit``, ``:notScalar`` (a tolerance or
        budget per block), ``:maskSize`` (masks not of the images' shape),
        ``:maskPursuit`` (masks with ``pursuit="mp"``), and the batch
        function's own refusals of the dictionaries and options. When the
        chunks are computed, the batch function's refusals of a block (a
        NaN or Inf pixel, mask values other than 0 and 1), with its
        identifier and reason, and a message that names the image and the
        pixels ``[top:bottom, left:right]`` of the caller's array refused
        (``"pursuit2d.dask: image 17, pixels [40:48, 8:16]: The image must
        not contain NaN or Inf"``).
    PursuitTypeError
        ``pursuit2d.dask:dtype``: images that are not real numbers or
        booleans, or masks that are not boolean or numbers.
    KeyboardInterrupt
        Ctrl-C during ``compute()``; under Dask's threads and synchronous
        schedulers the running tasks stop too, within a pursuit step.

    Warns
    -----
    PursuitWarning
        The batch function's warnings (blocks with no known pixel, a
        tolerance not reached), raised in the caller's process: directly
        under Dask's local thread pool, sent back from ``distributed``
        workers to the client.

    Examples
    --------
    >>> import numpy as np, dask.array as da, pursuit2d, pursuit2d.dask
    >>> D = np.cos(np.pi * (2 * np.arange(8)[:, None] + 1) * np.arange(16) / 32)
    >>> D /= np.linalg.norm(D, axis=0)      # the 2x redundant DCT
    >>> image = np.add.outer(np.arange(40.0), np.arange(36.0)) % 17
    >>> lazy = pursuit2d.dask.approximate(da.from_array(image, chunks=20), D, D, 8, stride=2, tol=1.0)
    >>> whole = pursuit2d.blocks_to_image(pursuit2d.omp_blocks(pursuit2d.image_to_blocks(image, 8, 2), D, D,
    ...     1.0, return_approx=True)[1], image.shape, 8, 2)
    >>> bool(np.array_equal(lazy.compute(scheduler="threads"), whole))
    True
    """
    given = images
    images, layers = _check_cubes(images, channel_axis, Z, depth, depth_stride)
    colour = Z is not None
    if colour:
        _, block, stride = _check_images(images[..., 0], block, stride)
        _check_colour_pursuit(pursuit, block, Y, X, Z, tol, max_atoms,
                              images.shape[-1] if layers is None else layers[0],
                              "colour images" if layers is None else "volumes")
        masks = _check_masks(masks, given if isinstance(given, da.Array) else da.asarray(given), pursuit)
        if masks is not None and layers is None:
            masks = da.moveaxis(masks, int(channel_axis), -1)
        masks = None if masks is None else masks.rechunk(images.chunks)
        Z = np.asfortranarray(Z, dtype=np.float64)

        def function(blocks, Y, X, tol, max_atoms, **settings):
            return omp3_blocks(blocks, Y, X, Z, tol, max_atoms, **settings)
    else:
        images, block, stride = _check_images(images, block, stride)
        masks = _check_masks(masks, images, pursuit)
        if masks is not None:
            options["masks"] = np.ones((block, block, 1))
        function = _check_pursuit(pursuit, block, Y, X, tol, max_atoms, options)
        options.pop("masks", None)
    Y, X = np.asfortranarray(Y, dtype=np.float64), np.asfortranarray(X, dtype=np.float64)

    def code(blocks, block_masks, threads):
        known = {} if block_masks is None else {"masks": block_masks}
        return function(blocks, Y, X, tol, max_atoms, n_threads=threads, return_approx=True, **options,
                        **known)[1]

    rows_axis = images.ndim - 2 - colour
    arrays = (images,) if masks is None else (images, masks)
    dtype = _approximation_dtype(images, pursuit)
    arguments = dict(dtype=dtype, meta=np.empty((0,) * images.ndim, dtype=dtype), side=block, stride=stride,
                     code=code, image_shape=images.shape[rows_axis:rows_axis + 2], host_threads=_host_threads(),
                     n_threads=n_threads, colour=colour, layers=layers)
    if images.numblocks[rows_axis:rows_axis + 2] == (1, 1):
        # Chunks of whole images have no neighbours to read a border from:
        # one task per chunk, which Dask fuses with the tasks that read it.
        approximations = da.map_blocks(_approximate_chunk, *arrays, **arguments)
    else:
        border = {axis: block - 1 if axis in (rows_axis, rows_axis + 1) else 0 for axis in range(images.ndim)}
        approximations = da.map_overlap(_approximate_chunk, *arrays, depth=border, boundary="none", trim=False,
                                        **arguments)
    return da.moveaxis(approximations, -1, channel_axis) if channel_axis is not None else approximations


class BlockCodes:
    """The sparse codes of the distinct blocks of a collection, not yet computed.

    ``parts`` are Dask delayed objects, one per chunk, each computing to
    ``(columns, C)``: the whole collection's numbers of the chunk's blocks
    and their codes as a ``scipy.sparse.csc_matrix`` (both pickle, so they
    travel between workers). :meth:`compute` gathers them into one matrix.

    Attributes
    ----------
    shape : tuple of int
        ``(n_atoms_total, n_blocks)`` of the gathered matrix.
    parts : list of dask.delayed.Delayed
    """

    def __init__(self, parts, shape):
        self.parts = parts
        self.shape = shape

    def compute(self, **compute_options):
        """All parts computed (``dask.compute(..., **compute_options)``) and gathered into one CSC matrix."""
        return gather(dask.compute(*self.parts, **compute_options), self.shape)

    def __repr__(self):
        return f"BlockCodes(shape={self.shape}, parts={len(self.parts)})"


def gather(parts, shape):
    """``(columns, C)`` parts as one ``csc_matrix`` of ``shape``, column b the block numbered b."""
    if not parts:
        return scipy.sparse.csc_matrix(shape)
    parts = [(c, C) for c, C in parts if C is not None]
    if not parts:
        return scipy.sparse.csc_matrix(shape)
    columns = np.concatenate([c for c, _ in parts])
    codes = scipy.sparse.hstack([C for _, C in parts], format="csc")
    if not np.array_equal(np.sort(columns), np.arange(shape[1])):
        raise ValueError("the parts do not hold every block once")
    order = np.argsort(columns, kind="stable")
    gathered = codes[:, order].tocsc()
    gathered.sort_indices()
    return gathered


def _encode_chunk(chunk, location, side, code, image_shape, n_images_before, host_threads, n_threads,
                  colour=False, layers=None):
    """The codes of the blocks whose first pixel lies in the chunk at ``location`` (top, left)."""
    with _task_run():
        return _encode_task(_readable(chunk), location, side, code, image_shape, n_images_before, host_threads,
                            n_threads, colour, layers)


def _encode_task(chunk, location, side, code, image_shape, n_images_before, host_threads, n_threads,
                 colour=False, layers=None):
    """The codes of the chunk's blocks; of a volume's (layers: (depth, first
    slices)), numbered as image_to_blocks(..., depth=) numbers them: the
    grid's blocks of each layer of slices in turn."""
    top, bottom, left, right = location
    height, width = image_shape
    row_starts, col_starts = block_starts(height, side, side), block_starts(width, side, side)
    rows_in = row_starts[(row_starts >= top) & (row_starts < bottom)]
    cols_in = col_starts[(col_starts >= left) & (col_starts < right)]
    threads = n_threads or module_threads(host_threads)
    single = chunk.ndim == 2 + colour
    images = chunk[np.newaxis] if single else chunk
    depth, slices = layers if layers is not None else (None, [None])
    per_layer = len(row_starts) * len(col_starts)
    per_image = per_layer * len(slices)
    first_rows = np.searchsorted(row_starts, rows_in)
    first_cols = np.searchsorted(col_starts, cols_in)
    numbers = (first_rows[:, None] + first_cols[None, :] * len(row_starts)).ravel(order="F")
    columns, codes = [], []
    for k, image in enumerate(images):
        if len(rows_in) == 0 or len(cols_in) == 0:
            break
        for layer, first in enumerate(slices):
            pixels = image if first is None else image[:, :, first:first + depth]
            blocks = _cut(pixels, side, rows_in - top, cols_in - left, threads)
            image_number = None if single else n_images_before + k
            codes.append(_coded_or_located(lambda cut, _: code(cut, threads), blocks, None, image_number, rows_in,
                                           cols_in, side))
            columns.append(numbers + (n_images_before + k) * per_image + layer * per_layer)
    if not codes:
        return np.empty(0, dtype=np.int64), None
    return np.concatenate(columns), scipy.sparse.hstack(codes, format="csc")


def encode(images, Y, X, block, tol=None, pursuit="omp", max_atoms=None, n_threads=None, *, Z=None,
           channel_axis=None, depth=None, depth_stride=None, **options):
    """The sparse codes of the distinct blocks of a Dask array of images.

    The lazy equivalent of ``omp_blocks(image_to_blocks(I, block), Y, X,
    tol, max_atoms)`` on each image ``I`` (``mp_blocks`` for
    ``pursuit="mp"``): computed, the same matrix bit for bit. Block ``b`` of
    image ``k`` of a stack is column ``k * n_per_image + b``, with ``b``
    numbered as :func:`pursuit2d.image_to_blocks` numbers them (column-major
    over the positions, the last row and column of blocks aligned to the
    edges).

    Parameters
    ----------
    images : dask.array.Array, shape (H, W) or (n, H, W)
        As for :func:`approximate`, every chunk at least ``block`` rows and columns.
    Y, X, block, tol, pursuit, max_atoms, n_threads, Z, channel_axis, **options
        As for :func:`approximate`: with ``Z`` and ``channel_axis``, the
        codes of :func:`pursuit2d.omp3_blocks` of every image's cubes
        (``image_to_blocks(I, block, channel_axis=...)``), rows numbered as
        its codes are.
    depth, depth_stride : int, optional
        As for :func:`approximate`: volumes, the codes of the cubes of
        ``image_to_blocks(V, block, depth=depth, depth_stride=depth_stride)``,
        columns in its order (every layer of slices in turn).

    Returns
    -------
    BlockCodes
        Lazy; ``.compute()`` gives the ``scipy.sparse.csc_matrix`` of shape
        ``(n_atoms_total, n_blocks)`` (``Y.shape[1] * X.shape[1] *
        Z.shape[1]`` rows for colour images).

    Raises
    ------
    PursuitError, PursuitTypeError
        As :func:`approximate`, before any work is sent.

    Examples
    --------
    >>> import numpy as np, dask.array as da, pursuit2d, pursuit2d.dask
    >>> D = np.cos(np.pi * (2 * np.arange(8)[:, None] + 1) * np.arange(16) / 32)
    >>> D /= np.linalg.norm(D, axis=0)      # the 2x redundant DCT
    >>> image = np.random.default_rng(0).standard_normal((40, 36)) * 10
    >>> codes = pursuit2d.dask.encode(da.from_array(image, chunks=(16, 24)), D, D, 8, tol=1.0)
    >>> C = codes.compute(scheduler="threads")
    >>> C.shape
    (256, 25)
    >>> whole = pursuit2d.omp_blocks(pursuit2d.image_to_blocks(image, 8), D, D, 1.0)
    >>> bool((C != whole).nnz == 0)
    True
    """
    images, layers = _check_cubes(images, channel_axis, Z, depth, depth_stride)
    colour = Z is not None
    if colour:
        _, block, _ = _check_images(images[..., 0], block, None)
        function = _check_colour_pursuit(pursuit, block, Y, X, Z, tol, max_atoms,
                                         images.shape[-1] if layers is None else layers[0],
                                         "colour images" if layers is None else "volumes")
        Z = np.asfortranarray(Z, dtype=np.float64)
        options = dict(options, Z=Z)
    else:
        images, block, _ = _check_images(images, block, None)
        function = _check_pursuit(pursuit, block, Y, X, tol, max_atoms, options)
    Y, X = np.asfortranarray(Y, dtype=np.float64), np.asfortranarray(X, dtype=np.float64)
    n_atoms_total = Y.shape[1] * X.shape[1] * (Z.shape[1] if colour else 1)

    def code(blocks, threads):
        return function(blocks, Y, X, tol=tol, max_atoms=max_atoms, n_threads=threads, **options)

    # Each chunk codes the blocks that start in it: it needs block - 1
    # pixels of the chunks below and to the right.
    rows_axis = images.ndim - 2 - colour
    border = {axis: (0, block - 1) if axis in (rows_axis, rows_axis + 1) else 0 for axis in range(images.ndim)}
    whole = images.numblocks[rows_axis:rows_axis + 2] == (1, 1)   # chunks of whole images have no neighbours
    extended = images if whole else da.overlap.overlap(images, depth=border, boundary="none")
    pieces = extended.to_delayed()
    if colour:
        pieces = pieces[..., 0]                    # the channels are one chunk
    if rows_axis == 0:
        pieces = pieces[np.newaxis]
    row_offsets = np.cumsum((0,) + images.chunks[rows_axis])
    col_offsets = np.cumsum((0,) + images.chunks[rows_axis + 1])
    image_offsets = np.cumsum((0,) + (images.chunks[0] if rows_axis == 1 else (1,)))
    host_threads = _host_threads()
    run = dask.delayed(_encode_chunk, pure=True)
    parts = []
    for k, i, j in np.ndindex(pieces.shape):
        location = (row_offsets[i], row_offsets[i + 1], col_offsets[j], col_offsets[j + 1])
        parts.append(run(pieces[k, i, j], location, block, code, images.shape[rows_axis:rows_axis + 2],
                         int(image_offsets[k]), host_threads, n_threads, colour, layers))
    height, width = images.shape[rows_axis:rows_axis + 2]
    n_images = images.shape[0] if rows_axis == 1 else 1
    n_layers = 1 if layers is None else len(layers[1])
    n_blocks = n_images * n_layers * len(block_starts(height, block, block)) * len(block_starts(width, block, block))
    return BlockCodes(parts, (n_atoms_total, n_blocks))



def _refuse_colour_to_zarr(options):
    if any(options.get(name) is not None for name in ("Z", "channel_axis", "depth", "depth_stride")):
        _refuse("channelAxis", "the Zarr writers take grey images only; colour stacks and volumes: "
                "approximate or encode with Z and channel_axis or depth")


def _zarr_chunking(images, block):
    """The images rechunked for a Zarr array, and that array's chunks.

    A Zarr array's chunks are of one size (the last along each axis smaller),
    and no two tasks may write one Zarr chunk: the images take chunks of the
    largest chunk's size, and along the rows and columns a last chunk smaller
    than a block joins the one before it (its task writes both Zarr chunks).
    The result is the same for every chunking.
    """
    if not isinstance(images, da.Array):
        images = da.asarray(images)
    sizes = images.chunksize
    chunks = []
    for axis, (n, c) in enumerate(zip(images.shape, sizes)):
        along = [c] * (n // c) + ([n % c] if n % c else [])
        if axis >= images.ndim - 2 and len(along) > 1 and along[-1] < block:
            along[-2:] = [along[-2] + along[-1]]
        chunks.append(tuple(along))
    return images.rechunk(tuple(chunks)), sizes


def _write_approximation(chunk, number, store, offsets, grid):
    """Writes the chunk numbered ``number`` (C order over the chunk grid) and marks it."""
    import zarr
    index = np.unravel_index(int(number.ravel()[0]), grid)
    region = tuple(slice(o[i], o[i + 1]) for o, i in zip(offsets, index))
    zarr.open_array(store, mode="r+", path="approx")[region] = chunk
    _zarr_record.mark_done(store, index)
    return np.ones((1,) * len(grid), dtype=bool)


def approximate_to_zarr(images, store, Y, X, block, stride=None, tol=None, *, overwrite=False, scheduler=None,
                        **options):
    """Approximate every block of a Dask array of images into a Zarr store, chunk by chunk, resumably.

    Computes :func:`approximate` (the same bits) and writes each chunk of
    the result to the array ``approx`` of the Zarr group ``store`` as soon
    as it is computed, then records the chunk as written (in the group's
    boolean array ``done``, one element per chunk). Called again on the
    same store with the same arguments after a failure or a kill, it
    computes only the chunks not recorded; when every chunk is, the group's
    attribute ``pursuit2d["complete"]`` becomes True. Pixels of chunks never
    written read back as NaN, never as a result.

    Parameters
    ----------
    images : dask.array.Array or array_like, shape (H, W) or (n, H, W)
        As for :func:`approximate`. The Zarr array's chunks are of the
        largest chunk's size; the images are rechunked to match (a last
        chunk smaller than a block joins the one before it), which changes
        no bit of the result.
    store : str, os.PathLike or Zarr store
        Where to write: a new or empty folder, or the store of an earlier,
        interrupted run of the same call. On a cluster, a place every
        worker can write to.
    Y, X, block, stride, tol
        As for :func:`approximate`.
    overwrite : bool, default False
        Replace a store that holds another run or other Zarr data (never one
        that holds other files).
    scheduler : str, optional
        Dask's scheduler (``dask.compute(..., scheduler=)``); None: Dask's
        default, the current distributed client when there is one.
    **options
        The other arguments of :func:`approximate` (``pursuit``, ``masks``,
        ``max_atoms``, ``n_threads``, the options of ``mp_blocks``).

    Returns
    -------
    zarr.Array
        The array ``approx`` of the store, complete.

    Raises
    ------
    PursuitError
        As :func:`approximate`, before any work is sent, and
        ``pursuit2d.dask:storeInUse``: the store holds another computation
        (other parameters, or images of another shape, dtype or chunking)
        or other data. A run is recognised by these, not by the images'
        values: resume it with the same images.

    Examples
    --------
    >>> import tempfile, numpy as np, dask.array as da, pursuit2d, pursuit2d.dask
    >>> D = pursuit2d.overcomplete_dct(8, 16)
    >>> stack = np.add.outer(np.arange(40.0), np.arange(36.0))[None].repeat(3, axis=0) % 17
    >>> images = da.from_array(stack, chunks=(1, 20, 36))
    >>> folder = tempfile.mkdtemp()
    >>> out = pursuit2d.dask.approximate_to_zarr(images, folder + "/out.zarr", D, D, 8, 2, 1.0, scheduler="threads")
    >>> pursuit2d.dask.zarr_progress(folder + "/out.zarr")      # chunks written, chunks in all
    (6, 6)
    >>> lazy = pursuit2d.dask.approximate(images, D, D, 8, 2, 1.0)
    >>> bool(np.array_equal(out[...], lazy.compute(scheduler="threads")))
    True
    """
    _refuse_colour_to_zarr(options)
    images, zarr_chunks = _zarr_chunking(images, block)
    lazy = approximate(images, Y, X, block, stride, tol, **options)
    masks = options.pop("masks", None)
    options.pop("n_threads", None)      # the thread count changes no bit
    token = dask.base.tokenize("approximate", images.shape, str(images.dtype), images.chunks, np.asarray(Y),
                               np.asarray(X), block, stride, tol, masks is not None, sorted(options.items()))
    grid = lazy.numblocks
    arrays = {"approx": dict(shape=lazy.shape, chunks=zarr_chunks, dtype=lazy.dtype, fill_value=np.nan)}
    group, done = _zarr_record.open_run(store, "approximate", token, grid, arrays, overwrite)
    # Each chunk written by the task that computes it (a blockwise layer, which
    # Dask fuses with the chunk's own tasks): on a worker of one thread, the
    # fewer tasks per chunk the less it waits for the scheduler between them.
    axes = "abc"[:lazy.ndim]
    numbers = da.from_array(np.arange(done.size).reshape(grid), chunks=1)
    offsets = [np.cumsum((0,) + c) for c in lazy.chunks]
    writes = da.blockwise(_write_approximation, axes, lazy, axes, numbers, axes, align_arrays=False,
                          adjust_chunks={a: 1 for a in axes}, dtype=bool, meta=np.empty((0,) * lazy.ndim, bool),
                          store=store, offsets=offsets, grid=grid)
    parts = writes.to_delayed().ravel()
    dask.compute(*[parts[n] for n in np.flatnonzero(~done.ravel())], scheduler=scheduler)
    _zarr_record.finish_run(group)
    return group["approx"]


def _code_slots(codes, n_slots):
    """A CSC matrix's columns as (atoms, coefficients), n_slots each, unused slots -1 and 0."""
    n_blocks = codes.shape[1]
    counts = np.diff(codes.indptr)
    if n_blocks and counts.max() > n_slots:
        raise RuntimeError(f"pursuit2d.dask: a block took {counts.max()} atoms, more than the {n_slots} slots")
    atoms = np.full((n_blocks, n_slots), -1, dtype=np.int32)
    coefficients = np.zeros((n_blocks, n_slots))
    used = np.arange(n_slots)[None, :] < counts[:, None]
    atoms[used] = codes.indices
    coefficients[used] = codes.data
    return atoms, coefficients


def _write_codes(pixels, store, origin, rows, cols, side, code, host_threads, n_threads, region, index):
    """Codes the blocks at ``rows`` x ``cols`` (their starts in ``pixels``, which
    lie at ``origin`` = (image, row, column) of the caller's stack) of every
    image of the chunk, writes them to ``region`` of the run and marks it."""
    import zarr
    with _task_run():
        pixels = _readable(pixels)
        threads = n_threads or module_threads(host_threads)
        n_slots = zarr.open_array(store, mode="r", path="atoms").shape[-1]
        atoms = np.empty((len(pixels), len(rows), len(cols), n_slots), dtype=np.int32)
        coefficients = np.empty(atoms.shape)
        for k, image in enumerate(pixels):
            blocks = _core.cut_blocks(image, side, rows, cols, threads)
            codes = _coded_or_located(lambda cut, _: code(cut, threads), blocks, None, origin[0] + k,
                                      rows + origin[1], cols + origin[2], side)
            # block b of the batch is block (b % len(rows), b // len(rows)) of the chunk
            for slots, out in zip(_code_slots(codes, n_slots), (atoms, coefficients)):
                out[k] = slots.reshape(len(cols), len(rows), n_slots).transpose(1, 0, 2)
        zarr.open_array(store, mode="r+", path="atoms")[region] = atoms
        zarr.open_array(store, mode="r+", path="coefficients")[region] = coefficients
        _zarr_record.mark_done(store, index)


def encode_to_zarr(images, store, Y, X, block, tol=None, pursuit="omp", max_atoms=None, n_threads=None, *,
                   overwrite=False, scheduler=None, **options):
    """The sparse codes of the distinct blocks of a Dask array of images, written to a Zarr store chunk by chunk.

    The codes of :func:`encode` (the same matrix, bit for bit, read back with
    :func:`read_codes`), never gathered in memory: the blocks are coded in
    chunks of the block grid, each written as soon as it is coded and then
    recorded as written; called again on the same store with the same
    arguments, the run resumes with the chunks not recorded.

    The group ``store`` holds, for block ``(i, j)`` (block row, block
    column of :func:`pursuit2d.image_to_blocks`'s grid) of image ``k``,
    ``atoms[k, i, j, :]`` (int32), the rows of its atoms in the coefficient
    matrix (``i2 * Y.shape[1] + i1`` for atom ``(i1, i2)``), increasing, then
    -1 in the unused slots, and ``coefficients[k, i, j, :]`` their
    coefficients (0 in the unused slots); unwritten chunks read -1 and NaN.
    The slots per block are the most atoms a block can take:
    ``min(Y.shape[1] * X.shape[1], max(block ** 2, max_atoms))``. The group
    also holds ``done`` and the attribute ``pursuit2d`` (see
    :func:`approximate_to_zarr`).

    Parameters
    ----------
    images : dask.array.Array or array_like, shape (H, W) or (n, H, W)
        As for :func:`encode`; the chunks of the block grid follow the
        images' chunks (the chunk's images, its rows and columns in blocks).
    store : str, os.PathLike or Zarr store
        As for :func:`approximate_to_zarr`.
    Y, X, block, tol, pursuit, max_atoms, n_threads, **options
        As for :func:`encode`.
    overwrite, scheduler
        As for :func:`approximate_to_zarr`.

    Returns
    -------
    zarr.hierarchy.Group
        The store's group, complete.

    Raises
    ------
    PursuitError, PursuitTypeError
        As :func:`encode` and :func:`approximate_to_zarr`.

    Examples
    --------
    >>> import tempfile, numpy as np, dask.array as da, pursuit2d, pursuit2d.dask
    >>> D = pursuit2d.overcomplete_dct(8, 16)
    >>> image = np.random.default_rng(0).standard_normal((40, 36)) * 10
    >>> store = tempfile.mkdtemp() + "/codes.zarr"
    >>> group = pursuit2d.dask.encode_to_zarr(da.from_array(image, chunks=(16, 24)), store, D, D, 8, tol=1.0,
    ...                                       scheduler="threads")
    >>> group["atoms"].shape                       # image, block row, block column, slot
    (1, 5, 5, 64)
    >>> C = pursuit2d.dask.read_codes(store)
    >>> bool((C != pursuit2d.omp_blocks(pursuit2d.image_to_blocks(image, 8), D, D, 1.0)).nnz == 0)
    True
    """
    _refuse_colour_to_zarr(options)
    images, block, _ = _check_images(images, block, None)
    function = _check_pursuit(pursuit, block, Y, X, tol, max_atoms, options)
    Y, X = np.asfortranarray(Y, dtype=np.float64), np.asfortranarray(X, dtype=np.float64)
    stack = images if images.ndim == 3 else images[np.newaxis]
    n_images, height, width = stack.shape
    row_starts, col_starts = block_starts(height, block, block), block_starts(width, block, block)
    n_atoms_total = Y.shape[1] * X.shape[1]
    n_slots = min(n_atoms_total, max(block * block, int(max_atoms or 0)))
    per_chunk = (stack.chunksize[0], max(1, stack.chunksize[1] // block), max(1, stack.chunksize[2] // block))
    shape = (n_images, len(row_starts), len(col_starts))
    grid = _zarr_record.chunk_grid(shape, per_chunk)
    token = dask.base.tokenize("encode", images.shape, str(images.dtype), images.chunks, Y, X, block, tol,
                               pursuit, max_atoms, sorted(options.items()))
    arrays = {"atoms": dict(shape=shape + (n_slots,), chunks=per_chunk + (n_slots,), dtype=np.int32,
                            fill_value=-1),
              "coefficients": dict(shape=shape + (n_slots,), chunks=per_chunk + (n_slots,), dtype=np.float64,
                                   fill_value=np.nan)}
    group, done = _zarr_record.open_run(store, "encode", token, grid, arrays, overwrite)
    group.attrs["n_atoms_total"] = n_atoms_total

    def code(blocks, threads):
        return function(blocks, Y, X, tol, max_atoms, n_threads=threads, **options)

    write = dask.delayed(_write_codes, pure=False)
    host_threads = _host_threads()
    tasks = []
    for index in np.ndindex(grid):
        if done[index]:
            continue
        k, i, j = (slice(n * c, min((n + 1) * c, total)) for n, c, total in zip(index, per_chunk, shape))
        rows, cols = row_starts[i], col_starts[j]
        pixels = stack[k, rows[0]:rows[-1] + block, cols[0]:cols[-1] + block]
        tasks.append(write(pixels, store, (k.start, rows[0], cols[0]), rows - rows[0], cols - cols[0], block, code,
                           host_threads, n_threads, (k, i, j), index))
    dask.compute(*tasks, scheduler=scheduler)
    _zarr_record.finish_run(group)
    return group


def read_codes(store):
    """The codes an :func:`encode_to_zarr` run wrote, as the ``csc_matrix`` :func:`encode` computes.

    Column ``k * n_per_image + b`` holds block ``b`` of image ``k``, in
    :func:`pursuit2d.image_to_blocks`'s order; shape ``(n_atoms_total,
    n_blocks)``.

    Raises
    ------
    PursuitError
        ``pursuit2d.dask:incomplete``: the run has chunks not written
        (resume it with :func:`encode_to_zarr`); ``:storeInUse``: the store
        holds no codes of this module.
    """
    import zarr
    written, total = _zarr_record.progress(store)
    group = zarr.open_group(store, mode="r")
    if group.attrs[_zarr_record.KEY]["kind"] != "encode":
        _refuse("storeInUse", f"the store {store!s} holds no codes (it was written by approximate_to_zarr)")
    if written < total:
        _refuse("incomplete", f"the store {store!s} holds {written} of the run's {total} chunks: resume the run "
                "with encode_to_zarr")
    atoms, coefficients = group["atoms"][...], group["coefficients"][...]
    n_slots = atoms.shape[-1]
    # column-major over the block positions of each image
    atoms = atoms.transpose(0, 2, 1, 3).reshape(-1, n_slots)
    coefficients = coefficients.transpose(0, 2, 1, 3).reshape(-1, n_slots)
    used = atoms >= 0
    indptr = np.concatenate(([0], np.cumsum(used.sum(axis=1))))
    codes = scipy.sparse.csc_matrix((coefficients[used], atoms[used], indptr),
                                    shape=(group.attrs["n_atoms_total"], len(atoms)))
    codes.has_sorted_indices = True
    return codes


def zarr_progress(store):
    """``(chunks written, chunks in all)`` of an :func:`approximate_to_zarr` or
    :func:`encode_to_zarr` run at ``store``: the run is complete when both are equal."""
    return _zarr_record.progress(store)
