"""Pursuits called from several Python threads at once (each releases the
GIL while it runs) give what the same calls give one after the other: the
same atoms, and values equal to rounding (a threaded BLAS may split a
product differently while other calls run, and a batch call holds OpenBLAS
to one thread while it runs; with OPENBLAS_NUM_THREADS=1 they are equal bit
for bit)."""
import threading

import numpy as np
import pytest

import pursuit2d
from conftest import dct_dictionary


def test_concurrent_calls_give_the_results_of_serial_calls(rng):
    D = dct_dictionary(16)
    images = [rng.standard_normal((16, 16)) * 30 for _ in range(8)]
    calls = [lambda image=image: pursuit2d.omp(image, D, D, tol=1.0) for image in images]
    calls += [lambda image=image: pursuit2d.mp(image, D, D, tol=1.0, mode=4) for image in images]
    calls += [lambda: pursuit2d.omp_blocks(np.dstack(images), D, D, n_threads=2)]
    serial = [call() for call in calls]
    concurrent = [None] * len(calls)

    def run(k):
        concurrent[k] = calls[k]()

    threads = [threading.Thread(target=run, args=(k,)) for k in range(len(calls))]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    for expected, got in zip(serial[:-1], concurrent[:-1]):
        for a, b in zip(expected, got):
            if np.asarray(a).dtype.kind == "f":
                np.testing.assert_allclose(a, b, rtol=1e-12, atol=1e-11)
            else:
                np.testing.assert_array_equal(a, b)
    np.testing.assert_array_equal(serial[-1].indices, concurrent[-1].indices)
    np.testing.assert_allclose(serial[-1].data, concurrent[-1].data, rtol=1e-12, atol=1e-11)


class Stop(Exception):
    pass


def test_a_batch_holds_openblas_to_one_thread_and_restores_it():
    """Asked from a signal handler, which the batch's poll runs on the
    calling thread while the workers code: OpenBLAS runs one thread per call
    then, and its own setting is back afterwards. The handler's exception
    ends the batch and comes out of the call."""
    import ctypes
    import os
    import signal
    try:
        openblas = ctypes.CDLL("libopenblas.so.0")
    except OSError:
        pytest.skip("OpenBLAS is not the BLAS here")
    seen = []

    def handler(signum, frame):
        seen.append(openblas.openblas_get_num_threads())
        raise Stop()

    before = openblas.openblas_get_num_threads()
    previous = signal.signal(signal.SIGUSR1, handler)
    timer = threading.Timer(0.2, os.kill, (os.getpid(), signal.SIGUSR1))
    D = dct_dictionary(16)
    blocks = np.random.default_rng(3).standard_normal((16, 16, 20000))
    try:
        openblas.openblas_set_num_threads(4)
        timer.start()
        with pytest.raises(Stop):
            pursuit2d.omp_blocks(blocks, D, D, tol=0, n_threads=2)
        assert seen == [1]
        assert openblas.openblas_get_num_threads() == 4
    finally:
        timer.cancel()
        signal.signal(signal.SIGUSR1, previous)
        openblas.openblas_set_num_threads(before)
