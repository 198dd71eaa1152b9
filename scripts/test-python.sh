#!/usr/bin/env bash
# Builds the Python module pursuit2d and installs it into a throw-away
# virtual environment made by Debian's interpreter (with Debian's numpy,
# scipy, scikit-learn and pytest, offline), then runs its tests with pytest.
# PURSUIT_MEX_DIR, when set, names the built Octave plug-ins that the tests
# compare the module with (the test command sets it). Arguments go to pytest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# Debian's own interpreter: the python3 first on PATH may be another one.
python=/usr/bin/python3
work=$(mktemp -d "${TMPDIR:-/tmp}/pursuit2d-test.XXXXXX")
trap 'rm -rf "$work"' EXIT

"$python" -m venv --system-site-packages "$work/venv"
PURSUIT2D_BUILD_DIR="$work/build" \
  "$work/venv/bin/pip" install --quiet --no-build-isolation --no-index --no-cache-dir "$root"
# From the work folder, so that the installed module is imported, not the tree's.
cd "$work"
"$work/venv/bin/python" -c 'import pursuit2d; print("pursuit2d", pursuit2d.__version__, "from", pursuit2d.__file__)'
PYTHONDONTWRITEBYTECODE=1 "$work/venv/bin/python" -m pytest -q -p no:cacheprovider \
  "$root/python/tests" "$@"
