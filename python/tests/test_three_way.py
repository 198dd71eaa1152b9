"""The three-way pursuit (omp3, omp3_blocks) against its oracles: Z = [1]
is the two-way batch bit for bit, any Z takes the two-way atoms over
(Y, kron(Z, X)), and scikit-learn's OMP over the dense Kronecker dictionary
finds the same atoms; then masks, budgets and tolerances per cube, thread
counts, warnings and refusals."""
import warnings

import numpy as np
import pytest
from sklearn.linear_model import orthogonal_mp

import pursuit2d
from conftest import dct_dictionary, random_dictionary

SHAPES = [  # rows, cols, depth, nY, nX, nZ
    (8, 8, 3, 16, 16, 3),
    (5, 7, 2, 9, 11, 4),
    (4, 6, 5, 4, 8, 5),
]


def unfolded(cubes):
    rows, cols, depth, n = cubes.shape
    return cubes.reshape(rows, cols * depth, n, order="F")


@pytest.mark.parametrize("masked", [False, True])
@pytest.mark.parametrize("rows, cols", [(8, 8), (5, 9)])
def test_a_third_factor_of_one_is_the_two_way_pursuit(rng, rows, cols, masked):
    # Both batches code unmasked blocks in lock step: the two-way batch's
    # bits; each block alone through the two-way pursuit, its atoms and
    # values to rounding.
    Y, X = random_dictionary(rng, rows, 2 * rows), random_dictionary(rng, cols, 2 * cols)
    blocks = rng.standard_normal((rows, cols, 30)) * 10
    masks = rng.random(blocks.shape) < 0.7 if masked else None
    tol = rng.random(30) * 100
    C2, A2, n2 = pursuit2d.omp_blocks(blocks, Y, X, tol=tol, masks=masks, return_approx=True,
                                      return_n_atoms=True)
    C3, A3, n3 = pursuit2d.omp3_blocks(blocks[:, :, None, :], Y, X, np.ones((1, 1)), tol=tol,
                                       masks=None if masks is None else masks[:, :, None, :],
                                       return_approx=True, return_n_atoms=True)
    assert np.array_equal(n3, n2)
    assert np.array_equal(C3.indptr, C2.indptr) and np.array_equal(C3.indices, C2.indices)
    assert np.array_equal(C3.data, C2.data)
    assert np.array_equal(A3[:, :, 0, :], A2)
    for b in range(blocks.shape[2]):
        if n2[b] == 0:
            continue
        mask = None if masks is None else masks[:, :, b]
        approx, iy, ix, _, coef, _ = pursuit2d.omp(blocks[:, :, b], Y, X, tol=tol[b], mask=mask)
        column = np.zeros(C3.shape[0])
        column[ix * Y.shape[1] + iy] = coef
        coded = C3[:, b].toarray().ravel()
        assert np.array_equal(np.flatnonzero(coded), np.flatnonzero(column))
        np.testing.assert_allclose(coded, column, rtol=0, atol=1e-12 * np.abs(coef).max())
        np.testing.assert_allclose(A3[:, :, 0, b], approx, rtol=0,
                                   atol=1e-12 * np.abs(approx).max())


@pytest.mark.parametrize("rows, cols, depth, n_y, n_x, n_z", SHAPES)
def test_the_atoms_are_the_two_way_atoms_over_y_and_kron_z_x(rng, rows, cols, depth, n_y, n_x,
                                                             n_z):
    Y, X = random_dictionary(rng, rows, n_y), random_dictionary(rng, cols, n_x)
    Z = random_dictionary(rng, depth, n_z)
    cubes = rng.standard_normal((rows, cols, depth, 20)) * 5
    budget = np.arange(20) % 6
    C3, A3 = pursuit2d.omp3_blocks(cubes, Y, X, Z, tol=1.0, max_atoms=budget, return_approx=True)
    C2, A2 = pursuit2d.omp_blocks(unfolded(cubes), Y, np.kron(Z, X), tol=1.0, max_atoms=budget,
                                  return_approx=True)
    assert np.array_equal(C3.indices, C2.indices) and np.array_equal(C3.indptr, C2.indptr)
    # The two-way batch solves its normal equations in lock step: rounding
    # grows with the square of the chosen atoms' conditioning.
    scale = np.abs(C2.data).max()
    np.testing.assert_allclose(C3.data, C2.data, rtol=0, atol=1e-9 * scale)
    np.testing.assert_allclose(unfolded(A3), A2, rtol=0, atol=1e-9 * np.abs(A2).max())


