"""Run by test_dask.py in a process of its own: starts a computation of
pursuit2d.dask.approximate whose tasks would each run for about a minute,
sends itself SIGINT (Ctrl-C) from a timer thread once they run, and reports
how compute() ended, how long after the signal, and how long the next
computation took (it waits when the interrupted tasks run on in the pool)."""
import os
import signal
import sys
import threading
import time
import warnings

import dask.array as da
import numpy as np

import pursuit2d
import pursuit2d.dask


def main(scheduler):
    warnings.simplefilter("ignore", pursuit2d.PursuitWarning)
    D = pursuit2d.overcomplete_dct(8, 16)
    images = np.random.default_rng(3).standard_normal((4, 512, 512))
    # tol 0: every 8x8 patch takes all its 64 atoms, about a minute per chunk on one thread
    lazy = pursuit2d.dask.approximate(da.from_array(images, chunks=(1, 512, 512)), D, D, 8, 1, 0.0,
                                      n_threads=1)
    sent = []

    def interrupt():
        sent.append(time.monotonic())
        os.kill(os.getpid(), signal.SIGINT)

    timer = threading.Timer(1.0, interrupt)
    timer.start()
    try:
        lazy.compute(scheduler=scheduler, num_workers=2)
    except KeyboardInterrupt:
        latency = time.monotonic() - sent[0]
        small = pursuit2d.dask.approximate(da.from_array(images[:2, :16, :16], chunks=(1, 16, 16)), D, D, 8)
        start = time.monotonic()
        small.compute(scheduler=scheduler, num_workers=2)
        print(f"interrupted {latency:.3f} s after the signal; the next compute took "
              f"{time.monotonic() - start:.3f} s")
        return 0
    print("the computation ran to its end")
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
