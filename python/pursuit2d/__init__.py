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
  shape in one call, on every core, with a sparse coefficient matrix
  (``omp`` and ``omp_blocks`` take masks of known pixels: inpainting);
- :func:`omp_groups`: groups of blocks coded together, every block of a
  group over the same atoms with its own coefficients;
- :func:`denoise`, :func:`match_blocks`: denoising by groups of similar
  patches (block matching, then :func:`omp_groups`);
- :func:`image_to_blocks`, :func:`blocks_to_image`: an image cut into
  blocks or overlapping patches, and put back with overlaps averaged;
- :func:`overcomplete_dct`: the redundant DCT dictionary of the examples;
- :func:`learn_separable`: a separable dictionary learned from training
  patches;
- :func:`omp3`, :func:`omp3_blocks`: orthogonal pursuit of cubes (colour
  patches, video, volumes) over three dictionaries, the third along the
  depth; :func:`learn_third_factor` learns that third factor (``image_to_blocks``
  cuts cubes with ``channel_axis=`` or ``depth=``);
- :func:`learn_separable3`: the three factors learned together from
  training cubes;
- ``pursuit2d.dask`` (imported on its own, needs Dask): the batch pursuits
  over Dask arrays, image collections and images larger than memory.

Results unpack in the order of the Octave plug-ins' outputs, so a call
ported from Octave gets the same arrays (indices 0-based):

>>> import numpy as np, pursuit2d
>>> D = pursuit2d.overcomplete_dct(8, 16)         # 2x redundant DCT
>>> I = np.add.outer(np.arange(8.0), np.arange(8.0)) ** 2
>>> A, iy, ix, B, c, Q = pursuit2d.omp(I, D, D, 1e-6)   # [A, iy, ix, B, c, Q] = Tarvex_Mex (I, D, D, 1e-6)
>>> len(c), iy[:4], ix[:4]
(31, array([0, 0, 2, 2]), array([0, 2, 0, 2]))

Arrays of real numbers (floating or integer) are accepted; Fortran-ordered
float64 arrays are read without a copy, others are copied once into Fortran
order (never transposed).
"""
import importlib
import pkgutil

from . import _core

__version__ = _core.__version__


def _export_modules():
    """Imports each private module of the package (one per capability's
    functions, and those they share) and takes the names its ``__all__``
    offers into the package, so that a new capability's module is exported
    by being there. Returns the names, module by module in the order of the
    modules' names; a name two modules offer is refused."""
    names = []
    for found in pkgutil.iter_modules(__path__):
        if not found.name.startswith("_"):
            continue  # public submodules (pursuit2d.dask) are imported on their own
        module = importlib.import_module(f".{found.name}", __name__)
        for name in getattr(module, "__all__", ()):
            if name in names:
                raise ImportError(f"pursuit2d: {name} is offered by two modules")
            globals()[name] = getattr(module, name)
            names.append(name)
    return names


__all__ = _export_modules() + ["__version__"]
