"""Every documented refusal: its exception, reason and exact text (the
detail line the plug-in prints, then its message)."""
import re
from pathlib import Path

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

# (name, call, exception, reason, argument, first line, the plug-in's words)
CASES = [
    # orthogonal pursuit
    ("omp complex image", lambda: pursuit2d.omp(I * 1j, D, D), PursuitTypeError, "inputType", "image",
     "image must be an array of real numbers (floating or integer); got an array of shape (4, 4) of complex128",
     TARVEX_TYPE),
    ("omp sparse dictionary", lambda: pursuit2d.omp(I, scipy.sparse.csc_matrix(D), D),
     PursuitTypeError, "inputType", "Y",
     "Y must be an array of real numbers (floating or integer); got a sparse csc_matrix of shape (4, 5)", TARVEX_TYPE),
    ("omp boolean tolerance", lambda: pursuit2d.omp(I, D, D, tol=True), PursuitTypeError,
     "inputType", "tol",
     "tol must be an array of real numbers (floating or integer); got True", TARVEX_TYPE),
    ("omp string budget", lambda: pursuit2d.omp(I, D, D, max_atoms="3"), PursuitTypeError,
     "inputType", "max_atoms",
     "max_atoms must be an array of real numbers (floating or integer); got '3'", TARVEX_TYPE),
    ("omp object initial", lambda: pursuit2d.omp(I, D, D, initial=([None], [1])),
     PursuitTypeError, "inputType", "initial[0]",
     "initial[0] must be an array of real numbers (floating or integer); got an array of object", TARVEX_TYPE),
    ("omp 3-d image", lambda: pursuit2d.omp(np.zeros((4, 4, 2)), D, D), PursuitError,
     "notMatrix", "image",
     "image must have at most 2 dimensions; got an array of shape (4, 4, 2)", "Input 1 must have at most 2 dimensions; it has 3"),
    ("omp empty image", lambda: pursuit2d.omp(np.zeros((0, 4)), D, D), PursuitError,
     "emptyInput", "image",
     "image must not be empty; got an array of shape (0, 4)", "The image matrix is empty!!"),
    ("omp dictionary length", lambda: pursuit2d.omp(I, D[:3], D), PursuitError,
     "dictionaryLength", "Y",
     "Y must have 4 rows, one per row of the image, not 3; got an array of shape (3, 5)",
     "The atoms in the dictionary dictionary Y are of length 3 and should be of length 4\nError!!"),
    ("omp one atom each", lambda: pursuit2d.omp(I, D[:, :1], D[:, :1]), PursuitError,
     "dictionarySize", "",
     "Y and X must have 3 atoms or more together, one of them at least 2; they have 1 and 1", "Dictionary Y has 1 atoms and dictionary X has 1 atoms\n!\n"
     "One dictionary should have more than 1 atom and the other should have at least one!!"),
    ("omp NaN image", lambda: pursuit2d.omp(NAN_IMAGE, D, D), PursuitError, "notFinite", "image",
     "image must not contain NaN or Inf; got an array of shape (4, 4)",
     "The image must not contain NaN or Inf"),
    ("omp Inf dictionary", lambda: pursuit2d.omp(I, D, INF_DICTIONARY), PursuitError,
     "notFinite", "X",
     "X must not contain NaN or Inf; got an array of shape (4, 5)", "Dictionary X must not contain NaN or Inf"),
    ("omp NaN tolerance", lambda: pursuit2d.omp(I, D, D, tol=np.nan), PursuitError, "notFinite", "tol",
     "tol must be finite and not negative; got nan",
     "The tolerance must be a finite number"),
    ("omp tolerance vector", lambda: pursuit2d.omp(I, D, D, tol=[1, 2]), PursuitError,
     "notScalar", "tol",
     "tol must be a single number, not a 1 x 2 array; got [1, 2]", "The tolerance should be a scalar"),
    ("omp negative tolerance", lambda: pursuit2d.omp(I, D, D, tol=-1), PursuitError, "negative", "tol",
     "tol must be finite and not negative; got -1",
     "Tol is -1 is should be positive!\nError Tarvex exited early see message above!!"),
    ("omp budget too large", lambda: pursuit2d.omp(I, D, D, max_atoms=17), PursuitError,
     "budget", "max_atoms",
     "max_atoms must be a whole number from 0 (no budget) to 16, the atoms the pursuit can reach; got 17", "The minimum number of atoms 17 must be greater than 0 and less than 16!\n"
     "Error Tarvex exited early see message above!!"),
    ("omp negative budget", lambda: pursuit2d.omp(I, D, D, max_atoms=-1), PursuitError,
     "budget", "max_atoms",
     "max_atoms must be a whole number from 0 (no budget) to 16, the atoms the pursuit can reach; got -1", "The minimum number of atoms -1 must be greater than 0 and less than 16!\n"
     "Error Tarvex exited early see message above!!"),
    ("omp infinite budget", lambda: pursuit2d.omp(I, D, D, max_atoms=np.inf), PursuitError,
     "notFinite", "max_atoms",
     "max_atoms must be a finite whole number; got inf", "The maximum number of atoms must be a finite number"),
    ("omp initial out of range", lambda: pursuit2d.omp(I, D, D, initial=([5], [0])),
     PursuitError, "indexOutOfRange", "initial[0]",
     "initial[0] must index atoms of its dictionary, which has 5; got [5]", "Demanded index's are out of dictionary!!"),
    ("omp negative initial", lambda: pursuit2d.omp(I, D, D, initial=([0], [-1])),
     PursuitError, "indexOutOfRange", "initial[1]",
     "initial[1] must index atoms of its dictionary, which has 5; got [-1]", "Demanded index's are out of dictionary!!"),
    ("omp initial lengths", lambda: pursuit2d.omp(I, D, D, initial=([0, 1], [2])),
     PursuitError, "indexCount", "initial[0]",
     "initial[0] must have as many indices as initial[1] (1), not 2; got [0, 1]",
     "The index of the initial subspace for X does not agree with Y!"),
    ("omp initial matrix", lambda: pursuit2d.omp(I, D, D, initial=([[0, 1], [1, 0]], [[0, 1], [1, 0]])),
     PursuitError, "notVector", "initial[1]",
     "initial[1] must be a vector of indices, not a 2 x 2 array; got an array of shape (2, 2) of int64", "The index's of the initial subspace should be a vector"),
    ("omp initial repeated", lambda: pursuit2d.omp(I, D, D, initial=([1, 1], [2, 3])),
     PursuitError, "duplicate", "",
     "initial[0] and initial[1] must not give an atom that shares an index with the one before it or lies in the span of the ones before it",
     "Duplicate entry in initial subspace indices!\nError Tarvex exited early see message above!!"),
    ("omp initial not a pair", lambda: pursuit2d.omp(I, D, D, initial=[1, 2, 3]), TypeError,
     None, None, "initial must be a pair (iy, ix) of index sequences", None),
    # projected pursuit
    ("mp complex dictionary", lambda: pursuit2d.mp(I, D * 1j, D), PursuitTypeError, "inputType", "Y",
     "Y must be an array of real numbers (floating or integer); got an array of shape (4, 5) of complex128",
     QUENLO_TYPE),
    ("mp 3-d dictionary", lambda: pursuit2d.mp(I, np.zeros((4, 2, 2)), D), PursuitError,
     "notMatrix", "Y",
     "Y must have at most 2 dimensions; got an array of shape (4, 2, 2)", "Input 2 must have at most 2 dimensions; it has 3"),
    ("mp dictionary rows", lambda: pursuit2d.mp(I, D, D[:3]), PursuitError, "dictionaryLength", "X",
     "X must have 4 rows, the length of the image's side its atoms run along, not 3; got an array of shape (3, 5)",
     "Dictionary has 3 rows, validate against 4 rows\n"
     "Error # rows in dictionary not consistent!!!!"),
    ("mp NaN image", lambda: pursuit2d.mp(NAN_IMAGE, D, D), PursuitError, "notFinite", "image",
     "image must not contain NaN or Inf; got an array of shape (4, 4)",
     "The image must not contain NaN or Inf"),
    ("mp Inf row dictionary", lambda: pursuit2d.mp(I, D, INF_DICTIONARY), PursuitError,
     "notFinite", "X",
     "X must not contain NaN or Inf; got an array of shape (4, 5)", "The row dictionary must not contain NaN or Inf"),
    ("mp tolerance vector", lambda: pursuit2d.mp(I, D, D, tol=[1, 2]), PursuitError,
     "notScalar", "tol",
     "tol must be a single number, not a 1 x 2 array; got [1, 2]", "Variable has 1 rows and 2 columns\nVariable should be a scalar!!"),
    ("mp negative tolerance", lambda: pursuit2d.mp(I, D, D, tol=-1), PursuitError, "negative", "tol",
     "tol must be finite and not negative; got -1",
     "The tolerance must not be negative"),
    ("mp NaN projection tolerance", lambda: pursuit2d.mp(I, D, D, proj_tol=np.nan), PursuitError,
     "notFinite", "proj_tol",
     "proj_tol must be finite and not negative; got nan", "The projection tolerance must be a finite number"),
    ("mp negative steps", lambda: pursuit2d.mp(I, D, D, steps=-1), PursuitError, "negative", "steps",
     "steps must be a finite whole number, not negative; got -1",
     "The number of steps must not be negative"),
    ("mp infinite projection steps", lambda: pursuit2d.mp(I, D, D, proj_steps=np.inf),
     PursuitError, "notFinite", "proj_steps",
     "proj_steps must be a finite whole number, not negative; got inf", "The number of projection steps must be a finite number"),
    ("mp budget too large", lambda: pursuit2d.mp(I, D, D, max_atoms=17), PursuitError, "budget", "max_atoms",
     "max_atoms must be a whole number from 0 (the largest) to 16, the atoms the pursuit can reach; got 17",
     "The minimum number of atoms 17 must be greater than 0 and less than 16!\nError!"),
    ("mp initial repeated", lambda: pursuit2d.mp(I, D, D, initial=([0, 1, 0], [2, 2, 2])),
     PursuitError, "duplicate", "",
     "initial[0] and initial[1] must not give an atom pair twice", "Duplicate entry in initial subspace indices!"),
    ("mp initial lengths", lambda: pursuit2d.mp(I, D, D, initial=([0, 1], [2])), PursuitError,
     "indexCount", "initial[1]",
     "initial[1] must have as many indices as the column indices (2), not 1; got [2]", "# of initial column indexes 2, # of intitial row indexes 1\n"
     "Number of indexes should be the same!!"),
    ("mp initial out of range", lambda: pursuit2d.mp(I, D, D, initial=([0], [5])), PursuitError,
     "indexOutOfRange", "initial[1]",
     "initial[1] must index atoms of its dictionary, which has 5; got [5]", "Demanded index's are out of dictionary!!"),
    # batch pursuits
    ("omp_blocks layout", lambda: pursuit2d.omp_blocks(np.zeros((3, 4, 5)), D, np.eye(5)),
     PursuitError, "blockLayout", "blocks",
     "blocks must be laid out (rows, cols, n_blocks) = (4, 5, n_blocks); got an array of shape (3, 4, 5), the layout (n_blocks, rows, cols): pass np.moveaxis(blocks, 0, -1)",
     None),
    ("omp_blocks 4-d", lambda: pursuit2d.omp_blocks(np.zeros((4, 4, 2, 2)), D, D), PursuitError,
     "notMatrix", "blocks",
     "blocks must have at most 3 dimensions; got an array of shape (4, 4, 2, 2)", "Input 1 must have at most 3 dimensions; it has 4"),
    ("omp_blocks no threads", lambda: pursuit2d.omp_blocks(BLOCKS, D, D, n_threads=0),
     PursuitError, "threadCount", "n_threads",
     "n_threads must be a positive whole number; got 0", "The number of threads must be a positive integer"),
    ("omp_blocks fractional threads", lambda: pursuit2d.omp_blocks(BLOCKS, D, D, n_threads=1.5),
     PursuitError, "threadCount", "n_threads",
     "n_threads must be a positive whole number; got 1.5", "The number of threads must be a positive integer"),
    ("omp_blocks tolerance length", lambda: pursuit2d.omp_blocks(BLOCKS, D, D, tol=[1, 2]),
     PursuitError, "perBlock", "tol",
     "tol must be one number or a vector of one number per block; got [1, 2]",
     "The tolerance has 1 rows and 2 columns\n"
     "The tolerance should be a scalar or have one value per block"),
    ("omp_blocks budget length", lambda: pursuit2d.omp_blocks(BLOCKS, D, D, max_atoms=[1, 2]),
     PursuitError, "perBlock", "max_atoms",
     "max_atoms must be one number or a vector of one number per block; got [1, 2]",
     "The atom budget has 1 rows and 2 columns\n"
     "The atom budget should be a scalar or have one value per block"),
    ("mp_blocks budget beyond reach", lambda: pursuit2d.mp_blocks(BLOCKS, D, D, max_atoms=[1, 17, 2]),
     PursuitError, "budget", "max_atoms",
     "max_atoms must be a whole number from 0 (the largest) to 16, the atoms the pursuit can reach; got [1, 17, 2]",
     "The minimum number of atoms 17 must be greater than 0 and less than 16!\nBlock 2 of 3: Error!"),
    ("omp_blocks NaN block", lambda: pursuit2d.omp_blocks(np.dstack([I, NAN_IMAGE]), D, D),
     PursuitError, "notFinite", "blocks",
     "blocks must not contain NaN or Inf; got an array of shape (4, 4, 2)", "Block 2 of 2: The image must not contain NaN or Inf"),
    ("mp_blocks negative tolerance", lambda: pursuit2d.mp_blocks(BLOCKS, D, D, tol=[1, -1, 1]),
     PursuitError, "negative", "tol",
     "tol must be finite and not negative; got [1, -1, 1]", "Block 2 of 3: The tolerance must not be negative"),
    ("mp_blocks complex", lambda: pursuit2d.mp_blocks(BLOCKS * 1j, D, D), PursuitTypeError,
     "inputType", "blocks",
     "blocks must be an array of real numbers (floating or integer); got an array of shape (4, 4, 3) of complex128", QUENLO_TYPE),
    # masks (inpainting)
    ("omp mask of another shape", lambda: pursuit2d.omp(I, D, D, mask=np.ones((4, 3))), PursuitError,
     "maskSize", "mask", "mask must have the shape of the image; got an array of shape (4, 3)",
     "The mask has 4 rows and 3 columns\nThe mask must have the size of the image"),
    ("omp complex mask", lambda: pursuit2d.omp(I, D, D, mask=np.ones((4, 4), dtype=complex)),
     PursuitTypeError, "inputType", "mask",
     "mask must be a logical array or an array of real numbers; got an array of shape (4, 4) of complex128",
     "The mask must be logical or double, real and full"),
    ("omp mask with initial atoms", lambda: pursuit2d.omp(I, D, D, mask=np.ones((4, 4)), initial=([0], [0])),
     PursuitError, "maskWithInitial", "initial", "initial cannot be given with a mask", None),
    ("omp_blocks masks of other values", lambda: pursuit2d.omp_blocks(BLOCKS, D, D, masks=np.full((4, 4), -1)),
     PursuitError, "maskValues", "masks", "masks must hold only 0 and 1; got an array of shape (4, 4) of int64",
     "The mask must hold only 0 and 1"),
    ("omp_blocks masks of another count", lambda: pursuit2d.omp_blocks(BLOCKS, D, D, masks=np.ones((4, 4, 2))),
     PursuitError, "maskSize", "masks",
     "masks must have the shape of the blocks or of one block; got an array of shape (4, 4, 2)",
     "The mask has 4 rows and 8 columns\nThe mask must have the size of the blocks or of one block"),
]


