#!/usr/bin/env bash
# Builds the Python module pursuit2d into a throw-away virtual environment
# (scripts/python-env.sh) and runs its tests with pytest. PURSUIT_MEX_DIR,
# when set, names the built Octave plug-ins that the tests compare the
# module with (the test command sets it). Arguments go to pytest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/python-env.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/pursuit2d-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
MakeModuleEnv "$work"
# From the work folder, so that the installed module is imported, not the tree's.
cd "$work"
"$python" -c 'import pursuit2d; print("pursuit2d", pursuit2d.__version__, "from", pursuit2d.__file__)'
PYTHONDONTWRITEBYTECODE=1 "$python" -m pytest -q -p no:cacheprovider "$root/python/tests" "$@"
