"""blocks_to_image with a weight per block: the weighted mean of the covering
blocks at every pixel (against a direct sum), weights of 1 exactly the plain
mean, pixels only zero-weight blocks cover at 0, and the refusals."""
import numpy as np
import pytest

import pursuit2d


def _direct(blocks, weights, shape, side, stride):
    """The weighted mean by sums over the blocks, one after the other."""
    stride = stride or side
    rows = list(range(0, shape[0] - side + 1, stride))
    cols = list(range(0, shape[1] - side + 1, stride))
    rows += [shape[0] - side] if rows[-1] != shape[0] - side else []
    cols += [shape[1] - side] if cols[-1] != shape[1] - side else []
    sums, weight_sums = np.zeros(shape), np.zeros(shape)
    for j, c in enumerate(cols):
        for i, r in enumerate(rows):
            b = i + j * len(rows)
            sums[r:r + side, c:c + side] += weights[b] * blocks[:, :, b]
            weight_sums[r:r + side, c:c + side] += weights[b]
    return np.divide(sums, weight_sums, out=np.zeros(shape), where=weight_sums > 0)


@pytest.mark.parametrize("shape, side, stride", [((9, 11), 3, 1), ((16, 16), 8, 8),
                                                 ((13, 10), 4, 3), ((5, 5), 5, None)])
def test_weighted_mean_of_the_covering_blocks(rng, shape, side, stride):
    blocks = pursuit2d.image_to_blocks(rng.standard_normal(shape), side, stride) \
        + rng.standard_normal((side, side, 1))
    n = blocks.shape[2]
    weights = rng.random(n) * 10
    weights[1::3] = 0
    image = pursuit2d.blocks_to_image(blocks, shape, side, stride, weights=weights)
    np.testing.assert_allclose(image, _direct(blocks, weights, shape, side, stride),
                               rtol=1e-12, atol=1e-12)
    plain = pursuit2d.blocks_to_image(blocks, shape, side, stride)
    np.testing.assert_array_equal(pursuit2d.blocks_to_image(blocks, shape, side, stride,
                                                            weights=np.ones(n)), plain)
    for threads in (1, 3):
        np.testing.assert_array_equal(pursuit2d.blocks_to_image(
            blocks, shape, side, stride, n_threads=threads, weights=weights), image)


def test_pixels_only_zero_weights_cover_are_zero_and_float32_stays():
    blocks = np.stack([np.full((2, 2), 5.0), np.full((2, 2), 7.0)], axis=2)
    image = pursuit2d.blocks_to_image(blocks, (2, 4), 2, weights=[0, 1e-300])
    np.testing.assert_array_equal(image, [[0, 0, 7, 7], [0, 0, 7, 7]])
    single = pursuit2d.blocks_to_image(blocks.astype(np.float32), (2, 4), 2, weights=[2, 1])
    assert single.dtype == np.float32


@pytest.mark.parametrize("weights, text", [
    ([1, 2], "weights must hold one number per block, shape (3,); got shape (2,)"),
    ([[1, 2, 3]], "got shape (1, 3)"),
    ([1, -1, 1], "weights must be finite and not negative"),
    ([1, np.nan, 1], "weights must be finite and not negative"),
    (["a", "b", "c"], "weights must be real numbers"),
])
def test_weights_refused(weights, text):
    with pytest.raises(pursuit2d.PursuitError) as caught:
        pursuit2d.blocks_to_image(np.ones((2, 2, 3)), (2, 6), 2, weights=weights)
    assert caught.value.identifier == "blocks_to_image:weights" and text in str(caught.value)
