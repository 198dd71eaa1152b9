"""Estimators in scikit-learn's conventions over a separable dictionary: a
sparse coder and a dictionary learner (flattened patches in, codes of shape
(n_samples, n_components) out)."""
__all__ = ["SeparableSparseCoder", "SeparableDictionaryLearning"]
import contextlib
import numbers
import warnings

import numpy as np
from sklearn.base import BaseEstimator, ClassNamePrefixFeaturesOutMixin, TransformerMixin
from sklearn.utils.validation import check_array, check_is_fitted

from ._arrays import default_budget
from ._blocks import omp_blocks
from ._dictionaries import overcomplete_dct
from ._errors import PursuitWarning
from ._learn import learn_separable

_SHARED_PARAMETERS = """\
    patch_shape : pair of int, optional
        ``(rows, cols)`` of a patch, whose ``rows * cols`` values make a
        sample's features in C order (``patch.ravel()``, as
        ``extract_patches_2d(...).reshape(n, -1)`` gives them). None: the
        rows of the column dictionary and the rows of the row dictionary when
        both are given, else ``(n_features, 1)``, the dense case (a column
        dictionary over all features and the row dictionary ``[[1.0]]``), so
        that any number of features works.
    tol : float, optional
        Bound on every sample's SQUARED residual norm, as for
        :func:`pursuit2d.omp_blocks` (for noise of standard deviation sigma:
        :func:`pursuit2d.noise_tolerance`). None: no tolerance, each sample
        takes ``max_atoms`` atoms (or all it can use), whatever the data's
        scale.
    max_atoms : int, optional
        Every sample's atom budget (0: none). None: with ``tol`` none, without
        it 10% of the reachable atoms, at least 1 (scikit-learn's default).
    n_threads : int, default -1
        Threads to code on (-1: every core); the codes are the same for every
        count.
"""


def _validate(estimator, samples, reset):
    """The samples as a float64 matrix, with ``n_features_in_`` set or checked."""
    try:  # scikit-learn 1.6 moved the check out of the estimator
        from sklearn.utils.validation import validate_data
    except ImportError:
        return estimator._validate_data(samples, dtype=np.float64, reset=reset)
    return validate_data(estimator, samples, dtype=np.float64, reset=reset)


def _check_positive_integer(name, value):
    if isinstance(value, (bool, np.bool_)) or not isinstance(value, numbers.Integral) or value < 1:
        raise ValueError(f"{name} must be a positive integer; got {value!r}")
    return int(value)


def _side_of(dictionary, name, n_features):
    """The patch side a dictionary serves, which must divide the features."""
    if np.ndim(dictionary) != 2:
        raise ValueError(f"{name} must be a 2-d array, an atom per column; got shape "
                         f"{np.shape(dictionary)}")
    side = np.shape(dictionary)[0]
    if side == 0 or n_features % side:
        raise ValueError(f"{n_features} features are not patches whose side is {name}'s "
                         f"{side} rows; set patch_shape")
    return side


def _resolve_patch_shape(patch_shape, first, second, n_features):
    """``(rows, cols)`` of the patches, from ``patch_shape``, the dictionaries or
    the number of features (the dense case)."""
    if patch_shape is not None:
        if np.ndim(patch_shape) != 1 or len(patch_shape) != 2:
            raise ValueError(f"patch_shape must be a pair (rows, cols); got {patch_shape!r}")
        rows, cols = (_check_positive_integer("patch_shape", side) for side in patch_shape)
    elif first is not None and second is not None:
        rows, cols = np.shape(first)[0], np.shape(second)[0]
    elif first is not None:
        rows = _side_of(first, "Y", n_features)
        cols = n_features // rows
    elif second is not None:
        cols = _side_of(second, "X", n_features)
        rows = n_features // cols
    else:
        rows, cols = n_features, 1
    if rows * cols != n_features:
        raise ValueError(f"patches of {rows} x {cols} need {rows * cols} features; "
                         f"got {n_features} (set patch_shape)")
    return rows, cols


def _dictionary(given, name, side, n_atoms):
    """The dictionary given (a float64 matrix of ``side``-long atoms) or the
    default: the ``n_atoms`` overcomplete DCT, or ``[[1.0]]`` for a side of 1
    and one atom (the dense case's row dictionary)."""
    if given is None:
        if side == 1 and n_atoms == 1:
            return np.ones((1, 1), order="F")
        return overcomplete_dct(side, n_atoms)
    dictionary = check_array(given, dtype=np.float64, order="F", input_name=name)
    if dictionary.shape[0] != side:
        raise ValueError(f"{name} must have {side} rows (the patch side it serves); "
                         f"got shape {dictionary.shape}")
    return dictionary


