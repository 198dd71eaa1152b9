"""learn_separable3: a planted three-way dictionary found again from a random
start, the objective across the updates, near-duplicate atoms replaced, the
same bits for every thread count, the two-way learner's problem when Z is
1x1, and refusals."""
import numpy as np
import pytest

import pursuit2d
from conftest import random_dictionary


def planted(rng, n_cubes, shape=(6, 6, 3), atoms=(8, 8, 4), per_cube=3):
    """Cubes of ``per_cube`` atoms each of random unit-norm factors, and those factors."""
    factors = [random_dictionary(rng, n, k) for n, k in zip(shape, atoms)]
    n_atoms = int(np.prod(atoms))
    codes = np.zeros((n_atoms, n_cubes))
    for b in range(n_cubes):
        codes[rng.choice(n_atoms, per_cube, replace=False), b] = \
            rng.choice([-1, 1], per_cube) * (1 + rng.random(per_cube))
    cubes = np.einsum("ri,cj,dl,ijlb->rcdb", *factors, codes.reshape(*atoms, n_cubes, order="F"))
    return cubes, factors


def found(true, learned):
    """The share of the true atoms some learned atom matches within |cosine| 0.99."""
    return float(np.mean(np.abs(true.T @ learned).max(axis=1) > 0.99))


def assert_updates_descend(history):
    for record in history:
        steps = [record.mse_coded, record.mse_after_y, record.mse_after_x, record.mse_after_z]
        for earlier, later in zip(steps, steps[1:]):
            assert later <= earlier * (1 + 1e-9) + 1e-12


def test_a_planted_dictionary_is_found_again_from_a_random_start(rng):
    cubes, true = planted(rng, 1500)
    start = [random_dictionary(rng, f.shape[0], f.shape[1]) for f in true]
    r = pursuit2d.learn_separable3(cubes, *start, tol=0, max_atoms=3, n_iter=25)
    assert max(found(t, f) for t, f in zip(true, start)) <= 0.25    # a chance match in 3-d
    # On 9 of 12 seeds tried every atom is found; on the others 2, 2 or 4 of
    # the 20 are missed (local minima), the coding error then down 9 to 26 times.
    shares = [found(t, f) for t, f in zip(true, r[:3])]
    assert np.dot(shares, [8, 8, 4]) >= 15, shares
    assert r.history[-1].mse_coded < 0.2 * r.history[0].mse_coded
    for factor in r[:3]:
        np.testing.assert_allclose(np.linalg.norm(factor, axis=0), 1, rtol=1e-12)
    assert_updates_descend(r.history)


def test_a_near_duplicate_atom_is_replaced_and_the_threads_do_not_change_the_bits(rng):
    cubes, true = planted(rng, 400)
    Z = np.c_[true[2][:, :3], true[2][:, 0] + 1e-3]       # the fourth duplicates the first
    runs = [pursuit2d.learn_separable3(cubes, true[0], true[1], Z, tol=0, max_atoms=3, n_iter=3,
                                       n_threads=n) for n in (1, 4)]
    first = runs[0]
    assert first.history[0].replaced >= 1
    cosines = np.abs(first.Z.T @ first.Z) - np.eye(4)
    assert cosines.max() < 0.99
    for a, b in zip(*runs):
        if isinstance(a, list):
            assert a == b
        else:
            np.testing.assert_array_equal(a, b)


@pytest.mark.parametrize("n_iter", [1, 3])
def test_a_one_by_one_third_factor_is_the_two_way_learners_problem(rng, n_iter):
    patches = rng.standard_normal((6, 6, 300))
    two = pursuit2d.learn_separable(patches, tol=36 * 0.5, n_iter=n_iter)
    three = pursuit2d.learn_separable3(patches[:, :, None, :], Z=np.ones((1, 1)), tol=36 * 0.5,
                                       n_iter=n_iter)
    # Without replacements both run the same codings and least-squares
    # updates; only the rounding of the solves differs.
    assert all(record.replaced == 0 for record in two.history + three.history)
    np.testing.assert_allclose(three.Y, two.Y, atol=1e-10)
    np.testing.assert_allclose(three.X, two.X, atol=1e-10)
    np.testing.assert_array_equal(three.Z, [[1.0]])
    for a, b in zip(two.history, three.history):
        assert a.atoms_per_patch == b.atoms_per_cube
        np.testing.assert_allclose([b.mse_coded, b.mse_after_y, b.mse_after_x],
                                   [a.mse_coded, a.mse_after_y, a.mse_after_x], rtol=1e-12)


def test_the_callback_sees_every_iteration_and_its_exception_ends_the_call(rng):
    cubes, _ = planted(rng, 100)
    seen = []
    r = pursuit2d.learn_separable3(cubes, tol=1.0, n_iter=3,
                                   callback=lambda i, record: seen.append((i, record)))
    assert seen == list(enumerate(r.history))
    assert r.Y.shape == (6, 12) and r.X.shape == (6, 12) and r.Z.shape == (3, 3)

    def stop(i, record):
        raise KeyboardInterrupt
    with pytest.raises(KeyboardInterrupt):
        pursuit2d.learn_separable3(cubes, tol=1.0, callback=stop)


def test_cubes_no_atom_codes_leave_the_factors_as_they_started(rng):
    start = [random_dictionary(rng, 4, 6), random_dictionary(rng, 4, 5), np.eye(2)]
    r = pursuit2d.learn_separable3(np.zeros((4, 4, 2, 5)), *start, tol=1.0, n_iter=2)
    for learned, given in zip(r[:3], start):
        np.testing.assert_array_equal(learned, given / np.linalg.norm(given, axis=0))
    assert r.history[-1] == (0.0, 0.0, 0.0, 0.0, 0.0, 0)


@pytest.mark.parametrize("change, reason", [
    (dict(cubes=np.zeros((6, 6))), "notMatrix"),
    (dict(cubes=np.zeros((6, 6, 3, 0))), "emptyInput"),
    (dict(cubes=np.full((6, 6, 3, 2), np.nan)), "notFinite"),
    (dict(cubes=np.zeros((6, 6, 3, 2), dtype=complex)), "inputType"),
    (dict(cubes=np.array([["a"]])), "inputType"),
    (dict(Y=np.eye(5)), "dictionaryLength"),
    (dict(X=np.ones(6)), "dictionaryLength"),
    (dict(Z=np.zeros((3, 2))), "zeroAtom"),
    (dict(Z=np.full((3, 2), np.inf)), "notFinite"),
    (dict(n_iter=0), "iterationCount"),
    (dict(n_iter=2.5), "iterationCount"),
    (dict(n_iter=True), "iterationCount"),
])
def test_refusals(change, reason):
    given = dict(cubes=np.ones((6, 6, 3, 2)), tol=1.0) | change
    expected = pursuit2d.PursuitTypeError if reason == "inputType" else pursuit2d.PursuitError
    with pytest.raises(expected) as refused:
        pursuit2d.learn_separable3(**given)
    assert refused.value.identifier == f"learn_separable3:{reason}"
