#!/usr/bin/env bash
# Ctrl-C during a long plug-in call, in a real Octave: each of the four plug-ins is
# started on a call that would run for minutes, SIGINT is sent once it runs,
# and Octave must come back to its prompt and go on with the next command.
# Prints the time from the signal to the prompt for each plug-in.
#
#   [INTERRUPT_AFTER=SECONDS] check_interrupt.sh OCTAVE_CLI MEX_DIR
# SECONDS (default 1) is how long each call runs before the signal.
set -euo pipefail
octave=$1
mexDir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkfifo "$work/in"

# The 128x128 image over 512 + 512 atoms with a budget of 3000 takes about
# five minutes uninterrupted; the projected pursuit, with a full projection
# pass after every step, far longer; the batch plug-ins code 15 such blocks
# on every core.
"$octave" --norc --no-history --no-window-system --quiet --interactive --no-line-editing \
  <"$work/in" >"$work/out" 2>&1 &
pid=$!
exec 3>"$work/in"
cat >&3 <<OCTAVE
addpath ("$mexDir");
rand ("seed", 1); I = 255 * rand (128);
[s, f] = ndgrid (0:127, 0:511); D = cos (pi * (2 * s + 1) .* f / 1024); D ./= sqrt (sumsq (D, 1));
printf ("started Tarvex_Mex\n"); fflush (stdout);
[A, iy, ix, B, c, Q] = Tarvex_Mex (I, D, D, 0, 3000);
printf ("back %.3f\n", time ()); fflush (stdout);
printf ("started Quenlo_Mex\n"); fflush (stdout);
[a, ic, ir, c] = Quenlo_Mex (I, D, D, 0, 16384, 0, 1, 1e7);
printf ("back %.3f\n", time ()); fflush (stdout);
blocks = repmat (I, [1, 1, 15]);
printf ("started TarvexBlocks_Mex\n"); fflush (stdout);
C = TarvexBlocks_Mex (blocks, D, D, 0, 3000);
printf ("back %.3f\n", time ()); fflush (stdout);
printf ("started QuenloBlocks_Mex\n"); fflush (stdout);
C = QuenloBlocks_Mex (blocks, D, D, 0, 16384, 0, 1, 1e7);
printf ("back %.3f\n", time ()); fflush (stdout);
exit (0);
OCTAVE

# The n-th time Octave printed after coming back (the prompt may precede it).
back_time() { { grep -o 'back [0-9.]*' "$work/out" || true; } | sed -n "${1}p" | cut -d' ' -f2; }

status=0
n=0
for plugin in Tarvex_Mex Quenlo_Mex TarvexBlocks_Mex QuenloBlocks_Mex; do
  n=$((n + 1))
  for _ in $(seq 600); do grep -q "started $plugin" "$work/out" && break; sleep 0.1; done
  sleep "${INTERRUPT_AFTER:-1}"  # well inside the call
  sent=$(date +%s.%N)
  kill -INT "$pid"
  back=""
  for _ in $(seq 1500); do
    back=$(back_time $n)
    [ -n "$back" ] && break
    sleep 0.02
  done
  if [ -z "$back" ]; then
    echo "$plugin: not back at the prompt within 30 s of SIGINT"
    status=1
    break
  fi
  awk -v sent="$sent" -v back="$back" -v p="$plugin" \
    'BEGIN { printf "%s: back at the prompt %.2f s after SIGINT\n", p, back - sent }'
done
exec 3>&-
wait "$pid" || true
[ $status -eq 0 ] || cat "$work/out"
exit $status
