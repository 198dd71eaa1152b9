#!/usr/bin/env bash
# Tests the Octave package as a user gets it: installs the tarball with pkg
# into a throw-away prefix and package lists, then in fresh Octave sessions
# loads it, runs `pkg test`, reads every plug-in's help and calls every
# plug-in on the photograph. First it checks that pkg install stops, naming
# the Debian package, when a header or library the build needs is missing.
#
#   scripts/test-package.sh [TARBALL]     default dist/pursuit2d-VERSION.tar.gz
#   scripts/test-package.sh --make DIR    first make the package into DIR
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd -P)
name=pursuit2d
version=$(tr -d '[:space:]' < VERSION)
if [ "${1:-}" = "--make" ]; then
  rm -f "$2/$name-$version.tar.gz"
  scripts/package.sh "$2"
  tarball=$2/$name-$version.tar.gz
else
  tarball=${1:-dist/$name-$version.tar.gz}
fi
tarball=$(realpath "$tarball")

work=$(mktemp -d "${TMPDIR:-/tmp}/$name-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix=$work/packages

# InOctave CODE: runs CODE in a fresh Octave whose pkg uses only the
# throw-away prefix and lists (as root, pkg would otherwise install for the
# whole system), in the work folder (pkg test writes its log there). Each
# session is bounded: TERM after 20 minutes, KILL 10 s later (a session that
# hangs fails the run instead of holding it), OpenBLAS on one thread.
InOctave () {
  (cd "$work" && OPENBLAS_NUM_THREADS=1 timeout --kill-after=10 1200 \
    octave-cli --norc --no-history --no-window-system --quiet --eval "
    pkg ('local_list', '$work/local_packages');
    pkg ('global_list', '$work/global_packages');
    pkg ('prefix', '$prefix', '$prefix');
    $1")
}

# A machine without a build dependency: pkg install stops, naming the package,
# before anything is compiled.
while read -r setting package; do
  # shellcheck disable=SC2163  # setting is NAME=VALUE
  if (export "$setting"; InOctave "pkg ('install', '-local', '$tarball');") \
       > "$work/refused.log" 2>&1; then
    echo "FAIL: pkg install went through with $setting"; exit 1
  fi
  if ! grep -q "install the Debian packages" "$work/refused.log" ||
     ! grep -q "^ *$package " "$work/refused.log" || grep -q "running 'make'" "$work/refused.log"; then
    cat "$work/refused.log"; echo "FAIL: with $setting, pkg install did not name $package"; exit 1
  fi
  [ ! -e "$prefix/$name-$version" ] || { echo "FAIL: installed with $setting"; exit 1; }
  echo "pkg install with $setting stops and names $package"
done <<'CASES'
PURSUIT2D_MEX_HEADER=no_such_mex.h liboctave-dev
BLAS_LIBS=-lno_such_blas libopenblas-dev
LAPACK_LIBS=-lno_such_lapack libopenblas-dev
CASES

# Without mkoctfile, pkg itself would stop naming no package; the shipped
# check names it.
tar -xzf "$tarball" -C "$work" "$name-$version/src/check-build-deps.sh"
if sh "$work/$name-$version/src/check-build-deps.sh" "$work/no/mkoctfile" > "$work/refused.log"; then
  echo "FAIL: the build check went through without mkoctfile"; exit 1
fi
grep -q "^ *liboctave-dev (mkoctfile)" "$work/refused.log" ||
  { cat "$work/refused.log"; echo "FAIL: without mkoctfile the check did not name liboctave-dev"; exit 1; }
echo "the build check without mkoctfile names liboctave-dev"

InOctave "pkg ('install', '-local', '$tarball');" > "$work/install.log" 2>&1 ||
  { cat "$work/install.log"; echo "FAIL: pkg install"; exit 1; }
echo "pkg install $(basename "$tarball"): installed into a temporary prefix"

# pkg test prints a summary but neither fails nor returns counts, so its
# output is read: every installed file with tests must have run and passed.
InOctave "pkg load $name; pkg test $name" > "$work/test.log" 2>&1 || true
cat "$work/test.log"
failed=0
grep -Eq '^ +FAIL +0$' "$work/test.log" || failed=1
grep -Eq '^ +PASS +[1-9][0-9]*$' "$work/test.log" || failed=1
grep -Eq '^ +REGRESSION' "$work/test.log" && failed=1
# A file's result may come lines after its name, below what its tests print.
while IFS= read -r file; do
  grep -Fq "/$(basename "$file") " "$work/test.log" ||
    { echo "FAIL: pkg test did not run $(basename "$file")"; failed=1; }
done < <(grep -rl '^%!' "$prefix" --include='*.m')
[ "$failed" -eq 0 ] || { echo "FAIL: pkg test $name"; exit 1; }

InOctave "addpath ('$root/packaging'); pkg load $name;
          check_installed_package ('$name', '$root/data/camera.png');" \
  > "$work/use.log" 2>&1 || { cat "$work/use.log"; echo "FAIL: using the package"; exit 1; }
cat "$work/use.log"
echo "package test passed"
