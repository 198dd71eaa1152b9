"""image_to_blocks and blocks_to_image: the Octave functions' positions,
order and arithmetic, in the batch functions' layout."""
import doctest

import numpy as np
import pytest

import pursuit2d

ROUND_TRIPS = [  # shape, side, stride
    ((8, 12), 4, 4), ((7, 10), 4, 4), ((7, 10), 3, 1), ((9, 9), 4, 3), ((5, 5), 5, 2),
    ((6, 1), 1, 1), ((64, 64), 8, 1), ((1, 1), 1, 1), ((300, 260), 8, 1), ((33, 70), 16, 5),
]


def starts(n, side, stride):
    """The first pixels of the blocks along a side, written out the Octave way."""
    found = list(range(0, n - side + 1, stride))
    return found if found[-1] == n - side else found + [n - side]


@pytest.mark.parametrize("shape, side, stride", ROUND_TRIPS)
def test_blocks_are_the_image_at_their_positions_and_the_round_trip_is_exact(rng, shape, side, stride):
    image = rng.standard_normal(shape) * 100
    blocks = pursuit2d.image_to_blocks(image, side, stride)
    rows, cols = starts(shape[0], side, stride), starts(shape[1], side, stride)
    assert blocks.shape == (side, side, len(rows) * len(cols)) and blocks.flags.f_contiguous
    for b in {0, len(rows) - 1, len(rows), blocks.shape[2] - 1}:
        if b < blocks.shape[2]:
            r, c = rows[b % len(rows)], cols[b // len(rows)]
            np.testing.assert_array_equal(blocks[:, :, b], image[r:r + side, c:c + side])
    np.testing.assert_array_equal(pursuit2d.blocks_to_image(blocks, shape, side, stride), image)


def test_overlaps_are_running_means_in_the_octave_order():
    # two 2 x 2 blocks down a 3 x 2 image, and four patches of a 3 x 3 image
    blocks = np.stack([[[1, 2], [3, 4]], [[5, 6], [7, 8]]], axis=2).astype(float)
    np.testing.assert_array_equal(pursuit2d.blocks_to_image(blocks, (3, 2), 2, 1),
                                  [[1, 2], [4, 5], [7, 8]])
    patches = np.ones((2, 2, 4)) * np.arange(1.0, 5.0)
    np.testing.assert_array_equal(pursuit2d.blocks_to_image(patches, (3, 3), 2, 1),
                                  [[1, 2, 3], [1.5, 2.5, 3.5], [2, 3, 4]])
    # Three blocks down a 5 x 3 image all cover row 2. The running mean of
    # 0.1, 0.2, 0.7 differs in its last bit between the two orders: the
    # block starting nearest to the pixel (the last) comes first.
    three = np.ones((3, 3, 3)) * np.array([0.1, 0.2, 0.7])
    m = 0.0
    for n, v in enumerate([0.7, 0.2, 0.1], start=1):
        m = m + (v - m) / n
    assert m != 0.1 + (0.2 - 0.1) / 2 + (0.7 - (0.1 + (0.2 - 0.1) / 2)) / 3
    assert pursuit2d.blocks_to_image(three, (5, 3), 3, 1)[2, 1] == m


def test_dtypes_and_layouts(rng):
    image = rng.integers(0, 255, (20, 17)).astype(np.uint8)
    reference = pursuit2d.image_to_blocks(image.astype(np.float64), 4, 3)
    for variant in (image, image.astype(np.int16), image.astype(np.int64), image.astype(np.uint32),
                    np.asfortranarray(image), image.astype(np.float64)[::-1][::-1],
                    image.astype(np.float16), image.tolist()):
        blocks = pursuit2d.image_to_blocks(variant, 4, 3)
        assert blocks.dtype == np.float64
        np.testing.assert_array_equal(blocks, reference)
    wide = np.zeros((40, 34), dtype=np.uint8)
    wide[::2, ::2] = image
    np.testing.assert_array_equal(pursuit2d.image_to_blocks(wide[::2, ::2], 4, 3), reference)
    assert pursuit2d.image_to_blocks(np.eye(3, dtype=bool), 2, 1).dtype == np.float64
    single = pursuit2d.image_to_blocks(image.astype(np.float32), 4, 3)
    assert single.dtype == np.float32
    assert pursuit2d.blocks_to_image(single, image.shape, 4, 3).dtype == np.float32
    assert pursuit2d.blocks_to_image(single.astype(np.int32), image.shape, 4, 3).dtype == np.float64
    # C-ordered and strided blocks read in place
    blocks = pursuit2d.image_to_blocks(image, 4, 3)
    np.testing.assert_array_equal(pursuit2d.blocks_to_image(np.ascontiguousarray(blocks), image.shape, 4, 3),
                                  image)
    np.testing.assert_array_equal(pursuit2d.blocks_to_image(np.ones((3, 3)), (3, 3), 3), np.ones((3, 3)))


def test_results_are_the_same_for_every_thread_count(rng):
    image = rng.standard_normal((300, 210))
    patches = pursuit2d.image_to_blocks(image, 8, 1, n_threads=1)
    noisy = patches + rng.standard_normal(patches.shape)
    one = pursuit2d.blocks_to_image(noisy, image.shape, 8, 1, n_threads=1)
    for n_threads in (2, 7, -1):
        np.testing.assert_array_equal(pursuit2d.image_to_blocks(image, 8, 1, n_threads=n_threads), patches)
        np.testing.assert_array_equal(pursuit2d.blocks_to_image(noisy, image.shape, 8, 1, n_threads=n_threads),
                                      one)


REFUSALS = [  # call, error type, identifier, first words
    (lambda: pursuit2d.image_to_blocks(np.ones(4), 2), pursuit2d.PursuitError,
     "image_to_blocks:image", "image_to_blocks: image must be a non-empty 2-d array; got shape (4,)"),
    (lambda: pursuit2d.image_to_blocks(np.ones((0, 3)), 1), pursuit2d.PursuitError,
     "image_to_blocks:image", "image_to_blocks: image must be a non-empty 2-d array"),
    (lambda: pursuit2d.image_to_blocks(np.ones((3, 3)) * 1j, 1), pursuit2d.PursuitTypeError,
     "image_to_blocks:image", "image_to_blocks: image must be a real array of numbers or booleans; "
     "got dtype complex128"),
    (lambda: pursuit2d.image_to_blocks(np.ones((4, 4)), 0), pursuit2d.PursuitError,
     "image_to_blocks:side", "image_to_blocks: side must be a positive integer; got 0"),
    (lambda: pursuit2d.image_to_blocks(np.ones((4, 4)), 1.5), pursuit2d.PursuitError,
     "image_to_blocks:side", "image_to_blocks: side must be a positive integer; got 1.5"),
    (lambda: pursuit2d.image_to_blocks(np.ones((4, 4)), True), pursuit2d.PursuitError,
     "image_to_blocks:side", "image_to_blocks: side must be a positive integer"),
    (lambda: pursuit2d.image_to_blocks(np.ones((4, 4)), 2, 3), pursuit2d.PursuitError,
     "image_to_blocks:stride", "image_to_blocks: stride must be an integer from 1 to side (2); got 3"),
    (lambda: pursuit2d.image_to_blocks(np.ones((3, 5)), 4), pursuit2d.PursuitError,
     "image_to_blocks:size", "image_to_blocks: the image (3 x 5) is smaller than one block (4 x 4)"),
    (lambda: pursuit2d.image_to_blocks(np.ones((4, 4)), 2, n_threads=0), pursuit2d.PursuitError,
     "pursuit2d:threadCount", "n_threads must be a positive integer or -1; got 0"),
    (lambda: pursuit2d.blocks_to_image(np.ones((2, 2)), 2, 2), pursuit2d.PursuitError,
     "blocks_to_image:imageSize", "blocks_to_image: shape must be (rows, cols), two positive integers; got 2"),
    (lambda: pursuit2d.blocks_to_image(np.ones((2, 2)), (2, 0), 2), pursuit2d.PursuitError,
     "blocks_to_image:imageSize", "blocks_to_image: shape must be (rows, cols)"),
    (lambda: pursuit2d.blocks_to_image(np.ones((2, 2)), (1, 4), 2), pursuit2d.PursuitError,
     "blocks_to_image:size", "blocks_to_image: the image (1 x 4) is smaller than one block (2 x 2)"),
    (lambda: pursuit2d.blocks_to_image(np.ones((2, 3)), (2, 2), 2), pursuit2d.PursuitError,
     "blocks_to_image:blocks", "blocks_to_image: blocks must be an array of side x side (2 x 2) blocks, "
     "(side, side, n_blocks); got shape (2, 3)"),
    (lambda: pursuit2d.blocks_to_image(np.ones((2, 2, 1, 2)), (2, 2), 2), pursuit2d.PursuitError,
     "blocks_to_image:blocks", "blocks_to_image: blocks must be an array of side x side"),
    (lambda: pursuit2d.blocks_to_image(np.ones((2, 2)) * 1j, (2, 2), 2), pursuit2d.PursuitTypeError,
     "blocks_to_image:blocks", "blocks_to_image: blocks must be a real array of numbers or booleans"),
    (lambda: pursuit2d.blocks_to_image(np.ones((2, 2, 5)), (4, 6), 2), pursuit2d.PursuitError,
     "blocks_to_image:count", "blocks_to_image: a 4 x 6 image has 6 blocks of side 2 at stride 2, not 5"),
    (lambda: pursuit2d.blocks_to_image(np.ones((2, 2, 4)), (2, 2), 2, 0), pursuit2d.PursuitError,
     "blocks_to_image:stride", "blocks_to_image: stride must be an integer from 1 to side (2); got 0"),
]


@pytest.mark.parametrize("call, error, identifier, words", REFUSALS)
def test_refusals_name_the_argument(call, error, identifier, words):
    with pytest.raises(error) as raised:
        call()
    assert raised.value.identifier == identifier
    assert str(raised.value).startswith(words)


def test_the_octave_functions_give_the_same_bits(octave, rng):
    cases = [((64, 64), 8, 1), ((37, 50), 6, 4), ((20, 21), 5, 5)]
    inputs = {}
    script = ["save_outputs = {};"]
    for k, (shape, side, stride) in enumerate(cases):
        inputs[f"I{k}"] = rng.standard_normal(shape) * 30
        inputs[f"U{k}"] = rng.integers(0, 255, shape).astype(np.uint8)
        n = len(starts(shape[0], side, stride)) * len(starts(shape[1], side, stride))
        inputs[f"P{k}"] = rng.standard_normal((side, side, n)) / 3
        script.append(f"B{k} = image_to_blocks (I{k}, {side}, {stride}); C{k} = image_to_blocks (U{k}, {side}, {stride});"
                      f" J{k} = blocks_to_image (P{k}, size (I{k}), {side}, {stride});"
                      f" S{k} = blocks_to_image (single (P{k}), size (I{k}), {side}, {stride});"
                      f" save_outputs(end+1:end+4) = {{'B{k}', 'C{k}', 'J{k}', 'S{k}'}};")
    got = octave.run("\n".join(script), **inputs)
    for k, (shape, side, stride) in enumerate(cases):
        for name, image in (("B", inputs[f"I{k}"]), ("C", inputs[f"U{k}"])):
            theirs = got[f"{name}{k}"]
            assert theirs.dtype == np.float64
            np.testing.assert_array_equal(pursuit2d.image_to_blocks(image, side, stride),
                                          theirs.reshape((side, side, -1), order="F"))
        np.testing.assert_array_equal(pursuit2d.blocks_to_image(inputs[f"P{k}"], shape, side, stride), got[f"J{k}"])
        single = pursuit2d.blocks_to_image(inputs[f"P{k}"].astype(np.float32), shape, side, stride)
        assert got[f"S{k}"].dtype == np.float32
        np.testing.assert_array_equal(single, got[f"S{k}"])


def test_the_docstring_examples_run():
    assert doctest.testmod(pursuit2d._assembly, raise_on_error=False).failed == 0


def test_block_starts_are_read_at_any_byte_offset():
    # A Dask task's arguments arrive unpickled from a byte buffer, where an
    # int64 array may start at an odd address (a misaligned load before).
    image = np.asfortranarray(np.arange(48.0).reshape(6, 8))
    starts = [np.frombuffer(b"\0" + np.array(s, dtype=np.int64).tobytes(), dtype=np.int64, offset=1)
              for s in ([0, 2, 4], [0, 3, 6])]
    assert not starts[0].flags.aligned
    blocks = pursuit2d._core.cut_blocks(image, 2, starts[0], starts[1], 1)
    assert np.array_equal(blocks[:, :, 4], image[2:4, 3:5])