@pytest.mark.parametrize("name, call, exception, reason, argument, first, words", CASES,
                         ids=[c[0] for c in CASES])
def test_refusal(name, call, exception, reason, argument, first, words):
    """The first line names the argument, the value and the rule; the plug-in's
    words follow unchanged."""
    with pytest.raises(exception) as raised:
        call()
    assert str(raised.value) == (first if words is None else f"{first}\n{words}")
    if reason is not None:
        assert raised.value.reason == reason
        assert raised.value.argument == argument
        plug_in = {"omp": "Tarvex_Mex", "mp": "Quenlo_Mex", "omp_blocks": "TarvexBlocks_Mex",
                   "mp_blocks": "QuenloBlocks_Mex"}[name.split()[0]]
        assert raised.value.identifier == f"{plug_in}:{reason}"
        if words is not None:
            detail = raised.value.detail.rstrip("\n")
            message = raised.value.message.rstrip("\n")
            assert words == (f"{detail}\n{message}" if detail else message)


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


ROOT = Path(__file__).resolve().parents[2]


def reasons_in_the_code():
    """(word, rule) of every Reason in Gateway/Reasons.h, the one list of them."""
    header = (ROOT / "Gateway" / "Reasons.h").read_text()
    found = re.findall(r'constexpr Reason kReason\w+\{\s*"(\w+)",\s*((?:"[^"]*"\s*)+)\}', header)
    return [(word, "".join(re.findall(r'"([^"]*)"', rule))) for word, rule in found]


