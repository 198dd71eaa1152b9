"""Many blocks of one shape in one call, on every core (TarvexBlocks_Mex,
QuenloBlocks_Mex)."""
__all__ = ["omp_blocks", "mp_blocks"]
import warnings

import numpy as np
import scipy.sparse

from . import _core
from ._arrays import check_block_layout, default_budget, single_precision, thread_count
from ._errors import PursuitWarning
from ._argument_table import default, refusals
from ._deprecated import RENAMED, dictionaries
from ._scale import block_norms, warn_default_tolerance_scale, warn_tolerance_above_norm

_BLOCKS_NOTES = """
    Notes
    -----
    Blocks are laid out (rows, cols, n_blocks): block b is
    ``blocks[:, :, b]`` (a 2-d array is one block). This is the Octave
    plug-ins' layout, so a Fortran-ordered float64 array (and, for
    :func:`omp_blocks`, a float32 one) is read in place; any other array of
    real numbers is copied once into Fortran order. An
    array laid out (n_blocks, rows, cols), such as scikit-learn's
    ``extract_patches_2d`` returns, is refused with a hint: pass
    ``np.moveaxis(patches, 0, -1)``.

    The coefficients come back as a ``scipy.sparse.csc_matrix`` of shape
    (n_atoms_total, n_blocks): column b holds block b's coefficients, at the
    row of the linear atom index ``i2 * n1 + i1`` of atom ``(i1, i2)`` (``n1``
    atoms in the first dictionary), which is the column of that atom in
    ``np.kron(second, first)``; so ``C[:, b].toarray()`` is the coefficient
    vector scikit-learn would give for ``blocks[:, :, b].ravel(order="F")``.
    Each block's atoms, their order and coefficients are those of the
    single-image function on that block alone (the orthogonal pursuit's
    coefficients and approximations to rounding: it codes its blocks in lock
    step), and the results are the same for every ``n_threads``.

    ``n_threads``: -1 (or None) uses every core this process may run on;
    otherwise a positive integer. The GIL is released and the BLAS is held to
    one thread per call while the blocks are coded; Ctrl-C stops the call
    (KeyboardInterrupt) within about one block per worker.

    Returns ``C``, or a tuple ``(C, approx, n_atoms)`` shortened to what
    ``return_approx`` and ``return_n_atoms`` ask for: ``approx`` the
    approximations in the shape of ``blocks``, ``n_atoms`` the (n_blocks,)
    int64 counts of atoms taken per block. An atom taken whose coefficient
    came out exactly 0 counts in ``n_atoms`` but is not stored in the sparse
    ``C``, so ``C[:, b].nnz`` can be below ``n_atoms[b]``.

"""


def _assemble(parts, shape, return_approx, return_n_atoms, identifier):
    (data, indices, indptr), n_rows, approx, n_atoms, message = parts
    if message:
        warnings.warn(PursuitWarning(message, identifier=identifier), stacklevel=3)
    coefficients = scipy.sparse.csc_matrix((data, indices, indptr),
                                           shape=(n_rows, len(indptr) - 1))
    coefficients.has_sorted_indices = True
    outputs = [coefficients]
    if return_approx:
        outputs.append(approx.reshape(shape, order="F"))
    if return_n_atoms:
        outputs.append(n_atoms.astype(np.int64))
    return outputs[0] if len(outputs) == 1 else tuple(outputs)


# float32's rounding unit: a float32 pursuit of a block of n pixels forms
# its squared residual norm (the squared norm less the projections') to
# about n of these times the block's squared norm.
_SINGLE_REACH = float(np.finfo(np.float32).eps)