def _default_atoms(side, column_dictionary):
    """Twice the side; one atom for a row dictionary of side 1 (the dense
    case), but two for a column dictionary, since the pursuits need two
    atoms in one of the dictionaries."""
    return 1 if side == 1 and not column_dictionary else 2 * side


def _blocks(samples, patch_shape):
    """Samples of flattened patches (C order) as the batch functions' blocks
    (rows, cols, n_samples), Fortran-ordered so that they are read in place."""
    rows, cols = patch_shape
    return np.asfortranarray(samples.reshape(len(samples), rows, cols).transpose(1, 2, 0))


def _bounds(tol, max_atoms, blocks, Y, X):
    """The pursuit's ``tol`` and ``max_atoms``, and the context to code in.

    Without a tolerance the budget alone ends every sample's pursuit (tol 0),
    so that the default does not depend on the data's scale; a sample that
    ends before its budget (a zero sample, one coded exactly) then missed no
    tolerance that was asked for, so that warning is left out.
    """
    if tol is not None:
        return tol, max_atoms, contextlib.nullcontext()
    return 0.0, default_budget(None, max_atoms, blocks, Y, X), _budget_only()


@contextlib.contextmanager
def _budget_only():
    with warnings.catch_warnings():
        warnings.filterwarnings("ignore", message="Tolerance not reached", category=PursuitWarning)
        yield


def _components(Y, X):
    """The atoms as rows of flattened patches: row ``ix * Y.shape[1] + iy`` is
    ``np.outer(Y[:, iy], X[:, ix]).ravel()``, the row of the atom's
    coefficient in the batch functions' codes."""
    atoms = np.einsum("ri,cj->jirc", Y, X)
    return atoms.reshape(Y.shape[1] * X.shape[1], Y.shape[0] * X.shape[0])


class _SeparableCodes(ClassNamePrefixFeaturesOutMixin, TransformerMixin, BaseEstimator):
    """What both estimators share: the coding of samples over ``Y_`` and
    ``X_`` and the decoding of codes."""

    def _code(self, samples):
        blocks = _blocks(samples, self.patch_shape_)
        tol, max_atoms, quiet = _bounds(self.tol, self.max_atoms, blocks, self.Y_, self.X_)
        with quiet:
            codes = omp_blocks(blocks, self.Y_, self.X_, tol, max_atoms, n_threads=self.n_threads)
        return codes.T.toarray()

    def transform(self, X):
        """Code every sample over the dictionary by orthogonal matching pursuit.

        Parameters
        ----------
        X : (n_samples, n_features) array_like
            Flattened patches, C order.

        Returns
        -------
        (n_samples, n_components) ndarray
            The codes: entry ``(s, ix * n_atoms_y + iy)`` is sample s's
            coefficient of atom ``(iy, ix)``.
        """
        check_is_fitted(self, "components_")
        return self._code(_validate(self, X, reset=False))

    def inverse_transform(self, X):
        """The samples the codes stand for: ``X @ components_``.

        Parameters
        ----------
        X : (n_samples, n_components) array_like
            Codes, as :meth:`transform` gives them.

        Returns
        -------
        (n_samples, n_features) ndarray
        """
        check_is_fitted(self, "components_")
        codes = check_array(X, dtype=np.float64)
        if codes.shape[1] != self.components_.shape[0]:
            raise ValueError(f"codes must have {self.components_.shape[0]} columns (the "
                             f"components); got {codes.shape[1]}")
        return codes @ self.components_

    def _set_dictionaries(self, Y, X):
        self.Y_, self.X_ = Y, X
        self.components_ = _components(Y, X)
        self._n_features_out = self.components_.shape[0]

    def _more_tags(self):
        return {"preserves_dtype": [np.float64]}


