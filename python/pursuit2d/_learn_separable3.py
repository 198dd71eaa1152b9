"""Learning all three factors of a three-way dictionary from training cubes:
alternating least squares on Y, X and Z between codings by omp3_blocks."""
__all__ = ["learn_separable3", "Learn3Result", "Learn3Iteration"]
import numbers
from typing import Callable, List, NamedTuple, Optional
import warnings

import numpy as np

from ._dictionaries import overcomplete_dct
from ._errors import PursuitError, PursuitTypeError, PursuitWarning, refuse
from ._learn3 import _solve_columns
from ._three_way import omp3_blocks

_NAMES = ("Y", "X", "Z")
# An atom whose |cosine| with an earlier one of its factor is above this is
# replaced, as learn_separable replaces near duplicates.
_DUPLICATE_COSINE = 0.99


class Learn3Iteration(NamedTuple):
    """One iteration of :func:`learn_separable3`; errors are mean squared
    errors per element over all cubes.

    mse_coded : float
        With the codes omp3_blocks found over the factors the iteration
        started from.
    atoms_per_cube : float
        Mean atoms per cube of that coding.
    mse_after_y, mse_after_x, mse_after_z : float
        With the same codes after the least-squares update of Y, then of X,
        then of Z (each never larger than the one before, up to rounding).
    replaced : int
        Atoms replaced after the updates because no cube used them or they
        nearly duplicated another of their factor (never in the last
        iteration).
    """

    mse_coded: float
    atoms_per_cube: float
    mse_after_y: float
    mse_after_x: float
    mse_after_z: float
    replaced: int


class Learn3Result(NamedTuple):
    """The result of :func:`learn_separable3`.

    Attributes
    ----------
    Y : (rows, n_atoms_y) array
    X : (cols, n_atoms_x) array
    Z : (depth, n_atoms_z) array
        The learned factors, unit-norm columns: code with them by
        :func:`pursuit2d.omp3_blocks`.
    history : list of Learn3Iteration
        One entry per iteration.
    """

    Y: np.ndarray
    X: np.ndarray
    Z: np.ndarray
    history: List[Learn3Iteration]


def _refuse(reason, text, error=PursuitError):
    refuse("learn_separable3", reason, text, error)


def _checked_cubes(cubes):
    if np.iscomplexobj(cubes) or not np.issubdtype(np.asarray(cubes).dtype, np.number):
        _refuse("inputType", "cubes must be an array of real numbers", PursuitTypeError)
    cubes = np.asarray(cubes, dtype=np.float64)
    if cubes.ndim == 3:
        cubes = cubes[..., np.newaxis]
    if cubes.ndim != 4:
        _refuse("notMatrix", "cubes must be a (rows, cols, depth, n_cubes) array; got shape "
                f"{cubes.shape}")
    if cubes.size == 0:
        _refuse("emptyInput", f"cubes must not be empty; got shape {cubes.shape}")
    if not np.all(np.isfinite(cubes)):
        _refuse("notFinite", "cubes must be finite")
    return cubes


def _checked_factor(factor, name, length):
    """The factor with unit-norm columns; None is the DCT of the side
    (redundant 2x along rows and columns, orthonormal along the depth)."""
    if factor is None:
        return overcomplete_dct(length, length if name == "Z" else 2 * length)
    if np.iscomplexobj(factor):
        _refuse("inputType", f"{name} must be a matrix of real numbers", PursuitTypeError)
    factor = np.array(factor, dtype=np.float64)
    if factor.ndim != 2 or factor.shape[0] != length or factor.shape[1] == 0:
        _refuse("dictionaryLength", f"{name} must have {length} rows (the cubes' side along it) "
                f"and at least one column; got shape {factor.shape}")
    if not np.all(np.isfinite(factor)):
        _refuse("notFinite", f"{name} must be finite")
    norms = np.linalg.norm(factor, axis=0)
    if not np.all(norms > 0):
        _refuse("zeroAtom", f"{name} must not have a zero column")
    return factor / norms