def _warn_tolerance_below_single(tol, blocks, plug_in="TarvexBlocks_Mex", units="blocks",
                                 elements="rows * cols", table="tarvex_blocks"):
    """A PursuitWarning when a positive tolerance of a float32 block is below
    what float32 can resolve, ``rows * cols * eps(float32) * ||block||^2``
    (0, never reached in either precision, is left to the pursuit's own
    warning). ``blocks`` is (rows, cols, n_blocks), or the cubes of a
    three-way call unfolded to that shape (``units``, ``elements`` and the
    ``plug_in``'s identifier and ``table`` then theirs)."""
    tol = np.asarray(default(table, "tol") if tol is None else tol, dtype=np.float64)
    blocks = np.atleast_2d(blocks)  # a 1-d array is one block of one row, as the call read it
    if blocks.size == 0 or not np.any(tol > 0):
        return
    pixels = blocks.shape[0] * blocks.shape[1]
    peak = max(abs(float(np.max(blocks))), abs(float(np.min(blocks))))
    if tol[tol > 0].min() >= pixels * _SINGLE_REACH * pixels * peak**2:
        return  # within every block's reach: a block's squared norm is at most pixels * peak^2
    squared = np.einsum("ij...,ij...->...", blocks, blocks, dtype=np.float64)
    below = (tol > 0) & (tol < pixels * _SINGLE_REACH * squared)
    if np.any(below):
        warnings.warn(PursuitWarning(
            f"tol is below what float32 resolves for {int(np.count_nonzero(below))} of "
            f"{np.size(squared)} {units} ({elements} * eps(float32) * the squared "
            f"{units[:-1]} norm): float32 {units} are coded in single precision, where such a "
            f"{units[:-1]} may end an atom early or late. Pass float64 {units} for this "
            "tolerance.",
            identifier=f"{plug_in}:singleTolerance"), stacklevel=3)


