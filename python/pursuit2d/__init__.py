"""Sparse approximation of images over separable dictionaries.

Every atom is the outer product of a column of a column dictionary and a
column of a row dictionary; the Kronecker dictionary is never formed. The
pursuits are those of the Octave package of the same name, with the same
checks and messages:

- :func:`omp`: orthogonal matching pursuit (``tol`` bounds the squared
  residual norm, as scikit-learn's ``orthogonal_mp`` does);
- :func:`mp`: matching pursuit with projection passes (``tol`` bounds the
  residual norm itself);
- :func:`omp_blocks`, :func:`mp_blocks`: the same over many blocks of one
  shape in one call, on every core, with a sparse coefficient matrix.

Example::

    import numpy as np, pursuit2d
    D = np.linalg.qr(np.random.default_rng(0).standard_normal((8, 8)))[0]
    D = np.hstack([D, np.ones((8, 1)) / np.sqrt(8)])
    r = pursuit2d.omp(np.arange(64.0).reshape(8, 8), D, D, tol=1e-6)
    print(len(r.coef), np.linalg.norm(r.approx - np.arange(64.0).reshape(8, 8)))
"""
from . import _core
from ._blocks import mp_blocks, omp_blocks
from ._errors import PursuitError, PursuitTypeError, PursuitWarning
from ._orthogonal import omp
from ._projected import mp
from ._results import MpResult, OmpResult

__version__ = _core.__version__

__all__ = ["omp", "mp", "omp_blocks", "mp_blocks", "OmpResult", "MpResult", "PursuitError", "PursuitTypeError",
           "PursuitWarning", "__version__"]
