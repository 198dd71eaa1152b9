# Sourced by the scripts that run the Python module: MakeModuleEnv WORK makes
# a virtual environment in WORK/venv with Debian's interpreter (with Debian's
# numpy, scipy, scikit-learn and pytest; the python3 first on PATH may be
# another interpreter) and installs the module from this tree into it,
# offline, with setuptools' build folder in WORK/build. Sets python to the
# environment's interpreter.
MakeModuleEnv () {
  local root
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  /usr/bin/python3 -m venv --system-site-packages "$1/venv"
  PURSUIT2D_BUILD_DIR="$1/build" \
    "$1/venv/bin/pip" install --quiet --no-build-isolation --no-index --no-cache-dir "$root"
  python="$1/venv/bin/python"
}