def omp_blocks(blocks, Y, X, tol=None, max_atoms=None, n_threads=-1, return_approx=False,
               return_n_atoms=False, masks=None):
    """Orthogonal matching pursuit of every block; ``tol`` bounds each block's SQUARED residual norm.

    Every block is coded as :func:`pursuit2d.omp` codes it alone (no initial
    atoms). Atom (iy, ix) is at row ``ix * Y.shape[1] + iy`` of the
    coefficients. For a dense dictionary D (m by K), pass the signals as
    blocks of m by 1 (``signals[:, None, :]``) with ``X = np.ones((1, 1))``:
    each block is then coded over the columns of D, as scikit-learn's
    ``orthogonal_mp`` codes each signal.

    float32 blocks are coded in single precision: read in place (or copied
    once as float32), the dictionaries rounded to float32, the pursuit's
    arithmetic in float32 (sums of squares in float64), the outputs
    float32. The atoms are those of float64 on most blocks; where two
    atoms' correlations, or a residual and the tolerance, lie within
    float32's rounding, a block may take another atom or one atom more or
    fewer. Blocks of every other dtype are coded in float64. The page
    docs/lock-step-and-single-precision.md has the rules.

    Parameters
    ----------
    blocks : (rows, cols, n_blocks) array_like of real numbers
        The blocks; a 2-d array is one block.
    Y : (rows, nAtomsY) array_like
        Dictionary for the blocks' columns.
    X : (cols, nAtomsX) array_like
        Dictionary for the blocks' rows.
    tol : float or (n_blocks,) array_like, optional
        Bound on the squared residual norm, for every block or one per
        block; finite and not negative. Default 6.5, TarvexBlocks_Mex's,
        meant for grey levels 0-255: on blocks within [-1, 1] it is left with
        a PursuitWarning (``"TarvexBlocks_Mex:defaultToleranceScale"``).
    max_atoms : int or (n_blocks,) array_like, optional
        Atom budget, for every block or one per block (0: none), each at
        most the reachable atoms ``min(rows * cols, nAtomsY * nAtomsX)``.
        When neither ``tol`` nor ``max_atoms`` is given, every block's
        budget is 10% of the reachable atoms, at least 1 (scikit-learn's
        default), with the default tolerance.
    n_threads : int, default -1
        Threads to code the blocks on: -1 (or None) every core this process
        may run on, otherwise a positive integer.
    return_approx, return_n_atoms : bool, default False
        Whether to return the approximations and the atom counts too.
    masks : array_like of 0 and 1, or of bool, optional
        Which pixels are known (inpainting), of the shape of ``blocks`` (one
        mask per block) or of one block (every block's); None: all. Each
        block is then coded as :func:`pursuit2d.omp` codes it with ``mask=``
        its mask (on its known pixels, approximation on all of them); a
        block whose mask is all ones exactly as without masks. Blocks with
        no known pixel get no atom and a zero approximation, and one
        :class:`PursuitWarning` (``"TarvexBlocks_Mex:noObservedPixel"``)
        counts them.

    Returns
    -------
    C : scipy.sparse.csc_matrix of shape (nAtomsY * nAtomsX, n_blocks)
        The coefficients, a column per block; float32 for float32 blocks,
        float64 otherwise.
    approx : ndarray of the shape of ``blocks``
        The approximations, when ``return_approx``, of the dtype of ``C``.
    n_atoms : (n_blocks,) int64 ndarray
        The atoms taken per block (0 for a block no atom correlates with),
        when ``return_n_atoms``.

    Warns
    -----
    PursuitWarning
        One per call (identifier ``"TarvexBlocks_Mex:toleranceNotReached"``)
        counting the blocks that ended at or above their tolerance before
        their budget, by reason, as :func:`pursuit2d.omp` warns for one. One
        (``"TarvexBlocks_Mex:defaultToleranceScale"``) when ``tol`` is left to
        its default on blocks within [-1, 1], not all zero. One
        (``"TarvexBlocks_Mex:singleTolerance"``) when float32 blocks are
        given a positive ``tol`` below what single precision resolves for
        some block, ``rows * cols * eps(float32) * ||block||^2``.

    Raises
    ------
    PursuitTypeError
        (also a TypeError) An input that is not an array of real numbers.
    PursuitError
        (a ValueError) What TarvexBlocks_Mex refuses, its first line naming
        the argument, or blocks laid out (n_blocks, rows, cols) (reason
        ``"blockLayout"``).
    MemoryError, KeyboardInterrupt
        Memory that cannot be had (the block is named); Ctrl-C.

    Examples
    --------
    >>> import numpy as np, pursuit2d
    >>> D = pursuit2d.overcomplete_dct(8, 16)
    >>> blocks = np.random.default_rng(0).standard_normal((8, 8, 100)) * 20
    >>> C, n_atoms = pursuit2d.omp_blocks(blocks, D, D, tol=64 * 4.0, return_n_atoms=True)
    >>> C.shape, n_atoms.shape
    ((256, 100), (100,))
    >>> C = pursuit2d.omp_blocks(blocks, D, D, tol=0, max_atoms=np.arange(100) % 4)
    >>> [C[:, b].nnz for b in range(5)]             # a budget per block (0: none)
    [64, 1, 2, 3, 64]
    >>> W = np.random.default_rng(1).random(blocks.shape) >= 0.5    # half of the pixels known
    >>> C, A = pursuit2d.omp_blocks(blocks, D, D, tol=25 * W.sum(axis=(0, 1)), masks=W,
    ...                             return_approx=True)
    >>> A.shape                                        # every pixel, the missing ones filled in
    (8, 8, 100)
    >>> bool((((A - blocks) * W) ** 2).sum(axis=(0, 1)).max() < 25 * 64)
    True
    """
    check_block_layout(blocks, Y, X, "TarvexBlocks_Mex")
    max_atoms = default_budget(tol, max_atoms, blocks, Y, X)
    given = dict(blocks=blocks, Y=Y, X=X, tol=tol, max_atoms=max_atoms,
                 n_threads=thread_count(n_threads), masks=masks)
    with refusals("tarvex_blocks", given, shown={"n_threads": n_threads}):
        parts = _core.tarvex_blocks(**given, want_approx=return_approx)
    warn_default_tolerance_scale(tol, blocks, "TarvexBlocks_Mex", default("tarvex_blocks", "tol"))
    if single_precision(blocks):
        _warn_tolerance_below_single(tol, blocks)
    # The orthogonal pursuit's only warning: blocks without a known pixel.
    return _assemble(parts, np.shape(blocks), return_approx, return_n_atoms,
                     "TarvexBlocks_Mex:noObservedPixel")


