#!/usr/bin/env bash
# The plug-ins link no MAT-file library: SaveToMat, the only part of the
# library that writes MAT-files, is a debugging aid that no plug-in calls, so
# none of them needs libmatio (or MATLAB's libmat) on the machine it loads on.
# Fails naming each plug-in that lists one as needed or leaves a MAT-file
# function to be resolved when it is loaded.
#
#   check_plugin_links.sh PLUGIN.mex...
set -euo pipefail
matLibrary='^lib(matio|mat)\.so'
matFunction='(Mat_[A-Za-z0-9_]+|mat(Open|PutVariable|Close))$'
status=0
for plugin in "$@"; do
  name=$(basename "$plugin")
  [ -f "$plugin" ] || { echo "$name: not built"; status=1; continue; }
  needed=$(readelf -d "$plugin" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
  libraries=$(grep -E "$matLibrary" <<< "$needed" || true)
  functions=$(nm -D --undefined-only "$plugin" | grep -Eo "$matFunction" || true)
  if [ -n "$libraries$functions" ]; then
    echo "$name links a MAT-file library: $(echo $libraries $functions)"
    status=1
  else
    echo "$name: no MAT-file library among $(echo $needed)"
  fi
done
exit $status