def test_scikit_learn_omp_over_the_dense_kronecker_dictionary_takes_the_same_atoms(rng):
    Y, X, Z = (random_dictionary(rng, 6, 9), random_dictionary(rng, 5, 7),
               random_dictionary(rng, 3, 4))
    D = np.kron(Z, np.kron(X, Y))  # column (iz * nX + ix) * nY + iy: the row of C
    cubes = rng.standard_normal((6, 5, 3, 10))
    C = pursuit2d.omp3_blocks(cubes, Y, X, Z, tol=0, max_atoms=8)
    reference = orthogonal_mp(D, cubes.reshape(-1, 10, order="F"), n_nonzero_coefs=8)
    np.testing.assert_allclose(C.toarray(), reference, atol=1e-9)


def test_one_cube_lists_its_atoms_in_the_order_taken(rng):
    D = dct_dictionary(8)
    Z = np.linalg.qr(rng.standard_normal((3, 3)))[0]
    cube = rng.random((8, 8, 3)) * 255
    approx, iy, ix, iz, coef = pursuit2d.omp3(cube, D, D, Z, tol=192 * 4.0)
    C, A = pursuit2d.omp3_blocks(cube[..., None], D, D, Z, tol=192 * 4.0, return_approx=True)
    rows = (iz * 16 + ix) * 16 + iy
    np.testing.assert_array_equal(np.sort(rows), C.indices)
    # Equal to rounding: the batch holds the BLAS to one thread.
    np.testing.assert_allclose(coef[np.argsort(rows)], C.data, rtol=1e-12, atol=1e-9)
    np.testing.assert_allclose(approx, A[..., 0], atol=1e-9)
    atoms = np.einsum("rk,ck,dk->rcdk", D[:, iy], D[:, ix], Z[:, iz])
    np.testing.assert_allclose(atoms @ coef, approx, atol=1e-9)
    # The greedy order: each atom's correlation with the residual before it
    # is the largest of all atoms'.
    first = np.abs(np.einsum("rcd,ri,cj,dl->ijl", cube, D, D, Z)).argmax()
    assert np.unravel_index(first, (16, 16, 3), order="C") == (iy[0], ix[0], iz[0])


@pytest.mark.parametrize("rows, cols, depth, n_y, n_x, n_z", SHAPES)
def test_initial_atoms_are_taken_first_as_the_two_way_pursuit_over_kron_z_x_takes_them(
        rng, rows, cols, depth, n_y, n_x, n_z):
    Y, X = random_dictionary(rng, rows, n_y), random_dictionary(rng, cols, n_x)
    Z = random_dictionary(rng, depth, n_z)
    cube = rng.standard_normal((rows, cols, depth)) * 5
    iy, ix, iz = [1, n_y - 1, 0], [n_x - 1, 0, 2], [n_z - 1, 1, 0]
    three = pursuit2d.omp3(cube, Y, X, Z, tol=1.0, max_atoms=8, initial=(iy, ix, iz))
    two = pursuit2d.omp(cube.reshape(rows, cols * depth, order="F"), Y, np.kron(Z, X), tol=1.0,
                        max_atoms=8, initial=(iy, np.add(ix, np.multiply(iz, n_x))))
    for got, taken in [(three.iy, iy), (three.ix, ix), (three.iz, iz)]:
        np.testing.assert_array_equal(got[:3], taken)
    np.testing.assert_array_equal(three.iy, two.iy)
    np.testing.assert_array_equal(three.iz * n_x + three.ix, two.ix)
    scale = np.abs(two.coef).max()
    np.testing.assert_allclose(three.coef, two.coef, rtol=0, atol=1e-9 * scale)
    np.testing.assert_allclose(three.approx.reshape(two.approx.shape, order="F"), two.approx,
                               rtol=0, atol=1e-9 * np.abs(two.approx).max())


def test_no_initial_atoms_is_the_pursuit_without_them(rng):
    D = dct_dictionary(8)
    cube = rng.random((8, 8, 3)) * 255
    plain = pursuit2d.omp3(cube, D, D, np.eye(3), max_atoms=6)
    for initial in [([], [], []), (np.zeros(0, int),) * 3]:
        given = pursuit2d.omp3(cube, D, D, np.eye(3), max_atoms=6, initial=initial)
        for a, b in zip(plain, given):
            np.testing.assert_array_equal(a, b)


