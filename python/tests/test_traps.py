"""Calls that used to give a poor result without a word now warn, and the
dictionaries have one pair of keywords: the default tolerance on [0, 1]
data, a squared-norm tolerance passed to the projected pursuits, the former
keywords Cd and Rd."""
import warnings

import numpy as np
import pytest

import pursuit2d

D = pursuit2d.overcomplete_dct(8, 16)


def _camera_blocks():
    """Distinct 8x8 blocks of a smooth [0, 1] image, as img_as_float gives."""
    rows = np.linspace(0, 1, 32)
    image = 0.5 + 0.4 * np.sin(6 * rows)[:, None] * np.cos(4 * rows)[None, :]
    return image, pursuit2d.image_to_blocks(image, 8)


IMAGE, BLOCKS = _camera_blocks()

DEFAULT_TOLERANCE_CALLS = [
    ("omp", lambda scale, **k: pursuit2d.omp(IMAGE[:8, :8] * scale, D, D, **k),
     "Tarvex_Mex:defaultToleranceScale"),
    ("omp masked", lambda scale, **k: pursuit2d.omp(IMAGE[:8, :8] * scale, D, D,
                                                    mask=np.eye(8) < 1, **k),
     "Tarvex_Mex:defaultToleranceScale"),
    ("omp_blocks", lambda scale, **k: pursuit2d.omp_blocks(BLOCKS * scale, D, D, **k),
     "TarvexBlocks_Mex:defaultToleranceScale"),
    ("learn_separable", lambda scale, **k: pursuit2d.learn_separable(
        BLOCKS * scale - (BLOCKS * scale).mean(axis=(0, 1)), n_iter=1, **k),
     "LearnSeparable_Mex:defaultToleranceScale"),
]


@pytest.mark.parametrize("name, call, identifier", DEFAULT_TOLERANCE_CALLS)
def test_the_default_tolerance_on_unit_range_data_warns(name, call, identifier):
    with pytest.warns(pursuit2d.PursuitWarning, match="the data lie within") as caught:
        call(1.0, max_atoms=5)
    found = [w for w in caught if getattr(w.message, "identifier", "") == identifier]
    assert len(found) == 1 and found[0].filename == __file__
    assert "noise_tolerance" in str(found[0].message)
    with warnings.catch_warnings():
        warnings.filterwarnings("error", message="tol was left")
        call(255.0, max_atoms=5)            # grey levels: what the default is for
        call(1.0, tol=1e-4, max_atoms=5)    # a tolerance given
        call(0.0, max_atoms=5) if name != "learn_separable" else None   # nothing to scale


def test_a_refused_call_says_only_why(recwarn):
    with pytest.raises(pursuit2d.PursuitError):
        pursuit2d.omp_blocks(BLOCKS, D, D[:7])
    assert not [w for w in recwarn if "tol was left" in str(w.message)]


@pytest.mark.parametrize("call, identifier", [
    (lambda tol: pursuit2d.mp(IMAGE[:8, :8] * 255, D, D, tol=tol), "Quenlo_Mex"),
    (lambda tol: pursuit2d.mp_blocks(BLOCKS * 255, D, D, tol=tol), "QuenloBlocks_Mex"),
])
def test_a_squared_tolerance_passed_to_the_projected_pursuit_warns(call, identifier):
    squared = pursuit2d.noise_tolerance(20, 8)          # what omp takes
    with pytest.warns(pursuit2d.PursuitWarning, match="pass its square root") as caught:
        call(squared)
    assert [w.message.identifier for w in caught] == [f"{identifier}:toleranceAboveNorm"]
    with warnings.catch_warnings():
        warnings.filterwarnings("error", message="tol is at least")
        call(np.sqrt(squared))                            # its norm: the right one
        call(None)


def test_one_block_below_its_norm_is_enough_not_to_warn():
    blocks = np.dstack([BLOCKS[:, :, 0] * 255, np.zeros((8, 8)), BLOCKS[:, :, 1] * 255])
    norms = np.linalg.norm(blocks, axis=(0, 1))
    with warnings.catch_warnings():
        warnings.filterwarnings("error", message="tol is at least")
        pursuit2d.mp_blocks(blocks, D, D, tol=[norms[0] + 1, 5.0, norms[2] / 2])
    with pytest.warns(pursuit2d.PursuitWarning, match="tol is at least"):
        pursuit2d.mp_blocks(blocks, D, D, tol=[norms[0] + 1, 5.0, norms[2] + 1])


