"""Many blocks of one shape in one call, on every core (TarvexBlocks_Mex,
QuenloBlocks_Mex)."""
import warnings

import numpy as np
import scipy.sparse

from . import _core
from ._arrays import check_block_layout, thread_count
from ._errors import PursuitWarning

_BLOCKS_DOC = """
    Blocks are laid out (rows, cols, n_blocks): block b is
    ``blocks[:, :, b]`` (a 2-d array is one block). This is the Octave
    plug-ins' layout, so a Fortran-ordered float64 array is read in place;
    any other array of real numbers is copied once into Fortran order. An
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
    single-image function on that block alone, and the results are the same
    for every ``n_threads``.

    ``n_threads``: -1 (or None) uses every core this process may run on;
    otherwise a positive integer. The GIL is released and the BLAS is held to
    one thread per call while the blocks are coded; Ctrl-C stops the call
    (KeyboardInterrupt) within about one block per worker.

    Returns ``C``, or a tuple ``(C, approx, n_atoms)`` shortened to what
    ``return_approx`` and ``return_n_atoms`` ask for: ``approx`` the
    approximations in the shape of ``blocks``, ``n_atoms`` the (n_blocks,)
    int64 counts of atoms taken per block.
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


def omp_blocks(blocks, Y, X, tol=6.5, max_atoms=None, n_threads=-1, return_approx=False,
               return_n_atoms=False):
    """Orthogonal matching pursuit of every block; ``tol`` bounds each block's SQUARED residual norm.

    Every block is coded as :func:`pursuit2d.omp` codes it alone: ``tol`` is
    a scalar or one bound per block (a vector of n_blocks values), Y has
    ``rows`` rows and X ``cols`` rows, ``max_atoms`` is the budget of every
    block (None: none). Atom (iy, ix) is at row ``ix * Y.shape[1] + iy``.
    Errors are those of TarvexBlocks_Mex, as PursuitError; a block that
    fails is named in the message. One :class:`PursuitWarning`
    (``"TarvexBlocks_Mex:toleranceNotReached"``) counts the blocks that
    ended at or above their tolerance before the budget, as :func:`omp`
    would warn for each.
    """
    check_block_layout(blocks, Y, X, "TarvexBlocks_Mex")
    parts = _core.tarvex_blocks(blocks, Y, X, tol, max_atoms, thread_count(n_threads),
                                return_approx)
    return _assemble(parts, np.shape(blocks), return_approx, return_n_atoms,
                     "TarvexBlocks_Mex:stepLimit")


def mp_blocks(blocks, Cd, Rd, tol=None, max_atoms=None, proj_tol=1e-3, mode=0, steps=7000,
              proj_steps=7000, n_threads=-1, return_approx=False, return_n_atoms=False):
    """Matching pursuit with projection passes of every block; ``tol`` bounds each block's residual NORM.

    Every block is coded as :func:`pursuit2d.mp` codes it alone (no initial
    pairs): ``tol`` is a scalar, one bound per block, or None for
    ``0.0005 * norm(block)`` of each block; the other arguments as there.
    Atom (ic, ir) is at row ``ir * Cd.shape[1] + ic``. One
    :class:`PursuitWarning` (``"QuenloBlocks_Mex:stepLimit"``) says how many
    blocks the step limit ended above their tolerance, and one
    (``"QuenloBlocks_Mex:toleranceNotReached"``) how many ended on the
    selection floor above it. Errors are those of QuenloBlocks_Mex.
    """
    check_block_layout(blocks, Cd, Rd, "QuenloBlocks_Mex")
    parts = _core.quenlo_blocks(blocks, Cd, Rd, tol, max_atoms, proj_tol, mode, steps,
                                proj_steps, thread_count(n_threads), return_approx)
    return _assemble(parts, np.shape(blocks), return_approx, return_n_atoms,
                     "QuenloBlocks_Mex:stepLimit")


if omp_blocks.__doc__ is not None:  # docstrings are gone under python -OO
    omp_blocks.__doc__ += _BLOCKS_DOC
    mp_blocks.__doc__ += _BLOCKS_DOC
