"""The warnings of tolerances that do not fit the data, each a trap that
would otherwise give a poor result without a word.

The orthogonal pursuits' default tolerance, 6.5, bounds the squared residual
norm in grey levels 0-255. On data scaled to [0, 1] (``img_as_float``) it is
about 1e5 times too loose: an 8 x 8 block is then coded by one atom. The
default is kept (it is the plug-ins'); a call that leaves it on such data is
warned instead.

The projected pursuits' ``tol`` bounds the residual NORM, the orthogonal
ones' its square. A squared tolerance passed to ``mp`` is usually above the
norm of every block: each then gets the one atom of the first step. Such a
call is warned.
"""
import warnings

import numpy as np

from ._errors import PursuitWarning


def _largest_magnitude(data):
    """max |data| without a copy of the data, or None where it cannot be read
    (what is not an array of real numbers is left to the extension's checks)."""
    array = data if isinstance(data, np.ndarray) else np.asarray(data)
    if array.dtype.kind not in "iuf" or array.size == 0:
        return None
    return max(float(array.max()), -float(array.min()))


def warn_default_tolerance_scale(tol, data, plug_in, default):
    """A PursuitWarning, attributed to the caller of the public function that
    calls this, when ``tol`` is left to its default on data of largest
    magnitude at most 1 (but not all zero). Called once the call has
    succeeded, so that a refused call says only why it is refused."""
    if tol is not None:
        return
    peak = _largest_magnitude(data)
    if peak is None or not 0 < peak <= 1:
        return
    warnings.warn(PursuitWarning(
        f"tol was left to its default {default:g}, a squared residual norm meant for grey "
        f"levels 0-255, but the data lie within [-1, 1] (largest magnitude {peak:.3g}): the "
        "pursuit likely ends after one atom. Pass tol, e.g. "
        "pursuit2d.noise_tolerance(sigma, block_shape) for noise of standard deviation sigma "
        "in the data's units, or scale the data to 0-255",
        identifier=f"{plug_in}:defaultToleranceScale"), stacklevel=3)


def block_norms(blocks):
    """The norm of each block of a (rows, cols, n_blocks) array, or of a 2-d
    image (the call that read them has checked them)."""
    array = np.asarray(blocks, dtype=np.float64)
    if array.ndim == 3:
        return np.sqrt(np.einsum("ijk,ijk->k", array, array))
    return np.linalg.norm(array.ravel())


def warn_tolerance_above_norm(tol, norms, plug_in):
    """A PursuitWarning, attributed as above, when the residual-norm bound
    ``tol`` (one, or one per block) is at least the norm of every block that
    is not zero (``norms``), so that the pursuit had nothing to do."""
    if tol is None:
        return
    norms = np.atleast_1d(norms)
    bounds = np.broadcast_to(np.asarray(tol, dtype=np.float64), norms.shape)
    nonzero = norms > 0
    if not nonzero.any() or np.any(norms[nonzero] > bounds[nonzero]):
        return
    warnings.warn(PursuitWarning(
        "tol is at least the norm of every block (of the image), so the tolerance held before "
        "any atom was needed and only the first step's atom was taken. This tol bounds the "
        "residual NORM; for a squared-norm tolerance as omp and omp_blocks take (and "
        "noise_tolerance gives), pass its square root",
        identifier=f"{plug_in}:toleranceAboveNorm"), stacklevel=3)
