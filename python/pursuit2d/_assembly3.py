"""Cutting images with a channel axis and volumes into cubes, and putting
cubes back, for the three-way pursuit: :func:`pursuit2d.image_to_blocks` and
:func:`pursuit2d.blocks_to_image` with ``channel_axis=`` or ``depth=`` come
here. Each depth slice is cut and put back by the two-dimensional functions'
own code, so the blocks of a slice are theirs."""
import numpy as np

from ._errors import refuse as _refuse
from . import _assembly


def _channel_last(function, array, channel_axis):
    if array.ndim != 3:
        _refuse(function, "image", f"an image with a channel axis must be 3-d; got shape "
                f"{array.shape}")
    if not _assembly._is_integer(channel_axis) or not -3 <= channel_axis < 3:
        _refuse(function, "channelAxis", f"channel_axis must be an axis of the 3-d image "
                f"(-3 to 2); got {channel_axis!r}")
    if channel_axis % 3 == 0:
        _refuse(function, "channelAxis", "channel_axis must not be the rows' axis (0): the "
                "blocks are cut across the first two other axes, rows first")
    return np.moveaxis(array, channel_axis, -1)


def _depth_and_stride(function, n_layers, depth, depth_stride):
    if not (_assembly._is_integer(depth) and 1 <= depth <= n_layers):
        _refuse(function, "depth", f"depth must be an integer from 1 to the volume's depth "
                f"({n_layers}); got {depth!r}")
    if depth_stride is None:
        depth_stride = depth
    if not (_assembly._is_integer(depth_stride) and 1 <= depth_stride <= depth):
        _refuse(function, "depthStride", f"depth_stride must be an integer from 1 to depth "
                f"({depth}); got {depth_stride!r}")
    return int(depth), _assembly.block_starts(n_layers, int(depth), int(depth_stride))


def _stacked(slices, n_layers):
    """The cubes (side, side, n_layers, n_blocks) of the blocks of each layer."""
    first = slices[0]
    cubes = np.empty(first.shape[:2] + (n_layers, first.shape[2]), dtype=first.dtype, order="F")
    for layer, blocks in enumerate(slices):
        cubes[:, :, layer, :] = blocks
    return cubes


def cut_cubes(image, side, stride, n_threads, channel_axis, depth, depth_stride):
    """The cubes of an image with a channel axis, or of a volume."""
    function = "image_to_blocks"
    array = image if isinstance(image, np.ndarray) else np.asarray(image)
    if channel_axis is not None and depth is not None:
        _refuse(function, "depth", "channel_axis and depth exclude each other: a channel axis "
                "is kept whole in every block, depth cuts the third axis")
    if channel_axis is not None:
        layers = _channel_last(function, array, channel_axis)
        return _stacked([_assembly.image_to_blocks(layers[:, :, c], side, stride, n_threads)
                         for c in range(layers.shape[2])], layers.shape[2])
    if array.ndim != 3:
        _refuse(function, "image", f"a volume must be 3-d; got shape {array.shape}")
    depth, starts = _depth_and_stride(function, array.shape[2], depth, depth_stride)
    per_start = [_stacked([_assembly.image_to_blocks(array[:, :, s + d], side, stride, n_threads)
                           for d in range(depth)], depth) for s in starts]
    return np.concatenate(per_start, axis=3) if len(per_start) > 1 else per_start[0]


def put_cubes(blocks, shape, side, stride, n_threads, channel_axis, depth, depth_stride):
    """The image or volume of shape put back from its cubes, overlaps averaged."""
    function = "blocks_to_image"
    array = blocks if isinstance(blocks, np.ndarray) else np.asarray(blocks)
    shape = tuple(shape) if np.ndim(shape) == 1 else shape
    if not (isinstance(shape, tuple) and len(shape) == 3):
        _refuse(function, "imageSize", f"shape must be 3 positive integers for cubes; got "
                f"{shape!r}")
    if array.ndim == 3:
        array = array[..., np.newaxis]
    if array.ndim != 4:
        _refuse(function, "blocks", f"cubes must be (side, side, depth, n_blocks); got shape "
                f"{np.shape(blocks)}")
    if channel_axis is not None:
        if not _assembly._is_integer(channel_axis) or not -3 <= channel_axis < 3 \
                or channel_axis % 3 == 0:
            _refuse(function, "channelAxis", f"channel_axis must be axis 1 or 2 (-2 or -1) of "
                    f"the image; got {channel_axis!r}")
        axis = channel_axis % 3
        plane = tuple(n for a, n in enumerate(shape) if a != axis)
        if array.shape[2] != shape[axis]:
            _refuse(function, "blocks", f"the cubes hold {array.shape[2]} channels, the image "
                    f"{shape[axis]}")
        layers = [_assembly.blocks_to_image(array[:, :, c, :], plane, side, stride, n_threads)
                  for c in range(array.shape[2])]
        return np.moveaxis(np.stack(layers, axis=-1), -1, axis)
    depth, starts = _depth_and_stride(function, shape[2], depth, depth_stride)
    if array.shape[2] != depth or array.shape[3] % len(starts) != 0:
        _refuse(function, "count", f"a volume of depth {shape[2]} has {len(starts)} layers of "
                f"cubes of depth {depth}; got cubes of shape {array.shape}")
    per_start = array.shape[3] // len(starts)
    total = np.zeros(shape, dtype=np.float64 if array.dtype != np.float32 else np.float32)
    count = np.zeros(shape[2])
    for position, s in enumerate(starts):
        group = array[..., position * per_start:(position + 1) * per_start]
        for d in range(depth):
            total[:, :, s + d] += _assembly.blocks_to_image(group[:, :, d, :], shape[:2], side,
                                                             stride, n_threads)
            count[s + d] += 1
    return np.asfortranarray(total / count)
