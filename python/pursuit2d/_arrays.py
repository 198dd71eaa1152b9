"""How the pure-Python layer hands its arguments to the extension.

The extension reads every input as the Octave plug-in reads it (None is the
empty placeholder that stands for a default); only what differs between the
languages is done here: 0-based indices become the plug-ins' 1-based ones,
``n_threads=-1`` means every core, and the layout of a blocks array is
checked.
"""
import numpy as np

from ._errors import PursuitError


def one_based(indices):
    """0-based indices as the plug-in's 1-based ones.

    What is not an array of real numbers is passed on untouched, for the
    extension's type check to refuse with the plug-in's words.
    """
    if indices is None:
        return None
    array = np.asarray(indices)
    if array.dtype.kind not in "fiu":
        return array
    return array.astype(np.float64) + 1.0


def initial_pair(initial, first, second):
    """The two index vectors of ``initial``, a pair ``(first, second)``, 1-based."""
    if initial is None:
        return None, None
    try:
        indices_first, indices_second = initial
    except (TypeError, ValueError):
        raise TypeError(f"initial must be a pair ({first}, {second}) of index sequences") from None
    return one_based(indices_first), one_based(indices_second)


def single_precision(data):
    """Whether ``data`` is a float32 array, which the functions code (or
    return) in single precision; every other dtype is float64's."""
    dtype = getattr(data, "dtype", None)
    return isinstance(dtype, np.dtype) and dtype.kind == "f" and dtype.itemsize == 4  # either byte order


def thread_count(n_threads):
    """The thread count for the plug-in: None (every core) for -1 and None."""
    if n_threads is None:
        return None
    if isinstance(n_threads, (int, np.integer)) and not isinstance(n_threads, bool) \
            and n_threads == -1:
        return None
    return n_threads


def check_block_layout(blocks, first_dictionary, second_dictionary, plug_in):
    """Refuses a blocks array laid out (n_blocks, rows, cols).

    The layout is (rows, cols, n_blocks); an array whose last two
    dimensions, not its first two, match the dictionaries' atom lengths is
    refused with a hint, since reading it as it is would refuse it with a
    message about the dictionaries instead.
    """
    shape = np.shape(blocks) if hasattr(blocks, "shape") else None
    rows, cols = _atom_length(first_dictionary), _atom_length(second_dictionary)
    if shape is None or len(shape) != 3 or rows is None or cols is None:
        return
    if tuple(shape[:2]) != (rows, cols) and tuple(shape[1:]) == (rows, cols):
        text = (f"blocks must be laid out (rows, cols, n_blocks) = ({rows}, {cols}, n_blocks); "
                f"got an array of shape {tuple(shape)}, the layout (n_blocks, rows, cols): "
                "pass np.moveaxis(blocks, 0, -1)")
        error = PursuitError(text, reason="blockLayout", message=text,
                             identifier=f"{plug_in}:blockLayout", position=1)
        error.argument = "blocks"
        raise error


def _atom_length(dictionary):
    shape = np.shape(dictionary) if hasattr(dictionary, "shape") else None
    return shape[0] if shape else None


def default_budget(tol, max_atoms, image, first_dictionary, second_dictionary):
    """The atom budget of a call: ``max_atoms``, or scikit-learn's default.

    When neither ``tol`` nor ``max_atoms`` is given, no call may run to the
    full atom limit: the budget is then 10% of the atoms the pursuit could
    reach, ``min(rows * cols, n1 * n2)``, and at least 1, as scikit-learn's
    ``orthogonal_mp`` takes 10% of its atoms. Shapes that cannot be read are
    left to the extension's checks (None: no budget).
    """
    if tol is not None or max_atoms is not None:
        return max_atoms
    try:
        rows, cols = _host_shape(np.shape(image))
        n_first, n_second = _atoms(first_dictionary), _atoms(second_dictionary)
    except (TypeError, ValueError):
        return None
    return max(min(rows * cols, n_first * n_second) // 10, 1)


def _host_shape(shape):
    """Rows and columns of an array of this shape as the plug-ins read it."""
    shape = tuple(int(extent) for extent in shape)
    if len(shape) == 0:
        return 1, 1
    if len(shape) == 1:
        return 1, shape[0]
    return shape[0], shape[1]


def _atoms(dictionary):
    shape = np.shape(dictionary)
    if len(shape) > 2:
        raise ValueError("not a matrix")
    return _host_shape(shape)[1]
