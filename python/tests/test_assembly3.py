"""Cubes cut from colour images (channel_axis) and volumes (depth), and put
back: every layer of a cube is the two-dimensional cut of its slice, the
cubes go back where they came from with overlaps averaged, and what cannot
be cut is refused by name."""
import numpy as np
import pytest

import pursuit2d


@pytest.mark.parametrize("shape, side, stride, channel_axis", [
    ((20, 17, 3), 8, 3, -1),
    ((20, 3, 17), 8, 8, 1),
    ((9, 9, 1), 9, None, 2),
])
def test_colour_blocks_keep_their_channels_and_go_back(rng, shape, side, stride, channel_axis):
    image = rng.random(shape)
    cubes = pursuit2d.image_to_blocks(image, side, stride, channel_axis=channel_axis)
    channels = np.moveaxis(image, channel_axis, -1)
    for c in range(channels.shape[2]):
        np.testing.assert_array_equal(cubes[:, :, c, :],
                                      pursuit2d.image_to_blocks(channels[:, :, c], side, stride))
    back = pursuit2d.blocks_to_image(cubes, shape, side, stride, channel_axis=channel_axis)
    np.testing.assert_array_equal(back, image)


@pytest.mark.parametrize("shape, side, stride, depth, depth_stride", [
    ((20, 17, 11), 8, 4, 4, 3),
    ((16, 16, 8), 8, None, 4, None),
    ((10, 12, 5), 5, 1, 5, 1),
])
def test_volumes_are_cut_into_cubes_ordered_down_across_then_in_depth(rng, shape, side, stride,
                                                                      depth, depth_stride):
    volume = rng.random(shape)
    cubes = pursuit2d.image_to_blocks(volume, side, stride, depth=depth, depth_stride=depth_stride)
    per_layer = pursuit2d.image_to_blocks(volume[:, :, 0], side, stride).shape[2]
    starts = list(range(0, shape[2] - depth + 1, depth_stride or depth))
    if starts[-1] != shape[2] - depth:
        starts.append(shape[2] - depth)
    assert cubes.shape == (side, side, depth, per_layer * len(starts))
    for k, s in enumerate(starts):
        np.testing.assert_array_equal(
            cubes[:, :, :, k * per_layer:(k + 1) * per_layer],
            np.stack([pursuit2d.image_to_blocks(volume[:, :, s + d], side, stride)
                      for d in range(depth)], axis=2))
    back = pursuit2d.blocks_to_image(cubes, shape, side, stride, depth=depth,
                                     depth_stride=depth_stride)
    np.testing.assert_allclose(back, volume, rtol=1e-15)


def test_overlaps_in_depth_are_averaged():
    # Two cubes of depth 2 over a volume of depth 3: the middle layer is in both.
    cubes = np.stack([np.full((2, 2, 2), 1.0), np.full((2, 2, 2), 3.0)], axis=3)
    back = pursuit2d.blocks_to_image(cubes, (2, 2, 3), 2, depth=2, depth_stride=1)
    np.testing.assert_array_equal(back[0, 0], [1.0, 2.0, 3.0])


@pytest.mark.parametrize("function, call, reason", [
    ("image_to_blocks", lambda: pursuit2d.image_to_blocks(np.zeros((8, 8)), 4, channel_axis=-1),
     "image"),
    ("image_to_blocks", lambda: pursuit2d.image_to_blocks(np.zeros((8, 8, 3)), 4, channel_axis=0),
     "channelAxis"),
    ("image_to_blocks", lambda: pursuit2d.image_to_blocks(np.zeros((8, 8, 3)), 4, depth=4),
     "depth"),
    ("image_to_blocks", lambda: pursuit2d.image_to_blocks(np.zeros((8, 8, 4)), 4, depth=2,
                                                          depth_stride=3), "depthStride"),
    ("image_to_blocks", lambda: pursuit2d.image_to_blocks(np.zeros((8, 8, 3)), 4, depth=2,
                                                          channel_axis=-1), "depth"),
    ("blocks_to_image", lambda: pursuit2d.blocks_to_image(np.zeros((4, 4, 2, 4)), (8, 8, 3), 4,
                                                          channel_axis=-1), "blocks"),
    ("blocks_to_image", lambda: pursuit2d.blocks_to_image(np.zeros((4, 4, 2, 5)), (8, 8, 4), 4,
                                                          depth=2), "count"),
])
def test_refusals(function, call, reason):
    with pytest.raises(pursuit2d.PursuitError) as refused:
        call()
    assert refused.value.identifier == f"{function}:{reason}"
