"""Where rounding, not the dictionary, ends a pursuit: finite results that
agree with their coefficients, one PursuitWarning per call that stopped short
of its tolerance, and the projected pursuit's unit-norm dictionaries."""
import warnings

import numpy as np
import pytest

import pursuit2d
from conftest import dct_dictionary

D = dct_dictionary(8)


def camera_patch():
    """An 8x8 patch of the shipped photograph: an edge."""
    return np.array([[214, 214, 214, 214, 214, 213, 214, 214], [213, 214, 213, 213, 213, 213, 214, 213],
                     [214, 214, 214, 213, 214, 213, 213, 213], [214, 213, 212, 210, 209, 211, 211, 211],
                     [141, 121, 104, 95, 91, 98, 101, 104], [49, 46, 46, 48, 45, 44, 43, 44],
                     [42, 41, 42, 41, 41, 38, 37, 38], [42, 44, 42, 41, 38, 38, 36, 36]], dtype=float)


def reproductions():
    """(name, image, Y, X, tol, budget): images that ended as NaN, with an
    atom taken twice or far from the best approximation, at tolerance 0."""
    C = dct_dictionary(8, 1)
    low_pass = C[:, :4] @ C[:, :4].T @ D  # rank 4, 16 atoms
    rng = np.random.default_rng(16)
    return [
        ("one atom, scaled by 1e6", 1e6 * np.outer(D[:, 4], D[:, 11]), D, D, 0, None),
        ("rank-deficient dictionaries at 1e8", 1e8 * camera_patch(), low_pass, low_pass, 0, None),
        ("outside the span at 1e10", 1e10 * rng.standard_normal((5, 16)),
         rng.standard_normal((5, 16)), rng.standard_normal((16, 2)), 0, None),
        ("a constant of 7.2e16", np.full((16, 16), 7.2e16), dct_dictionary(16), dct_dictionary(16), 0, 88),
        ("every atom twice", camera_patch(), np.hstack([D, D]), D, 0, None),
    ]


def assert_sums_its_atoms(approx, Y, X, iy, ix, coef):
    atoms = np.einsum("ik,jk->ijk", Y[:, iy], X[:, ix])
    scale = np.linalg.norm(approx) + np.sum(np.abs(coef) * np.linalg.norm(Y[:, iy], axis=0)
                                            * np.linalg.norm(X[:, ix], axis=0))
    assert np.linalg.norm(approx - atoms @ coef) <= 1e-9 * scale


def best_relative_error(image, Y, X):
    K = np.kron(X, Y)
    vector = image.ravel(order="F")
    return np.linalg.norm(vector - K @ np.linalg.lstsq(K, vector, rcond=None)[0]) / np.linalg.norm(vector)


@pytest.mark.parametrize("name, image, Y, X, tol, budget", reproductions(), ids=lambda v: v if isinstance(v, str) else "")
def test_reproductions_end_finite_consistent_and_near_the_best(name, image, Y, X, tol, budget):
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", pursuit2d.PursuitWarning)
        r = pursuit2d.omp(image, Y, X, tol=tol, max_atoms=budget)
        C, approx = pursuit2d.omp_blocks(image, Y, X, tol=tol, max_atoms=budget, return_approx=True)
    for array in (r.approx, r.coef, r.Q, r.B):
        assert np.all(np.isfinite(array))
    assert_sums_its_atoms(r.approx, Y, X, r.iy, r.ix, r.coef)
    assert len(set(zip(r.iy, r.ix))) == len(r.iy)
    assert np.linalg.norm(r.Q.T @ r.Q - np.eye(len(r.coef))) <= 1e-8
    error = np.linalg.norm(image - r.approx) / np.linalg.norm(image)
    assert error <= 1.01 * best_relative_error(image, Y, X) + 1e-12
    # The batch codes the block as the single-image pursuit does.
    np.testing.assert_array_equal(approx, r.approx)
    expected = np.zeros(Y.shape[1] * X.shape[1])
    if r.coef[0] != 0:
        expected[r.ix * Y.shape[1] + r.iy] = r.coef
    np.testing.assert_array_equal(C[:, 0].toarray().ravel(), expected)


