#!/usr/bin/env bash
# Counts the static_casts and const_casts in code (comments left out) of the
# headers and sources under the folders given (default: Common and the
# plug-ins' sources), one line per file that has any, then the totals per
# folder. A table for reviews of the index types, not a test.
#   benchmarks/tools/count_casts.sh [FOLDER...]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
folders=("$@")
[ ${#folders[@]} -gt 0 ] ||
  folders=(Common Gateway Tarvex Quenlo QuenloBlocks TarvexBlocks TarvexGroups Tarvex3 Learn)
printf '%-52s %6s %6s\n' file static const
for folder in "${folders[@]}"; do
  total_s=0 total_c=0
  while IFS= read -r file; do
    s=$(sed -e 's://.*$::' "$file" | { grep -o 'static_cast' || true; } | wc -l)
    c=$(sed -e 's://.*$::' "$file" | { grep -o 'const_cast' || true; } | wc -l)
    total_s=$((total_s + s)) total_c=$((total_c + c))
    [ $((s + c)) -eq 0 ] || printf '%-52s %6d %6d\n' "$file" "$s" "$c"
  done < <(git ls-files "$folder" | grep -E '\.(h|cpp)$' | sort)
  printf '%-52s %6d %6d\n' "total $folder" "$total_s" "$total_c"
done