def _entries(C, shape):
    """The codes as arrays: the atom's index in each factor, the cube, the coefficient."""
    C = C.tocoo()
    n_y, n_x = shape[0], shape[1]
    rest = C.row // n_y
    return [C.row % n_y, rest % n_x, rest // n_x], C.col.astype(np.int64), C.data.copy()


def _mode_codes(factors, indices, cubes_of, coef, mode, n_cubes, workspace):
    """M[l, (b, e)]: the sum over cube b's atoms of index l in factor
    ``mode`` of their coefficients times the outer product of their other
    two factors' columns (element e, the first other factor slowest), so
    that the unfolding of the cubes along ``mode`` is ``factor @ M``. M is
    a view of ``workspace``, which every mode and iteration reuses."""
    first, second = [k for k in range(3) if k != mode]
    A, B = factors[first][:, indices[first]].T, factors[second][:, indices[second]].T
    outer = (A[:, :, None] * B[:, None, :]).reshape(len(coef), A.shape[1] * B.shape[1])
    outer *= coef[:, None]
    n_atoms = factors[mode].shape[1]
    # The entries that share an atom index and a cube are summed in their
    # order in the codes: the first of each such group, then the second...,
    # so that no assignment holds a key twice.
    keys = indices[mode] * n_cubes + cubes_of
    order = np.argsort(keys, kind="stable")
    keys, outer = keys[order], outer[order]
    first_of_group = np.r_[True, keys[1:] != keys[:-1]][:len(keys)]
    rank = np.arange(len(keys)) - np.maximum.accumulate(np.where(first_of_group,
                                                                  np.arange(len(keys)), 0))
    M = workspace[:n_atoms * n_cubes * outer.shape[1]].reshape(n_atoms * n_cubes, -1)
    M.fill(0)
    M[keys[first_of_group]] = outer[first_of_group]
    for level in range(1, int(rank.max(initial=0)) + 1):
        chosen = rank == level
        M[keys[chosen]] += outer[chosen]
    return M.reshape(n_atoms, -1)


def _unfolding(cubes, mode):
    """The cubes' unfolding along ``mode``, columns in the order of _mode_codes."""
    return np.moveaxis(cubes, [mode, 3], [0, 1]).reshape(cubes.shape[mode], -1)


def _update_factor(P, factors, indices, cubes_of, coef, mode, n_cubes, workspace):
    """The least-squares factor ``mode`` for the codes, the others fixed
    (``P`` the cubes' unfolding along it), its columns scaled to unit norm
    and the scale moved into ``coef`` (in place); returns the mean squared
    error with the updated factor."""
    M = _mode_codes(factors, indices, cubes_of, coef, mode, n_cubes, workspace)
    solved, columns = _solve_columns(M @ M.T, P @ M.T, factors[mode])
    error = float(np.mean((P - solved @ M) ** 2))
    norms = np.ones(solved.shape[1])
    norms[columns] = np.linalg.norm(solved[:, columns], axis=0)
    factors[mode] = solved / norms
    coef *= norms[indices[mode]]
    return error


def _replacement_atom(residual, mode):
    """The leading left singular vector of a residual's unfolding along
    ``mode``, its largest entry positive (so that the sign is determined)."""
    vector = np.linalg.svd(np.moveaxis(residual, mode, 0).reshape(residual.shape[mode], -1),
                           full_matrices=False)[0][:, 0]
    return vector if vector[np.argmax(np.abs(vector))] > 0 else -vector


def _replace_atoms(factors, indices, residuals):
    """Replaces, factor by factor, the atoms no cube used and those nearly
    duplicating an earlier atom of their factor by the leading singular
    vectors of the worst-coded cubes' residuals, one cube per atom, in order
    of decreasing residual energy; returns how many were replaced."""
    energy = np.sum(residuals ** 2, axis=(0, 1, 2))
    worst = iter(np.argsort(-energy, kind="stable"))
    replaced = 0
    for mode in range(3):
        factor = factors[mode]
        used = np.zeros(factor.shape[1], dtype=bool)
        used[indices[mode]] = True
        cosines = np.triu(np.abs(factor.T @ factor), 1)
        duplicate = (cosines > _DUPLICATE_COSINE).any(axis=0)
        for column in np.flatnonzero(~used | duplicate):
            cube = next(worst, None)
            if cube is None or energy[cube] == 0:
                return replaced
            factor[:, column] = _replacement_atom(residuals[..., cube], mode)
            replaced += 1
    return replaced


def _iterate(cubes, unfoldings, workspace, factors, tol, max_atoms, n_threads, last):
    """One coding and the three updates (and the replacements unless ``last``)."""
    with warnings.catch_warnings():
        # Cubes at their noise floor stop short; the codes serve all the same.
        warnings.simplefilter("ignore", PursuitWarning)
        C, approx = omp3_blocks(cubes, *factors, tol=tol, max_atoms=max_atoms,
                                n_threads=n_threads, return_approx=True)
    residuals = cubes - approx
    indices, cubes_of, coef = _entries(C, [f.shape[1] for f in factors])
    errors = [_update_factor(unfoldings[mode], factors, indices, cubes_of, coef, mode,
                             cubes.shape[3], workspace) for mode in range(3)]
    replaced = 0 if last else _replace_atoms(factors, indices, residuals)
    return Learn3Iteration(float(np.mean(residuals ** 2)), C.nnz / cubes.shape[3], *errors,
                           replaced)


def learn_separable3(cubes, Y=None, X=None, Z=None, tol=None, max_atoms=None, n_iter=10,
                     n_threads=-1,
                     callback: Optional[Callable[[int, Learn3Iteration], None]] = None):
    """Learn a three-way separable dictionary (Y, X, Z) from training cubes.

    Alternates, ``n_iter`` times: coding every cube with
    :func:`pursuit2d.omp3_blocks` over (Y, X, Z) (``tol`` bounds each cube's
    SQUARED residual norm, ``max_atoms`` is every cube's budget); then, with
    the codes and the other two factors fixed, the least-squares Y, X and Z
    in turn. A cube's unfolding along a factor is that factor times a
    matrix made of its code and the other two factors, so each update is a
    small linear solve (normal equations of the size of that factor's atom
    count). Each updated factor's columns are scaled to unit norm and the
    scale moved into the codes. Then, but after the last iteration, the
    atoms no cube used and those whose ``|cosine|`` with an earlier atom of
    their factor is above 0.99 are replaced by the leading singular vectors
    (along their factor) of the worst-coded cubes' residuals, as
    :func:`pursuit2d.learn_separable` replaces them. The updates never
    increase the objective beyond rounding (see ``history``). With ``Z =
    np.ones((1, 1))`` and cubes of depth 1 this is the problem
    :func:`pursuit2d.learn_separable` solves (the same codings and updates,
    to rounding; its split of weak atoms is not done here).

    Parameters
    ----------
    cubes : (rows, cols, depth, n_cubes) array_like
        The training cubes, e.g. colour patches from
        ``image_to_blocks(image, 8, channel_axis=-1)`` (remove each patch's
        mean first to learn for mean-free patches).
    Y, X, Z : arrays, optional
        The factors to start from, along the rows, columns and depth
        (``rows``, ``cols`` and ``depth`` long atoms, none zero; scaled to
        unit norm). None: the 2x redundant DCT of the side for Y and X, the
        orthonormal DCT of the depth for Z (for 3 channels, the
        luminance/opponent transform).
    tol, max_atoms
        Each cube's bound on the squared residual norm and atom budget, as
        for :func:`pursuit2d.omp3_blocks` (which refuses bad ones).
    n_iter : int, default 10
        Codings and updates, a positive integer.
    n_threads : int, default -1
        Threads of the codings (-1: every core); the results are the same
        bits for every count.
    callback : callable, optional
        Called after every iteration as ``callback(i, record)`` with ``i``
        from 0 and a :class:`Learn3Iteration`; an exception it raises ends
        the call and propagates.

    Returns
    -------
    Learn3Result
        ``(Y, X, Z, history)``. Nothing is random: the result depends on
        the inputs only.

    Raises
    ------
    PursuitTypeError
        (also a TypeError) Cubes or factors that are not real numbers.
    PursuitError
        (a ValueError) Cubes that are not a non-empty 4-d finite array,
        factors of the wrong length, with a zero or non-finite column, or a
        bad ``n_iter`` (identifiers ``"learn_separable3:<reason>"``).

    Examples
    --------
    >>> import numpy as np, pursuit2d
    >>> cubes = np.random.default_rng(0).standard_normal((6, 6, 3, 400))
    >>> r = pursuit2d.learn_separable3(cubes, tol=108 * 0.5, n_iter=3)
    >>> r.Y.shape, r.X.shape, r.Z.shape, len(r.history)
    ((6, 12), (6, 12), (3, 3), 3)
    >>> h = r.history[-1]
    >>> h.mse_after_z <= h.mse_after_x <= h.mse_after_y <= h.mse_coded
    True
    """
    if not (isinstance(n_iter, numbers.Integral) and not isinstance(n_iter, bool)
            and n_iter >= 1):
        _refuse("iterationCount", f"n_iter must be a positive integer; got {n_iter!r}")
    cubes = _checked_cubes(cubes)
    factors = [_checked_factor(factor, name, length)
               for factor, name, length in zip((Y, X, Z), _NAMES, cubes.shape[:3])]
    unfoldings = [_unfolding(cubes, mode) for mode in range(3)]
    # Room for the largest of the three modes' code matrices (_mode_codes).
    workspace = np.empty(max(f.shape[1] * P.shape[1] for f, P in zip(factors, unfoldings)))
    history = []
    for i in range(n_iter):
        record = _iterate(cubes, unfoldings, workspace, factors, tol, max_atoms, n_threads,
                          last=i == n_iter - 1)
        history.append(record)
        if callback is not None:
            callback(i, record)
    return Learn3Result(*factors, history)
