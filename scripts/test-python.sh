#!/usr/bin/env bash
# Builds the Python module pursuit2d and installs it into a throw-away
# virtual environment made by Debian's interpreter (with Debian's numpy,
# scipy, scikit-learn and pytest, offline; the python3 first on PATH may be
# another interpreter), then runs its tests with pytest.
#   scripts/test-python.sh [PYTEST ARGUMENTS]   the tests; PURSUIT_MEX_DIR, when
#                                               set, names the built Octave
#                                               plug-ins they compare with
#   scripts/test-python.sh --bench [SCRIPT [ARGUMENTS]]  a benchmark of benchmarks/
#                                               instead (default bench_python.py, the
#                                               comparison with scikit-learn)
# PURSUIT2D_SANITIZER_PRELOAD, when set, lists the libraries to preload for
# AddressSanitizer (its runtime first): the module is built with the
# sanitizers and its tests run with them preloaded.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/pursuit2d-test.XXXXXX")
trap 'rm -rf "$work"' EXIT

/usr/bin/python3 -m venv --system-site-packages "$work/venv"
PURSUIT2D_BUILD_DIR="$work/build" \
  "$work/venv/bin/pip" install --quiet --no-build-isolation --no-index --no-cache-dir "$root"
python="$work/venv/bin/python"
# From the work folder, so that the installed module is imported, not the tree's.
cd "$work"
export PYTHONDONTWRITEBYTECODE=1
if [ "${1:-}" = "--bench" ]; then
  OPENBLAS_NUM_THREADS=1 "$python" "$root/benchmarks/${2:-bench_python.py}" "${@:3}"
  exit
fi
if [ -n "${PURSUIT2D_SANITIZER_PRELOAD:-}" ]; then
  export LD_PRELOAD="$PURSUIT2D_SANITIZER_PRELOAD${LD_PRELOAD:+:$LD_PRELOAD}"
fi
"$python" -c 'import pursuit2d; print("pursuit2d", pursuit2d.__version__, "from", pursuit2d.__file__)'
# The tests, and the examples of the docstrings as doctests (on the installed
# module, so that they show what a user gets).
package=$("$python" -c 'import os, pursuit2d; print(os.path.dirname(pursuit2d.__file__))')
"$python" -m pytest -q -p no:cacheprovider --doctest-modules "$root/python/tests" "$package" "$@"