def test_the_errors_page_lists_every_reason_of_the_code_with_its_rule():
    page = (ROOT / "docs" / "errors-and-warnings.md").read_text()
    listed = re.findall(r"^\| `:(\w+)` \| (.*) \|$", page, flags=re.M)
    assert listed == reasons_in_the_code()


def test_every_reason_raised_here_is_one_of_the_code():
    words = {word for word, _ in reasons_in_the_code()}
    raised = {case[3] for case in CASES if case[3] is not None}
    assert raised <= words
    # and no reason is given as a literal beside the list
    for source in [*ROOT.glob("*/Source/*.h"), *ROOT.glob("*/Source/*.cpp"),
                   *ROOT.glob("Gateway/**/*.h"), *ROOT.glob("python/src/*")]:
        assert not re.search(r'Refuse\(\s*"', source.read_text()), source


# The refusals a plug-in and its pursuit2d._core function give in the same
# words, one table per plug-in that the Octave tests read too
# (tests/data/refusals/<plug-in>.txt: inputs | reason | text), over the
# fixtures that tests/octave/refusal_table.m defines too.
REFUSAL_FIXTURES = {
    "B": np.zeros((8, 8, 12), order="F"),
    "B13NaN": np.dstack([np.zeros((8, 8, 12)), np.full((8, 8), np.nan)]),
    "E": np.zeros((8, 8, 0), order="F"),
    "D": np.ones((8, 16)),
    "D7": np.ones((7, 16)),
    "U": np.ones((8, 16)) / np.sqrt(8),
    "U4": np.ones((8, 4)) / np.sqrt(8),
    "Q": np.array([5, -11, 0, 2, -7, 3, 10, -1, 8, -4, 6, 9], float).reshape(4, 3, order="F"),
    "I4": np.eye(4),
    "I3": np.eye(3),
    "I4Inf": np.hstack([np.eye(4)[:, :3], [[np.inf], [0], [0], [0]]]),
    "I4x2": np.dstack([np.eye(4), np.eye(4)]),
}
REFUSAL_FIXTURES["QNaN"] = REFUSAL_FIXTURES["Q"].copy()
REFUSAL_FIXTURES["QNaN"][1, 2] = np.nan
REFUSAL_FIXTURES["T"] = np.array([[4, -1, 2], [0, 3, 1], [-2, 5, 0], [1, 1, -3]], float)
REFUSAL_FIXTURES["TNaN"] = REFUSAL_FIXTURES["T"].copy()
REFUSAL_FIXTURES["TNaN"][2, 1] = np.nan
REFUSAL_FIXTURES["T2"] = np.dstack([REFUSAL_FIXTURES["T"]] * 2)
REFUSAL_FIXTURES["TY"] = np.hstack([np.eye(4), np.full((4, 1), 0.5)])
REFUSAL_FIXTURES["TY3"] = REFUSAL_FIXTURES["TY"][:3]
REFUSAL_FIXTURES["TYInf"] = np.hstack([np.eye(4), [[0], [np.inf], [0], [0]]])
REFUSAL_FIXTURES["TX"] = np.hstack([np.eye(3), np.array([[1], [-1], [1]]) / np.sqrt(3)])
REFUSAL_FIXTURES["TXNaN"] = np.hstack([np.eye(3), [[np.nan], [0], [0]]])
REFUSAL_FIXTURES["C"] = np.zeros((8, 8, 3, 2), order="F")
REFUSAL_FIXTURES["CNaN"] = np.full((8, 8, 3, 2), np.nan, order="F")
REFUSAL_FIXTURES["C0"] = np.zeros((8, 8, 3, 0), order="F")
REFUSAL_FIXTURES["M4"] = np.ones((8, 8, 4), order="F")
REFUSAL_FIXTURES["DZ"] = np.hstack([np.ones((8, 3)), np.zeros((8, 1))])
REFUSAL_FIXTURES["H3"] = np.full((8, 8, 3), 1e153, order="F")
REFUSAL_FIXTURES["G102"] = np.array([[1.0], [0.0], [2.0]])
REFUSAL_FIXTURES["G123"] = np.array([[1.0], [2.0], [3.0]])
REFUSAL_FUNCTIONS = {"TarvexBlocks_Mex": "tarvex_blocks", "QuenloBlocks_Mex": "quenlo_blocks",
                     "Quenlo_Mex": "quenlo", "Tarvex_Mex": "tarvex",
                     "Tarvex3Blocks_Mex": "tarvex3_blocks", "LearnSeparable_Mex": "learn_separable",
                     "TarvexGroups_Mex": "tarvex_groups", "MatchBlocks_Mex": "match_blocks"}


def _refusal_input(token):
    if token in REFUSAL_FIXTURES:
        return REFUSAL_FIXTURES[token]
    if token == "[]":
        return None
    if token.startswith("["):
        return np.array([[float(v) for v in token[1:-1].split()]])
    return float(token)


def _refusal_rows():
    for plug_in in REFUSAL_FUNCTIONS:
        text = (ROOT / "tests" / "data" / "refusals" / f"{plug_in}.txt").read_text()
        for line in text.splitlines():
            if line.strip() and not line.startswith("#"):
                inputs, reason, words = (field.strip() for field in line.split(" | "))
                yield plug_in, inputs, reason, words.replace("\\n", "\n")


@pytest.mark.parametrize("plug_in, inputs, reason, words", list(_refusal_rows()))
def test_refusal_tables_shared_with_octave(plug_in, inputs, reason, words):
    function = getattr(pursuit2d._core, REFUSAL_FUNCTIONS[plug_in])
    with pytest.raises(PursuitError) as raised:
        function(*[_refusal_input(token.strip()) for token in inputs.split(",")])
    assert raised.value.identifier == f"{plug_in}:{reason}"
    assert str(raised.value) == words