@pytest.mark.parametrize("initial, options, argument, reason", [
    (([0, 1], [0], [0]), {}, "initial[1]", "indexCount"),
    (([0], [0], [3]), {}, "initial[2]", "indexOutOfRange"),
    (([-1], [0], [0]), {}, "initial[0]", "indexOutOfRange"),
    (([0], [16], [0]), {}, "initial[1]", "indexOutOfRange"),
    (([[0, 1], [1, 2]], [0, 1], [0, 1]), {}, "initial[0]", "notVector"),
    ((list(range(8)) * 25, list(range(8)) * 25, [0, 1] * 100), {}, "initial[0]", "indexCount"),
    (([0], [0], [0]), dict(mask=np.ones((8, 8, 3))), "initial[0]", "maskWithInitial"),
    # Neighbours sharing an index into Y, or the same (X, Z) pair; an atom
    # repeated further apart lies in the span of those before it.
    (([0, 0], [1, 2], [0, 1]), {}, "", "duplicate"),
    (([0, 1], [2, 2], [1, 1]), {}, "", "duplicate"),
    (([0, 1, 0], [2, 3, 2], [1, 0, 1]), {}, "", "duplicate"),
])
def test_initial_atoms_refused_name_the_argument(rng, initial, options, argument, reason):
    D = dct_dictionary(8)
    with pytest.raises(pursuit2d.PursuitError) as refused:
        pursuit2d.omp3(rng.random((8, 8, 3)), D, D, np.eye(3), max_atoms=5, initial=initial,
                       **options)
    assert (refused.value.argument, refused.value.reason) == (argument, reason)
    assert refused.value.identifier == f"Tarvex3Blocks_Mex:{reason}"


@pytest.mark.parametrize("inputs, message", [
    ((np.array([1.0]),), "Index's from dictionaries Y, X and Z for the initial subspace need to "
     "be provided!!"),
    ((np.array([1.0]), None, np.array([1.0])), "Index's from dictionaries Y, X and Z for the "
     "initial subspace need to be provided!!"),
    ((np.array([1.0]), np.array([1.0, 2.0]), np.array([1.0])),
     "The indexes of the initial subspace do not agree in number!"),
])
def test_initial_indices_of_one_dictionary_alone_are_refused(inputs, message):
    D = dct_dictionary(8)
    with pytest.raises(pursuit2d.PursuitError) as refused:
        pursuit2d._core.tarvex3(np.zeros((8, 8, 3)), D, D, np.eye(3), None, 5, None, None, *inputs)
    assert refused.value.message.strip() == message


@pytest.mark.parametrize("masked", [True, False])
def test_the_same_bits_for_every_thread_count(rng, masked):
    # Without masks the cubes are coded in lock step, chunk by chunk.
    D = dct_dictionary(8)
    cubes = rng.random((8, 8, 3, 200)) * 255
    W = rng.random(cubes.shape) < 0.8 if masked else None
    runs = [pursuit2d.omp3_blocks(cubes, D, D, np.eye(3), tol=192 * 9.0, masks=W, n_threads=n,
                                  return_approx=True) for n in (1, 3, -1)]
    for C, A in runs[1:]:
        assert (C != runs[0][0]).nnz == 0 and np.array_equal(A, runs[0][1])


def test_masks_fill_in_the_missing_elements_and_all_ones_is_no_mask(rng):
    D = dct_dictionary(4)
    Z = np.eye(3)
    cubes = np.einsum("ri,cj,dl->rcd", D[:, [1]], D[:, [2]], Z[:, [0]])[..., None] * \
        np.arange(1.0, 4.0)
    W = np.ones(cubes.shape[:3], bool)
    W[1, 2, 0] = W[3, 0, 0] = False
    C, A = pursuit2d.omp3_blocks(cubes * W[..., None], D, D, Z, tol=1e-12, masks=W,
                                 return_approx=True)
    np.testing.assert_allclose(A, cubes, atol=1e-9)  # one atom, its missing elements filled in
    plain = pursuit2d.omp3_blocks(cubes, D, D, Z, tol=1e-12, return_approx=True)
    ones = pursuit2d.omp3_blocks(cubes, D, D, Z, tol=1e-12, masks=np.ones(cubes.shape),
                                 return_approx=True)
    assert (plain[0] != ones[0]).nnz == 0 and np.array_equal(plain[1], ones[1])


