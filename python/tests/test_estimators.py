"""The estimators: scikit-learn's estimator checks, codes and decodings that
agree with the batch functions in every patch layout, the default that does
not depend on the data's scale, learning that is learn_separable's, the
refusals, and the Pipeline example of the gallery."""
import doctest
import runpy
import warnings
from pathlib import Path

import numpy as np
import pytest
from sklearn.utils.estimator_checks import parametrize_with_checks

import pursuit2d
from conftest import random_dictionary

EXAMPLES = Path(__file__).resolve().parents[2] / "examples" / "gallery"


# Every check passes; none is expected to fail.
@parametrize_with_checks([pursuit2d.SeparableSparseCoder(),
                          pursuit2d.SeparableDictionaryLearning(n_iter=2)])
def test_scikit_learn_checks(estimator, check):
    check(estimator)


def _samples(rng, n_samples, rows, cols):
    """Smooth patches (so that few atoms code them well) flattened in C order."""
    patches = np.cumsum(np.cumsum(rng.standard_normal((n_samples, rows, cols)), 1), 2)
    return patches.reshape(n_samples, rows * cols)


def _layouts(rng):
    """(coder keywords, patch rows, cols, Y, X the pursuit runs over)."""
    Y, X = random_dictionary(rng, 6, 9), random_dictionary(rng, 5, 7)
    dct8 = pursuit2d.overcomplete_dct(8, 16)
    dense = pursuit2d.overcomplete_dct(10, 20)
    return [
        (dict(patch_shape=(8, 8)), 8, 8, dct8, dct8),                  # default factors
        (dict(Y=Y, X=X), 6, 5, Y, X),                                  # shape from the factors
        (dict(Y=Y, patch_shape=(6, 5)), 6, 5, Y, pursuit2d.overcomplete_dct(5, 10)),
        (dict(), 10, 1, dense, np.ones((1, 1))),                       # the dense case
        (dict(Y=dense), 10, 1, dense, np.ones((1, 1))),
    ]


@pytest.mark.parametrize("case", range(5))
@pytest.mark.parametrize("bounds", [dict(tol=0.5), dict(max_atoms=3), dict(tol=0.5, max_atoms=2)])
def test_codes_are_the_batch_functions_in_samples_by_components(rng, case, bounds):
    keywords, rows, cols, Y, X = _layouts(rng)[case]
    samples = _samples(rng, 40, rows, cols)
    coder = pursuit2d.SeparableSparseCoder(**keywords, **bounds).fit(samples)
    codes = coder.transform(samples)
    blocks = np.moveaxis(samples.reshape(40, rows, cols), 0, -1)
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", pursuit2d.PursuitWarning)
        # No tol: the budget alone (tol 0), whatever the scale.
        C, approx = pursuit2d.omp_blocks(blocks, Y, X, bounds.get("tol", 0.0),
                                         bounds.get("max_atoms"), return_approx=True)
    assert coder.patch_shape_ == (rows, cols)
    assert codes.shape == (40, Y.shape[1] * X.shape[1]) == (40, coder.components_.shape[0])
    np.testing.assert_array_equal(codes, C.T.toarray())
    decoded = coder.inverse_transform(codes)
    np.testing.assert_allclose(decoded, np.moveaxis(approx, -1, 0).reshape(40, -1),
                               atol=1e-10 * np.abs(samples).max())
    # components_ row ix * n_atoms_y + iy is atom (iy, ix) flattened in C order.
    iy, ix = 2, X.shape[1] - 1
    np.testing.assert_array_equal(coder.components_[ix * Y.shape[1] + iy],
                                  np.outer(Y[:, iy], X[:, ix]).ravel())


def test_default_codes_do_not_depend_on_the_scale(rng):
    """The default codes [0, 1] data as it codes the same data in 0-255: by
    the budget alone, with the same atoms."""
    samples = rng.random((60, 64))
    coder = pursuit2d.SeparableSparseCoder(patch_shape=(8, 8))
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        small, large = coder.fit_transform(samples), coder.fit_transform(samples * 255)
        np.testing.assert_array_equal(coder.fit_transform(np.zeros((3, 64))), 0)
    np.testing.assert_array_equal(small != 0, large != 0)
    assert np.all((small != 0).sum(axis=1) == 6)     # 10% of the 64 reachable atoms
    np.testing.assert_allclose(small * 255, large, rtol=1e-9, atol=1e-9)


def test_learner_is_learn_separable_and_partial_fit_goes_on(rng):
    samples = _samples(rng, 200, 6, 5)
    learner = pursuit2d.SeparableDictionaryLearning((9, 7), patch_shape=(6, 5), tol=1.0, n_iter=3)
    codes = learner.fit_transform(samples)
    blocks = np.moveaxis(samples.reshape(200, 6, 5), 0, -1)
    Y0, X0 = pursuit2d.overcomplete_dct(6, 9), pursuit2d.overcomplete_dct(5, 7)
    expected = pursuit2d.learn_separable(blocks, Y0, X0, tol=1.0, n_iter=3)
    np.testing.assert_array_equal(learner.Y_, expected.Y)
    np.testing.assert_array_equal(learner.X_, expected.X)
    assert learner.history_ == expected.history and learner.n_iter_ == 3
    assert codes.shape == (200, 63)
    np.testing.assert_array_equal(codes, pursuit2d.omp_blocks(blocks, expected.Y, expected.X,
                                                              1.0).T.toarray())
    learner.partial_fit(samples[:50])
    further = pursuit2d.learn_separable(blocks[:, :, :50], expected.Y, expected.X, tol=1.0,
                                        n_iter=1)
    np.testing.assert_array_equal(learner.Y_, further.Y)
    assert learner.n_iter_ == 4 and len(learner.history_) == 4
    # A first partial_fit starts from the initial factors, as fit does.
    fresh = pursuit2d.SeparableDictionaryLearning((9, 7), patch_shape=(6, 5), tol=1.0)
    once = pursuit2d.learn_separable(blocks, Y0, X0, tol=1.0, n_iter=1)
    np.testing.assert_array_equal(fresh.partial_fit(samples).Y_, once.Y)


