"""The tolerance of coding to the noise level, written once for every recipe."""
__all__ = ["noise_tolerance"]
import numbers

import numpy as np

from ._errors import refuse


def _refuse(name, text):
    refuse("noise_tolerance", name, text)


def noise_tolerance(sigma, block_shape, gain=1.15):
    """The squared residual norm per block that noise of standard deviation ``sigma`` leaves.

    ``block_rows * block_cols * (gain * sigma) ** 2``: the ``tol`` of
    :func:`omp`, :func:`omp_blocks`, :func:`learn_separable` and the
    estimators (each bounds the SQUARED residual norm) that codes a noisy
    block until its residual is about as large as the noise, so that the
    approximation keeps the signal and leaves the noise out (denoising). The
    gain 1.15 is the classic margin over the noise's expected squared norm
    (``rows * cols * sigma ** 2``). For :func:`mp` and :func:`mp_blocks`, whose
    ``tol`` bounds the residual norm itself, pass its square root.

    Parameters
    ----------
    sigma : float
        The noise's standard deviation, in the units of the pixels (20 for
        grey levels 0-255, 20 / 255 for the same image as floats in [0, 1]);
        finite and not negative.
    block_shape : int or pair of int
        The block's side, or its ``(rows, cols)``.
    gain : float, default 1.15
        The margin over the noise level; finite and positive.

    Returns
    -------
    float

    Raises
    ------
    PursuitError
        ``sigma`` or ``gain`` not a finite number of the range, a block shape
        that is not positive integers (identifiers
        ``"noise_tolerance:<argument>"``).

    Examples
    --------
    >>> import pursuit2d
    >>> pursuit2d.noise_tolerance(20, 8)             # 64 * (1.15 * 20) ** 2
    33856.0
    >>> round(pursuit2d.noise_tolerance(20 / 255, (8, 8)) * 255 ** 2, 6)   # the same on [0, 1]
    33856.0
    """
    for name, value, positive in (("sigma", sigma, False), ("gain", gain, True)):
        if (isinstance(value, (bool, np.bool_)) or not isinstance(value, numbers.Real)
                or not np.isfinite(value) or value < 0 or (positive and value == 0)):
            rule = "positive" if positive else "not negative"
            _refuse(name, f"{name} must be a finite number, {rule}; got {value!r}")
    sides = (block_shape, block_shape) if np.ndim(block_shape) == 0 else tuple(block_shape)
    if len(sides) != 2 or not all(isinstance(side, numbers.Integral) and
                                  not isinstance(side, (bool, np.bool_)) and side >= 1
                                  for side in sides):
        _refuse("block_shape", "block_shape must be a positive integer or a pair of them; "
                f"got {block_shape!r}")
    return float(sides[0] * sides[1] * (gain * sigma) ** 2)