def test_warnings_count_the_cubes_without_a_known_element_and_those_stopped_short(rng):
    D = dct_dictionary(4)
    cubes = rng.standard_normal((4, 4, 2, 3))
    W = np.ones(cubes.shape, bool)
    W[..., 1] = False
    with warnings.catch_warnings(record=True) as caught:
        warnings.simplefilter("always")
        C, A, n = pursuit2d.omp3_blocks(cubes, D, D, np.eye(2), tol=1.0, masks=W,
                                        return_approx=True, return_n_atoms=True)
        pursuit2d.omp3_blocks(cubes, D[:, :2], D[:, :2], np.eye(2)[:, :1], tol=0)
    assert [w.message.identifier for w in caught] == ["Tarvex3Blocks_Mex:noObservedPixel",
                                                      "Tarvex3Blocks_Mex:toleranceNotReached"]
    assert n[1] == 0 and not A[..., 1].any()


@pytest.mark.parametrize("change, argument, reason", [
    (dict(blocks=np.zeros((8, 8, 3, 0))), "blocks", "emptyInput"),
    (dict(blocks=np.zeros((8, 8, 4, 2))), "Z", "dictionaryLength"),
    (dict(blocks=np.zeros((8, 9, 3, 2))), "X", "dictionaryLength"),
    (dict(blocks=np.full((8, 8, 3, 2), np.nan)), "blocks", "notFinite"),
    (dict(blocks=np.zeros((8, 8, 3, 2, 2))), "blocks", "notMatrix"),
    (dict(Z=np.full((3, 3), np.inf)), "Z", "notFinite"),
    (dict(Z=np.eye(3, dtype=complex)), "Z", "inputType"),
    (dict(tol=-1.0), "tol", "negative"),
    (dict(tol=[1.0, -1.0]), "tol", "negative"),
    (dict(max_atoms=193), "max_atoms", "budget"),
    (dict(max_atoms=[1, 2, 3]), "max_atoms", "perBlock"),
    (dict(masks=np.ones((8, 8, 4))), "masks", "maskSize"),
    (dict(masks=np.full((8, 8, 3), 0.5)), "masks", "maskValues"),
    (dict(n_threads=0), "n_threads", "threadCount"),
])
def test_refusals_name_the_argument(change, argument, reason):
    D = dct_dictionary(8)
    given = dict(blocks=np.zeros((8, 8, 3, 2)), Y=D, X=D, Z=np.eye(3))
    given.update(change)
    with pytest.raises(pursuit2d.PursuitError) as refused:
        pursuit2d.omp3_blocks(**given)
    assert (refused.value.argument, refused.value.reason) == (argument, reason)


def test_cubes_laid_out_with_the_cubes_first_are_refused_with_a_hint():
    D = dct_dictionary(8)
    with pytest.raises(pursuit2d.PursuitError, match="np.moveaxis") as refused:
        pursuit2d.omp3_blocks(np.zeros((5, 8, 8, 3)), D, D, np.eye(3))
    assert refused.value.reason == "blockLayout"
    with pytest.raises(pursuit2d.PursuitError) as refused:
        pursuit2d.omp3(np.zeros((8, 8, 3, 2)), D, D, np.eye(3))
    assert refused.value.argument == "cube"


@pytest.mark.parametrize("change, message", [
    (dict(blocks=np.full((8, 8, 3, 2), np.nan)),
     "Block 1 of 2: The cubes must not contain NaN or Inf"),
    (dict(Z=np.c_[np.eye(3), [np.nan, 0, 0]]), "Dictionary Z must not contain NaN or Inf"),
    (dict(masks=np.ones((8, 8, 4))), "The mask must have the size of the cubes or of one cube"),
    (dict(blocks=np.zeros((8, 8, 3, 0))), "The cubes are empty!!"),
    (dict(blocks=np.concatenate([np.zeros((8, 8, 3, 1)), np.full((8, 8, 3, 1), 1e160)], axis=3)),
     "Block 2 of 2: The squared norm of the image overflows: scale the image or the "
     "dictionaries down"),
])
def test_the_messages_are_the_plug_ins(change, message):
    D = dct_dictionary(8)
    given = dict(blocks=np.zeros((8, 8, 3, 2)), Y=D, X=D, Z=np.eye(3))
    given.update(change)
    with pytest.raises(pursuit2d.PursuitError) as refused:
        pursuit2d.omp3_blocks(**given)
    assert refused.value.message.strip() == message
