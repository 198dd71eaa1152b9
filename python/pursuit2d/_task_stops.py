"""Stopping the pursuits of tasks that run on other threads than the caller's.

Ctrl-C reaches the main thread only: a pursuit there stops within a step,
but one running on a pool thread (a Dask task under the threads scheduler)
would run on after its caller has given up. Each such task therefore runs
its pursuits under a stop of its own (``_core.ThreadStop``, polled by the
pursuits with the signals), kept here while it runs;
:func:`stop_running_tasks` requests all of them. A task that starts later
gets a fresh stop, so the next computation runs normally.
"""
import contextlib
import threading

from . import _core

__all__ = []

_lock = threading.Lock()
_running = set()


@contextlib.contextmanager
def stoppable_task():
    """Runs the block with a stop of its own bound to this thread."""
    stop = _core.ThreadStop()
    with _lock:
        _running.add(stop)
    previous = _core.bind_thread_stop(stop)
    try:
        yield stop
    finally:
        _core.bind_thread_stop(previous)
        with _lock:
            _running.discard(stop)


def stop_running_tasks():
    """Asks the pursuits of every task running now to stop (KeyboardInterrupt in them)."""
    with _lock:
        stops = list(_running)
    for stop in stops:
        stop.request()
    return len(stops)
