#!/usr/bin/env bash
# The lock-step batch against today's per-block loop and scikit-learn's Gram
# OMP, in one run (benchmarks/bench_lock_step.py, which runs the C++ tool
# benchmarks/tools/lock_step first). OpenBLAS's core type and cache size,
# when this environment sets them, are unset for this command only, so that
# OpenBLAS runs its kernel for this processor (printed).
#   benchmarks/lock_step.sh                  from the repository root
#   benchmarks/lock_step.sh OTHER_TOOL [N]   first OTHER_TOOL (the C++ tool
#                                            built from another commit) and
#                                            this tree's tool, alternately,
#                                            N rounds (default 2), on the
#                                            same inputs and every core
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build build-bench --target lock_step -j4 > /dev/null
/usr/bin/python3 -c "import struct, sys; sys.path.insert(0, 'benchmarks'); import numpy as np
from gray_png import read_gray_png
p = read_gray_png('data/camera.png')
open('build-bench/camera.f64', 'wb').write(struct.pack('<ii', *p.shape) + np.asfortranarray(p, dtype=np.float64).tobytes(order='F'))"
date -u
uptime
if [ $# -ge 1 ]; then
  cores=$(nproc)
  for round in $(seq "${2:-2}"); do
    for tool in "$1" "$root/build-bench/benchmarks/lock_step"; do
      echo "=== $tool, round $round, $(date -u +%H:%M:%S) UTC, load average $(cut -d' ' -f1 /proc/loadavg)"
      env -u OPENBLAS_CORETYPE -u OPENBLAS_L2_SIZE OPENBLAS_NUM_THREADS=1 \
        "$tool" "$root/build-bench/camera.f64" "$cores" 6
    done
  done
  exit
fi
env -u OPENBLAS_CORETYPE -u OPENBLAS_L2_SIZE OPENBLAS_NUM_THREADS=1 \
  scripts/test-python.sh --bench bench_lock_step.py "$root/build-bench/benchmarks/lock_step" \
  "$root/build-bench/camera.f64"
