"""Learning a separable dictionary from training patches (LearnSeparable_Mex)."""
__all__ = ["learn_separable", "LearnResult", "LearnIteration"]
from typing import Callable, List, NamedTuple, Optional

import numpy as np

from . import _core
from ._arrays import _host_shape, check_block_layout, default_budget, single_precision, thread_count
from ._argument_table import default, refusals
from ._scale import warn_default_tolerance_scale


class LearnIteration(NamedTuple):
    """One iteration of :func:`learn_separable`.

    The errors are mean squared errors per pixel over all patches.

    mse_coded : float
        With the codes the batch OMP found over the dictionary the iteration
        started from.
    atoms_per_patch : float
        Mean atoms per patch of that coding.
    mse_after_y, mse_after_x : float
        With the same codes after the least-squares update of Y, then of X
        (never larger than the one before, up to rounding: below 1e-10 of
        it on ordinary patches, up to about 1e-6 on nearly singular ones,
        such as many identical patches).
    replaced : int
        Atoms replaced after the update because no patch used them, they
        nearly duplicated another, or they carried under a fifth of the
        median atom's code energy (never in the last iteration).
    """

    mse_coded: float
    atoms_per_patch: float
    mse_after_y: float
    mse_after_x: float
    replaced: int


class LearnResult(NamedTuple):
    """The result of :func:`learn_separable`.

    Attributes
    ----------
    Y : (rows, n_atoms_y) array
    X : (cols, n_atoms_x) array
        The learned factors, unit-norm columns: atom ``(iy, ix)`` is
        ``np.outer(Y[:, iy], X[:, ix])``; code with them by
        :func:`pursuit2d.omp_blocks`.
    history : list of LearnIteration
        One entry per iteration.
    """

    Y: np.ndarray
    X: np.ndarray
    history: List[LearnIteration]


def _line(number, record):
    return (f"iteration {number:3d}: MSE {record.mse_coded:.4f} coded, {record.mse_after_y:.4f} "
            f"after Y, {record.mse_after_x:.4f} after X; {record.atoms_per_patch:.3f} atoms per "
            f"patch; {record.replaced} atoms replaced")


