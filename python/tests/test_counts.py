"""Counts (atom budgets, step limits, thread counts) are read as given: none
wraps or truncates into another count; memory that cannot be had is a
MemoryError in every function, the batch ones included."""
import numpy as np
import pytest

import pursuit2d
from pursuit2d import PursuitError

# A 4-by-3 image over 5 and 4 atoms (at most 12 atoms), and 3 such blocks.
I = np.array([[4.0, -1, 2], [0, 3, 1], [-2, 5, 0], [1, 1, -3]])
Y = np.hstack([np.eye(4), np.full((4, 1), 0.5)])
X = np.hstack([np.eye(3), np.array([[1.0], [-1], [1]]) / np.sqrt(3)])
BLOCKS = np.dstack([I, 2 * I, -I])


def atoms(given):
    return f"The minimum number of atoms {given} must be greater than 0 and less than 12!\n"


EARLY = "Error Tarvex exited early see message above!!\n"
TOO_MANY_THREADS = "The number of threads must be less than 2^32"

# (name, call, identifier, message, detail)
CASES = [
    ("omp budget -0.5", lambda: pursuit2d.omp(I, Y, X, tol=1, max_atoms=-0.5),
     "Tarvex_Mex:budget", EARLY, atoms("-0.5")),
    ("omp budget 2^32 + 3", lambda: pursuit2d.omp(I, Y, X, tol=1, max_atoms=2**32 + 3),
     "Tarvex_Mex:budget", EARLY, atoms("4294967299")),
    ("masked omp budget -0.5",
     lambda: pursuit2d.omp(I, Y, X, tol=1, max_atoms=-0.5, mask=np.ones(I.shape)),
     "Tarvex_Mex:budget", EARLY, atoms("-0.5")),
    ("masked omp budget 2^32 + 3",
     lambda: pursuit2d.omp(I, Y, X, tol=1, max_atoms=2**32 + 3, mask=np.ones(I.shape)),
     "Tarvex_Mex:budget", EARLY, atoms("4294967299")),
    ("mp budget -0.5", lambda: pursuit2d.mp(I, Y, X, tol=0, max_atoms=-0.5),
     "Quenlo_Mex:budget", "Error!", atoms("-0.5")),
    ("mp budget 2^32 + 3", lambda: pursuit2d.mp(I, Y, X, tol=0, max_atoms=2**32 + 3),
     "Quenlo_Mex:budget", "Error!", atoms("4294967299")),
    ("mp steps 2^32 + 5", lambda: pursuit2d.mp(I, Y, X, tol=0, steps=2**32 + 5),
     "Quenlo_Mex:tooLarge", "The number of steps must be less than 2^32", ""),
    ("mp steps -0.5", lambda: pursuit2d.mp(I, Y, X, tol=0, proj_steps=-0.5),
     "Quenlo_Mex:negative", "The number of projection steps must not be negative", ""),
    ("omp_blocks budget 2^32 + 3", lambda: pursuit2d.omp_blocks(BLOCKS, Y, X, max_atoms=2**32 + 3),
     "TarvexBlocks_Mex:budget", EARLY, atoms("4294967299")),
    ("omp_blocks 2^32 threads", lambda: pursuit2d.omp_blocks(BLOCKS, Y, X, n_threads=2**32),
     "TarvexBlocks_Mex:tooLarge", TOO_MANY_THREADS, ""),
    ("mp_blocks budget -0.5", lambda: pursuit2d.mp_blocks(BLOCKS, Y, X, max_atoms=-0.5),
     "QuenloBlocks_Mex:budget", "Error!", atoms("-0.5")),
    ("mp_blocks 1e300 threads", lambda: pursuit2d.mp_blocks(BLOCKS, Y, X, n_threads=1e300),
     "QuenloBlocks_Mex:tooLarge", TOO_MANY_THREADS, ""),
]


@pytest.mark.parametrize("name, call, identifier, message, detail", CASES,
                         ids=[c[0] for c in CASES])
def test_counts_beyond_their_type_or_below_zero_are_refused(name, call, identifier, message,
                                                            detail):
    with pytest.raises(PursuitError) as raised:
        call()
    assert (raised.value.identifier, raised.value.message, raised.value.detail) == \
        (identifier, message, detail)


def test_a_huge_thread_count_gives_the_bits_of_one_thread():
    blocks = np.tile(BLOCKS, (1, 1, 40))
    for code in (pursuit2d.omp_blocks, pursuit2d.mp_blocks):
        one = code(blocks, Y, X, tol=0.1, n_threads=1, return_approx=True, return_n_atoms=True)
        huge = code(blocks, Y, X, tol=0.1, n_threads=10**9, return_approx=True,
                    return_n_atoms=True)
        assert (one[0] != huge[0]).nnz == 0
        np.testing.assert_array_equal(one[1], huge[1])
        np.testing.assert_array_equal(one[2], huge[2])


@pytest.mark.parametrize("code", [pursuit2d.omp, pursuit2d.mp, pursuit2d.omp_blocks,
                                  pursuit2d.mp_blocks], ids=lambda code: code.__name__)
def test_memory_that_cannot_be_had_is_a_memory_error_in_every_function(code):
    # Two dictionaries of 4 million atoms: the grid of inner products alone
    # would be 1.6e13 doubles (128 TB), more than a process can map.
    wide = np.ones((1, 4_000_000))
    image = np.ones((1, 1, 2)) if code.__name__.endswith("_blocks") else np.ones((1, 1))
    with pytest.raises(MemoryError) as raised:
        code(image, wide, wide)
    lines = str(raised.value).splitlines()
    assert lines[0].startswith("Cannot allocate ")
    assert lines[-1].endswith("Out of memory!!")
    if code.__name__.endswith("_blocks"):
        assert lines[-1] == "Block 1 of 2: Out of memory!!"
