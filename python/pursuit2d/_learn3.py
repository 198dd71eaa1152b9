"""Learning the third factor of a three-way dictionary (the colour case):
the factor along the cubes' depth, with the other two fixed."""
__all__ = ["learn_third_factor"]
import numbers
import warnings

import numpy as np

from ._errors import PursuitWarning, refuse
from ._three_way import omp3_blocks


def _refuse(reason, text):
    refuse("learn_third_factor", reason, text)


def _layer_codes(C, Y, X, n_z, n_cubes):
    """M[:, l, b] = the sum over cube b's atoms of third index l of their
    coefficients times their first two factors' outer product, flattened in
    Fortran order: cube b is sum_l M[:, l, b] (x) Z[:, l]."""
    n_y, n_x = Y.shape[1], X.shape[1]
    C = C.tocoo()
    iy, rest = C.row % n_y, C.row // n_y
    ix, iz = rest % n_x, rest // n_x
    M = np.zeros((Y.shape[0] * X.shape[0], n_z, n_cubes))
    # Column-major outer products Y[:, iy] X[:, ix]', one per entry.
    outer = (X[:, ix][:, None, :] * Y[:, iy][None, :, :]).reshape(-1, len(C.data))
    np.add.at(M, (slice(None), iz, C.col), outer * C.data)
    return M


def _update(cubes, M, Z):
    """The least-squares third factor for the codes M (the cubes' mode-3
    unfolding against M's), columns normalised; a column no cube uses is
    kept as it was."""
    depth, n_z = Z.shape
    P = np.moveaxis(cubes.reshape(-1, depth, cubes.shape[3], order="F"), 1, 0).reshape(depth, -1)
    Mz = np.moveaxis(M, 1, 0).reshape(n_z, -1)
    solved, columns = _solve_columns(Mz @ Mz.T, P @ Mz.T, Z)
    updated = Z.copy()
    updated[:, columns] = solved[:, columns] / np.linalg.norm(solved[:, columns], axis=0)
    return updated


def _solve_columns(gram, cross, factor):
    """The least-squares factor from the normal equations ``F gram = cross``
    over the columns some code uses (a non-zero diagonal of ``gram``), the
    others, and those that come out zero, kept as in ``factor``; returns it
    and the indices of the columns solved."""
    used = np.diag(gram) > 0
    solved = factor.copy()
    if used.any():
        solved[:, used] = np.linalg.lstsq(gram[np.ix_(used, used)], cross[:, used].T,
                                          rcond=None)[0].T
    zero = np.linalg.norm(solved, axis=0) == 0
    solved[:, zero] = factor[:, zero]
    return solved, np.flatnonzero(used & ~zero)


def learn_third_factor(cubes, Y, X, Z, tol=None, max_atoms=None, n_iterations=6, n_threads=-1,
                       return_errors=False):
    """Learn the third factor Z of a three-way dictionary from training cubes, Y and X fixed.

    Alternates, ``n_iterations`` times, the coding of every cube by
    :func:`pursuit2d.omp3_blocks` over (Y, X, Z) (``tol`` and
    ``max_atoms`` as there) and the least-squares update of Z for those
    codes: with the codes fixed, a cube is ``sum_l M_l (x) Z[:, l]`` (M_l
    the part of its code of third index l, through Y and X), so Z is the
    solution of the normal equations of the cubes' depth unfolding, each
    column then scaled to unit norm (the scale belongs to the codes). A
    column no cube uses is kept. For colour patches this learns a colour
    transform (``Z`` of 3 rows) shared by the patches' atoms.

    Parameters
    ----------
    cubes : (rows, cols, depth, n_cubes) array_like
        The training cubes, e.g. ``image_to_blocks(image, 8, channel_axis=-1)``
        or a random subset of its columns.
    Y, X : array_like
        The fixed factors along the rows and the columns.
    Z : (depth, nAtomsZ) array_like
        The starting third factor (its columns are normalised first).
    tol, max_atoms
        Each cube's bound on the squared residual norm and atom budget, as
        for :func:`pursuit2d.omp3_blocks`.
    n_iterations : int, default 6
        Codings and updates, a positive integer.
    n_threads : int, default -1
        Threads of the codings (-1: every core).
    return_errors : bool, default False
        Whether to return too the mean squared error per element of each
        coding (before its update), in order.

    Returns
    -------
    Z : (depth, nAtomsZ) ndarray
        The learned factor, unit-norm columns.
    errors : list of float
        When ``return_errors``.

    Examples
    --------
    >>> import numpy as np, pursuit2d
    >>> D = pursuit2d.overcomplete_dct(4, 4)               # an orthonormal DCT
    >>> rng = np.random.default_rng(0)
    >>> Z_true = np.linalg.qr(rng.standard_normal((3, 3)))[0]
    >>> codes = np.zeros((48, 200))                        # two atoms per cube
    >>> for b in range(200):
    ...     codes[rng.choice(48, 2, replace=False), b] = 1 + rng.random(2)
    >>> cubes = np.einsum("ri,cj,dl,ijlb->rcdb", D, D, Z_true,
    ...                   codes.reshape(4, 4, 3, 200, order="F"))
    >>> Z, errors = pursuit2d.learn_third_factor(cubes, D, D, np.eye(3), tol=0, max_atoms=2,
    ...                                          return_errors=True)
    >>> bool(np.allclose(np.abs(Z_true.T @ Z).max(axis=0), 1)), errors[-1] < 1e-12 * errors[0]
    (True, True)
    """
    if not (isinstance(n_iterations, numbers.Integral) and not isinstance(n_iterations, bool)
            and n_iterations >= 1):
        _refuse("iterations", f"n_iterations must be a positive integer; got {n_iterations!r}")
    cubes = np.asarray(cubes, dtype=np.float64)
    if cubes.ndim == 3:
        cubes = cubes[..., np.newaxis]
    Y, X = np.asarray(Y, dtype=np.float64), np.asarray(X, dtype=np.float64)
    Z = np.array(Z, dtype=np.float64, ndmin=2)
    norms = np.linalg.norm(Z, axis=0)
    if Z.ndim != 2 or not np.all(norms > 0) or not np.all(np.isfinite(Z)):
        _refuse("zeroAtom", "Z must be a finite matrix without a zero column")
    Z = Z / norms
    errors = []
    for _ in range(n_iterations):
        with warnings.catch_warnings():
            # Cubes at their noise floor stop short; the codes serve all the same.
            warnings.simplefilter("ignore", PursuitWarning)
            C, approx = omp3_blocks(cubes, Y, X, Z, tol=tol, max_atoms=max_atoms,
                                    n_threads=n_threads, return_approx=True)
        errors.append(float(np.mean((cubes - approx) ** 2)))
        Z = _update(cubes, _layer_codes(C, Y, X, Z.shape[1], cubes.shape[3]), Z)
    return (Z, errors) if return_errors else Z