def calls_that_stop_short():
    """(name, call, identifier, words of the text) of calls whose pursuit ends
    above its tolerance for want of a further atom."""
    atom = 1e6 * np.outer(D[:, 4], D[:, 11])
    blocks = np.stack([camera_patch(), atom, camera_patch(), atom], axis=2)
    rng = np.random.default_rng(18)
    Y5, X2 = rng.standard_normal((5, 16)), rng.standard_normal((16, 2))
    return [
        ("omp, tolerance 0", lambda: pursuit2d.omp(atom, D, D, tol=0),
         "Tarvex_Mex:toleranceNotReached", "rounding"),
        ("omp, duplicate atoms", lambda: pursuit2d.omp(camera_patch(), np.hstack([D, D]), D, tol=0),
         "Tarvex_Mex:toleranceNotReached", "every atom"),
        ("omp, outside the span", lambda: pursuit2d.omp(rng.standard_normal((5, 16)), Y5, X2, tol=1e-3),
         "Tarvex_Mex:toleranceNotReached", "squared residual norm"),
        ("mp, tolerance 0", lambda: pursuit2d.mp(atom, D, D, tol=0),
         "Quenlo_Mex:toleranceNotReached", "inner product"),
        ("omp_blocks", lambda: pursuit2d.omp_blocks(blocks, D, D, tol=[6.5, 0, 6.5, 0]),
         "TarvexBlocks_Mex:toleranceNotReached", "in 2 of 4 blocks"),
        ("mp_blocks", lambda: pursuit2d.mp_blocks(blocks, D, D, tol=[1, 0, 1, 0]),
         "QuenloBlocks_Mex:toleranceNotReached", "in 2 of 4 blocks"),
    ]


@pytest.mark.parametrize("name, call, identifier, words", calls_that_stop_short(),
                         ids=[case[0] for case in calls_that_stop_short()])
def test_stopping_short_warns_once_per_call_at_the_caller(name, call, identifier, words):
    with pytest.warns(pursuit2d.PursuitWarning) as caught:
        call()
    assert [w.message.identifier for w in caught] == [identifier]
    assert isinstance(caught[0].message, RuntimeWarning)
    assert words in str(caught[0].message)
    assert caught[0].filename == __file__
    # As an error the warning stops the call, as any Python warning does.
    with warnings.catch_warnings():
        warnings.simplefilter("error", pursuit2d.PursuitWarning)
        with pytest.raises(pursuit2d.PursuitWarning):
            call()


def test_a_tolerance_or_a_budget_reached_says_nothing():
    atom = 1e6 * np.outer(D[:, 4], D[:, 11])
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        pursuit2d.omp(atom, D, D, tol=1)
        pursuit2d.omp(camera_patch(), D, D, tol=0, max_atoms=10)
        pursuit2d.omp_blocks(np.stack([camera_patch()] * 3, axis=2), D, D, tol=6.5)
        pursuit2d.mp(camera_patch(), D, D)


@pytest.mark.parametrize("Cd, Rd, words", [
    (1.5 * D, D, "Column 1 of the column dictionary has norm 1.5"),
    (D, np.hstack([D[:, :15], 2 * D[:, 15:]]), "Column 16 of the row dictionary has norm 2"),
    (np.hstack([D[:, :3], 0 * D[:, 3:4], D[:, 4:]]), D, "Column 4 of the column dictionary has norm 0"),
], ids=["scaled", "one column scaled", "a zero column"])
def test_the_projected_pursuit_refuses_dictionaries_not_of_unit_norm(Cd, Rd, words):
    for call, plug_in in ((pursuit2d.mp, "Quenlo_Mex"), (pursuit2d.mp_blocks, "QuenloBlocks_Mex")):
        with pytest.raises(pursuit2d.PursuitError) as refused:
            call(camera_patch(), Cd, Rd)
        assert refused.value.identifier == plug_in + ":notUnitNorm"
        assert words in refused.value.detail
    # Rounding within the bound passes.
    tol = 0.0005 * np.linalg.norm(camera_patch())
    r = pursuit2d.mp(camera_patch(), D * (1 + 1e-7), D * (1 - 1e-7), tol=tol)
    assert np.linalg.norm(camera_patch() - r.approx) < tol


