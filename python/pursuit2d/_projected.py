"""Matching pursuit with projection passes over a separable dictionary (Quenlo_Mex)."""
__all__ = ["mp"]
import warnings

from . import _core
from ._arrays import default_budget, initial_pair
from ._errors import PursuitWarning
from ._results import MpResult
from ._argument_table import default, refusals
from ._deprecated import RENAMED, dictionaries
from ._scale import block_norms, warn_tolerance_above_norm


def mp(image, Y=None, X=None, tol=None, max_atoms=None, proj_tol=default("quenlo", "proj_tol"),
       mode=default("quenlo", "mode"), steps=default("quenlo", "steps"),
       proj_steps=default("quenlo", "proj_steps"), initial=None, *, Cd=None, Rd=None):
    """Matching pursuit with projection passes; ``tol`` bounds the residual NORM itself.

    The run stops once the Frobenius norm of the residual (not its square)
    is below ``tol`` (default ``0.0005 * np.linalg.norm(image)``), when
    ``max_atoms`` distinct atoms are taken, or when its steps run out.

    Atom (i, j) is ``np.outer(Y[:, i], X[:, j])``. Each matching-pursuit
    step takes the atom of largest ``|inner product|`` with the residual and adds
    that inner product to the atom's coefficient (an atom taken again
    accumulates into its one coefficient); projection passes run such steps
    restricted to the atoms already taken. The update is the one for
    unit-norm atoms: a column of either dictionary whose norm differs from 1
    by more than 1e-6 is refused (``Quenlo_Mex:notUnitNorm``). A free
    step below 1e-9 ends the matching-pursuit phase and a projection step
    below 1e-11 its pass (absolute floors: scale very faint images up first).

    Parameters
    ----------
    image : (rows, cols) array_like of real numbers
    Y : (rows, nAtomsY) array_like
        Column dictionary: its atoms run down the image (Quenlo_Mex's Cd).
    X : (cols, nAtomsX) array_like
        Row dictionary: its atoms run along the image (Quenlo_Mex's Rd).
    tol : float, optional
        Bound on the residual norm; finite and not negative. Default
        ``0.0005 * np.linalg.norm(image)``, Quenlo_Mex's.
    max_atoms : int, optional
        Largest number of distinct atoms, at most the reachable atoms
        ``min(image.size, nAtomsY * nAtomsX)``; 0 means that bound. When
        neither ``tol`` nor ``max_atoms`` is given, the budget is
        scikit-learn's default: 10% of the reachable atoms, at least 1 (with
        the default tolerance), so that no call of all defaults runs to the
        atom limit. Given alone, ``tol`` leaves Quenlo_Mex's default budget,
        ``image.size`` (which must then be reachable).
    proj_tol : float, default 1e-3
        A projection step whose inner product is below this in magnitude ends
        the pass (after being applied). Not negative.
    mode : int, default 0
        -1: ``steps`` steps, no projection; 0: ``steps`` steps, then one
        projection pass; k > 0: ``steps // k`` cycles of k steps, each
        followed by a pass; below -1: nothing is computed.
    steps : int, default 7000
        Matching-pursuit steps (re-selections count). Not negative.
    proj_steps : int, default 7000
        Largest number of steps of one projection pass. Not negative.
    initial : pair (ic, ir) of index sequences, optional
        Atom pairs taken first, one per step, 0-based; no pair twice.
    Cd, Rd : array_like, optional
        The former keywords of ``Y`` and ``X``, accepted with a
        DeprecationWarning for a release.

    Returns
    -------
    MpResult
        The named tuple ``(approx, ic, ir, coef, n_proj_steps, stop)``, in
        the order of ``Quenlo_Mex``'s outputs ``[A, ic, ir, c, nProj]``,
        with why the run ended last; see :class:`pursuit2d.MpResult`.

    Warns
    -----
    PursuitWarning
        When the steps run out with the residual norm still at or above
        ``tol`` (identifier ``"Quenlo_Mex:stepLimit"``), naming the norm
        reached; when no free atom is above the selection floor then
        (identifier ``"Quenlo_Mex:toleranceNotReached"``).
        When ``tol`` is at least the image's norm (identifier
        ``"Quenlo_Mex:toleranceAboveNorm"``): a squared-norm tolerance, as
        :func:`omp` takes, passed here; pass its square root.

    Raises
    ------
    PursuitTypeError
        (also a TypeError) An input that is not an array of real numbers.
    PursuitError
        (a ValueError) Anything else Quenlo_Mex refuses; the first line
        names the argument, the value received and the rule, ``message``
        and ``detail`` are Quenlo_Mex's words.
    MemoryError, KeyboardInterrupt
        As for :func:`pursuit2d.omp`.

    Notes
    -----
    Arrays as for :func:`pursuit2d.omp`; None for any optional argument
    means its default.

    Examples
    --------
    >>> import numpy as np, pursuit2d
    >>> D = pursuit2d.overcomplete_dct(8, 16)
    >>> I = np.add.outer(np.arange(8.0), np.arange(8.0)) ** 2
    >>> A, ic, ir, c, n_proj, stop = pursuit2d.mp(I, D, D, tol=0.1)
    >>> stop, len(c), bool(np.linalg.norm(I - A) < 0.1)
    ('tolerance', 43, True)
    >>> pursuit2d.mp(I, D, D, proj_tol=-1)
    Traceback (most recent call last):
    ...
    pursuit2d.PursuitError: proj_tol must be finite and not negative; got -1
    The projection tolerance must not be negative
    """
    Y, X = dictionaries("mp", Y, X, {"Cd": Cd, "Rd": Rd})
    indices_c, indices_r = initial_pair(initial, "ic", "ir")
    max_atoms = default_budget(tol, max_atoms, image, Y, X)
    first, second = initial if initial is not None else (None, None)
    given = dict(image=image, Cd=Y, Rd=X, tol=tol, max_atoms=max_atoms, proj_tol=proj_tol,
                 mode=mode, steps=steps, proj_steps=proj_steps, ic=indices_c, ir=indices_r)
    with refusals("quenlo", given, names={"ic": "initial[0]", "ir": "initial[1]", **RENAMED},
                  shown={"ic": first, "ir": second}):
        approx, ic, ir, coef, n_proj_steps, stop, warning = _core.quenlo(**given)
    if warning:
        warnings.warn(PursuitWarning(warning, identifier="Quenlo_Mex:stepLimit"), stacklevel=2)
    warn_tolerance_above_norm(tol, block_norms(image), "Quenlo_Mex")
    return MpResult(approx, ic, ir, coef, int(n_proj_steps), stop)
