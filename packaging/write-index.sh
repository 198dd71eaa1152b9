#!/usr/bin/env bash
# Writes the INDEX of the package staged in PACKAGEDIR to standard output:
# the plug-ins given, then the Octave functions of its inst/ folder that are
# not plug-in help files. Usage: write-index.sh PACKAGEDIR PLUGIN...
set -euo pipefail
packageDir=$1
shift
name=$(sed -n 's/^Name: *//p' "$packageDir/DESCRIPTION")
title=$(sed -n 's/^Title: *//p' "$packageDir/DESCRIPTION")
echo "$name >> $title"
echo "Plug-ins"
printf '  %s\n' "$@"
functions=()
for file in "$packageDir"/inst/*.m; do
  function=$(basename "$file" .m)
  [[ " $* " == *" $function "* ]] || functions+=("$function")
done
if [ ${#functions[@]} -gt 0 ]; then
  echo "Octave functions"
  printf '  %s\n' "${functions[@]}"
fi
