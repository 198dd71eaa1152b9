"""Every documented refusal: its exception, reason and exact text (the
detail line the plug-in prints, then its message)."""
import numpy as np
import pytest
import scipy.sparse

import pursuit2d
from pursuit2d import PursuitError, PursuitTypeError

I = np.arange(16.0).reshape(4, 4)
D = np.hstack([np.eye(4), np.full((4, 1), 0.5)])
NAN_IMAGE = I.copy()
NAN_IMAGE[2, 3] = np.nan
INF_DICTIONARY = D.copy()
INF_DICTIONARY[0, 4] = np.inf
BLOCKS = np.zeros((4, 4, 3))

TARVEX_TYPE = "Input must be double, real, full,and nonstring"
QUENLO_TYPE = "Input must be double, real, full"

# (name, call, exception, reason, text)
CASES = [
    # orthogonal pursuit
    ("omp complex image", lambda: pursuit2d.omp(I * 1j, D, D), PursuitTypeError, "inputType",
     TARVEX_TYPE),
    ("omp sparse dictionary", lambda: pursuit2d.omp(I, scipy.sparse.csc_matrix(D), D),
     PursuitTypeError, "inputType", TARVEX_TYPE),
    ("omp boolean tolerance", lambda: pursuit2d.omp(I, D, D, tol=True), PursuitTypeError,
     "inputType", TARVEX_TYPE),
    ("omp string budget", lambda: pursuit2d.omp(I, D, D, max_atoms="3"), PursuitTypeError,
     "inputType", TARVEX_TYPE),
    ("omp object initial", lambda: pursuit2d.omp(I, D, D, initial=([None], [1])),
     PursuitTypeError, "inputType", TARVEX_TYPE),
    ("omp 3-d image", lambda: pursuit2d.omp(np.zeros((4, 4, 2)), D, D), PursuitError,
     "notMatrix", "Input 1 must have at most 2 dimensions; it has 3"),
    ("omp empty image", lambda: pursuit2d.omp(np.zeros((0, 4)), D, D), PursuitError,
     "emptyImage", "The image matrix is empty!!"),
    ("omp dictionary length", lambda: pursuit2d.omp(I, D[:3], D), PursuitError,
     "dictionaryLength",
     "The atoms in the dictionary dictionary Y are of length 3 and should be of length 4\nError!!"),
    ("omp one atom each", lambda: pursuit2d.omp(I, D[:, :1], D[:, :1]), PursuitError,
     "dictionarySize", "Dictionary Y has 1 atoms and dictionary X has 1 atoms\n!\n"
     "One dictionary should have more than 1 atom and the other should have at least one!!"),
    ("omp NaN image", lambda: pursuit2d.omp(NAN_IMAGE, D, D), PursuitError, "notFinite",
     "The image must not contain NaN or Inf"),
    ("omp Inf dictionary", lambda: pursuit2d.omp(I, D, INF_DICTIONARY), PursuitError,
     "notFinite", "Dictionary X must not contain NaN or Inf"),
    ("omp NaN tolerance", lambda: pursuit2d.omp(I, D, D, tol=np.nan), PursuitError, "notFinite",
     "The tolerance must be a finite number"),
    ("omp tolerance vector", lambda: pursuit2d.omp(I, D, D, tol=[1, 2]), PursuitError,
     "toleranceNotScalar", "The tolerance should be a scalar"),
    ("omp negative tolerance", lambda: pursuit2d.omp(I, D, D, tol=-1), PursuitError, "refused",
     "Tol is -1 is should be positive!\nError Tarvex exited early see message above!!"),
    ("omp budget too large", lambda: pursuit2d.omp(I, D, D, max_atoms=17), PursuitError,
     "refused", "The minimum number of atoms 17 must be greater than 0 and less than 16!\n"
     "Error Tarvex exited early see message above!!"),
    ("omp negative budget", lambda: pursuit2d.omp(I, D, D, max_atoms=-1), PursuitError,
     "refused", "The minimum number of atoms -1 must be greater than 0 and less than 16!\n"
     "Error Tarvex exited early see message above!!"),
    ("omp infinite budget", lambda: pursuit2d.omp(I, D, D, max_atoms=np.inf), PursuitError,
     "notFinite", "The maximum number of atoms must be a finite number"),
    ("omp initial out of range", lambda: pursuit2d.omp(I, D, D, initial=([5], [0])),
     PursuitError, "indexOutOfRange", "Demanded index's are out of dictionary!!"),
    ("omp negative initial", lambda: pursuit2d.omp(I, D, D, initial=([0], [-1])),
     PursuitError, "indexOutOfRange", "Demanded index's are out of dictionary!!"),
    ("omp initial lengths", lambda: pursuit2d.omp(I, D, D, initial=([0, 1], [2])),
     PursuitError, "initialSubspace",
     "The index of the initial subspace for X does not agree with Y!"),
    ("omp initial matrix", lambda: pursuit2d.omp(I, D, D, initial=([[0, 1], [1, 0]], [[0, 1], [1, 0]])),
     PursuitError, "initialSubspace", "The index's of the initial subspace should be a vector"),
    ("omp initial repeated", lambda: pursuit2d.omp(I, D, D, initial=([1, 1], [2, 3])),
     PursuitError, "refused",
     "Duplicate entry in initial subspace indices!\nError Tarvex exited early see message above!!"),
    ("omp initial not a pair", lambda: pursuit2d.omp(I, D, D, initial=[1, 2, 3]), TypeError,
     None, "initial must be a pair (iy, ix) of index sequences"),
    # projected pursuit
    ("mp complex dictionary", lambda: pursuit2d.mp(I, D * 1j, D), PursuitTypeError, "inputType",
     QUENLO_TYPE),
    ("mp 3-d dictionary", lambda: pursuit2d.mp(I, np.zeros((4, 2, 2)), D), PursuitError,
     "notMatrix", "Input 2 must have at most 2 dimensions; it has 3"),
    ("mp dictionary rows", lambda: pursuit2d.mp(I, D, D[:3]), PursuitError, "dictionaryRows",
     "Dictionary has 3 rows, validate against 4 rows\n"
     "Error # rows in dictionary not consistent!!!!"),
    ("mp NaN image", lambda: pursuit2d.mp(NAN_IMAGE, D, D), PursuitError, "notFinite",
     "The image must not contain NaN or Inf"),
    ("mp Inf row dictionary", lambda: pursuit2d.mp(I, D, INF_DICTIONARY), PursuitError,
     "notFinite", "The row dictionary must not contain NaN or Inf"),
    ("mp tolerance vector", lambda: pursuit2d.mp(I, D, D, tol=[1, 2]), PursuitError,
     "notScalar", "Variable has 1 rows and 2 columns\nVariable should be a scalar!!"),
    ("mp negative tolerance", lambda: pursuit2d.mp(I, D, D, tol=-1), PursuitError, "negative",
     "The tolerance must not be negative"),
    ("mp NaN projection tolerance", lambda: pursuit2d.mp(I, D, D, proj_tol=np.nan), PursuitError,
     "notFinite", "The projection tolerance must be a finite number"),
    ("mp negative steps", lambda: pursuit2d.mp(I, D, D, steps=-1), PursuitError, "negative",
     "The number of steps must not be negative"),
    ("mp infinite projection steps", lambda: pursuit2d.mp(I, D, D, proj_steps=np.inf),
     PursuitError, "notFinite", "The number of projection steps must be a finite number"),
    ("mp budget too large", lambda: pursuit2d.mp(I, D, D, max_atoms=17), PursuitError, "budget",
     "The minimum number of atoms 17 must be greater than 0 and less than 16!\nError!"),
    ("mp initial repeated", lambda: pursuit2d.mp(I, D, D, initial=([0, 1, 0], [2, 2, 2])),
     PursuitError, "duplicate", "Duplicate entry in initial subspace indices!"),
    ("mp initial lengths", lambda: pursuit2d.mp(I, D, D, initial=([0, 1], [2])), PursuitError,
     "indexCount", "# of initial column indexes 2, # of intitial row indexes 1\n"
     "Number of indexes should be the same!!"),
    ("mp initial out of range", lambda: pursuit2d.mp(I, D, D, initial=([0], [5])), PursuitError,
     "indexOutOfRange", "Demanded index's are out of dictionary!!"),
    # batch pursuits
    ("omp_blocks layout", lambda: pursuit2d.omp_blocks(np.zeros((3, 4, 5)), D, np.eye(5)),
     PursuitError, "blockLayout",
     "The blocks must be laid out (rows, cols, n_blocks) = (4, 5, n_blocks); this array has shape "
     "(3, 4, 5), the layout (n_blocks, rows, cols): pass np.moveaxis(blocks, 0, -1)"),
    ("omp_blocks 4-d", lambda: pursuit2d.omp_blocks(np.zeros((4, 4, 2, 2)), D, D), PursuitError,
     "notMatrix", "Input 1 must have at most 3 dimensions; it has 4"),
    ("omp_blocks no threads", lambda: pursuit2d.omp_blocks(BLOCKS, D, D, n_threads=0),
     PursuitError, "threadCount", "The number of threads must be a positive integer"),
    ("omp_blocks fractional threads", lambda: pursuit2d.omp_blocks(BLOCKS, D, D, n_threads=1.5),
     PursuitError, "threadCount", "The number of threads must be a positive integer"),
    ("omp_blocks tolerance length", lambda: pursuit2d.omp_blocks(BLOCKS, D, D, tol=[1, 2]),
     PursuitError, "toleranceLength",
     "The tolerance has 1 rows and 2 columns\n"
     "The tolerance should be a scalar or have one value per block"),
    ("omp_blocks NaN block", lambda: pursuit2d.omp_blocks(np.dstack([I, NAN_IMAGE]), D, D),
     PursuitError, "notFinite", "Block 2 of 2: The image must not contain NaN or Inf"),
    ("mp_blocks negative tolerance", lambda: pursuit2d.mp_blocks(BLOCKS, D, D, tol=[1, -1, 1]),
     PursuitError, "negative", "Block 2 of 3: The tolerance must not be negative"),
    ("mp_blocks complex", lambda: pursuit2d.mp_blocks(BLOCKS * 1j, D, D), PursuitTypeError,
     "inputType", QUENLO_TYPE),
]


