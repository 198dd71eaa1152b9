"""mp: the properties of its outputs, its stop reasons and warning, and how
arrays are read."""
import warnings

import numpy as np
import pytest

import pursuit2d
from conftest import dct_dictionary


@pytest.fixture
def dct_problem(rng):
    return rng.standard_normal((8, 8)) * 10, dct_dictionary(8), dct_dictionary(8)


def atoms_sum(result, Cd, Rd):
    return sum(c * np.outer(Cd[:, i], Rd[:, j]) for i, j, c in zip(result.ic, result.ir, result.coef))


@pytest.mark.parametrize("mode", [-1, 0, 5])
def test_the_approximation_is_the_sum_of_its_atoms(dct_problem, mode):
    image, Cd, Rd = dct_problem
    result = pursuit2d.mp(image, Cd, Rd, tol=1.0, mode=mode)
    np.testing.assert_allclose(result.approx, atoms_sum(result, Cd, Rd), atol=1e-10)
    # plain matching pursuit may use up the image's 64 distinct atoms first
    assert result.stop == ("atomBudget" if mode == -1 else "tolerance")
    assert result.stop != "tolerance" or np.linalg.norm(image - result.approx) < 1.0
    assert len(set(zip(result.ic, result.ir))) == len(result.ic)  # distinct atoms
    assert (result.n_proj_steps == 0) == (mode == -1)


def test_the_step_limit_warns_in_the_plug_in_s_words(dct_problem):
    image, Cd, Rd = dct_problem
    with pytest.warns(pursuit2d.PursuitWarning) as caught:
        result = pursuit2d.mp(image, Cd, Rd, tol=1e-9, steps=3, mode=-1)
    norm = np.linalg.norm(image - result.approx)
    assert result.stop == "stepLimit" and len(caught) == 1
    assert caught[0].message.identifier == "Quenlo_Mex:stepLimit"
    assert str(caught[0].message) == (f"The step limit of 3 steps ended the run with the residual "
                                      f"norm {norm:g}, above the tolerance {1e-9:g}")


def test_stop_reasons(dct_problem):
    image, Cd, Rd = dct_problem
    assert pursuit2d.mp(image, Cd, Rd, max_atoms=4).stop == "atomBudget"
    assert pursuit2d.mp(np.zeros((8, 8)), Cd, Rd).stop == "selectionFloor"
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        assert pursuit2d.mp(image, Cd, Rd, mode=-2).stop == "noCycle"


def test_initial_pairs_are_taken_first_with_0_based_indices(dct_problem):
    image, Cd, Rd = dct_problem
    result = pursuit2d.mp(image, Cd, Rd, initial=([15, 0], [3, 15]))
    assert list(zip(result.ic[:2], result.ir[:2])) == [(15, 3), (0, 15)]


def test_a_c_ordered_image_is_the_same_image(dct_problem):
    image, Cd, Rd = dct_problem
    fortran = pursuit2d.mp(np.asfortranarray(image), np.asfortranarray(Cd), Rd)
    c_order = pursuit2d.mp(np.ascontiguousarray(image), np.ascontiguousarray(Cd), Rd)
    for a, b in zip(fortran, c_order):
        np.testing.assert_array_equal(a, b)


def test_the_defaults_are_a_share_of_the_image_norm_and_a_tenth_of_the_atoms(dct_problem):
    image, Cd, Rd = dct_problem
    default = pursuit2d.mp(image, Cd, Rd)
    reachable = min(image.size, Cd.shape[1] * Rd.shape[1])
    given = pursuit2d.mp(image, Cd, Rd, tol=0.0005 * np.linalg.norm(image),
                         max_atoms=max(reachable // 10, 1))
    for a, b in zip(default, given):
        np.testing.assert_array_equal(a, b)