def fuzz_dictionary(rng, n):
    """n-long atoms of one of seven kinds: Gaussian, DCT, every atom twice, a
    zero atom, rank 2, nearly parallel (1e-3 to 1e-9 apart), scaled by 1e-100
    to 1e100 each; normalised or, now and then, scaled."""
    k = max(2, n + int(rng.integers(-1, n + 1)))
    kind = int(rng.integers(7))
    if kind == 1:
        return dct_dictionary(n, 1)[:, :k] if k <= n else dct_dictionary(n, 2)[:, :k]
    D = rng.standard_normal((n, k))
    if kind == 2:
        D = np.hstack([D[:, : (k + 1) // 2]] * 2)
    if kind == 3:
        D[:, int(rng.integers(D.shape[1]))] = 0
    if kind == 4:
        D = rng.standard_normal((n, 2)) @ rng.standard_normal((2, k))
    if kind == 5:
        D = rng.standard_normal((n, 1)) + 10.0 ** -int(rng.integers(3, 10)) * D
    if kind == 6:
        D = D * 10.0 ** rng.integers(-100, 101, size=k)
    if rng.random() < 0.7:
        D = D / np.maximum(np.linalg.norm(D, axis=0), np.finfo(float).tiny)
    return D


def fuzz_image(rng, Y, X):
    kind = int(rng.integers(4))
    shape = (Y.shape[0], X.shape[0])
    image = {0: lambda: rng.standard_normal(shape), 1: lambda: np.ones(shape),
             2: lambda: np.outer(Y[:, rng.integers(Y.shape[1])], X[:, rng.integers(X.shape[1])]),
             3: lambda: Y @ rng.standard_normal((Y.shape[1], X.shape[1])) @ X.T}[kind]()
    # Over huge atoms the image is brought to norm 1 first where the scale
    # would take it beyond the doubles.
    scale = 10.0 ** int(rng.integers(-150, 301))
    with np.errstate(over="ignore", invalid="ignore"):
        norm = np.linalg.norm(image)
        if not np.isfinite(norm):
            image = rng.standard_normal(shape)
        elif not norm * scale < 1e300:
            image = image / norm
    return image * scale


def assert_within_conditioning(approx, Y, X, iy, ix, coef, image, mask=None):
    """approx is as good as a least-squares solve on the same atoms and never
    worse than the zero approximation on the known pixels, within the atoms'
    conditioning; without a mask the atoms' sum misses approx by at most ten
    times what the solve misses its own projection by, or by rounding of the
    atoms' magnitudes."""
    w = np.ones(image.shape) if mask is None else mask.astype(float)
    atoms = np.stack([np.kron(X[:, j], Y[:, i]) for i, j in zip(iy, ix)], axis=1)
    atoms = atoms * w.ravel(order="F")[:, None]
    target = (w * image).ravel(order="F")
    solve = np.linalg.lstsq(atoms, target, rcond=None)[0]
    known = np.linalg.norm(target - (w * approx).ravel(order="F"))
    scale = np.linalg.norm(target) + np.sum(np.abs(coef) * np.linalg.norm(atoms, axis=0))
    eps = np.finfo(float).eps
    slack = 64 * (len(coef) + 1) * eps * scale + 10 * eps * np.linalg.cond(atoms) * np.linalg.norm(target)
    assert known <= np.linalg.norm(target - atoms @ solve) + slack
    assert known <= np.linalg.norm(target) + slack
    if mask is None:
        vector = approx.ravel(order="F")
        assert np.linalg.norm(vector - atoms @ coef) <= max(
            10 * np.linalg.norm(atoms @ solve - vector), 64 * (len(coef) + 1) * eps * scale)


def test_a_seeded_fuzz_of_the_module_returns_finite_consistent_results_or_refuses():
    rng = np.random.default_rng(21)
    refusals = {"Tarvex_Mex:overflow", "TarvexBlocks_Mex:overflow", "Quenlo_Mex:notUnitNorm",
                "QuenloBlocks_Mex:notUnitNorm"}
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", pursuit2d.PursuitWarning)
        for call in range(400):
            Y, X = fuzz_dictionary(rng, int(rng.integers(1, 9))), fuzz_dictionary(rng, int(rng.integers(1, 9)))
            blocks = np.stack([fuzz_image(rng, Y, X) for _ in range(int(rng.integers(1, 5)))], axis=2)
            reachable = min(blocks[:, :, 0].size, Y.shape[1] * X.shape[1])
            budget = int(rng.integers(1, reachable + 1))
            mask = rng.random(blocks.shape[:2]) < 0.7
            runs = [
                (lambda: pursuit2d.omp(blocks[:, :, 0], Y, X, tol=0, max_atoms=budget), "omp"),
                (lambda: pursuit2d.omp(blocks[:, :, 0], Y, X, tol=0, max_atoms=budget, mask=mask),
                 "masked omp"),
                (lambda: pursuit2d.mp(blocks[:, :, 0], Y, X, max_atoms=budget, mode=2, steps=100,
                                      proj_steps=50), "mp"),
                (lambda: pursuit2d.omp_blocks(blocks, Y, X, tol=0, n_threads=2, return_approx=True),
                 "omp_blocks"),
                (lambda: pursuit2d.mp_blocks(blocks, Y, X, max_atoms=budget, steps=100, n_threads=2,
                                             return_approx=True), "mp_blocks")]
            for run, name in runs:
                try:
                    result = run()
                except pursuit2d.PursuitError as refused:
                    assert refused.identifier in refusals, (call, name, refused.identifier)
                    continue
                if name in ("omp", "masked omp", "mp"):
                    first, second = (result.ic, result.ir) if name == "mp" else (result.iy, result.ix)
                    assert np.all(np.isfinite(result.approx)) and np.all(np.isfinite(result.coef))
                    assert_sums_its_atoms(result.approx, Y, X, first, second, result.coef)
                    if name != "mp" and result.coef[0] != 0:
                        assert_within_conditioning(result.approx, Y, X, first, second, result.coef,
                                                   blocks[:, :, 0], mask if name == "masked omp" else None)
                    continue
                C, approx = result
                assert np.all(np.isfinite(C.data)) and np.all(np.isfinite(approx)), (call, name)
                for b in range(blocks.shape[2]):
                    rows = C[:, b].indices
                    assert_sums_its_atoms(approx[:, :, b], Y, X, rows % Y.shape[1], rows // Y.shape[1],
                                          C[:, b].data)
                    if name == "omp_blocks" and len(rows) > 0:
                        assert_within_conditioning(approx[:, :, b], Y, X, rows % Y.shape[1],
                                                   rows // Y.shape[1], C[:, b].data, blocks[:, :, b])


def test_data_whose_squared_norm_overflows_is_refused_in_every_orthogonal_entry():
    huge = 1e300 * camera_patch()
    blocks = np.stack([camera_patch(), huge, camera_patch()], axis=2)
    half = np.arange(64).reshape(8, 8) % 2 == 0
    calls = [(lambda: pursuit2d.omp(huge, D, D), "Tarvex_Mex", ""),
             (lambda: pursuit2d.omp(huge, D, D, mask=half), "Tarvex_Mex", ""),
             (lambda: pursuit2d.omp_blocks(blocks, D, D), "TarvexBlocks_Mex", "Block 2 of 3: "),
             (lambda: pursuit2d.omp_blocks(blocks, D, D, masks=half), "TarvexBlocks_Mex", "Block 2 of 3: ")]
    for call, plug_in, block in calls:
        with pytest.raises(pursuit2d.PursuitError) as refused:
            call()
        assert refused.value.identifier == plug_in + ":overflow"
        assert refused.value.message == block + "The squared norm of the image overflows: scale the image or the dictionaries down"