def mp_blocks(blocks, Y=None, X=None, tol=None, max_atoms=None,
              proj_tol=default("quenlo_blocks", "proj_tol"), mode=default("quenlo_blocks", "mode"),
              steps=default("quenlo_blocks", "steps"),
              proj_steps=default("quenlo_blocks", "proj_steps"), n_threads=-1,
              return_approx=False, return_n_atoms=False, *, Cd=None, Rd=None):
    """Matching pursuit with projection passes of every block; ``tol`` bounds each block's residual NORM.

    Every block is coded as :func:`pursuit2d.mp` codes it alone (no initial
    pairs). Atom (ic, ir) is at row ``ir * Y.shape[1] + ic`` of the
    coefficients.

    Parameters
    ----------
    blocks : (rows, cols, n_blocks) array_like of real numbers
        The blocks; a 2-d array is one block.
    Y : (rows, nAtomsY) array_like
        Column dictionary (QuenloBlocks_Mex's Cd).
    X : (cols, nAtomsX) array_like
        Row dictionary (QuenloBlocks_Mex's Rd).
    tol : float or (n_blocks,) array_like, optional
        Bound on the residual norm, for every block or one per block; not
        negative. Default ``0.0005 * norm(block)`` of each block.
    max_atoms : int or (n_blocks,) array_like, optional
        Largest number of distinct atoms, for every block or one per block
        (0: the reachable atoms ``min(rows * cols, nAtomsY * nAtomsX)``;
        default ``rows * cols``). When neither ``tol`` nor ``max_atoms`` is
        given, every block's budget is 10% of the reachable atoms, at least
        1 (scikit-learn's default), with the default tolerance.
    proj_tol, mode, steps, proj_steps
        As for :func:`pursuit2d.mp`. ``proj_tol`` is absolute, 1e-3 whatever
        the blocks' scale and ``tol``: the projection passes then run until
        their steps are below it, far beyond what a tolerance of grey levels
        needs, and the call is slower than :func:`omp_blocks`. For
        throughput pass a bound tied to the tolerance, e.g.
        ``proj_tol=tol / 100`` (what the benchmarks of the projected pursuit
        use).
    n_threads : int, default -1
        Threads: -1 (or None) every core this process may run on, otherwise
        a positive integer.
    return_approx, return_n_atoms : bool, default False
        Whether to return the approximations and the atom counts too.
    Cd, Rd : array_like, optional
        The former keywords of ``Y`` and ``X``, accepted with a
        DeprecationWarning for a release.

    Returns
    -------
    C : scipy.sparse.csc_matrix of shape (nAtomsY * nAtomsX, n_blocks)
        The coefficients, a column per block.
    approx : ndarray of the shape of ``blocks``
        The approximations, when ``return_approx``.
    n_atoms : (n_blocks,) int64 ndarray
        The distinct atoms taken per block, when ``return_n_atoms``.

    Warns
    -----
    PursuitWarning
        One per call (identifier ``"QuenloBlocks_Mex:stepLimit"``) saying
        how many blocks the step limit ended above their tolerance, and one
        (``"QuenloBlocks_Mex:toleranceNotReached"``) how many ended on the
        selection floor above it. One (``"QuenloBlocks_Mex:toleranceAboveNorm"``)
        when ``tol`` is at least the norm of every block that is not zero:
        a squared-norm tolerance, as :func:`omp_blocks` takes, passed here.

    Raises
    ------
    PursuitTypeError, PursuitError, MemoryError, KeyboardInterrupt
        As for :func:`pursuit2d.omp_blocks`, with QuenloBlocks_Mex's words.

    Examples
    --------
    >>> import numpy as np, pursuit2d
    >>> D = pursuit2d.overcomplete_dct(8, 16)
    >>> blocks = np.random.default_rng(0).standard_normal((8, 8, 100)) * 20
    >>> C, A = pursuit2d.mp_blocks(blocks, D, D, tol=8 * 4.0, return_approx=True)
    >>> bool(np.all(np.linalg.norm(blocks - A, axis=(0, 1)) < 8 * 4.0))
    True
    """
    Y, X = dictionaries("mp_blocks", Y, X, {"Cd": Cd, "Rd": Rd})
    check_block_layout(blocks, Y, X, "QuenloBlocks_Mex")
    max_atoms = default_budget(tol, max_atoms, blocks, Y, X)
    given = dict(blocks=blocks, Cd=Y, Rd=X, tol=tol, max_atoms=max_atoms, proj_tol=proj_tol,
                 mode=mode, steps=steps, proj_steps=proj_steps,
                 n_threads=thread_count(n_threads))
    with refusals("quenlo_blocks", given, names=RENAMED, shown={"n_threads": n_threads}):
        parts = _core.quenlo_blocks(**given, want_approx=return_approx)
    warn_tolerance_above_norm(tol, block_norms(blocks), "QuenloBlocks_Mex")
    return _assemble(parts, np.shape(blocks), return_approx, return_n_atoms,
                     "QuenloBlocks_Mex:stepLimit")



for _function in (omp_blocks, mp_blocks):
    if _function.__doc__ is not None:  # docstrings are gone under python -OO
        _function.__doc__ = _function.__doc__.replace("    Examples\n", _BLOCKS_NOTES + "    Examples\n", 1)