def test_feature_names_and_set_output(rng):
    samples = _samples(rng, 5, 4, 4)
    coder = pursuit2d.SeparableSparseCoder(patch_shape=(4, 4), max_atoms=2).fit(samples)
    names = coder.get_feature_names_out()
    assert names.shape == (64,) and names[0] == "separablesparsecoder0"
    assert names[-1] == "separablesparsecoder63"
    assert isinstance(coder.set_output(transform="default").transform(samples), np.ndarray)
    pandas = pytest.importorskip("pandas")
    frame = coder.set_output(transform="pandas").transform(samples)
    assert isinstance(frame, pandas.DataFrame) and list(frame.columns) == list(names)


@pytest.mark.parametrize("estimator", [
    pursuit2d.SeparableSparseCoder(patch_shape=(4, 4), max_atoms=3),
    pursuit2d.SeparableDictionaryLearning((6, 6), patch_shape=(4, 4), max_atoms=3, n_iter=2),
], ids=["coder", "learner"])
def test_pandas_output_keeps_the_index_and_the_codes(rng, estimator):
    import pandas   # a dependency of the tests (scripts/install-deps.sh)
    samples = _samples(rng, 7, 4, 4)
    given = pandas.DataFrame(samples, index=[f"patch{i}" for i in range(7)],
                             columns=[f"pixel{i}" for i in range(16)])
    codes = estimator.fit(given).transform(given)
    frame = estimator.set_output(transform="pandas").fit_transform(given)
    assert isinstance(frame, pandas.DataFrame)
    assert list(frame.index) == list(given.index)
    assert list(frame.columns) == list(estimator.get_feature_names_out())
    assert list(estimator.feature_names_in_) == list(given.columns)
    np.testing.assert_array_equal(frame.to_numpy(), codes)
    np.testing.assert_array_equal(estimator.inverse_transform(frame),
                                  estimator.inverse_transform(codes))


@pytest.mark.parametrize("estimator, n_features, text", [
    (pursuit2d.SeparableSparseCoder(patch_shape=(8, 8)), 60, "patches of 8 x 8 need 64 features"),
    (pursuit2d.SeparableSparseCoder(patch_shape=(8,)), 64, "patch_shape must be a pair"),
    (pursuit2d.SeparableSparseCoder(patch_shape=(0, 8)), 0, "patch_shape must be a positive"),
    (pursuit2d.SeparableSparseCoder(Y=np.eye(8)), 60, "60 features are not patches whose side "
     "is Y's 8 rows"),
    (pursuit2d.SeparableSparseCoder(X=np.ones(3)), 60, "X must be a 2-d array"),
    (pursuit2d.SeparableSparseCoder(Y=np.ones((6, 2)), X=np.ones(3)), 18, "Expected 2D array"),
    (pursuit2d.SeparableSparseCoder(Y=np.eye(8), patch_shape=(6, 10)), 60,
     "Y must have 6 rows"),
    (pursuit2d.SeparableSparseCoder(Y=np.eye(6), X=np.eye(8)), 64,
     "patches of 6 x 8 need 48 features"),
    (pursuit2d.SeparableDictionaryLearning(n_atoms=16), 64, "n_atoms must be a pair"),
    (pursuit2d.SeparableDictionaryLearning(n_atoms=(16, 0), patch_shape=(8, 8)), 64,
     "n_atoms must be a positive integer"),
    (pursuit2d.SeparableDictionaryLearning(n_iter=0), 4, "n_iter must be a positive integer"),
])
def test_refusals_name_the_parameter(estimator, n_features, text):
    with pytest.raises(ValueError, match=text):
        estimator.fit(np.ones((4, max(n_features, 1))))


def test_codes_of_another_width_are_refused(rng):
    coder = pursuit2d.SeparableSparseCoder(patch_shape=(4, 4), max_atoms=2).fit(np.ones((2, 16)))
    with pytest.raises(ValueError, match="codes must have 64 columns"):
        coder.inverse_transform(np.ones((2, 63)))
    with pytest.raises(ValueError, match="expecting 16 features"):
        coder.transform(np.ones((2, 15)))


def test_pipeline_example_runs(capsys):
    """The gallery's Pipeline with a grid search over the tolerance."""
    runpy.run_path(str(EXAMPLES / "plot_pipeline.py"), run_name="__main__")
    assert capsys.readouterr().out.startswith("best noise level ")


def test_the_estimators_page_runs():
    """The examples of docs/estimators.md, as doctests."""
    page = Path(__file__).resolve().parents[2] / "docs" / "estimators.md"
    failed, attempted = doctest.testfile(str(page), module_relative=False,
                                         optionflags=doctest.ELLIPSIS)
    assert attempted > 0 and failed == 0
