"""Orthogonal matching pursuit over a separable dictionary (Tarvex_Mex)."""
from . import _core
from ._arrays import initial_pair
from ._results import OmpResult


def omp(image, Y, X, tol=6.5, max_atoms=None, initial=None):
    """Orthogonal matching pursuit of an image; ``tol`` bounds the SQUARED residual norm.

    The pursuit stops once ``((image - approx) ** 2).sum() < tol`` (the
    squared Frobenius norm, as scikit-learn's ``orthogonal_mp`` reads its
    ``tol``: for a target norm r pass r**2), or when ``max_atoms`` atoms are
    taken, or when ``min(image.size, Y.shape[1] * X.shape[1])`` atoms are
    taken, or when no atom has an inner product of magnitude 1e-10 or more
    with the residual (an absolute floor: scale very faint images up first).

    Every atom is the outer product ``np.outer(Y[:, iy], X[:, ix])`` of a
    column of Y and a column of X; the Kronecker dictionary
    ``np.kron(X, Y)`` (whose column ``ix * Y.shape[1] + iy`` is that atom as
    a vector in column-major order) is never formed. Each step takes the atom
    of largest |inner product| with the residual, orthonormalises it against
    the atoms taken (Gram-Schmidt and two re-orthogonalisation passes) and
    removes its direction from the residual.

    Parameters
    ----------
    image : (rows, cols) array_like of real numbers
    Y : (rows, nAtomsY) array_like
        Dictionary for the image's columns, one atom per column.
    X : (cols, nAtomsX) array_like
        Dictionary for the image's rows. One dictionary needs at least two
        atoms.
    tol : float, default 6.5
        Bound on the squared residual norm; finite and not negative (0 runs
        until another limit stops the pursuit). None means the default.
    max_atoms : int, optional
        Atom budget (None or 0: none); at most
        ``min(image.size, nAtomsY * nAtomsX)``.
    initial : pair (iy, ix) of index sequences, optional
        Atoms taken first, whatever their inner product: ``(iy[j], ix[j])``,
        0-based, entry by entry. Neighbouring entries may not share an index
        in Y or in X, and none may lie in the span of the ones before it.

    Returns
    -------
    OmpResult
        ``(approx, iy, ix, coef, Q, B)``, see :class:`pursuit2d.OmpResult`.
        A pursuit that ends with the squared residual norm at or above
        ``tol`` before ``max_atoms`` (an atom left only in the span of those
        taken, none correlating beyond rounding, every atom or dimension
        used) gives one :class:`PursuitWarning`, identifier
        ``"Tarvex_Mex:toleranceNotReached"``; ``tol=0`` is never reached.

    Raises
    ------
    PursuitTypeError (a TypeError)
        An input that is not an array of real numbers (complex, boolean,
        object or string arrays, sparse matrices).
    PursuitError (a ValueError)
        Anything else Tarvex_Mex refuses, with its words: an array of more
        than two dimensions, NaN or Inf in any input, dictionaries whose
        atoms do not match the image, a budget beyond reach, a negative
        tolerance, initial indices out of range, repeated or mismatched.
    MemoryError, KeyboardInterrupt
        Memory that cannot be had (the size is named); Ctrl-C, which stops
        the pursuit within one atom step.

    Arrays: any array_like of real numbers; Fortran-ordered float64 arrays
    are read in place, others are copied once into Fortran order (a
    C-ordered image is the same image, never transposed). The GIL is
    released while the pursuit runs.
    """
    indices_y, indices_x = initial_pair(initial, "iy", "ix")
    approx, iy, ix, coef, Q, B = _core.tarvex(image, Y, X, tol, max_atoms, indices_x, indices_y)
    return OmpResult(approx, iy, ix, coef, Q, B)
