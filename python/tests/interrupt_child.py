"""Run by test_interrupt.py in a process of its own: starts a long pursuit,
sends itself SIGINT (Ctrl-C) from a timer thread after a moment, and reports
how the pursuit ended, how long after the signal, and whether the module
still works."""
import os
import signal
import sys
import threading
import time

import numpy as np

import pursuit2d


def dictionary(rng, n, n_atoms):
    D = rng.standard_normal((n, n_atoms))
    return D / np.linalg.norm(D, axis=0)


def long_call(which, rng):
    """A call that runs for many seconds unless it is interrupted."""
    if which == "omp":
        image = rng.standard_normal((64, 64))
        Y, X = dictionary(rng, 64, 256), dictionary(rng, 64, 256)
        return lambda: pursuit2d.omp(image, Y, X, tol=0, max_atoms=3000)
    if which == "mp":
        image = rng.standard_normal((128, 128))
        Y, X = dictionary(rng, 128, 256), dictionary(rng, 128, 256)
        return lambda: pursuit2d.mp(image, Y, X, tol=0, mode=-1, steps=10**6)
    D = dictionary(rng, 16, 32)
    blocks = rng.standard_normal((16, 16, 50000))
    if which == "omp_blocks":
        return lambda: pursuit2d.omp_blocks(blocks, D, D, tol=0, n_threads=2)
    return lambda: pursuit2d.mp_blocks(blocks, D, D, tol=0, max_atoms=256, n_threads=2)


def main(which):
    rng = np.random.default_rng(7)
    call = long_call(which, rng)
    sent = []

    def interrupt():
        sent.append(time.monotonic())
        os.kill(os.getpid(), signal.SIGINT)

    timer = threading.Timer(0.3, interrupt)
    try:
        timer.start()
        call()
    except KeyboardInterrupt:
        latency = time.monotonic() - sent[0]
        small = pursuit2d.omp(np.eye(4), np.eye(4), np.eye(4), tol=0.5)
        print(f"interrupted {latency:.3f} s after the signal; afterwards {len(small.coef)} atoms")
        return 0
    print("the pursuit ran to its end")
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
