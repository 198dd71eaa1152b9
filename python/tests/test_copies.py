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
