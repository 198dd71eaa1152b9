"""Ctrl-C during a long pursuit: the GIL is released (the timer thread that
sends the signal runs while the pursuit does), the pursuit stops at its next
poll, KeyboardInterrupt is raised long before the pursuit would have ended
(the latency itself is printed, not asserted: timing belongs to benchmarks),
and the module works afterwards."""
import os
import re
import subprocess
import sys
from pathlib import Path

import pytest

CHILD = Path(__file__).with_name("interrupt_child.py")


@pytest.mark.parametrize("which", ["omp", "mp", "omp_blocks", "mp_blocks"])
def test_ctrl_c_stops_a_long_pursuit(which):
    done = subprocess.run([sys.executable, str(CHILD), which], capture_output=True, text=True,
                          timeout=120, env=dict(os.environ, OPENBLAS_NUM_THREADS="1"))
    assert done.returncode == 0, done.stdout + done.stderr
    match = re.fullmatch(r"interrupted (\S+) s after the signal; afterwards 4 atoms\n", done.stdout)
    assert match, done.stdout
    print(which, done.stdout.strip())
    # The pursuit alone would run for minutes: a hang guard, not a timing.
    assert float(match.group(1)) < 30.0
