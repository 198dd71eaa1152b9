"""Orthogonal matching pursuit over a separable dictionary (Tarvex_Mex)."""
__all__ = ["omp"]
import warnings

import numpy as np

from . import _core
from ._arrays import default_budget, initial_pair, single_precision
from ._errors import PursuitError, PursuitWarning
from ._results import OmpResult
from ._argument_table import default, refusals
from ._scale import warn_default_tolerance_scale


def omp(image, Y, X, tol=None, max_atoms=None, initial=None, mask=None, bases=True):
    """Orthogonal matching pursuit of an image; ``tol`` bounds the SQUARED residual norm.

    The pursuit stops once ``((image - approx) ** 2).sum() < tol`` (the
    squared Frobenius norm, as scikit-learn's ``orthogonal_mp`` reads its
    ``tol``: for a target norm r pass r**2), or when ``max_atoms`` atoms are
    taken, or when ``min(image.size, Y.shape[1] * X.shape[1])`` atoms (the
    reachable atoms) are taken, or where rounding leaves nothing to take: no
    atom is taken twice; the best atom ends the pursuit when its part outside
    the span of the atoms taken is at most 1e-10 of its norm, or when its
    inner product with the residual is below 1e-10 or at most the residual's
    rounding noise, ``8 * eps * sqrt(image.size)`` times the norms of the
    image and of the atom. The floor 1e-10 is absolute: scale very faint
    images up first. An image whose squared norm (or its product with the
    largest squared atom norm) overflows is refused, not rescaled, and so is
    one whose coefficients or ``B`` would be beyond the doubles
    (``Tarvex_Mex:overflow``). The coefficients add up to ``approx`` within
    rounding of the atoms' magnitudes: where ``B.T @ image`` would miss,
    for nearly parallel atoms, they are solved from the atoms' QR factor,
    as backward stable as a least-squares solve on the same atoms.

    Every atom is the outer product ``np.outer(Y[:, iy], X[:, ix])`` of a
    column of Y and a column of X; the Kronecker dictionary
    ``np.kron(X, Y)`` (whose column ``ix * Y.shape[1] + iy`` is that atom as
    a vector in column-major order) is never formed. Each step takes the atom
    of largest ``|inner product|`` with the residual and projects the image on
    the atoms taken. Images of fewer than 256 elements and short runs (under
    16 atoms below 576 elements, under 8 below 2304, under 4 beyond; a run
    without a budget counts as long) orthonormalise each atom against those
    taken (Gram-Schmidt and two re-orthogonalisation passes); the others keep
    the Cholesky factor of the chosen atoms' Gram matrix, formed from
    ``Y.T @ Y`` and ``X.T @ X``, and form ``Q`` and ``B`` once at the end
    (with a mask, always Gram-Schmidt). Where the factor's digits cannot
    settle a choice the run starts again by Gram-Schmidt, so both give the
    same atoms in the same order, and :func:`omp_blocks` gives every block
    the bits it gets alone. For a dense, non-separable dictionary D (m by
    K), pass each signal as an (m, 1) image with
    ``Y = D`` and ``X = np.ones((1, 1))``: atom ``(iy, 0)`` is ``D[:, iy]``.

    Parameters
    ----------
    image : (rows, cols) array_like of real numbers
        The image (a 1-d array of n values is a 1 x n row).
    Y : (rows, nAtomsY) array_like
        Dictionary for the image's columns, one atom per column.
    X : (cols, nAtomsX) array_like
        Dictionary for the image's rows. One dictionary needs at least two
        atoms.
    tol : float, optional
        Bound on the squared residual norm; finite and not negative (0 runs
        until another limit stops the pursuit). Default 6.5, Tarvex_Mex's,
        meant for grey levels 0-255: on data within [-1, 1] (``img_as_float``)
        it is left with a PursuitWarning (``"Tarvex_Mex:defaultToleranceScale"``);
        pass one there (:func:`pursuit2d.noise_tolerance`).
    max_atoms : int, optional
        Atom budget (0: none), at most the reachable atoms. When neither
        ``tol`` nor ``max_atoms`` is given, the budget is scikit-learn's
        default: 10% of the reachable atoms, at least 1 (with the default
        tolerance), so that no call of all defaults runs to the atom limit.
        Given alone, ``tol`` sets no budget.
    initial : pair (iy, ix) of index sequences, optional
        Atoms taken first, whatever their inner product: ``(iy[j], ix[j])``,
        0-based, entry by entry. Neighbouring entries may not share an index
        in Y or in X, and none may lie in the span of the ones before it.
    mask : (rows, cols) array_like of 0 and 1, or of bool, optional
        Which pixels are known (inpainting); None: all of them. The pursuit
        then works on the known pixels only: it minimises the squared
        residual norm over them (``tol`` bounds that), takes at each step
        the atom of largest ``|<R, W * atom>| / ||W * atom||`` (W the mask, R
        the residual on the known pixels; an atom that is zero on every known
        pixel is never taken), orthonormalises the masked atoms, and takes at
        most as many atoms as there are known pixels. ``approx`` is the sum
        of ``coef[j]`` times the FULL atoms, so it fills in the missing
        pixels; ``Q`` and ``B`` are the bases in the inner product of the
        known pixels (orthonormal, and biorthogonal to the masked atoms:
        ``coef = B.T @ image.ravel(order="F")``), zero on the missing pixels.
        A mask of all ones gives exactly the result without one; a mask of
        all zeros gives the placeholder atom and a :class:`PursuitWarning`
        (``"Tarvex_Mex:noObservedPixel"``). Not with ``initial``.
    bases : bool, default True
        Whether the result holds the bases ``B`` and ``Q`` (``rows * cols``
        by k each: 2 GB each for 1000 atoms of a 512 x 512 image). With
        False their places hold None, so the result unpacks in the same
        order, ``A, iy, ix, _, c, _ = omp(..., bases=False)``. Where the
        pursuit runs in coefficient space (images of 16 x 16 pixels and
        more, runs of more than a few atoms) it then forms neither basis:
        the coefficients are solved from the Cholesky factor of the atoms'
        Gram matrix and refined once against the residual, formed
        separably, and its peak memory no longer grows with
        ``rows * cols * k``. The approximation and coefficients agree with
        those of ``bases=True`` to rounding (about 1e-12 relative for
        well-conditioned atoms), not bit for bit; a run whose atoms are
        too poorly conditioned to be sure, or whose coefficients fail the
        add-up check, forms the bases after all and gives exactly the
        ``bases=True`` result. Smaller images (the Gram-Schmidt loop) and
        ``mask`` keep the bases as the pursuit's working state and only
        release them before ``omp`` returns.

    Returns
    -------
    OmpResult
        The named tuple ``(approx, iy, ix, B, coef, Q)``, in the order of
        ``Tarvex_Mex``'s outputs ``[A, iy, ix, B, c, Q]``; see
        :class:`pursuit2d.OmpResult`.

    Warns
    -----
    PursuitWarning
        One (identifier ``"Tarvex_Mex:defaultToleranceScale"``) when ``tol``
        is left to its default on data within [-1, 1], not all zero.
        One (identifier ``"Tarvex_Mex:toleranceNotReached"``) when the
        pursuit ends with the squared residual norm at or above ``tol``
        before ``max_atoms``: the atoms left lie in the span of those taken,
        none correlates with the residual beyond rounding, or every atom or
        dimension is used. ``tol=0`` is never reached. The results are the
        same with the warning filtered out.

    Raises
    ------
    PursuitTypeError
        (also a TypeError) An input that is not an array of real numbers
        (complex, boolean, object or string arrays, sparse matrices); the
        message names the input.
    PursuitError
        (a ValueError) Anything else Tarvex_Mex refuses: an array of more
        than two dimensions, NaN or Inf in any input, dictionaries whose
        atoms do not match the image, a budget beyond reach, a negative
        tolerance, initial indices out of range, repeated or mismatched. The
        first line of the message names the argument, the value received and
        the rule; ``message`` and ``detail`` are Tarvex_Mex's words.
    MemoryError
        Memory that cannot be had (the size is named).
    KeyboardInterrupt
        Ctrl-C, which stops the pursuit within one atom step.

    Notes
    -----
    Any array_like of real numbers is accepted; Fortran-ordered float64
    arrays are read in place, others are copied once into Fortran order (a
    C-ordered image is the same image, never transposed). The GIL is
    released while the pursuit runs. A float32 image is coded in float64
    (for one image the copy is the cheapest part of the call) and its
    ``approx``, ``coef``, ``B`` and ``Q`` come back as float32; every other
    dtype gives float64.

    Examples
    --------
    >>> import numpy as np, pursuit2d
    >>> D = pursuit2d.overcomplete_dct(8, 16)          # 2x redundant DCT
    >>> I = np.add.outer(np.arange(8.0), np.arange(8.0)) ** 2
    >>> A, iy, ix, B, c, Q = pursuit2d.omp(I, D, D, tol=1e-6)
    >>> len(c), iy[:4], ix[:4]
    (31, array([0, 0, 2, 2]), array([0, 2, 0, 2]))
    >>> bool(((I - A) ** 2).sum() < 1e-6)
    True
    >>> A, iy, ix, _, c, _ = pursuit2d.omp(I, D, D, tol=1e-6, bases=False)   # no B, Q kept
    >>> len(c)
    31
    >>> pursuit2d.omp(I, D, D, tol=-1)
    Traceback (most recent call last):
    ...
    pursuit2d.PursuitError: tol must be finite and not negative; got -1
    Tol is -1 is should be positive!
    Error Tarvex exited early see message above!!
    """
    max_atoms = default_budget(tol, max_atoms, image, Y, X)
    if mask is not None:
        result = _masked_omp(image, Y, X, tol, max_atoms, initial, mask)
    else:
        indices_y, indices_x = initial_pair(initial, "iy", "ix")
        first, second = initial if initial is not None else (None, None)
        given = dict(image=image, Y=Y, X=X, tol=tol, max_atoms=max_atoms, ix=indices_x,
                     iy=indices_y)
        with refusals("tarvex", given, names={"iy": "initial[0]", "ix": "initial[1]"},
                      shown={"iy": first, "ix": second}):
            result = OmpResult(*_core.tarvex(**given, bases=bases))
    warn_default_tolerance_scale(tol, image, "Tarvex_Mex", default("tarvex", "tol"))
    result = result if bases else result._replace(B=None, Q=None)
    return _single(result) if single_precision(image) else result


def _single(result):
    """A result computed in float64 for a float32 image, its values as float32."""
    return result._replace(**{name: getattr(result, name).astype(np.float32)
                              for name in ("approx", "B", "coef", "Q")
                              if getattr(result, name) is not None})


def _masked_omp(image, Y, X, tol, max_atoms, initial, mask):
    if initial is not None:
        error = PursuitError("initial cannot be given with a mask",
                             reason="maskWithInitial",
                             message="initial atoms cannot be combined with a mask",
                             identifier="Tarvex_Mex:maskWithInitial",
                             rule="cannot be given with a mask")
        error.argument = "initial"
        raise error
    given = dict(image=image, Y=Y, X=X, tol=tol, max_atoms=max_atoms, mask=mask)
    with refusals("tarvex_masked", given):
        *outputs, any_observed = _core.tarvex_masked(**given)
    if not any_observed:
        warnings.warn(PursuitWarning("The mask has no observed pixel: no atom is taken and the "
                                     "approximation is zero",
                                     identifier="Tarvex_Mex:noObservedPixel"), stacklevel=3)
    return OmpResult(*outputs)
