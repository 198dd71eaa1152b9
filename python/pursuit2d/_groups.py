"""Groups of blocks coded together, every block of a group over the same
atoms (TarvexGroups_Mex)."""
__all__ = ["omp_groups"]
import numpy as np

from . import _core
from ._argument_table import refusals
from ._arrays import check_block_layout, thread_count
from ._blocks import _assemble
from ._errors import PursuitError, describe

_PLUG_IN = "TarvexGroups_Mex"


def _refuse(reason, rule, got):
    text = f"groups {rule}; got {describe(got)}"
    error = PursuitError(text, reason=reason, message=text, identifier=f"{_PLUG_IN}:{reason}")
    error.argument = "groups"
    raise error


def _padded_groups(groups):
    """The groups as a 2-d array, one per row, padded with -1, from a 2-d array
    or from a sequence of sequences."""
    if isinstance(groups, np.ndarray) and groups.ndim == 2:
        array = groups
    elif isinstance(groups, (np.ndarray, str, bytes)) or not hasattr(groups, "__iter__"):
        _refuse("indexOutOfRange", "must be a 2-d array or a sequence of groups of block indices",
                groups)
    else:
        rows = [np.asarray(group) for group in groups]
        for group in rows:
            if group.ndim != 1 or (group.size and group.dtype.kind not in "iuf"):
                _refuse("indexOutOfRange", "must list each group as a sequence of block indices",
                        group)
        if not rows:
            _refuse("emptyInput", "must hold at least one group", groups)
        array = np.full((len(rows), max(row.size for row in rows)), -1,
                        dtype=np.result_type(np.int64, *rows))
        for g, group in enumerate(rows):
            array[g, :group.size] = group
    if array.size == 0:
        _refuse("emptyInput", "must hold at least one group", groups)
    if array.dtype.kind not in "iuf":
        _refuse("indexOutOfRange", "must list each group as a sequence of block indices", array)
    if array.dtype.kind == "f":
        whole = np.isfinite(array) & (array == np.trunc(array))
        if not whole.all():
            _refuse("indexOutOfRange", "must hold whole block indices",
                    array[np.argmin(whole.all(axis=1))])
    return array.astype(np.int64)


def _host_groups(groups, n_blocks):
    """The groups as TarvexGroups_Mex takes them: one per column, 1-based, zeros below."""
    array = _padded_groups(groups)
    padding = np.maximum.accumulate(array == -1, axis=1)
    checks = [(~padding | (array == -1), "indexOutOfRange",
               "may pad a group with -1 after its last block only"),
              (~padding[:, :1], "emptyInput", "must have at least one block in every group"),
              (padding | ((array >= 0) & (array < n_blocks)), "indexOutOfRange",
               f"must hold block indices from 0 to {n_blocks - 1} (n_blocks - 1)")]
    for passed, reason, rule in checks:
        rows = passed.all(axis=1)
        if not rows.all():
            _refuse(reason, rule, array[np.argmin(rows)])
    return np.asfortranarray(np.where(padding, 0, array + 1).T, dtype=np.float64)


def omp_groups(blocks, Y, X, groups, tol=None, max_atoms=None, n_threads=-1, return_approx=False,
               return_n_atoms=False):
    """Simultaneous orthogonal pursuit of groups of blocks; ``tol`` bounds each group's summed SQUARED residual norm.

    Every block of a group is coded over the same atoms, each with its own
    least-squares coefficients. Each step takes the atom whose squared inner
    products with the residuals of the group's blocks add up to the most,
    so an atom the blocks share is found from all of them together (groups
    of similar patches, as a denoiser makes them). A group of one block is
    coded as :func:`pursuit2d.omp_blocks` codes that block (to the bit for
    blocks of fewer than 256 pixels, to rounding for larger ones). The
    results are the same for every ``n_threads``.

    Parameters
    ----------
    blocks : (rows, cols, n_blocks) array_like of real numbers
        The blocks, as for :func:`pursuit2d.omp_blocks`.
    Y : (rows, nAtomsY) array_like
        Dictionary for the blocks' columns.
    X : (cols, nAtomsX) array_like
        Dictionary for the blocks' rows.
    groups : (n_groups, size) array_like of int, or sequence of sequences
        The groups, one per row: 0-based block indices, a row padded with
        -1 after its last block when the groups differ in size. A block may
        be in several groups, or twice in one.
    tol : float or (n_groups,) array_like, optional
        Bound on each group's squared residual norm summed over its blocks,
        for every group or one per group; finite and not negative. Default
        6.5, TarvexGroups_Mex's.
    max_atoms : int, optional
        Atom budget of every group (0: none), at most the reachable atoms
        ``min(rows * cols, nAtomsY * nAtomsX)``. Default 0, meaning none.
    n_threads : int, default -1
        Threads: -1 (or None) every core this process may run on, otherwise
        a positive integer.
    return_approx, return_n_atoms : bool, default False
        Whether to return the approximations and the atom counts too.

    Returns
    -------
    C : scipy.sparse.csc_matrix of shape (nAtomsY * nAtomsX, n_memberships)
        The coefficients, a column per block of every group, group 0's
        blocks first, in the order the groups list them; atom (iy, ix) at
        row ``ix * Y.shape[1] + iy``.
    approx : (rows, cols, n_memberships) ndarray
        The approximations, in the same order, when ``return_approx``.
    n_atoms : (n_groups,) int64 ndarray
        The atoms taken per group, when ``return_n_atoms``.

    Warns
    -----
    PursuitWarning
        One per call (identifier ``"TarvexGroups_Mex:toleranceNotReached"``)
        counting the groups that ended at or above their tolerance before
        their budget.

    Raises
    ------
    PursuitTypeError
        (also a TypeError) An input that is not an array of real numbers.
    PursuitError
        (a ValueError) What TarvexGroups_Mex refuses, its first line naming
        the argument; groups with an index outside the blocks (reason
        ``"indexOutOfRange"``) or an empty group (``"emptyInput"``).

    Examples
    --------
    >>> import numpy as np, pursuit2d
    >>> D = pursuit2d.overcomplete_dct(8, 16)
    >>> rng = np.random.default_rng(0)
    >>> pattern = np.outer(np.hanning(8), np.hanning(8)) * 100
    >>> blocks = pattern[:, :, None] * rng.uniform(0.5, 1.5, 6) + rng.standard_normal((8, 8, 6))
    >>> C, A, n_atoms = pursuit2d.omp_groups(blocks, D, D, [[0, 1, 2], [3, 4, -1]],
    ...                                      tol=3 * 64 * 1.0, return_approx=True,
    ...                                      return_n_atoms=True)
    >>> C.shape, A.shape, n_atoms.shape
    ((256, 5), (8, 8, 5), (2,))
    >>> bool(np.all(C[:, 0].indices == C[:, 1].indices))   # a group's blocks share their atoms
    True
    """
    check_block_layout(blocks, Y, X, _PLUG_IN)
    shape = np.shape(blocks)
    n_blocks = shape[2] if len(shape) == 3 else 1
    host = _host_groups(groups, n_blocks)
    given = dict(blocks=blocks, Y=Y, X=X, tol=tol, max_atoms=max_atoms, groups=host,
                 n_threads=thread_count(n_threads))
    with refusals("tarvex_groups", given, shown={"n_threads": n_threads, "groups": groups}):
        parts = _core.tarvex_groups(**given, want_approx=return_approx)
    n_memberships = int(np.count_nonzero(host))
    return _assemble(parts, (shape[0], shape[1], n_memberships), return_approx, return_n_atoms,
                     _PLUG_IN)
