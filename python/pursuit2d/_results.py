"""What the pursuits return: named tuples, so that a result unpacks like the
plug-ins' outputs (``approx, iy, ix, coef, Q, B = omp(...)``)."""
from typing import NamedTuple

import numpy as np


class OmpResult(NamedTuple):
    """The result of :func:`pursuit2d.omp`.

    approx : (rows, cols) array
        The approximation, the least-squares projection of the image on the
        atoms taken.
    iy, ix : (k,) int64 arrays
        The atoms taken, in the order taken: atom ``j`` is
        ``np.outer(Y[:, iy[j]], X[:, ix[j]])``, 0-based.
    coef : (k,) array
        Their coefficients: ``approx`` is the sum of ``coef[j]`` times atom j.
    Q : (rows * cols, k) array
        An orthonormal basis of the atoms' span, column j from atom j
        (images as vectors in column-major order, ``image.ravel(order="F")``).
    B : (rows * cols, k) array
        The biorthogonal basis: ``coef = B.T @ image.ravel(order="F")``.

    When no atom correlates with the image at all, the plug-in's placeholder
    is returned: one atom (0, 0) with coefficient 0 and zero bases.
    """

    approx: np.ndarray
    iy: np.ndarray
    ix: np.ndarray
    coef: np.ndarray
    Q: np.ndarray
    B: np.ndarray


class MpResult(NamedTuple):
    """The result of :func:`pursuit2d.mp`.

    approx : (rows, cols) array
        The approximation, image minus the final residual.
    ic, ir : (k,) int64 arrays
        The distinct atoms taken, in the order first taken: atom ``j`` is
        ``np.outer(Cd[:, ic[j]], Rd[:, ir[j]])``, 0-based.
    coef : (k,) array
        Their coefficients (an atom taken again accumulates into its one
        coefficient).
    n_proj_steps : int
        Projection steps taken, over all passes.
    stop : str
        Why the run ended: ``"tolerance"`` (the residual norm fell below
        it), ``"atomBudget"``, ``"selectionFloor"`` (no atom left above the
        selection floor), ``"stepLimit"`` (the steps ran out above the
        tolerance; a PursuitWarning says so) or ``"noCycle"``.
    """

    approx: np.ndarray
    ic: np.ndarray
    ir: np.ndarray
    coef: np.ndarray
    n_proj_steps: int
    stop: str
