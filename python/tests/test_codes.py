"""codes_to_blocks gives back the approximations of both batch pursuits from
their codes, in any form of the codes and across its chunks; its refusals;
noise_tolerance's values and refusals."""
import re

import numpy as np
import pytest

import pursuit2d
from pursuit2d import _codes
from conftest import random_dictionary


@pytest.fixture
def blocks_and_factors(rng):
    blocks = np.cumsum(rng.standard_normal((6, 5, 30)), axis=0)
    return blocks, random_dictionary(rng, 6, 9), random_dictionary(rng, 5, 7)


@pytest.mark.parametrize("pursuit, bound", [(pursuit2d.omp_blocks, 0.5),
                                            (pursuit2d.mp_blocks, 0.7)])
@pytest.mark.parametrize("form", ["sparse", "dense", "csr"])
def test_codes_give_back_the_approximations(blocks_and_factors, pursuit, bound, form):
    blocks, Y, X = blocks_and_factors
    C, approx = pursuit(blocks, Y, X, bound, return_approx=True)
    codes = {"sparse": C, "dense": C.toarray(), "csr": C.tocsr()}[form]
    decoded = pursuit2d.codes_to_blocks(codes, Y, X)
    assert decoded.shape == blocks.shape and decoded.flags.f_contiguous
    np.testing.assert_allclose(decoded, approx, atol=1e-12 * np.abs(blocks).max())


def test_chunks_and_one_block(blocks_and_factors, monkeypatch):
    blocks, Y, X = blocks_and_factors
    C = pursuit2d.omp_blocks(blocks, Y, X, 0.5)
    whole = pursuit2d.codes_to_blocks(C, Y, X)
    monkeypatch.setattr(_codes, "_BLOCKS_PER_CHUNK", 7)     # 30 blocks: 5 chunks, the last short
    np.testing.assert_array_equal(pursuit2d.codes_to_blocks(C, Y, X), whole)
    one = pursuit2d.codes_to_blocks(C[:, 3].toarray().ravel(), Y, X)
    np.testing.assert_allclose(one[:, :, 0], whole[:, :, 3], rtol=1e-14, atol=1e-14)
    assert pursuit2d.codes_to_blocks(np.zeros((63, 0)), Y, X).shape == (6, 5, 0)


@pytest.mark.parametrize("C, Y, X, reason, text", [
    (np.ones((62, 2)), None, None, "C", "C must have 63 rows (n_atoms_y * n_atoms_x = 9 * 7)"),
    (np.full((63, 1), np.nan), None, None, "C", "C must be finite"),
    (np.ones((63, 1), dtype=complex), None, None, "C", "C must be real numbers"),
    (np.ones((63, 1)), np.ones(6), None, "Y", "Y must be a non-empty 2-d array"),
    (np.ones((63, 1)), None, np.full((5, 7), np.inf), "X", "X must be finite"),
])
def test_refusals(blocks_and_factors, C, Y, X, reason, text):
    _, Y0, X0 = blocks_and_factors
    with pytest.raises(pursuit2d.PursuitError, match=re.escape(text)) as raised:
        pursuit2d.codes_to_blocks(C, Y0 if Y is None else Y, X0 if X is None else X)
    assert raised.value.identifier == f"codes_to_blocks:{reason}"


@pytest.mark.parametrize("arguments, expected", [
    ((20, 8), 64 * (1.15 * 20) ** 2),
    ((20, (8, 4)), 32 * (1.15 * 20) ** 2),
    ((2.0, 8, 1.0), 256.0),
    ((0, 8), 0.0),
])
def test_noise_tolerance(arguments, expected):
    assert pursuit2d.noise_tolerance(*arguments) == pytest.approx(expected, rel=1e-15)


@pytest.mark.parametrize("arguments, reason", [
    ((-1, 8), "sigma"), ((np.nan, 8), "sigma"), (("20", 8), "sigma"), ((True, 8), "sigma"),
    ((20, 8, 0), "gain"), ((20, 8, np.inf), "gain"),
    ((20, 0), "block_shape"), ((20, (8, 8, 8)), "block_shape"), ((20, 8.0), "block_shape"),
])
def test_noise_tolerance_refusals(arguments, reason):
    with pytest.raises(pursuit2d.PursuitError, match=f"{reason} must be") as raised:
        pursuit2d.noise_tolerance(*arguments)
    assert raised.value.identifier == f"noise_tolerance:{reason}"