class SeparableSparseCoder(_SeparableCodes):
    """Sparse coding of flattened patches over a separable dictionary.

    Every atom is a patch ``np.outer(Y[:, iy], X[:, ix])``; :meth:`transform`
    codes each sample (a patch flattened in C order) by orthogonal matching
    pursuit (:func:`pursuit2d.omp_blocks`) and returns scikit-learn's layout,
    (n_samples, n_components). The dictionary is fixed: :meth:`fit` only reads
    the number of features and forms the default dictionaries.

    Parameters
    ----------
    Y : (rows, n_atoms_y) array_like, optional
        Dictionary of the patches' columns. None: the 2x redundant DCT of
        ``rows`` (:func:`pursuit2d.overcomplete_dct`).
    X : (cols, n_atoms_x) array_like, optional
        Dictionary of the patches' rows. None: the 2x redundant DCT of
        ``cols``, or ``[[1.0]]`` when ``cols`` is 1.
{shared_parameters}
    Attributes
    ----------
    Y_, X_ : ndarrays
        The dictionaries the samples are coded over.
    components_ : (n_components, n_features) ndarray
        The atoms as flattened patches, ``n_components = n_atoms_y *
        n_atoms_x``; row ``ix * n_atoms_y + iy`` is atom ``(iy, ix)``.
    patch_shape_ : pair of int
        ``(rows, cols)``.
    n_features_in_ : int
    feature_names_in_ : ndarray of str
        When fitted on a DataFrame with string column names.

    See Also
    --------
    SeparableDictionaryLearning : learns ``Y_`` and ``X_`` from patches.

    Examples
    --------
    >>> import numpy as np, pursuit2d
    >>> from sklearn.feature_extraction.image import extract_patches_2d
    >>> image = np.add.outer(np.arange(32.0), np.arange(32.0)) % 17
    >>> patches = extract_patches_2d(image, (8, 8), max_patches=50, random_state=0)
    >>> samples = patches.reshape(len(patches), -1)
    >>> coder = pursuit2d.SeparableSparseCoder(patch_shape=(8, 8), max_atoms=10)
    >>> codes = coder.fit_transform(samples)
    >>> codes.shape, int((codes != 0).sum(axis=1).max())
    ((50, 256), 10)
    >>> approx = coder.inverse_transform(codes)
    >>> bool(np.linalg.norm(approx - samples) < 0.2 * np.linalg.norm(samples))
    True
    >>> coder.get_feature_names_out()[:3]
    array(['separablesparsecoder0', 'separablesparsecoder1',
           'separablesparsecoder2'], dtype=object)
    """

    def __init__(self, Y=None, X=None, *, patch_shape=None, tol=None, max_atoms=None,
                 n_threads=-1):
        self.Y = Y
        self.X = X
        self.patch_shape = patch_shape
        self.tol = tol
        self.max_atoms = max_atoms
        self.n_threads = n_threads

    def fit(self, X, y=None):
        """Read the number of features and form the dictionaries.

        Parameters
        ----------
        X : (n_samples, n_features) array_like
            Flattened patches (only their number of features is used).
        y : ignored

        Returns
        -------
        self
        """
        samples = _validate(self, X, reset=True)
        rows, cols = _resolve_patch_shape(self.patch_shape, self.Y, self.X, samples.shape[1])
        self.patch_shape_ = (rows, cols)
        self._set_dictionaries(_dictionary(self.Y, "Y", rows, _default_atoms(rows, True)),
                               _dictionary(self.X, "X", cols, _default_atoms(cols, False)))
        return self


