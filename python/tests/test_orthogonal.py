"""omp: agreement with scikit-learn's orthogonal_mp on the Kronecker
dictionary, the properties of its outputs, and how arrays are read."""
import numpy as np
import pytest
from sklearn.linear_model import orthogonal_mp

import pursuit2d
from conftest import dct_dictionary, random_dictionary

# (rows, cols, atoms of Y, atoms of X, tol, max_atoms): random images and
# dictionaries, run to a tolerance or to a budget.
SKLEARN_CASES = [
    (6, 5, 9, 7, 1e-3, None),
    (8, 8, 16, 16, 0.5, None),
    (7, 4, 7, 12, 0.0, 10),
    (10, 6, 15, 6, 1e-6, None),
    (12, 9, 24, 18, 2.0, 25),
    (18, 16, 36, 32, 0.0, 60),  # from 16x16 on: the coefficient-space loop
    (16, 16, 32, 32, 1e-1, None),
]


@pytest.mark.parametrize("rows, cols, n_y, n_x, tol, max_atoms", SKLEARN_CASES)
def test_agrees_with_orthogonal_mp_on_the_kronecker_dictionary(rng, rows, cols, n_y, n_x, tol,
                                                               max_atoms):
    image = rng.standard_normal((rows, cols))
    Y, X = random_dictionary(rng, rows, n_y), random_dictionary(rng, cols, n_x)
    result = pursuit2d.omp(image, Y, X, tol=tol, max_atoms=max_atoms)

    kron = np.kron(X, Y)
    signal = image.ravel(order="F")
    if max_atoms is None:
        path = orthogonal_mp(kron, signal, tol=tol, return_path=True)
    else:
        path = orthogonal_mp(kron, signal, n_nonzero_coefs=max_atoms, return_path=True)
    path = path.reshape(kron.shape[1], -1)
    index = result.ix * n_y + result.iy
    assert len(index) == path.shape[1]
    for k in range(len(index)):  # the same atom at every step
        assert set(np.flatnonzero(path[:, k])) == set(index[: k + 1])
    np.testing.assert_allclose(result.coef, path[index, -1], rtol=0, atol=1e-10)


def test_outputs_are_the_projection_on_the_atoms_taken(problem):
    image, Y, X = problem
    result = pursuit2d.omp(image, Y, X, tol=1e-2)
    k = len(result.coef)
    atoms = np.stack([np.outer(Y[:, iy], X[:, ix]).ravel(order="F")
                      for iy, ix in zip(result.iy, result.ix)], axis=1)
    np.testing.assert_allclose(result.Q.T @ result.Q, np.eye(k), atol=1e-13)
    np.testing.assert_allclose(result.B.T @ atoms, np.eye(k), atol=1e-12)
    np.testing.assert_allclose(result.coef, result.B.T @ image.ravel(order="F"), atol=1e-12)
    np.testing.assert_allclose(result.approx, (atoms @ result.coef).reshape(image.shape, order="F"),
                               atol=1e-12)
    assert ((image - result.approx) ** 2).sum() < 1e-2
    assert result.iy.dtype == np.int64 and result.Q.shape == (image.size, k)


def test_a_c_ordered_image_is_the_same_image(problem):
    image, Y, X = problem
    fortran = pursuit2d.omp(np.asfortranarray(image), np.asfortranarray(Y), np.asfortranarray(X))
    c_order = pursuit2d.omp(np.ascontiguousarray(image), np.ascontiguousarray(Y),
                            np.ascontiguousarray(X))
    strided = pursuit2d.omp(np.repeat(image, 2, axis=1)[:, ::2], Y, X)
    for a, b, c in zip(fortran, c_order, strided):
        np.testing.assert_array_equal(a, b)
        np.testing.assert_array_equal(a, c)


def test_any_array_of_real_numbers_is_read_as_doubles():
    image = np.arange(12).reshape(4, 3)  # integers
    Y = dct_dictionary(4)
    X = dct_dictionary(3)
    as_doubles = pursuit2d.omp(image.astype(float), Y, X, tol=1e-8)
    for a, b in zip(as_doubles, pursuit2d.omp(image.tolist(), Y.tolist(), X, tol=1e-8)):
        np.testing.assert_array_equal(a, b)
    for a, b in zip(as_doubles, pursuit2d.omp(image, Y, X, tol=np.float32(1e-8))):
        np.testing.assert_array_equal(a, b)


def test_outputs_are_owned_by_python_and_fortran_ordered(problem):
    image, Y, X = problem
    result = pursuit2d.omp(image, Y, X)
    assert result.approx.flags.f_contiguous and result.approx.flags.owndata
    for basis in (result.Q, result.B):  # the workspace's memory, handed over
        assert basis.flags.f_contiguous and basis.flags.writeable
        assert basis.base is not None and not isinstance(basis.base, np.ndarray)
    image_before = image.copy()
    result.approx[:] = 0
    np.testing.assert_array_equal(image, image_before)


def test_the_initial_atoms_are_taken_first_with_0_based_indices(problem):
    image, Y, X = problem
    result = pursuit2d.omp(image, Y, X, tol=1e-3, initial=([3, 0, 8], [6, 2, 0]))
    np.testing.assert_array_equal(result.iy[:3], [3, 0, 8])
    np.testing.assert_array_equal(result.ix[:3], [6, 2, 0])


def test_an_image_no_atom_correlates_with_gives_the_placeholder_atom():
    D = dct_dictionary(4)
    result = pursuit2d.omp(np.zeros((4, 4)), D, D)
    assert (list(result.iy), list(result.ix), list(result.coef)) == ([0], [0], [0.0])
    assert not result.Q.any() and not result.B.any() and not result.approx.any()


def test_results_unpack_as_the_plug_ins_outputs(problem):
    image, Y, X = problem
    approx, iy, ix, B, coef, Q = pursuit2d.omp(image, Y, X)
    assert approx.shape == image.shape and len(iy) == len(ix) == len(coef) == Q.shape[1]