@pytest.mark.parametrize("name, call, exception, reason, text", CASES, ids=[c[0] for c in CASES])
def test_refusal(name, call, exception, reason, text):
    with pytest.raises(exception) as raised:
        call()
    assert str(raised.value) == text
    if reason is not None:
        assert raised.value.reason == reason
        plug_in = {"omp": "Tarvex_Mex", "mp": "Quenlo_Mex", "omp_blocks": "TarvexBlocks_Mex",
                   "mp_blocks": "QuenloBlocks_Mex"}[name.split()[0]]
        assert raised.value.identifier == f"{plug_in}:{reason}"


def test_type_refusals_are_type_errors_and_the_others_value_errors():
    with pytest.raises(TypeError):
        pursuit2d.omp(I * 1j, D, D)
    with pytest.raises(ValueError):
        pursuit2d.omp(NAN_IMAGE, D, D)


def test_memory_that_cannot_be_had_is_a_memory_error_naming_its_size():
    # A 1 x 1 image with two dictionaries of 4 million atoms: the grid of
    # inner products alone would be 1.6e13 doubles (128 TB), more than a
    # process can map even where the system overcommits memory.
    wide = np.ones((1, 4_000_000))
    with pytest.raises(MemoryError) as raised:
        pursuit2d.omp(np.ones((1, 1)), wide, wide)
    assert str(raised.value).splitlines()[-1] == "Out of memory!!"
    assert str(raised.value).startswith("Cannot allocate ")
