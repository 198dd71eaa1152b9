"""learn_third_factor: a planted third factor is found again from a start
far from it, each update is the least-squares factor for its codes, a
column no cube uses is kept, and a bad iteration count is refused."""
import numpy as np
import pytest

import pursuit2d
from pursuit2d._learn3 import _layer_codes, _update


def planted(rng, n_cubes=300, n_per_cube=2):
    D = pursuit2d.overcomplete_dct(4, 4)
    Z = np.linalg.qr(rng.standard_normal((3, 3)))[0]
    codes = np.zeros((48, n_cubes))
    for b in range(n_cubes):
        codes[rng.choice(48, n_per_cube, replace=False), b] = rng.choice([-1, 1], n_per_cube) * \
            (1 + rng.random(n_per_cube))
    cubes = np.einsum("ri,cj,dl,ijlb->rcdb", D, D, Z, codes.reshape(4, 4, 3, n_cubes, order="F"))
    return cubes, D, Z


@pytest.mark.parametrize("start", ["identity", "perturbed"])
def test_a_planted_third_factor_is_found_again(rng, start):
    cubes, D, Z_true = planted(rng)
    Z0 = np.eye(3) if start == "identity" else Z_true + 0.3 * rng.standard_normal((3, 3))
    Z, errors = pursuit2d.learn_third_factor(cubes, D, D, Z0, tol=0, max_atoms=2,
                                             n_iterations=8, return_errors=True)
    np.testing.assert_allclose(np.linalg.norm(Z, axis=0), 1)
    np.testing.assert_allclose(np.abs(Z_true.T @ Z).max(axis=0), 1, atol=1e-9)
    assert all(later <= earlier for earlier, later in zip(errors, errors[1:]))


def test_the_update_is_the_least_squares_factor_of_the_codes(rng):
    D = pursuit2d.overcomplete_dct(4, 8)
    cubes = rng.standard_normal((4, 4, 3, 50))
    Z = rng.standard_normal((3, 4))
    Z /= np.linalg.norm(Z, axis=0)
    C = pursuit2d.omp3_blocks(cubes, D, D, Z, tol=0, max_atoms=5)
    M = _layer_codes(C, D, D, 4, 50)
    updated = _update(cubes, M, Z)

    def error(factor):
        # The best scale of each column for these codes, then the residual.
        model = np.einsum("mlb,dl->mdb", M, factor)
        return np.sum((cubes.reshape(16, 3, 50, order="F") - model) ** 2)
    unscaled = np.linalg.lstsq(np.moveaxis(M, 1, 0).reshape(4, -1).T,
                               np.moveaxis(cubes.reshape(16, 3, 50, order="F"), 1, 0)
                               .reshape(3, -1).T, rcond=None)[0].T
    np.testing.assert_allclose(updated, unscaled / np.linalg.norm(unscaled, axis=0), atol=1e-10)
    assert error(unscaled) <= error(Z) + 1e-9


def test_a_column_no_cube_uses_is_kept(rng):
    cubes, D, _ = planted(rng, n_cubes=50)
    spare = np.array([1.0, 2.0, 2.0]) / 3
    Z0 = np.c_[np.eye(3), spare]
    C = pursuit2d.omp3_blocks(cubes, D, D, Z0, tol=0, max_atoms=2)
    M = _layer_codes(C, D, D, 4, 50)
    M[:, 3, :] = 0                       # as if no cube had taken an atom of the spare column
    np.testing.assert_array_equal(_update(cubes, M, Z0)[:, 3], spare)


@pytest.mark.parametrize("n_iterations", [0, -1, 2.5, True])
def test_a_bad_iteration_count_is_refused(n_iterations):
    D = pursuit2d.overcomplete_dct(4, 4)
    with pytest.raises(pursuit2d.PursuitError) as refused:
        pursuit2d.learn_third_factor(np.zeros((4, 4, 3, 2)), D, D, np.eye(3),
                                     n_iterations=n_iterations)
    assert refused.value.identifier == "learn_third_factor:iterations"
