#!/usr/bin/env bash
# Ctrl-C during a long plug-in call, in a real Octave: each plug-in given is
# started on a call that would run for minutes, SIGINT is sent once it runs,
# and Octave must come back to its prompt and go on with the next command.
# Prints the time from the signal to the prompt for each plug-in.
#
#   [INTERRUPT_AFTER=SECONDS] check_interrupt.sh OCTAVE_CLI MEX_DIR PLUGIN...
# SECONDS (default 1) is how long each call runs before the signal. The
# plug-ins are those of capabilities.txt (the test command passes them); the
# call of each is interrupt/PLUGIN.octave beside this script, Octave lines
# that may use the image I (128x128), the dictionary D (128x512, unit-norm
# cosines) and blocks (15 copies of I). A plug-in without one fails the test.
set -euo pipefail
export OPENBLAS_NUM_THREADS=1
octave=$1
mexDir=$2
shift 2
plugins=("$@")
calls=$(cd "$(dirname "$0")" && pwd)/interrupt
[ ${#plugins[@]} -gt 0 ] || { echo "no plug-in to interrupt"; exit 1; }
missing=0
for plugin in "${plugins[@]}"; do
  [ -f "$calls/$plugin.octave" ] ||
    { echo "$plugin: no call to interrupt (tests/tools/interrupt/$plugin.octave)"; missing=1; }
done
[ $missing -eq 0 ] || exit 1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkfifo "$work/in"

"$octave" --norc --no-history --no-window-system --quiet --interactive --no-line-editing \
  <"$work/in" >"$work/out" 2>&1 &
pid=$!
exec 3>"$work/in"
cat >&3 <<OCTAVE
addpath ("$mexDir");
rand ("seed", 1); I = 255 * rand (128);
[s, f] = ndgrid (0:127, 0:511); D = cos (pi * (2 * s + 1) .* f / 1024); D ./= sqrt (sumsq (D, 1));
blocks = repmat (I, [1, 1, 15]);
OCTAVE
for plugin in "${plugins[@]}"; do
  printf 'printf ("started %s\\n"); fflush (stdout);\n' "$plugin" >&3
  cat "$calls/$plugin.octave" >&3
  printf 'printf ("back %%.3f\\n", time ()); fflush (stdout);\n' >&3
done
echo 'exit (0);' >&3

# The n-th time Octave printed after coming back (the prompt may precede it).
back_time() { { grep -o 'back [0-9.]*' "$work/out" || true; } | sed -n "${1}p" | cut -d' ' -f2; }

status=0
n=0
for plugin in "${plugins[@]}"; do
  n=$((n + 1))
  for _ in $(seq 600); do grep -q "started $plugin$" "$work/out" && break; sleep 0.1; done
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
# Octave, told to exit (or stuck in a call), gets 30 s to end, then KILL:
# the check never waits for it without bound.
for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then
  echo "octave did not end within 30 s of its last command: killed"
  kill -KILL "$pid"
  status=1
fi
wait "$pid" || true
[ $status -eq 0 ] || cat "$work/out"
exit $status
