#!/usr/bin/env bash
# Installs what the project needs (when missing), builds everything and runs
# all tests: the C++ tests under AddressSanitizer and UndefinedBehaviorSanitizer,
# once more against a BLAS and LAPACK of 64-bit integers (MATLAB's width), the
# Octave and Python tests against the built plug-ins and module, and those
# once more against plug-ins and module built with both sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=${JOBS:-$(nproc)}

# Seconds: every host-free header compiles alone without the host's headers.
JOBS=$jobs scripts/check_host_free.sh

# MATLAB's integer width, with Debian's 64-bit-integer reference BLAS and
# LAPACK: the C++ tests only (Octave's BLAS takes 32-bit integers).
cmake -S . -B build-int64 -DBLAS_INT64=ON -DPURSUIT_OCTAVE=OFF -DPURSUIT_BENCHMARKS=OFF \
      -DPURSUIT_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-int64 -j"$jobs"
ctest --test-dir build-int64 --output-on-failure -j"$jobs"

cmake -S . -B build -DPURSUIT_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

# The plug-ins Octave loads and the module Python imports, built with both
# sanitizers, under the Octave and Python tests (with the runtime preloaded;
# a report ends the host and fails the test). Not the interrupt test, whose
# timings the sanitizers would stretch, nor the package, which builds its
# own plug-ins.
cmake -S . -B build-sanitize-plugins -DPURSUIT_SANITIZE_PLUGINS=ON -DPURSUIT_BENCHMARKS=OFF \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-sanitize-plugins -j"$jobs" --target octave_plugins octave_functions
ctest --test-dir build-sanitize-plugins --output-on-failure -j"$jobs" \
      -R '^(octave|python)\.' -E '^octave\.(interrupt|package|save_to_mat_loads)$'

# The site, with warnings as errors: the pages, the API reference from the
# docstrings, and the gallery, whose examples run (into build/site).
scripts/build-docs.sh "$PWD/build/site"
