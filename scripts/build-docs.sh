#!/usr/bin/env bash
# Builds the site into build/site: the pages of docs/, the API reference from
# the docstrings and the gallery, which runs every examples/gallery/plot_*.py.
# The module is built and installed into a throw-away virtual environment made
# by Debian's interpreter (as scripts/test-python.sh does), so the site shows
# what a user gets. Warnings are errors. With PURSUIT2D_GALLERY_PLOT=0 the
# gallery's examples are shown without being run.
#   scripts/build-docs.sh [OUTPUT FOLDER]      default build/site
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
site=${1:-$root/build/site}
work=$(mktemp -d "${TMPDIR:-/tmp}/pursuit2d-docs.XXXXXX")
trap 'rm -rf "$work"' EXIT

/usr/bin/python3 -m venv --system-site-packages "$work/venv"
PURSUIT2D_BUILD_DIR="$work/build" \
  "$work/venv/bin/pip" install --quiet --no-build-isolation --no-index --no-cache-dir "$root"
mkdir -p "$site"
# From a copy of docs/: the gallery writes its generated pages beside the
# sources, and they stay out of the tree, as do the doctrees. One BLAS thread
# and a headless plotting back end for the gallery; the whole build is
# bounded in time (the gallery's examples take seconds each).
cp -r "$root/docs" "$work/src"
cd "$work"
PURSUIT2D_ROOT=$root OPENBLAS_NUM_THREADS=1 MPLBACKEND=Agg PYTHONDONTWRITEBYTECODE=1 \
  timeout "${PURSUIT2D_DOCS_SECONDS:-1200}" \
  "$work/venv/bin/python" -m sphinx -W --keep-going -q -b html -d "$work/doctrees" \
  "$work/src" "$site"
echo "site written to $site/index.html"
