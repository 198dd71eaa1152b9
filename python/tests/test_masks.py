"""Masked pursuits (inpainting): omp(mask=) and omp_blocks(masks=) against
ordinary OMP (scikit-learn's orthogonal_mp) on the known rows of the
explicit Kronecker dictionary, normalised; all-ones masks giving the
unmasked bits; the same bits for every thread count and for bool or 0/1
masks; the bases in the known pixels' inner product; blocks with no known
pixel; bad masks; and the plug-in's outputs on the same call."""
import warnings

import numpy as np
import pytest
from sklearn.linear_model import orthogonal_mp

import pursuit2d
from conftest import dct_dictionary, random_dictionary


def row_dropped_omp(image, mask, Y, X, max_atoms):
    """Atoms (linear indices ix * nY + iy) and full-atom coefficients of
    ordinary OMP on the known rows of kron(X, Y), columns normalised."""
    known = mask.ravel(order="F").astype(bool)
    D = np.kron(X, Y)[known]
    norms = np.linalg.norm(D, axis=0)
    coef = orthogonal_mp(D / norms, image.ravel(order="F")[known], n_nonzero_coefs=max_atoms,
                         precompute=False)
    atoms = np.flatnonzero(coef)
    return atoms, coef[atoms] / norms[atoms]


@pytest.mark.parametrize("shape, p_known", [((8, 8, 16, 16), 0.5), ((6, 5, 9, 7), 0.8),
                                            ((7, 9, 14, 12), 0.6)])
def test_masked_omp_matches_ordinary_omp_on_the_known_rows(rng, shape, p_known):
    rows, cols, n_y, n_x = shape
    Y, X = random_dictionary(rng, rows, n_y), random_dictionary(rng, cols, n_x)
    for _ in range(4):
        image = rng.standard_normal((rows, cols))
        mask = rng.random((rows, cols)) < p_known
        result = pursuit2d.omp(image, Y, X, tol=0, max_atoms=8, mask=mask)
        atoms, coef = row_dropped_omp(image, mask, Y, X, 8)
        ours = result.ix * n_y + result.iy
        order = np.argsort(ours)
        np.testing.assert_array_equal(ours[order], atoms)
        np.testing.assert_allclose(result.coef[order], coef, rtol=0, atol=1e-10 * abs(coef).max())
        full = np.kron(X, Y)[:, atoms] @ coef
        np.testing.assert_allclose(result.approx.ravel(order="F"), full, rtol=0,
                                   atol=1e-10 * abs(coef).max())
        # The bases in the inner product of the known pixels.
        Q, B = result.Q, result.B
        assert not Q[~mask.ravel(order="F")].any() and not B[~mask.ravel(order="F")].any()
        np.testing.assert_allclose(Q.T @ Q, np.eye(len(ours)), atol=1e-12)
        masked_atoms = np.kron(X, Y)[:, ours] * mask.ravel(order="F")[:, None]
        np.testing.assert_allclose(B.T @ masked_atoms, np.eye(len(ours)), atol=1e-10)
        np.testing.assert_allclose(B.T @ image.ravel(order="F"), result.coef, atol=1e-12)


def test_masks_of_all_ones_give_the_unmasked_bits(rng):
    D = dct_dictionary(8)
    image = rng.standard_normal((8, 8)) * 50
    plain = pursuit2d.omp(image, D, D, tol=10)
    for mask in (np.ones((8, 8)), np.ones((8, 8), dtype=bool)):
        for got, expected in zip(pursuit2d.omp(image, D, D, tol=10, mask=mask), plain):
            np.testing.assert_array_equal(got, expected)
    blocks = rng.standard_normal((8, 8, 30)) * 50
    C0, A0 = pursuit2d.omp_blocks(blocks, D, D, tol=10, return_approx=True)
    for masks in (np.ones((8, 8)), np.ones((8, 8, 30), dtype=bool)):
        C, A = pursuit2d.omp_blocks(blocks, D, D, tol=10, return_approx=True, masks=masks)
        assert (C != C0).nnz == 0
        np.testing.assert_array_equal(A, A0)


def test_masked_blocks_are_the_single_image_results_with_the_same_bits_for_every_thread_count(rng):
    D = dct_dictionary(8)
    blocks = rng.standard_normal((8, 8, 50)) * 50
    masks = rng.random((8, 8, 50)) < 0.4
    C1, A1, n1 = pursuit2d.omp_blocks(blocks, D, D, tol=10, n_threads=1, masks=masks,
                                      return_approx=True, return_n_atoms=True)
    for n_threads, kind in [(3, bool), (8, float), (-1, np.uint8)]:
        C, A, n = pursuit2d.omp_blocks(blocks, D, D, tol=10, n_threads=n_threads,
                                       masks=masks.astype(kind), return_approx=True,
                                       return_n_atoms=True)
        assert (C != C1).nnz == 0 and np.array_equal(A, A1) and np.array_equal(n, n1)
    for b in range(0, 50, 7):
        single = pursuit2d.omp(blocks[:, :, b], D, D, tol=10, mask=masks[:, :, b])
        np.testing.assert_array_equal(A1[:, :, b], single.approx)
        assert n1[b] == len(single.coef)