class SeparableDictionaryLearning(_SeparableCodes):
    """Learn a separable dictionary from flattened patches, and code over it.

    :meth:`fit` runs :func:`pursuit2d.learn_separable` (alternating batch
    orthogonal pursuit and least-squares updates of the two factors) from
    ``Y_init`` and ``X_init``; :meth:`partial_fit` runs one iteration on a
    batch from the factors learned so far; :meth:`transform` codes as
    :class:`SeparableSparseCoder` does. Nothing is random: the result
    depends on the data and the parameters only.

    Parameters
    ----------
    n_atoms : pair of int, optional
        ``(n_atoms_y, n_atoms_x)`` of the factors when they are not given.
        None: twice each side (one atom for a side of 1).
    Y_init, X_init : arrays, optional
        The factors to start from (``rows`` and ``cols`` long atoms). None:
        the overcomplete DCT of ``n_atoms`` atoms (``[[1.0]]`` for a side of
        1 and one atom).
{shared_parameters}    n_iter : int, default 10
        Iterations of :meth:`fit`.

    Attributes
    ----------
    Y_, X_ : ndarrays
        The learned factors, unit-norm columns.
    components_ : (n_components, n_features) ndarray
        The atoms as flattened patches; row ``ix * n_atoms_y + iy`` is atom
        ``(iy, ix)``.
    history_ : list of LearnIteration
        One record per iteration run, by :meth:`fit` and :meth:`partial_fit`.
    n_iter_ : int
        Iterations run.
    patch_shape_ : pair of int
    n_features_in_ : int
    feature_names_in_ : ndarray of str

    See Also
    --------
    SeparableSparseCoder : codes over given factors.

    Examples
    --------
    >>> import numpy as np, pursuit2d
    >>> samples = np.random.default_rng(0).standard_normal((500, 64))
    >>> learner = pursuit2d.SeparableDictionaryLearning(patch_shape=(8, 8), max_atoms=4,
    ...                                                 n_iter=3)
    >>> codes = learner.fit_transform(samples)
    >>> learner.Y_.shape, learner.X_.shape, codes.shape, learner.n_iter_
    ((8, 16), (8, 16), (500, 256), 3)
    >>> history = learner.history_
    >>> bool(history[-1].mse_after_x <= history[0].mse_coded)
    True
    >>> learner.partial_fit(samples[:100]).n_iter_
    4
    """

    def __init__(self, n_atoms=None, *, patch_shape=None, Y_init=None, X_init=None, tol=None,
                 max_atoms=None, n_threads=-1, n_iter=10):
        self.n_atoms = n_atoms
        self.patch_shape = patch_shape
        self.Y_init = Y_init
        self.X_init = X_init
        self.tol = tol
        self.max_atoms = max_atoms
        self.n_threads = n_threads
        self.n_iter = n_iter

    def fit(self, X, y=None):
        """Learn the factors from the samples, ``n_iter`` iterations.

        Parameters
        ----------
        X : (n_samples, n_features) array_like
            Flattened patches, C order.
        y : ignored

        Returns
        -------
        self
        """
        samples = _validate(self, X, reset=True)
        Y, X_factor = self._initial_factors(samples.shape[1])
        self.history_, self.n_iter_ = [], 0
        return self._learn(samples, Y, X_factor, _check_positive_integer("n_iter", self.n_iter))

    def partial_fit(self, X, y=None):
        """One iteration on a batch of samples, from the factors learned so far
        (from the initial ones on the first call).

        Parameters
        ----------
        X : (n_samples, n_features) array_like
        y : ignored

        Returns
        -------
        self
        """
        first = not hasattr(self, "components_")
        samples = _validate(self, X, reset=first)
        if first:
            Y, X_factor = self._initial_factors(samples.shape[1])
            self.history_, self.n_iter_ = [], 0
        else:
            Y, X_factor = self.Y_, self.X_
        return self._learn(samples, Y, X_factor, 1)

    def _initial_factors(self, n_features):
        rows, cols = _resolve_patch_shape(self.patch_shape, self.Y_init, self.X_init, n_features)
        self.patch_shape_ = (rows, cols)
        if self.n_atoms is None:
            n_y, n_x = _default_atoms(rows, True), _default_atoms(cols, False)
        elif np.ndim(self.n_atoms) != 1 or len(self.n_atoms) != 2:
            raise ValueError(f"n_atoms must be a pair (n_atoms_y, n_atoms_x); got {self.n_atoms!r}")
        else:
            n_y, n_x = (_check_positive_integer("n_atoms", n) for n in self.n_atoms)
        return (_dictionary(self.Y_init, "Y_init", rows, n_y),
                _dictionary(self.X_init, "X_init", cols, n_x))

    def _learn(self, samples, Y, X, n_iter):
        blocks = _blocks(samples, self.patch_shape_)
        tol, max_atoms, quiet = _bounds(self.tol, self.max_atoms, blocks, Y, X)
        with quiet:
            result = learn_separable(blocks, Y, X, tol, max_atoms, n_iter=n_iter,
                                     n_threads=self.n_threads)
        self.history_ = self.history_ + list(result.history)
        self.n_iter_ += n_iter
        self._set_dictionaries(result.Y, result.X)
        return self


for _estimator in (SeparableSparseCoder, SeparableDictionaryLearning):
    if _estimator.__doc__ is not None:  # docstrings are gone under python -OO
        _estimator.__doc__ = _estimator.__doc__.replace("{shared_parameters}", _SHARED_PARAMETERS)
