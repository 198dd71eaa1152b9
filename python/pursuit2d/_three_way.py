"""Orthogonal matching pursuit of cubes over dictionaries of three factors:
colour patches, short stretches of video, volumes (Tarvex3Blocks_Mex)."""
__all__ = ["omp3", "omp3_blocks", "Omp3Result"]
from typing import NamedTuple
import warnings

import numpy as np
import scipy.sparse

from . import _core
from ._arrays import one_based, single_precision, thread_count
from ._blocks import _warn_tolerance_below_single
from ._errors import PursuitError, PursuitWarning
from ._argument_table import refusals


class Omp3Result(NamedTuple):
    """The result of :func:`pursuit2d.omp3`: ``(approx, iy, ix, iz, coef)``.

    Attributes
    ----------
    approx : (rows, cols, depth) ndarray
        The approximation, the least-squares projection of the cube on the
        atoms taken.
    iy, ix, iz : (k,) int64 ndarrays
        The atoms taken, in the order taken, 0-based: atom ``j`` is the cube
        ``np.einsum("r,c,d->rcd", Y[:, iy[j]], X[:, ix[j]], Z[:, iz[j]])``.
    coef : (k,) ndarray
        The coefficients: ``approx`` is the sum of ``coef[j]`` times atom j.

    Examples
    --------
    >>> import numpy as np, pursuit2d
    >>> D, Z = pursuit2d.overcomplete_dct(4, 8), np.eye(3)
    >>> cube = np.einsum("r,c,d->rcd", D[:, 1], D[:, 2], Z[:, 0]) * 3
    >>> r = pursuit2d.omp3(cube, D, D, Z, tol=1e-9)
    >>> r.iy, r.ix, r.iz, bool(np.allclose(r.coef, 3))
    (array([1]), array([2]), array([0]), True)
    """

    approx: np.ndarray
    iy: np.ndarray
    ix: np.ndarray
    iz: np.ndarray
    coef: np.ndarray