def test_no_known_pixel_gives_no_atom_and_a_warning(rng):
    D = dct_dictionary(8)
    blocks = rng.standard_normal((8, 8, 6))
    masks = rng.random((8, 8, 6)) < 0.5
    masks[:, :, [0, 3]] = False
    with pytest.warns(pursuit2d.PursuitWarning, match="^2 of 6 blocks have no observed pixel") as caught:
        C, A, n = pursuit2d.omp_blocks(blocks, D, D, masks=masks, return_approx=True,
                                       return_n_atoms=True)
    assert caught[0].message.identifier == "TarvexBlocks_Mex:noObservedPixel"
    assert C[:, [0, 3]].nnz == 0 and not A[:, :, [0, 3]].any() and not n[[0, 3]].any()
    with pytest.warns(pursuit2d.PursuitWarning, match="no observed pixel"):
        result = pursuit2d.omp(blocks[:, :, 0], D, D, mask=np.zeros((8, 8)))
    assert result.coef.tolist() == [0.0] and not result.approx.any()
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        pursuit2d.omp_blocks(blocks, D, D, masks=np.ones((8, 8)))


@pytest.mark.parametrize("mask, reason, message", [
    (np.ones((8, 7)), "maskSize", "The mask must have the size of the blocks or of one block"),
    (np.ones((8, 8, 2)), "maskSize", "The mask must have the size of the blocks or of one block"),
    (np.full((8, 8), 2.0), "maskValues", "The mask must hold only 0 and 1"),
    (np.full((8, 8), np.nan), "notFinite", "The mask must not contain NaN or Inf"),
    (np.ones((8, 8), dtype=complex), "inputType",
     "The mask must be logical or double, real and full"),
])
def test_bad_masks_are_refused_with_the_plug_in_words(mask, reason, message):
    D = dct_dictionary(8)
    blocks = np.ones((8, 8, 3))
    with pytest.raises(pursuit2d.PursuitError) as caught:
        pursuit2d.omp_blocks(blocks, D, D, masks=mask)
    assert caught.value.identifier == "TarvexBlocks_Mex:" + reason
    assert caught.value.message == message
    if mask.shape[-1] != 2:
        with pytest.raises(pursuit2d.PursuitError) as caught:
            pursuit2d.omp(blocks[:, :, 0], D, D, mask=mask)
        assert caught.value.identifier == "Tarvex_Mex:" + reason
    with pytest.raises(pursuit2d.PursuitError, match="initial"):
        pursuit2d.omp(blocks[:, :, 0], D, D, mask=np.ones((8, 8)), initial=([0], [0]))


def test_omp_blocks_with_masks_gives_the_plug_in_outputs(octave, rng):
    D = dct_dictionary(8)
    blocks = rng.standard_normal((8, 8, 20)) * 30
    masks = rng.random((8, 8, 20)) < 0.5
    C, A, n = pursuit2d.omp_blocks(blocks, D, D, tol=5, masks=masks, return_approx=True,
                                   return_n_atoms=True)
    out = octave.run("[C, A, n] = TarvexBlocks_Mex (blocks, D, D, 5, [], [], logical (masks));"
                     "save_outputs = {'C', 'A', 'n'};", blocks=blocks, D=D, masks=masks)
    assert (C != out["C"]).nnz == 0
    np.testing.assert_array_equal(A, out["A"])
    np.testing.assert_array_equal(n, out["n"].ravel())


def test_a_masked_pursuit_that_runs_out_of_known_pixels_warns_it_stopped_short(rng):
    # Tolerance 0 is never reached: with 5 known pixels the pursuit ends at
    # 5 atoms (or earlier, on linear dependence), short of it, and says so
    # once per call, as the unmasked pursuit does.
    D = dct_dictionary(8)
    blocks = rng.standard_normal((8, 8, 4))
    masks = np.zeros((8, 8, 4), dtype=bool)
    masks[[0, 2, 3, 5, 7], [1, 1, 4, 6, 2], :] = True
    with pytest.warns(pursuit2d.PursuitWarning, match="^Tolerance not reached") as caught:
        result = pursuit2d.omp(blocks[:, :, 0], D, D, tol=0, mask=masks[:, :, 0])
    assert caught[0].message.identifier == "Tarvex_Mex:toleranceNotReached"
    assert len(result.coef) <= 5
    with pytest.warns(pursuit2d.PursuitWarning, match="^Tolerance not reached in 4 of 4 blocks"):
        n = pursuit2d.omp_blocks(blocks, D, D, tol=0, masks=masks, return_n_atoms=True)[1]
    assert n[0] == len(result.coef)
