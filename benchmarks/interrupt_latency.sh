#!/usr/bin/env bash
# How long Ctrl-C takes to bring Octave back to its prompt late in a long
# TarvexBlocks_Mex call on big blocks, where one atom step of a block is
# longest (it grows with the atoms taken): SIGINT is sent AFTER seconds into
# a call that would run far longer, and the time to the prompt is printed with
# what Octave held at the signal: the call gives all of it back before the
# prompt returns, which takes time of its own (about 0.1 s per GB here).
#
#   [SIDE=256] [BLOCKS=15] [THREADS=15] [AFTER=60] interrupt_latency.sh OCTAVE_CLI MEX_DIR
set -euo pipefail
octave=$1
mexDir=$2
side=${SIDE:-256}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkfifo "$work/in"

"$octave" --norc --no-history --no-window-system --quiet --interactive --no-line-editing \
  <"$work/in" >"$work/out" 2>&1 &
pid=$!
exec 3>"$work/in"
cat >&3 <<OCTAVE
addpath ("$mexDir");
rand ("seed", 1); I = 255 * rand ($side);
[s, f] = ndgrid (0:$side-1, 0:2*$side-1); D = cos (pi * (2 * s + 1) .* f / (4 * $side));
D ./= sqrt (sumsq (D, 1));
blocks = repmat (I, [1, 1, ${BLOCKS:-15}]);
printf ("started\n"); fflush (stdout);
C = TarvexBlocks_Mex (blocks, D, D, 0, 20000, ${THREADS:-15});
printf ("back %.3f\n", time ()); fflush (stdout);
exit (0);
OCTAVE

for _ in $(seq 600); do grep -q started "$work/out" && break; sleep 0.1; done
sleep "${AFTER:-60}"
resident=$(awk '/VmRSS/ { print $2 }' "/proc/$pid/status")
sent=$(date +%s.%N)
kill -INT "$pid"
back=""
for _ in $(seq 3000); do
  back=$({ grep -o 'back [0-9.]*' "$work/out" || true; } | cut -d' ' -f2)
  [ -n "$back" ] && break
  sleep 0.01
done
exec 3>&-
wait "$pid" || true
[ -n "$back" ] || { echo "not back within 30 s"; cat "$work/out"; exit 1; }
awk -v sent="$sent" -v back="$back" -v kb="$resident" \
  'BEGIN { printf "back at the prompt %.2f s after SIGINT, %.1f GB resident at the signal\n", back - sent, kb / 2^20 }'
