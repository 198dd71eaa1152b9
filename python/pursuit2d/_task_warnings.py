"""The PursuitWarnings of pursuit2d.dask tasks on distributed workers, raised in the client.

A warning raised in a worker process would stay in that worker's log. While
a task runs, the PursuitWarnings raised on its thread are collected instead
(each text once per task), and when it ends they are sent to the clients
as distributed's ``warn`` sends them, which raise them again there under
their own filters. Other warnings, and warnings of other threads, go where
they went. Under Dask's local schedulers the tasks run in the caller's
process, whose warning filters they meet directly; nothing is collected.
"""
import contextlib
import pickle
import threading
import warnings

from ._errors import PursuitWarning

__all__ = []

_lock = threading.Lock()
_installed = False
_collecting = threading.local()


def _install():
    """Routes this process's PursuitWarnings through the collector (once)."""
    global _installed
    with _lock:
        if _installed:
            return
        shown = warnings.showwarning

        def show(message, category, filename, lineno, file=None, line=None):
            collected = getattr(_collecting, "warnings", None)
            if collected is not None and issubclass(category, PursuitWarning):
                collected.setdefault(str(message), message)
            else:
                shown(message, category, filename, lineno, file, line)

        warnings.showwarning = show
        # Each task's warnings reach the collector, not only the first of a
        # text in the process: the client's filters decide what is shown.
        warnings.filterwarnings("always", category=PursuitWarning)
        _installed = True


@contextlib.contextmanager
def warnings_sent_to_clients(worker):
    """Collects the block's PursuitWarnings on this thread and logs them as ``warn`` events of ``worker``."""
    _install()
    outer = getattr(_collecting, "warnings", None)
    _collecting.warnings = {}
    try:
        yield
    finally:
        collected, _collecting.warnings = _collecting.warnings, outer
        for message in collected.values():
            worker.log_event("warn", {"message": pickle.dumps(message),
                                      "category": pickle.dumps(type(message))})
