"""Pursuits called from several Python threads at once (each releases the
GIL while it runs) give what the same calls give one after the other: the
same atoms, and values equal to rounding (a threaded BLAS may split a
product differently while other calls run, and a batch call holds OpenBLAS
to one thread while it runs; with OPENBLAS_NUM_THREADS=1 they are equal bit
for bit)."""
import threading

import numpy as np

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
