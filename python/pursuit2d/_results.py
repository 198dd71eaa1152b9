"""What the pursuits return: named tuples whose fields come in the Octave
plug-ins' output order, so that a call ported from Octave unpacks the same
arrays (``[A, iy, ix, B, c, Q] = Tarvex_Mex (I, Y, X, tol)`` is
``A, iy, ix, B, c, Q = omp(I, Y, X, tol)``; ``[A, ic, ir, c, nProj] =
Quenlo_Mex (...)`` is ``A, ic, ir, c, nProj, stop = mp(...)``)."""
__all__ = ["OmpResult", "MpResult"]
from typing import NamedTuple

import numpy as np


class OmpResult(NamedTuple):
    """The result of :func:`pursuit2d.omp`: ``(approx, iy, ix, B, coef, Q)``,
    the order of ``Tarvex_Mex``'s outputs ``[A, iy, ix, B, c, Q]``.

    Attributes
    ----------
    approx : (rows, cols) ndarray
        The approximation, the least-squares projection of the image on the
        atoms taken.
    iy, ix : (k,) int64 ndarrays
        The atoms taken, in the order taken: atom ``j`` is
        ``np.outer(Y[:, iy[j]], X[:, ix[j]])``, 0-based.
    B : (rows * cols, k) ndarray
        The biorthogonal basis (images as vectors in column-major order,
        ``image.ravel(order="F")``): ``coef = B.T @ image.ravel(order="F")``.
    coef : (k,) ndarray
        The coefficients: ``approx`` is the sum of ``coef[j]`` times atom j.
    Q : (rows * cols, k) ndarray
        An orthonormal basis of the atoms' span, column j from atom j.

    When no atom correlates with the image at all, the plug-in's placeholder
    is returned: one atom (0, 0) with coefficient 0 and zero bases.
    With ``omp(..., bases=False)``, ``B`` and ``Q`` are None.

    Examples
    --------
    >>> import numpy as np, pursuit2d
    >>> D = pursuit2d.overcomplete_dct(4, 8)
    >>> I = np.outer(D[:, 1], D[:, 2]) * 3
    >>> A, iy, ix, B, c, Q = pursuit2d.omp(I, D, D, 1e-9)   # as Tarvex_Mex's outputs
    >>> r = pursuit2d.omp(I, D, D, 1e-9)                    # or by name
    >>> r.iy, r.ix, bool(np.allclose(r.coef, 3)), r.B.shape
    (array([1]), array([2]), True, (16, 1))
    """

    approx: np.ndarray
    iy: np.ndarray
    ix: np.ndarray
    B: np.ndarray
    coef: np.ndarray
    Q: np.ndarray


class MpResult(NamedTuple):
    """The result of :func:`pursuit2d.mp`: ``(approx, ic, ir, coef,
    n_proj_steps, stop)``, the order of ``Quenlo_Mex``'s outputs
    ``[A, ic, ir, c, nProj]``, with why the run ended last.

    Attributes
    ----------
    approx : (rows, cols) ndarray
        The approximation, image minus the final residual.
    ic, ir : (k,) int64 ndarrays
        The distinct atoms taken, in the order first taken: atom ``j`` is
        ``np.outer(Y[:, ic[j]], X[:, ir[j]])``, 0-based.
    coef : (k,) ndarray
        Their coefficients (an atom taken again accumulates into its one
        coefficient).
    n_proj_steps : int
        Projection steps taken, over all passes.
    stop : str
        Why the run ended: ``"tolerance"`` (the residual norm fell below
        it), ``"atomBudget"``, ``"selectionFloor"`` (no atom left above the
        selection floor), ``"stepLimit"`` (the steps ran out above the
        tolerance; a PursuitWarning says so) or ``"noCycle"``.

    Examples
    --------
    >>> import numpy as np, pursuit2d
    >>> D = pursuit2d.overcomplete_dct(4, 8)
    >>> I = np.outer(D[:, 1], D[:, 2]) * 3
    >>> A, ic, ir, c, n_proj, stop = pursuit2d.mp(I, D, D, 1e-9, mode=-1)
    >>> ic, ir, stop
    (array([1]), array([2]), 'tolerance')
    """

    approx: np.ndarray
    ic: np.ndarray
    ir: np.ndarray
    coef: np.ndarray
    n_proj_steps: int
    stop: str
