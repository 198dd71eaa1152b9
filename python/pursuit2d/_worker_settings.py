"""The settings a pursuit2d.dask task applies, once, to the distributed worker process it runs in.

distributed starts its workers with ``MALLOC_TRIM_THRESHOLD_=65536``, which
also fixes glibc's mmap threshold at 128 KiB: every array above it (the
blocks, the approximations, the chunks) is then mapped afresh and faulted in
page by page, and a worker codes about a third slower than a plain process.
The first task in a worker raises both thresholds through ``mallopt``, as
the environment variables would before the worker starts, so that freed
arrays are reused. The worker then keeps up to :data:`TRIM_THRESHOLD` of
freed memory for reuse instead of returning it to the system; a worker
started with ``DASK_PURSUIT2D__WORKER_MALLOC=False`` in its environment
(``dask.config`` key ``pursuit2d.worker-malloc``) keeps its own settings.
Elsewhere (another C library, the caller's own process) nothing is changed.
"""
import ctypes
import threading

__all__ = []

TRIM_THRESHOLD = 1 << 30
MMAP_THRESHOLD = 1 << 25          # glibc's largest on 64-bit systems
_M_TRIM_THRESHOLD, _M_MMAP_THRESHOLD = -1, -3   # glibc's malloc.h

_lock = threading.Lock()
_applied = None


def _raise_malloc_thresholds():
    """Whether glibc took both thresholds (False without glibc's mallopt)."""
    try:
        mallopt = ctypes.CDLL(None).mallopt
    except (OSError, AttributeError):
        return False
    mallopt.argtypes = (ctypes.c_int, ctypes.c_int)
    return bool(mallopt(_M_TRIM_THRESHOLD, TRIM_THRESHOLD)) and bool(mallopt(_M_MMAP_THRESHOLD, MMAP_THRESHOLD))


def apply_worker_settings():
    """Applies the settings in this worker process unless done or declined; returns what was applied."""
    global _applied
    with _lock:
        if _applied is None:
            import dask
            wanted = dask.config.get("pursuit2d.worker-malloc", True)
            _applied = {"malloc": bool(wanted) and _raise_malloc_thresholds()}
        return dict(_applied)
