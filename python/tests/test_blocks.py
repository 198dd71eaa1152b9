"""omp_blocks and mp_blocks: every block as the single-image function codes
it alone, the same results for every thread count, the layout and outputs."""
import numpy as np
import pytest
import scipy.sparse

import pursuit2d
from conftest import dct_dictionary


@pytest.fixture
def blocks(rng):
    """A table of blocks: all-zero, textured, smooth, and random ones."""
    n = 8
    smooth = np.add.outer(np.arange(n), np.arange(n)) * 3.0
    texture = np.sin(np.arange(n)[:, None] * 2.1) * np.cos(np.arange(n)[None, :] * 1.3) * 40
    random = rng.standard_normal((n, n, 37)) * 20
    return np.dstack([np.zeros((n, n)), texture, smooth, random])


def column(C, b):
    """Rows and values of column b, rows ascending."""
    start, end = C.indptr[b], C.indptr[b + 1]
    return C.indices[start:end], C.data[start:end]


@pytest.mark.parametrize("tol, max_atoms", [(6.5, None), ("per block", None), (1e-3, 5),
                                            (1e-3, "per block")])
def test_omp_blocks_agrees_with_omp_block_by_block(blocks, tol, max_atoms):
    D = dct_dictionary(8)
    n_blocks = blocks.shape[2]
    tolerances = np.linspace(1, 400, n_blocks) if tol == "per block" else np.full(n_blocks, tol)
    budgets = np.arange(n_blocks) % 7 if max_atoms == "per block" else [max_atoms] * n_blocks
    C, approx, n_atoms = pursuit2d.omp_blocks(blocks, D, D, tol=tolerances if tol == "per block"
                                              else tol,
                                              max_atoms=budgets if max_atoms == "per block"
                                              else max_atoms,
                                              return_approx=True, return_n_atoms=True)
    assert isinstance(C, scipy.sparse.csc_matrix) and C.shape == (256, n_blocks)
    for b in range(n_blocks):
        single = pursuit2d.omp(blocks[:, :, b], D, D, tol=tolerances[b], max_atoms=budgets[b])
        taken = 0 if single.coef[0] == 0 else len(single.coef)
        order = np.argsort(single.ix * 16 + single.iy)
        rows, values = column(C, b)
        assert n_atoms[b] == taken
        if taken:
            np.testing.assert_array_equal(rows, (single.ix * 16 + single.iy)[order])
            np.testing.assert_allclose(values, single.coef[order], rtol=1e-12, atol=1e-12)
        np.testing.assert_allclose(approx[:, :, b], single.approx, rtol=0, atol=1e-10)


@pytest.mark.parametrize("per_block_budget", [False, True])
def test_mp_blocks_agrees_with_mp_block_by_block(blocks, per_block_budget):
    D = dct_dictionary(8)
    budgets = np.arange(blocks.shape[2]) % 9 if per_block_budget else [None] * blocks.shape[2]
    C, approx, n_atoms = pursuit2d.mp_blocks(blocks, D, D, tol=2.0,
                                             max_atoms=budgets if per_block_budget else None,
                                             mode=3, return_approx=True, return_n_atoms=True)
    for b in range(blocks.shape[2]):
        single = pursuit2d.mp(blocks[:, :, b], D, D, tol=2.0, max_atoms=budgets[b], mode=3)
        index = single.ir * 16 + single.ic
        order = np.argsort(index)
        rows, values = column(C, b)
        assert n_atoms[b] == len(index)
        np.testing.assert_array_equal(rows, index[order][single.coef[order] != 0])
        np.testing.assert_allclose(values, single.coef[order][single.coef[order] != 0],
                                   rtol=1e-12, atol=1e-12)
        np.testing.assert_allclose(approx[:, :, b], single.approx, rtol=0, atol=1e-10)


@pytest.mark.parametrize("function", [pursuit2d.omp_blocks, pursuit2d.mp_blocks])
def test_results_are_identical_for_every_thread_count(blocks, function):
    D = dct_dictionary(8)
    results = [function(blocks, D, D, n_threads=n, return_approx=True, return_n_atoms=True)
               for n in (1, 2, 7, -1)]
    for C, approx, n_atoms in results[1:]:
        for a, b in zip((C.data, C.indices, C.indptr, approx, n_atoms),
                        (results[0][0].data, results[0][0].indices, results[0][0].indptr,
                         results[0][1], results[0][2])):
            np.testing.assert_array_equal(a, b)


def test_a_c_ordered_array_of_blocks_is_the_same_blocks(blocks):
    D = dct_dictionary(8)
    fortran = pursuit2d.omp_blocks(np.asfortranarray(blocks), D, D, return_approx=True)
    c_order = pursuit2d.omp_blocks(np.ascontiguousarray(blocks), D, D, return_approx=True)
    assert (fortran[0] != c_order[0]).nnz == 0
    np.testing.assert_array_equal(fortran[1], c_order[1])


def test_a_matrix_is_one_block_and_the_approximation_has_the_blocks_shape(blocks):
    D = dct_dictionary(8)
    C, approx = pursuit2d.omp_blocks(blocks[:, :, 1], D, D, return_approx=True)
    assert C.shape == (256, 1) and approx.shape == (8, 8)
    C, approx = pursuit2d.mp_blocks(blocks[:, :, 1:2], D, D, return_approx=True)
    assert C.shape == (256, 1) and approx.shape == (8, 8, 1)


def test_the_columns_are_what_orthogonal_mp_gives_on_the_kronecker_dictionary(blocks):
    from sklearn.linear_model import orthogonal_mp
    D = dct_dictionary(8)
    C = pursuit2d.omp_blocks(blocks[:, :, 3:9], D, D, tol=50.0)
    signals = blocks[:, :, 3:9].reshape(64, -1, order="F")
    expected = orthogonal_mp(np.kron(D, D), signals, tol=50.0)
    np.testing.assert_allclose(C.toarray(), expected, rtol=0, atol=1e-10)


def test_the_step_limit_gives_one_warning_for_the_call(blocks):
    D = dct_dictionary(8)
    with pytest.warns(pursuit2d.PursuitWarning) as caught:
        pursuit2d.mp_blocks(blocks, D, D, tol=1e-9, steps=2, mode=-1)
    assert len(caught) == 1
    assert caught[0].message.identifier == "QuenloBlocks_Mex:stepLimit"
    assert str(caught[0].message) == (f"The step limit of 2 steps ended the runs of "
                                      f"{blocks.shape[2] - 1} of {blocks.shape[2]} blocks with the "
                                      "residual norm above the tolerance")


def test_coefficients_are_read_by_scipy_without_a_copy(blocks):
    D = dct_dictionary(8)
    C = pursuit2d.omp_blocks(blocks, D, D)
    assert C.indices.dtype == np.int32 and C.has_sorted_indices


def test_a_mode_without_cycles_gives_no_atoms_and_zero_approximations(blocks):
    D = dct_dictionary(8)
    C, approx, n_atoms = pursuit2d.mp_blocks(blocks, D, D, mode=-2, return_approx=True,
                                             return_n_atoms=True)
    assert C.nnz == 0 and not n_atoms.any()
    np.testing.assert_array_equal(approx, np.zeros_like(blocks))
