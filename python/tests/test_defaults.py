"""What a call of all defaults does, the dictionary of the examples, and a
dense dictionary served as a separable one."""
import numpy as np
import pytest
from sklearn.linear_model import orthogonal_mp

import pursuit2d
from pursuit2d import PursuitError


def n_taken(function, image, first, second, **options):
    """Atoms the call takes (distinct atoms for mp; per block for the blocks functions)."""
    if function in (pursuit2d.omp, pursuit2d.mp):
        return len(function(image, first, second, **options)[2])
    _, n_atoms = function(image, first, second, return_n_atoms=True, **options)
    return n_atoms


@pytest.mark.parametrize("function", [pursuit2d.omp, pursuit2d.mp, pursuit2d.omp_blocks,
                                      pursuit2d.mp_blocks])
@pytest.mark.parametrize("rows, cols, n1, n2", [(8, 8, 16, 16), (6, 5, 9, 7), (2, 2, 2, 2)])
def test_all_defaults_take_a_tenth_of_the_reachable_atoms(rng, function, rows, cols, n1, n2):
    image = rng.standard_normal((rows, cols)) * 100
    first, second = pursuit2d.overcomplete_dct(rows, n1), pursuit2d.overcomplete_dct(cols, n2)
    budget = max(min(rows * cols, n1 * n2) // 10, 1)
    assert np.all(n_taken(function, image, first, second) == budget)
    # a tolerance given alone sets no budget: the pursuit goes on past it
    tol = 1e-6 if function in (pursuit2d.omp, pursuit2d.omp_blocks) else 1e-3
    assert np.all(n_taken(function, image, first, second, tol=tol) > budget)


def test_overcomplete_dct_is_the_redundant_dct_of_the_examples():
    D = pursuit2d.overcomplete_dct(8, 16)
    assert D.shape == (8, 16) and D.flags.f_contiguous
    np.testing.assert_allclose(np.linalg.norm(D, axis=0), 1, rtol=1e-15)
    # every other atom is a DCT-II atom: those 8 are orthonormal
    np.testing.assert_allclose(D[:, ::2].T @ D[:, ::2], np.eye(8), atol=1e-14)
    np.testing.assert_allclose(pursuit2d.overcomplete_dct(5, 5).T @ pursuit2d.overcomplete_dct(5, 5),
                               np.eye(5), atol=1e-14)


@pytest.mark.parametrize("n, k, name", [(0, 4, "n"), (4, -1, "k"), (2.5, 4, "n"), (4, True, "k")])
def test_overcomplete_dct_refuses_what_is_not_a_positive_integer(n, k, name):
    with pytest.raises(PursuitError) as raised:
        pursuit2d.overcomplete_dct(n, k)
    assert str(raised.value).startswith(f"{name} must be a positive integer; got ")


# tol=0 with a budget: the plug-in's default tolerance (6.5) does not stop
# the pursuit, as orthogonal_mp's n_nonzero_coefs alone does not.
@pytest.mark.parametrize("tol, max_atoms", [(0.0, 5), (1e-2, None)])
def test_a_dense_dictionary_is_served_by_blocks_of_one_column(rng, tol, max_atoms):
    """D (m x K) as Y with X = 1 over m x 1 blocks: scikit-learn's
    orthogonal_mp signal by signal."""
    m, n_atoms, n_signals = 12, 30, 20
    D = rng.standard_normal((m, n_atoms))
    D /= np.linalg.norm(D, axis=0)
    signals = rng.standard_normal((m, n_signals))
    expected = orthogonal_mp(D, signals, n_nonzero_coefs=max_atoms,
                             tol=None if max_atoms else tol)
    C = pursuit2d.omp_blocks(signals[:, None, :], D, np.ones((1, 1)), tol=tol,
                             max_atoms=max_atoms)
    assert C.shape == (n_atoms, n_signals)
    np.testing.assert_allclose(C.toarray(), expected, rtol=0, atol=1e-10)
    for b in range(n_signals):  # and the single-image function, signal by signal
        r = pursuit2d.omp(signals[:, [b]], D, np.ones((1, 1)), tol=tol, max_atoms=max_atoms)
        coef = np.zeros(n_atoms)
        coef[r.iy] = r.coef
        np.testing.assert_allclose(coef, expected[:, b], rtol=0, atol=1e-10)