def learn_separable(patches, Y=None, X=None, tol=None, max_atoms=None,
                    n_iter=default("learn_separable", "n_iter"), n_threads=-1, verbose=False,
                    callback: Optional[Callable[[int, LearnIteration], None]] = None,
                    masks=None):
    """Learn a separable dictionary (Y, X) from training patches.

    Alternates, ``n_iter`` times: coding every patch with the batch
    orthogonal pursuit (:func:`pursuit2d.omp_blocks`: ``tol`` bounds each
    patch's SQUARED residual norm, ``max_atoms`` is every patch's budget);
    with X and the codes fixed, the least-squares Y (the minimiser of the sum
    over patches of ``||P - Y (C X')||^2``), its columns scaled to unit norm
    and the scale moved into the codes; the same for X; then, but after the
    last iteration, replacing atoms no patch used or whose ``|cosine|`` with an
    earlier atom is above 0.99 by the leading singular vectors of the
    worst-coded patches' residuals, and, in each factor, the atom of least
    code energy when it carries under a fifth of the median atom's by half
    of a split of the atom whose patches err most (``a +- 0.5 u``, ``u`` the
    leading direction, orthogonal to ``a``, of what its patches ask of it):
    the way out of the local minimum where one atom serves two close ones.
    This is alternating least squares on the two factors between sparse
    codings (a separable method of optimal directions); the updates never
    increase the objective beyond rounding (see ``history``).

    Parameters
    ----------
    patches : (rows, cols, n_patches) array_like
        The training patches, in the layout of :func:`omp_blocks` (remove
        each patch's mean first to learn a dictionary for mean-free patches).
    Y, X : arrays, optional
        The dictionaries to start from (``rows`` and ``cols`` long atoms, none
        zero; scaled to unit norm). None: the 2x redundant DCT of the side.
    tol : float or (n_patches,) array, optional
        None: 6.5, as :func:`omp_blocks` (with its PursuitWarning on
        patches within [-1, 1], ``"LearnSeparable_Mex:defaultToleranceScale"``).
    max_atoms : int or (n_patches,) array, optional
        Atom budget of every patch or one per patch (0: none). When neither
        ``tol`` nor ``max_atoms`` is given, every patch's budget is 10% of
        the reachable atoms, at least 1, as for :func:`omp_blocks`.
    n_iter : int, optional
        A positive number of iterations. None: 10 without ``masks``, 30
        with them (the argument table's default, LearnSeparable_Mex's). 10
        find every atom of the planted problems of
        ``benchmarks/bench_learn_planted.py`` with nothing missing, but only
        about three quarters of them with half the pixels missing, where 30
        find nearly all.
    n_threads : int
        -1 (or None): every core; the results are the same bits for every
        count.
    verbose : bool
        Print a line per iteration as it ends (the Octave plug-in's line).
    callback : callable, optional
        Called after every iteration as ``callback(i, record)`` with ``i``
        from 0 and a :class:`LearnIteration`; an exception it raises ends the
        call and propagates.
    masks : array_like of 0 and 1, or of bool, optional
        True (1) where a pixel is known, as for :func:`omp_blocks`: of the
        shape of ``patches`` (one mask per patch) or of one patch (every
        patch's); None: every pixel known. Each patch is then coded on its
        known pixels (the masked pursuit of ``omp_blocks(..., masks=)``,
        ``tol`` bounding the squared residual on them), and the updates of Y
        and X are least squares over the known pixels only: every row of Y
        and of X has normal equations of its own. The errors of the history
        are then per known pixel. The values of ``patches`` at missing
        pixels are not used, but must be finite (zero, say).

    Returns
    -------
    LearnResult
        ``(Y, X, history)``. Nothing is random: the result depends on the
        inputs only. ``Y`` and ``X`` are float32 for float32 patches, which
        are read in place (no float64 copy) and coded in single precision as
        :func:`omp_blocks` codes float32 blocks; the factor updates sum in
        float64, reading each patch as doubles. float64 otherwise.

    Raises
    ------
    PursuitTypeError
        (also a TypeError) An input that is not an array of real numbers.
    PursuitError
        (a ValueError) What LearnSeparable_Mex refuses, its first line naming
        the argument (identifiers ``"LearnSeparable_Mex:<reason>"``).
    MemoryError, KeyboardInterrupt
        Memory that cannot be had; Ctrl-C.

    Examples
    --------
    >>> import numpy as np, pursuit2d
    >>> patches = np.random.default_rng(0).standard_normal((8, 8, 500))
    >>> r = pursuit2d.learn_separable(patches, tol=64 * 0.5, n_iter=3)
    >>> r.Y.shape, r.X.shape, len(r.history)
    ((8, 16), (8, 16), 3)
    >>> r.history[-1].mse_after_x <= r.history[-1].mse_coded
    True

    Learning from patches of which half the pixels are missing:

    >>> known = np.random.default_rng(1).uniform(size=patches.shape) < 0.5
    >>> r = pursuit2d.learn_separable(np.where(known, patches, 0), tol=32 * 0.5, n_iter=3,
    ...                               masks=known)
    >>> r.history[-1].mse_after_x <= r.history[-1].mse_coded
    True
    """
    if Y is not None and X is not None:
        check_block_layout(patches, Y, X, "LearnSeparable_Mex")
    max_atoms = _default_budget(tol, max_atoms, patches, Y, X)
    history = []

    def progress(i, mse_coded, atoms_per_patch, mse_after_y, mse_after_x, replaced):
        record = LearnIteration(mse_coded, atoms_per_patch, mse_after_y, mse_after_x,
                                int(replaced))
        history.append(record)
        if verbose:
            print(_line(i + 1, record), flush=True)
        if callback is not None:
            callback(i, record)

    given = dict(patches=patches, Y=Y, X=X, tol=tol, max_atoms=max_atoms, n_iter=n_iter,
                 n_threads=thread_count(n_threads), masks=masks)
    with refusals("learn_separable", given, shown={"n_threads": n_threads}):
        Y_learned, X_learned, _ = _core.learn_separable(**given, progress=progress)
    warn_default_tolerance_scale(tol, patches, "LearnSeparable_Mex",
                                 default("learn_separable", "tol"))
    if single_precision(patches):
        Y_learned, X_learned = Y_learned.astype(np.float32), X_learned.astype(np.float32)
    return LearnResult(Y_learned, X_learned, history)


def _default_budget(tol, max_atoms, patches, Y, X):
    """omp_blocks' default budget, an absent dictionary counted as the 2x redundant DCT."""
    if Y is None or X is None:
        try:
            rows, cols = _host_shape(np.shape(patches))
        except (TypeError, ValueError):
            return default_budget(tol, max_atoms, patches, Y, X)
        Y = np.broadcast_to(0.0, (rows, 2 * rows)) if Y is None else Y
        X = np.broadcast_to(0.0, (cols, 2 * cols)) if X is None else X
    return default_budget(tol, max_atoms, patches, Y, X)
