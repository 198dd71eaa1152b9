#!/usr/bin/env bash
# Installs what the project needs (when missing), builds everything and runs
# all tests: the C++ tests under AddressSanitizer and UndefinedBehaviorSanitizer,
# once more against a BLAS and LAPACK of 64-bit integers (MATLAB's width), and
# the Octave and Python tests against the built plug-ins and module.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=${JOBS:-$(nproc)}

# MATLAB's integer width, with Debian's 64-bit-integer reference BLAS and
# LAPACK: the C++ tests only (Octave's BLAS takes 32-bit integers).
cmake -S . -B build-int64 -DBLAS_INT64=ON -DPURSUIT_OCTAVE=OFF -DPURSUIT_BENCHMARKS=OFF \
      -DPURSUIT_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-int64 -j"$jobs"
ctest --test-dir build-int64 --output-on-failure -j"$jobs"

cmake -S . -B build -DPURSUIT_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"