def _default_budget(tol, max_atoms, cubes, Y, X, Z):
    """``max_atoms``, or 10% of the reachable atoms (at least 1) when neither
    ``tol`` nor ``max_atoms`` is given, as :func:`pursuit2d.omp_blocks` does.
    Shapes that cannot be read are left to the extension's checks."""
    if tol is not None or max_atoms is not None:
        return max_atoms
    try:
        shape = np.shape(cubes)
        elements = int(np.prod(shape[:3])) if len(shape) >= 3 else int(np.prod(shape))
        atoms = int(np.prod([np.shape(d)[1] for d in (Y, X, Z)]))
    except (TypeError, ValueError, IndexError):
        return None
    return max(min(elements, atoms) // 10, 1)


def _check_cube_layout(cubes, Y, X, Z):
    """Refuses cubes laid out (n_cubes, rows, cols, depth), with a hint."""
    shape = np.shape(cubes) if hasattr(cubes, "shape") else None
    lengths = [np.shape(d)[0] if hasattr(d, "shape") and np.ndim(d) else None for d in (Y, X, Z)]
    if shape is None or len(shape) != 4 or None in lengths:
        return
    if tuple(shape[:3]) != tuple(lengths) and tuple(shape[1:]) == tuple(lengths):
        text = (f"blocks must be laid out (rows, cols, depth, n_cubes) = ({lengths[0]}, "
                f"{lengths[1]}, {lengths[2]}, n_cubes); got an array of shape {tuple(shape)}, "
                "the layout (n_cubes, rows, cols, depth): pass np.moveaxis(blocks, 0, -1)")
        error = PursuitError(text, reason="blockLayout", message=text,
                             identifier="Tarvex3Blocks_Mex:blockLayout", position=1)
        error.argument = "blocks"
        raise error


def omp3_blocks(blocks, Y, X, Z, tol=None, max_atoms=None, n_threads=-1, return_approx=False,
                return_n_atoms=False, masks=None):
    """Three-way orthogonal matching pursuit of every cube; ``tol`` bounds each cube's SQUARED residual norm.

    Atom ``(iy, ix, iz)`` is the cube ``Y[:, iy] (x) X[:, ix] (x) Z[:, iz]``
    (element ``(r, c, d)`` is ``Y[r, iy] * X[c, ix] * Z[d, iz]``): Y along
    the rows, X along the columns and Z along the depth (the colour
    channels of a patch, the frames of a stretch of video, the slices of a
    volume), so that a cube's layers share atoms instead of being coded
    apart. The Kronecker dictionary is never formed: the inner products of a
    residual with every atom are three mode products (the lock step below
    forms the small ``np.kron(Z, X)`` once a call). Each step takes the atom of largest ``|inner product|`` with the
    residual and projects the cube on the atoms taken (Gram-Schmidt with
    two re-orthogonalisation passes), with the stopping rules of
    :func:`pursuit2d.omp_blocks`. Unless the three factors have more than
    2048 atoms together (1024 for ``Z`` of 1 x 1, the rule of
    :func:`pursuit2d.omp_blocks`), the cubes are coded in lock step, eight
    at a time, as :func:`pursuit2d.omp_blocks` codes its blocks: the same atoms, the
    values within rounding of the pursuit of each cube alone.

    The atoms are those :func:`pursuit2d.omp_blocks` takes over ``Y`` and
    ``np.kron(Z, X)`` for the cubes reshaped to ``(rows, cols * depth,
    n_cubes)`` (Fortran order); with ``Z = np.ones((1, 1))`` the results
    are :func:`pursuit2d.omp_blocks`'s, bit for bit, on blocks of fewer
    than 256 elements.

    float32 cubes are coded in single precision, as
    :func:`pursuit2d.omp_blocks` codes float32 blocks: read in place (or
    copied once as float32), the dictionaries rounded to float32, the lock
    step's arithmetic in float32, a cube coded alone (handed over by the
    lock step, masked with gaps, or beyond the lock step's 2048 atoms)
    widened to float64 alone, the outputs float32. The atoms are those of
    float64 on most cubes; where two atoms' correlations, or a residual and
    the tolerance, lie within float32's rounding, a cube may take another
    atom or one atom more or fewer. Cubes of every other dtype are coded in
    float64.

    Parameters
    ----------
    blocks : (rows, cols, depth, n_cubes) array_like of real numbers
        The cubes; a 3-d array is one cube. For colour patches from
        :func:`pursuit2d.image_to_blocks` with ``channel_axis=-1``, depth is
        the channel count.
    Y : (rows, nAtomsY) array_like
    X : (cols, nAtomsX) array_like
    Z : (depth, nAtomsZ) array_like
        The dictionaries along the rows, columns and depth, one atom per
        column.
    tol : float or (n_cubes,) array_like, optional
        Bound on the squared residual norm, for every cube or one per cube;
        finite and not negative. Default 6.5.
    max_atoms : int or (n_cubes,) array_like, optional
        Atom budget, for every cube or one per cube (0: none), at most the
        reachable atoms ``min(rows * cols * depth, nAtomsY * nAtomsX *
        nAtomsZ)``. When neither ``tol`` nor ``max_atoms`` is given, every
        cube's budget is 10% of the reachable atoms, at least 1.
    n_threads : int, default -1
        Threads to code the cubes on: -1 (or None) every core this process
        may run on, otherwise a positive integer. The results are the same
        for every count.
    return_approx, return_n_atoms : bool, default False
        Whether to return the approximations and the atom counts too.
    masks : array_like of 0 and 1, or of bool, optional
        Which elements are known, of the shape of ``blocks`` or of one
        cube; None: all. Each cube is then coded on its known elements (as
        :func:`pursuit2d.omp_blocks` codes a masked block) and ``approx``
        fills in the missing ones. Cubes with no known element get no atom
        and a zero approximation, and one :class:`PursuitWarning`
        (``"Tarvex3Blocks_Mex:noObservedPixel"``) counts them.

    Returns
    -------
    C : scipy.sparse.csc_matrix of shape (nAtomsY * nAtomsX * nAtomsZ, n_cubes)
        The coefficients, a column per cube: atom ``(iy, ix, iz)`` at row
        ``(iz * nAtomsX + ix) * nAtomsY + iy``, the column of that atom in
        ``np.kron(Z, np.kron(X, Y))``, so ``C[:, b].toarray()`` codes
        ``blocks[..., b].ravel(order="F")`` over that dense dictionary;
        float32 for float32 cubes, float64 otherwise.
    approx : ndarray of the shape of ``blocks``
        The approximations, when ``return_approx``, of the dtype of ``C``.
    n_atoms : (n_cubes,) int64 ndarray
        The atoms taken per cube, when ``return_n_atoms``.

    Warns
    -----
    PursuitWarning
        One per call (``"Tarvex3Blocks_Mex:toleranceNotReached"``) counting
        the cubes that ended at or above their tolerance before their
        budget, by reason. One (``"Tarvex3Blocks_Mex:singleTolerance"``)
        when float32 cubes are given a positive ``tol`` below what single
        precision resolves for some cube, ``rows * cols * depth *
        eps(float32) * ||cube||^2``.

    Raises
    ------
    PursuitTypeError
        (also a TypeError) An input that is not an array of real numbers.
    PursuitError
        (a ValueError) What Tarvex3Blocks_Mex refuses, naming the argument,
        or cubes laid out (n_cubes, rows, cols, depth) (reason
        ``"blockLayout"``).
    MemoryError, KeyboardInterrupt
        Memory that cannot be had (the cube is named); Ctrl-C, which stops
        the call within about one cube per worker.

    Examples
    --------
    >>> import numpy as np, pursuit2d
    >>> D = pursuit2d.overcomplete_dct(8, 16)
    >>> Z = np.linalg.qr(np.array([[1.0, 1, 1], [1, 0, -1], [1, -2, 1]]).T)[0]
    >>> patches = np.random.default_rng(0).random((8, 8, 3, 50)) * 255
    >>> C, A = pursuit2d.omp3_blocks(patches, D, D, Z, tol=192 * 25.0, return_approx=True)
    >>> C.shape, A.shape
    ((768, 50), (8, 8, 3, 50))
    >>> bool((((patches - A) ** 2).sum(axis=(0, 1, 2)) < 192 * 25.0).all())
    True
    >>> C32, A32 = pursuit2d.omp3_blocks(patches.astype(np.float32), D, D, Z, tol=192 * 25.0,
    ...                                  return_approx=True)    # coded in single precision
    >>> C32.dtype, A32.dtype
    (dtype('float32'), dtype('float32'))
    """
    _check_cube_layout(blocks, Y, X, Z)
    max_atoms = _default_budget(tol, max_atoms, blocks, Y, X, Z)
    given = dict(blocks=blocks, Y=Y, X=X, Z=Z, tol=tol, max_atoms=max_atoms,
                 n_threads=thread_count(n_threads), masks=masks)
    with refusals("tarvex3_blocks", given, shown={"n_threads": n_threads}):
        parts = _core.tarvex3_blocks(**given, want_approx=return_approx)
    if single_precision(blocks):
        _warn_tolerance_below_single(tol, _unfolded(blocks), "Tarvex3Blocks_Mex", "cubes",
                                     "rows * cols * depth", "tarvex3_blocks")
    (data, indices, indptr), n_rows, approx, n_atoms, message = parts
    if message:
        warnings.warn(PursuitWarning(message, identifier="Tarvex3Blocks_Mex:noObservedPixel"),
                      stacklevel=2)
    coefficients = scipy.sparse.csc_matrix((data, indices, indptr),
                                           shape=(n_rows, len(indptr) - 1))
    coefficients.has_sorted_indices = True
    outputs = [coefficients]
    if return_approx:
        outputs.append(approx.reshape(np.shape(blocks), order="F"))
    if return_n_atoms:
        outputs.append(n_atoms.astype(np.int64))
    return outputs[0] if len(outputs) == 1 else tuple(outputs)


def _unfolded(cubes):
    """The cubes as (rows, cols * depth, n_cubes) blocks, each cube's
    elements in its own block (without a copy for an array in either order)."""
    shape = np.shape(cubes)
    return np.reshape(cubes, (shape[0], -1) + tuple(shape[3:4]), order="A")


def omp3(cube, Y, X, Z, tol=None, max_atoms=None, mask=None, initial=None):
    """Three-way orthogonal matching pursuit of one cube; ``tol`` bounds the SQUARED residual norm.

    The pursuit of :func:`omp3_blocks` on one cube, on the calling thread.

    Parameters
    ----------
    cube : (rows, cols, depth) array_like of real numbers
    Y, X, Z : array_like
        The dictionaries along the rows, columns and depth.
    tol, max_atoms
        As for :func:`omp3_blocks`, for the one cube.
    mask : (rows, cols, depth) array_like of 0 and 1, or of bool, optional
        Which elements are known; None: all. Not with ``initial``.
    initial : triple (iy, ix, iz) of index sequences, optional
        Atoms taken first, whatever their inner product: ``(iy[j], ix[j],
        iz[j])``, 0-based, entry by entry, as :func:`pursuit2d.omp` takes
        its ``initial`` pairs over ``Y`` and ``np.kron(Z, X)``. Neighbouring
        entries may not share their index into Y, nor their pair of
        indices into X and Z, and none may lie in the span of the ones
        before it. The budget and the tolerance still stop the pursuit,
        among the initial atoms too.

    Returns
    -------
    Omp3Result
        ``(approx, iy, ix, iz, coef)``, the atoms in the order taken (none
        when no atom correlates with the cube).

    Examples
    --------
    >>> import numpy as np, pursuit2d
    >>> D = pursuit2d.overcomplete_dct(8, 16)
    >>> cube = np.random.default_rng(1).random((8, 8, 3)) * 255
    >>> approx, iy, ix, iz, coef = pursuit2d.omp3(cube, D, D, np.eye(3), max_atoms=20)
    >>> approx.shape, len(coef), int(iz.max()) < 3
    ((8, 8, 3), 20, True)
    >>> r = pursuit2d.omp3(cube, D, D, np.eye(3), max_atoms=5, initial=([0, 4], [0, 2], [1, 2]))
    >>> r.iy[:2], r.ix[:2], r.iz[:2]
    (array([0, 4]), array([0, 2]), array([1, 2]))
    """
    indices = _initial_triple(initial)
    given = dict(blocks=cube, Y=Y, X=X, Z=Z, tol=tol,
                 max_atoms=_default_budget(tol, max_atoms, cube, Y, X, Z), masks=mask,
                 iy=indices[0], ix=indices[1], iz=indices[2])
    shown = dict(zip(("iy", "ix", "iz"), initial if initial is not None else (None,) * 3))
    with refusals("tarvex3", given, shown=shown,
                  names={"blocks": "cube", "masks": "mask", "iy": "initial[0]",
                         "ix": "initial[1]", "iz": "initial[2]"}):
        return Omp3Result(*_core.tarvex3(**given))


def _initial_triple(initial):
    """The three index vectors of ``initial``, a triple ``(iy, ix, iz)``, 1-based."""
    if initial is None:
        return None, None, None
    try:
        indices_y, indices_x, indices_z = initial
    except (TypeError, ValueError):
        raise TypeError("initial must be a triple (iy, ix, iz) of index sequences") from None
    return one_based(indices_y), one_based(indices_x), one_based(indices_z)
