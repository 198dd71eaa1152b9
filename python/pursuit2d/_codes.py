"""The blocks that sparse codes stand for."""
__all__ = ["codes_to_blocks"]
import numpy as np
import scipy.sparse

from ._errors import refuse

# Blocks decoded at a time: their codes are made dense for two products with
# the dictionaries, so memory follows the chunk, not the number of blocks.
_BLOCKS_PER_CHUNK = 4096


def _refuse(reason, text):
    refuse("codes_to_blocks", reason, text)


def _dictionary(name, value):
    dictionary = np.asarray(value)
    if dictionary.ndim != 2 or dictionary.dtype.kind not in "iuf" or dictionary.size == 0:
        _refuse(name, f"{name} must be a non-empty 2-d array of real numbers; got "
                f"{dictionary.dtype} of shape {dictionary.shape}")
    if not np.all(np.isfinite(dictionary)):
        _refuse(name, f"{name} must be finite")
    return dictionary.astype(np.float64, copy=False)


def codes_to_blocks(C, Y, X):
    """The blocks that codes stand for: block b is ``Y @ M_b @ X.T``.

    ``M_b`` is column b of ``C`` as the (n_atoms_y, n_atoms_x) matrix of
    coefficients: row ``ix * n_atoms_y + iy`` of ``C`` is atom ``(iy, ix)``,
    ``np.outer(Y[:, iy], X[:, ix])``. This is the layout of the coefficients
    of :func:`omp_blocks` (dictionaries ``Y, X``) and of :func:`mp_blocks`
    (row ``ir * n_atoms_c + ic`` of atom ``(ic, ir)``: pass its two
    dictionaries in their order), so ``codes_to_blocks(C, Y, X)`` is the
    ``approx`` they return with ``return_approx=True`` (up to rounding). The
    Kronecker dictionary is not formed.

    Parameters
    ----------
    C : (n_atoms_y * n_atoms_x, n_blocks) sparse matrix or array_like
        The codes, a column per block (a 1-d array is one block). For the
        estimators' codes, of shape (n_samples, n_components), pass ``C.T``.
    Y : (rows, n_atoms_y) array_like
    X : (cols, n_atoms_x) array_like
        The dictionaries the codes are over.

    Returns
    -------
    (rows, cols, n_blocks) ndarray of float64, Fortran order
        The blocks, in the layout the batch functions and
        :func:`blocks_to_image` take.

    Raises
    ------
    PursuitError
        ``C`` whose rows are not ``n_atoms_y * n_atoms_x`` or that is not
        finite, dictionaries that are not finite matrices (identifiers
        ``"codes_to_blocks:<argument>"``).

    Examples
    --------
    >>> import numpy as np, pursuit2d
    >>> D = pursuit2d.overcomplete_dct(8, 16)
    >>> blocks = np.random.default_rng(0).standard_normal((8, 8, 10))
    >>> C, A = pursuit2d.omp_blocks(blocks, D, D, tol=1.0, return_approx=True)
    >>> bool(np.allclose(pursuit2d.codes_to_blocks(C, D, D), A))
    True
    """
    Y, X = _dictionary("Y", Y), _dictionary("X", X)
    n_atoms = Y.shape[1] * X.shape[1]
    if scipy.sparse.issparse(C):
        codes = scipy.sparse.csc_matrix(C, dtype=np.float64)
        values = codes.data
    else:
        codes = np.asarray(C)
        if codes.dtype.kind not in "iuf":
            _refuse("C", f"C must be real numbers; got {codes.dtype}")
        codes = codes.reshape(-1, 1) if codes.ndim == 1 else codes
        values = codes
    if codes.ndim != 2 or codes.shape[0] != n_atoms:
        _refuse("C", f"C must have {n_atoms} rows (n_atoms_y * n_atoms_x = {Y.shape[1]} * "
                f"{X.shape[1]}), a column per block; got shape {codes.shape}")
    if not np.all(np.isfinite(values)):
        _refuse("C", "C must be finite")
    n_blocks = codes.shape[1]
    blocks = np.empty((Y.shape[0], X.shape[0], n_blocks), order="F")
    for start in range(0, n_blocks, _BLOCKS_PER_CHUNK):
        chunk = codes[:, start:start + _BLOCKS_PER_CHUNK]
        dense = chunk.toarray() if scipy.sparse.issparse(chunk) else np.asarray(chunk, np.float64)
        # (n_atoms_y, n_atoms_x, chunk) in the codes' order, then both products.
        matrices = dense.reshape(Y.shape[1], X.shape[1], -1, order="F")
        columns = np.tensordot(Y, matrices, axes=(1, 0))       # (rows, n_atoms_x, chunk)
        blocks[:, :, start:start + dense.shape[1]] = np.einsum("rjb,cj->rcb", columns, X)
    return blocks
