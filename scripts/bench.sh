#!/usr/bin/env bash
# Builds the plug-ins and the building-block benchmarks in Release, without
# sanitizers, in build-bench/, then runs both benchmarks with one BLAS
# thread: the Google Benchmark cases (ending with the table of each block
# beside its BLAS limit) and the Octave comparison of both plug-ins with the
# plain Octave references on the photograph.
#
# Arguments go to the Google Benchmark executable, for example
#   scripts/bench.sh --benchmark_filter=ChooseAtom
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DPURSUIT_SANITIZE=OFF -DPURSUIT_OCTAVE=ON \
      -DPURSUIT_BENCHMARKS=ON -DPURSUIT_TESTS=OFF >/dev/null
cmake --build build-bench -j "$(nproc)" --target pursuit_benchmarks Tarvex_Mex Quenlo_Mex
# One thread: the plug-ins run single-threaded inside the host, and thread
# start-up would blur the small cases.
export OPENBLAS_NUM_THREADS=1
build-bench/benchmarks/pursuit_benchmarks --benchmark_min_time=0.1 --benchmark_repetitions=3 \
  --benchmark_display_aggregates_only=true "$@"
PURSUIT_MEX_DIR="$PWD/build-bench/mex" \
  octave-cli --norc --no-history --no-window-system --quiet benchmarks/bench_pursuits.m
