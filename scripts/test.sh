#!/usr/bin/env bash
# Installs what the project needs (when missing), builds everything and runs
# all tests: the C++ tests under AddressSanitizer and UndefinedBehaviorSanitizer,
# and the Octave tests against the built plug-ins.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DPURSUIT_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
ctest --test-dir build --output-on-failure -j "$(nproc)"
