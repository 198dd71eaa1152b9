#!/usr/bin/env bash
# The include graph's check (scripts/check_host_free.sh) on a small tree of
# its own: a clean tree passes, and each way a header can break one of its
# rules fails naming that header.
set -euo pipefail
script="$(cd "$(dirname "$0")/../.." && pwd)/scripts/check_host_free.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/include-rules.XXXXXX")
trap 'rm -rf "$work"' EXIT

# A tree of two capabilities: the gateway layer; Plug's argument layer over
# its problem type, a reader piece beside it, and its driver over the
# problem type and a building block; Other's reader, which takes Plug's
# reader piece.
MakeTree () {
  local root=$1
  mkdir -p "$root"/{scripts,Common/Core,Gateway/Host,Plug/Source,Other/Source}
  cp "$script" "$root/scripts/"
  printf '%s\n' '# plugin folder sources tests python' \
    'Plug_Mex Plug Source/Plug_Mex.cpp plug -' \
    'Other_Mex Other Source/Other_Mex.cpp other -' > "$root/capabilities.txt"
  printf '#pragma once\n' > "$root/Common/Core/Middle.h"
  printf '#pragma once\n#include "Core/Middle.h"\ninline int Twice(int n) { return 2 * n; }\n' \
    > "$root/Common/Core/Block.h"
  printf '#pragma once\nstruct Refusal {};\n' > "$root/Gateway/Refusal.h"
  printf '#pragma once\n#include "mex.h"\n' > "$root/Gateway/Host/Guard.h"
  printf '#pragma once\nstruct PlugProblem { int n; };\n' > "$root/Plug/Source/PlugProblem.h"
  printf '#pragma once\n#include "Core/Block.h"\n#include "PlugProblem.h"\n%s\n' \
    'inline int Solve(PlugProblem p) { return Twice(p.n); }' > "$root/Plug/Source/PlugDriver.h"
  printf '#pragma once\n#include "Gateway/Refusal.h"\n#include "PlugProblem.h"\n' \
    > "$root/Plug/Source/PlugArguments.h"
  # (not the reader's text: #pragma once takes files of the same text for one)
  printf '#pragma once\n#include "PlugProblem.h"\ninline int Read(PlugProblem p) { return p.n; }\n' \
    > "$root/Plug/Source/PlugReaders.h"
  printf '#pragma once\n#include "Plug/Source/PlugReaders.h"\n' \
    > "$root/Other/Source/OtherArguments.h"
}

# (name, file, the line added to it, what the failure names)
cases=(
  "clean tree||||"
  "driver includes a host header|Plug/Source/PlugDriver.h|#include \"mex.h\"|not host-free: Plug/Source/PlugDriver.h"
  "driver includes its argument layer|Plug/Source/PlugDriver.h|#include \"PlugArguments.h\"|includes the gateway layer: Plug/Source/PlugDriver.h"
  "argument layer includes its driver|Plug/Source/PlugArguments.h|#include \"PlugDriver.h\"|an argument reader includes a driver: Plug/Source/PlugArguments.h"
  "building block reaches Gateway/ through another header|Common/Core/Middle.h|#include \"Gateway/Refusal.h\"|includes the gateway layer: Common/Core/Block.h"
  "reader includes another capability's reader|Other/Source/OtherArguments.h|#include \"Plug/Source/PlugArguments.h\"|includes another capability's reader: Other/Source/OtherArguments.h"
  "reader reaches another capability's reader through a piece|Plug/Source/PlugReaders.h|#include \"PlugArguments.h\"|includes another capability's reader: Other/Source/OtherArguments.h"
)
failed=0
for entry in "${cases[@]}"; do
  IFS='|' read -r name file line expected <<< "$entry"
  root="$work/$(echo "$name" | tr ' /' '__')"
  MakeTree "$root"
  [ -n "$file" ] && printf '%s\n' "$line" >> "$root/$file"
  if output=$(JOBS=2 "$root/scripts/check_host_free.sh" 2>&1); then status=0; else status=1; fi
  if [ -z "$expected" ]; then
    [ "$status" = 0 ] || { echo "FAIL $name: the check refused a clean tree:"; echo "$output"; failed=1; }
  else
    [ "$status" = 1 ] && grep -qF "$expected" <<< "$output" ||
      { echo "FAIL $name: expected a failure naming '$expected', got:"; echo "$output"; failed=1; }
  fi
done
[ "$failed" = 0 ] && echo "include rules: ${#cases[@]} cases as expected"
exit "$failed"
