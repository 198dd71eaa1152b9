#!/usr/bin/env bash
# The lock-step batch against today's per-block loop and scikit-learn's Gram
# OMP, in one run (benchmarks/bench_lock_step.py, which runs the C++ tool
# benchmarks/tools/lock_step first). OpenBLAS's core type and cache size,
# when this environment sets them, are unset for this command only, so that
# OpenBLAS runs its kernel for this processor (printed).
#   benchmarks/lock_step.sh            from the repository root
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
env -u OPENBLAS_CORETYPE -u OPENBLAS_L2_SIZE OPENBLAS_NUM_THREADS=1 \
  scripts/test-python.sh --bench bench_lock_step.py "$root/build-bench/benchmarks/lock_step" \
  "$root/build-bench/camera.f64"
