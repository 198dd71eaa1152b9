#!/usr/bin/env bash
# Builds the Python module pursuit2d into a throw-away virtual environment
# (scripts/python-env.sh) and runs its comparison with scikit-learn
# (benchmarks/bench_python.py), one BLAS thread.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/python-env.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/pursuit2d-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
MakeModuleEnv "$work"
cd "$work"
OPENBLAS_NUM_THREADS=1 PYTHONDONTWRITEBYTECODE=1 "$python" "$root/benchmarks/bench_python.py"
