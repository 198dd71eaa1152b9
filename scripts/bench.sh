#!/usr/bin/env bash
# Builds the plug-ins and the building-block benchmarks in Release, without
# sanitizers, in build-bench/, then runs every benchmark with one BLAS
# thread (the batch plug-ins use their own threads):
#   - the Google Benchmark cases of the building blocks (ending with the table
#     of each block beside its BLAS limit);
#   - benchmarks/bench_pursuits.m: both plug-ins against the plain Octave
#     references on the photograph;
#   - benchmarks/bench_blocks.m: the batch plug-ins against a loop of
#     single-image calls, on one thread and on every core;
#   - benchmarks/bench_masks.m: the masked batch pursuit against the
#     unmasked one, and what masks would cost the projected pursuit;
#   - the memory of Tarvex_Mex against its outputs (benchmarks/tools/
#     tarvex_memory and benchmarks/bench_memory.m);
#   - the orthogonal pursuit's two loops against each other and the table of
#     their cost rule (benchmarks/tools/tarvex_engines), and the batch
#     orthogonal pursuit's thread scaling (benchmarks/tools/block_scaling),
#     on the photograph;
#   - benchmarks/bench_python.py: the Python module against scikit-learn;
#   - benchmarks/bench_assembly.py: cutting into patches and putting them back
#     against scikit-learn and numpy;
#   - benchmarks/bench_dask.py: pursuit2d.dask on 1, 2 and 4 local worker
#     processes against the one-process batch call, the thread rule, worker
#     memory against the chunk size.
#   - benchmarks/bench_learn.py: denoising with the separable learner's
#     dictionary against scikit-learn's MiniBatchDictionaryLearning (minutes).
#   - benchmarks/bench_denoise.py: denoising by groups of similar patches
#     against scikit-image's non-local means and total variation, each step's
#     gain, and a group's cost against its single pursuits.
#   - benchmarks/bench_groups.py: a group of k similar patches against its k
#     patches in lock step and one by one, k = 1 to 32, one core and all.
#   - benchmarks/bench_three_way.py: the three-way batch on colour patches
#     against scikit-learn's Gram OMP and the two-way batch per channel;
#     benchmarks/bench_three_way_single.py: its cubes/s and memory, float32 against float64;
#     benchmarks/bench_three_way_learn.py: denoising with a learned colour factor.
# It prints the core count first: the figures depend on it.
#
# Arguments go to the Google Benchmark executable, for example
#   scripts/bench.sh --benchmark_filter=ChooseAtom
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
echo "cores: $(nproc)"
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DPURSUIT_SANITIZE=OFF -DPURSUIT_OCTAVE=ON \
      -DPURSUIT_BENCHMARKS=ON -DPURSUIT_TESTS=OFF >/dev/null
cmake --build build-bench -j "${JOBS:-$(nproc)}" --target benchmark_programs octave_plugins \
      octave_functions
# One BLAS thread: the plug-ins run single-threaded inside the host, and
# thread start-up would blur the small cases.
export OPENBLAS_NUM_THREADS=1
octave=(octave-cli --norc --no-history --no-window-system --quiet)
build-bench/benchmarks/pursuit_benchmarks --benchmark_min_time=0.1 --benchmark_repetitions=3 \
  --benchmark_display_aggregates_only=true "$@"
export PURSUIT_MEX_DIR="$PWD/build-bench/mex"
"${octave[@]}" benchmarks/bench_pursuits.m
"${octave[@]}" benchmarks/bench_blocks.m
"${octave[@]}" benchmarks/bench_masks.m
build-bench/benchmarks/tarvex_memory 256 300 500
"${octave[@]}" benchmarks/bench_memory.m
# The photograph as the two tools read it: rows, columns (32-bit), then doubles.
/usr/bin/python3 -c "import struct, sys; sys.path.insert(0, 'benchmarks'); import numpy as np
from gray_png import read_gray_png
p = read_gray_png('data/camera.png')
open('build-bench/camera.f64', 'wb').write(struct.pack('<ii', *p.shape) + np.asfortranarray(p, dtype=np.float64).tobytes(order='F'))"
build-bench/benchmarks/tarvex_engines build-bench/camera.f64
build-bench/benchmarks/atom_sums build-bench/camera.f64
uptime
build-bench/benchmarks/block_scaling build-bench/camera.f64 "$(nproc)"
if [ -f benchmarks/bench_python.py ]; then
  scripts/test-python.sh --bench
  scripts/test-python.sh --bench bench_assembly.py
  scripts/test-python.sh --bench bench_dask.py
  scripts/test-python.sh --bench bench_learn.py
  scripts/test-python.sh --bench bench_denoise.py
  scripts/test-python.sh --bench bench_groups.py
  scripts/test-python.sh --bench bench_three_way.py
  scripts/test-python.sh --bench bench_three_way_single.py
  scripts/test-python.sh --bench bench_three_way_learn.py
fi