def _fields(result):
    """A result's arrays, comparable with array_equal (codes made dense)."""
    parts = result if isinstance(result, tuple) else (result,)
    return [part.toarray() if hasattr(part, "toarray") else np.asarray(part) for part in parts]


@pytest.mark.parametrize("function, data", [(pursuit2d.mp, IMAGE[:8, :8] * 255),
                                            (pursuit2d.mp_blocks, BLOCKS * 255)])
def test_the_former_dictionary_keywords_warn_and_give_the_same(function, data):
    Y, X = D, pursuit2d.overcomplete_dct(8, 12)
    expected = _fields(function(data, Y, X, tol=1.0))
    with pytest.warns(DeprecationWarning, match="keyword Cd is deprecated") as caught:
        former = _fields(function(data, Cd=Y, Rd=X, tol=1.0))
    assert len(caught) == 2 and caught[0].filename == __file__
    for results in (former, _fields(function(data, Y=Y, X=X, tol=1.0))):
        assert len(results) == len(expected)
        for new, old in zip(expected, results):
            np.testing.assert_array_equal(new, old)


@pytest.mark.parametrize("keywords, text", [
    (dict(X=D, Cd=D, Rd=D), "got the dictionary X twice: as X and as its former name Rd"),
    (dict(Cd=D), "missing required argument: X"),
    (dict(), "missing required argument: Y, X"),
])
@pytest.mark.parametrize("function", [pursuit2d.mp, pursuit2d.mp_blocks])
def test_dictionaries_given_twice_or_not_at_all(function, keywords, text):
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", DeprecationWarning)
        with pytest.raises(TypeError, match=text):
            function(IMAGE[:8, :8], **keywords)


def test_refusals_name_the_dictionaries_y_and_x():
    with pytest.raises(pursuit2d.PursuitError) as caught:
        pursuit2d.mp_blocks(BLOCKS, D, D[:7])
    assert caught.value.argument == "X" and str(caught.value).startswith("X must have 8 rows")


@pytest.mark.parametrize("keywords", [dict(), dict(mask=np.eye(8) < 1), dict(max_atoms=40)])
def test_omp_without_bases_keeps_the_order_and_the_rest(keywords):
    image = IMAGE[:8, :8] * 255
    full = pursuit2d.omp(image, D, D, tol=1.0, **keywords)
    A, iy, ix, B, c, Q = pursuit2d.omp(image, D, D, tol=1.0, bases=False, **keywords)
    assert B is None and Q is None and full.B is not None
    for kept, expected in zip((A, iy, ix, c), (full.approx, full.iy, full.ix, full.coef)):
        np.testing.assert_array_equal(kept, expected)


@pytest.mark.parametrize("scale, side, max_atoms", [(255, 32, 300), (1, 48, 200), (255, 24, None)])
def test_omp_without_bases_in_coefficient_space_agrees_to_rounding(scale, side, max_atoms):
    # Large enough for the coefficient-space loop, which then forms no basis:
    # the same atoms, and outputs equal to rounding.
    rows = np.linspace(0, 1, side)
    image = scale * (0.5 + 0.4 * np.sin(9 * rows)[:, None] * np.cos(7 * rows ** 2)[None, :])
    Y = pursuit2d.overcomplete_dct(side, 2 * side)
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", pursuit2d.PursuitWarning)
        full = pursuit2d.omp(image, Y, Y, tol=1e-9 * scale ** 2, max_atoms=max_atoms)
        A, iy, ix, B, c, Q = pursuit2d.omp(image, Y, Y, tol=1e-9 * scale ** 2,
                                           max_atoms=max_atoms, bases=False)
    assert B is None and Q is None and len(c) > 20
    np.testing.assert_array_equal(iy, full.iy)
    np.testing.assert_array_equal(ix, full.ix)
    np.testing.assert_allclose(c, full.coef, rtol=0, atol=1e-12 * np.abs(full.coef).max())
    np.testing.assert_allclose(A, full.approx, rtol=0, atol=1e-12 * np.abs(full.approx).max())
