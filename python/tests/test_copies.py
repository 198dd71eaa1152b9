"""The copy rules: a Fortran-ordered float64 input is read in place, any
other array of real numbers is copied once. numpy reports its allocations
to tracemalloc (the pursuits' own workspaces do not go through it), so the
peak it sees tells whether an input was copied."""
import tracemalloc

import numpy as np
import pytest

import pursuit2d
from conftest import dct_dictionary


def peak_bytes(call):
    tracemalloc.start()
    try:
        call()
        return tracemalloc.get_traced_memory()[1]
    finally:
        tracemalloc.stop()


@pytest.fixture
def wide(rng):
    """A dictionary of 50000 atoms of length 8: 3.2 MB, far more than the outputs."""
    D = rng.standard_normal((8, 50000))
    return D / np.linalg.norm(D, axis=0)


@pytest.mark.parametrize("function", [pursuit2d.omp, pursuit2d.mp])
def test_fortran_ordered_doubles_are_read_in_place_and_others_copied_once(rng, wide, function):
    image = rng.standard_normal((8, 8))
    X = np.eye(8)
    size = wide.nbytes
    fortran, c_order = np.asfortranarray(wide), np.ascontiguousarray(wide)
    as_float32 = wide.astype(np.float32, order="F")
    assert peak_bytes(lambda: function(image, fortran, X, max_atoms=4)) < size / 4
    assert size <= peak_bytes(lambda: function(image, c_order, X, max_atoms=4)) < 1.5 * size
    assert size <= peak_bytes(lambda: function(image, as_float32, X, max_atoms=4)) < 1.5 * size


def test_fortran_ordered_blocks_are_read_in_place(rng):
    blocks = np.asfortranarray(rng.standard_normal((8, 8, 20000)))
    D = dct_dictionary(8)
    assert peak_bytes(lambda: pursuit2d.omp_blocks(blocks, D, D, max_atoms=2)) < blocks.nbytes / 4
    c_order = np.ascontiguousarray(blocks)
    assert blocks.nbytes <= peak_bytes(lambda: pursuit2d.omp_blocks(c_order, D, D, max_atoms=2))



def misaligned(array):
    """A copy of array in Fortran order whose doubles start one byte into a buffer."""
    buffer = np.zeros(array.nbytes + 1, dtype=np.uint8)
    shifted = np.frombuffer(buffer.data, dtype=np.float64, count=array.size, offset=1)
    shifted = shifted.reshape(array.shape, order="F")
    shifted[...] = array
    assert not shifted.flags.aligned and shifted.flags.f_contiguous
    return shifted


def test_float64_arrays_at_an_odd_offset_are_copied_and_give_the_aligned_results(rng, wide):
    # Read in place, their doubles would be loaded from misaligned addresses
    # (which UndefinedBehaviorSanitizer reports).
    image = rng.standard_normal((8, 8))
    blocks = np.dstack([image, -image])
    X = np.eye(8)
    for code, data in [(pursuit2d.omp, image), (pursuit2d.mp, image),
                       (pursuit2d.omp_blocks, blocks), (pursuit2d.mp_blocks, blocks)]:
        got = code(misaligned(data), misaligned(wide), X, max_atoms=4)
        expected = code(data, wide, X, max_atoms=4)
        if not isinstance(got, tuple):
            got, expected = [got.toarray()], [expected.toarray()]
        for g, e in zip(got, expected):
            np.testing.assert_array_equal(g, e)
    # and so are the helpers that cut an image into blocks and put them back
    image = rng.standard_normal((12, 10))
    cut = pursuit2d.image_to_blocks(image, 4, 2)
    np.testing.assert_array_equal(pursuit2d.image_to_blocks(misaligned(image), 4, 2), cut)
    np.testing.assert_array_equal(pursuit2d.blocks_to_image(misaligned(cut), image.shape, 4, 2),
                                  pursuit2d.blocks_to_image(cut, image.shape, 4, 2))
