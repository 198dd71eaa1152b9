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
  shape in one call, on every core, with a sparse coefficient matrix;
- :func:`learn_separable`: a separable dictionary learned from training
  patches.

Example (a 2x redundant DCT on both sides)::

    import numpy as np, pursuit2d
    n = 8; s, f = np.meshgrid(np.arange(n), np.arange(2 * n), indexing="ij")
    D = np.cos(np.pi * (2 * s + 1) * f / (4 * n)); D /= np.linalg.norm(D, axis=0)
    I = np.add.outer(np.arange(8.0), np.arange(8.0)) ** 2
    r = pursuit2d.omp(I, D, D, tol=1e-6)   # tol bounds the SQUARED residual norm
    print(len(r.coef), r.iy[:4], r.ix[:4], np.linalg.norm(I - r.approx))

Indices are 0-based. Arrays of real numbers (floating or integer) are accepted;
Fortran-ordered float64 arrays are read without a copy, others are copied
once into Fortran order (never transposed).
"""
from . import _core
from ._assembly import blocks_to_image, image_to_blocks
from ._blocks import mp_blocks, omp_blocks
from ._errors import PursuitError, PursuitTypeError, PursuitWarning
from ._learn import LearnIteration, LearnResult, learn_separable
from ._orthogonal import omp
from ._projected import mp
from ._results import MpResult, OmpResult

__version__ = _core.__version__

__all__ = ["omp", "mp", "omp_blocks", "mp_blocks", "image_to_blocks", "blocks_to_image", "OmpResult", "MpResult", "PursuitError", "PursuitTypeError",
           "PursuitWarning", "learn_separable", "LearnResult", "LearnIteration", "__version__"]
