"""The dictionary of the examples and tests: the overcomplete DCT."""
__all__ = ["overcomplete_dct"]
import numbers

import numpy as np

from ._errors import PursuitError


def overcomplete_dct(n, k):
    """The k-atom overcomplete DCT dictionary of atoms of length n.

    Column j is ``cos(pi * (2 * s + 1) * j / (2 * k))`` for ``s = 0 .. n-1``,
    scaled to unit norm: k cosines on a frequency grid ``k / n`` times as fine
    as the DCT-II's. With ``k = 2 * n`` (the 2x redundant DCT of the examples)
    every other atom is a DCT-II atom, so the orthonormal DCT lies inside,
    and the first atom is constant (it codes a block's mean). The Octave
    package's ``overcomplete_dct (n, k)`` gives the same matrix.

    Parameters
    ----------
    n : int
        Length of every atom (the rows of the block side it serves); at
        least 1.
    k : int
        Number of atoms; at least 1.

    Returns
    -------
    (n, k) ndarray of float64
        The dictionary, one unit-norm atom per column, Fortran-ordered (so
        the pursuits read it in place).

    Raises
    ------
    PursuitError
        ``n`` or ``k`` is not a positive integer (identifier
        ``"overcomplete_dct:notPositiveInteger"``).

    Examples
    --------
    >>> import numpy as np, pursuit2d
    >>> D = pursuit2d.overcomplete_dct(8, 16)
    >>> D.shape
    (8, 16)
    >>> bool(np.allclose(np.linalg.norm(D, axis=0), 1))
    True
    >>> bool(np.allclose(D[:, 0], 1 / np.sqrt(8)))   # the constant atom
    True
    """
    for name, value in (("n", n), ("k", k)):
        if isinstance(value, bool) or not isinstance(value, numbers.Integral) or value < 1:
            text = f"{name} must be a positive integer; got {value!r}"
            raise PursuitError(text, reason="notPositiveInteger", message=text,
                               identifier="overcomplete_dct:notPositiveInteger")
    samples = 2 * np.arange(n, dtype=np.float64)[:, None] + 1
    frequencies = np.arange(k, dtype=np.float64)[None, :]
    dictionary = np.cos(np.pi * samples * frequencies / (2 * k))
    dictionary /= np.sqrt((dictionary * dictionary).sum(axis=0))
    return np.asfortranarray(dictionary)
