#!/bin/sh
# Flag lists (mkoctfile's, BLAS_LIBS, ...) are split into words on purpose.
# shellcheck disable=SC2086
# Checks, before pkg install builds the plug-ins, that the compiler, headers
# and libraries the build needs are there, and names the Debian package that
# brings each one missing, so that a user sees what to install instead of a
# compiler error.
#
#   check-build-deps.sh [MKOCTFILE]   check; exit 1 with the message if not
#   check-build-deps.sh --list        the Debian packages, for DESCRIPTION
#
# What is probed follows the build: the compiler, Octave's flags and the BLAS
# and LAPACK libraries come from mkoctfile (which takes BLAS_LIBS and
# LAPACK_LIBS from the environment, as the Makefile does). The header probed
# may be renamed with PURSUIT2D_MEX_HEADER, which is how the package test
# stands in for a machine without it.
set -u

octavePackage="liboctave-dev"
blasPackage="libopenblas-dev | libblas-dev"
lapackPackage="libopenblas-dev | liblapack-dev"
compilerPackage="g++"

if [ "${1:-}" = "--list" ]; then
  echo "$octavePackage, $blasPackage, $lapackPackage"
  exit 0
fi

mkoctfile=${1:-mkoctfile}
mexHeader=${PURSUIT2D_MEX_HEADER:-mex.h}
work=$(mktemp -d "${TMPDIR:-/tmp}/pursuit2d-check.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
missing=""
toInstall=""

# RecordMissing PACKAGE WHAT: PACKAGE brings WHAT; the first alternative is
# the one proposed to install.
RecordMissing () {
  missing="$missing
  $(echo "$1" | sed 's/ | / or /g') ($2)"
  case " $toInstall " in
    *" ${1%% *} "*) ;;
    *) toInstall="$toInstall ${1%% *}" ;;
  esac
}

# Compiles HEADER FLAGS...: a C++ file including HEADER compiles.
Compiles () {
  header=$1
  shift
  printf '#include <%s>\nint main () { return 0; }\n' "$header" > "$work/probe.cpp"
  $cxx -fsyntax-only "$@" "$work/probe.cpp" > "$work/log" 2>&1
}

# Links SYMBOL LIBS...: a program calling the C symbol SYMBOL links.
Links () {
  symbol=$1
  shift
  printf 'extern "C" void %s ();\nint main () { %s (); return 0; }\n' "$symbol" "$symbol" \
    > "$work/probe.cpp"
  $cxx "$work/probe.cpp" -o "$work/probe" "$@" > "$work/log" 2>&1
}

if "$mkoctfile" -p CXX > "$work/cxx" 2>/dev/null; then
  cxx=$(cat "$work/cxx")
  octaveFlags=$("$mkoctfile" -p INCFLAGS)
  blasLibs=$("$mkoctfile" -p BLAS_LIBS)
  lapackLibs=$("$mkoctfile" -p LAPACK_LIBS)
else
  cxx=${CXX:-g++}
  octaveFlags=""
  blasLibs=${BLAS_LIBS:--lblas}
  lapackLibs=${LAPACK_LIBS:--llapack}
  RecordMissing "$octavePackage" "mkoctfile"
fi

if ! $cxx --version > /dev/null 2>&1; then
  RecordMissing "$compilerPackage" "the C++ compiler $cxx"
else
  # Without mkoctfile its own package is already named.
  if [ -n "$octaveFlags" ] && ! Compiles "$mexHeader" $octaveFlags; then
    RecordMissing "$octavePackage" "Octave's $mexHeader"
  fi
  Links dgemm_ $blasLibs || RecordMissing "$blasPackage" "BLAS, $blasLibs"
  Links dgesvd_ $lapackLibs $blasLibs || RecordMissing "$lapackPackage" "LAPACK, $lapackLibs"
fi

if [ -n "$missing" ]; then
  echo "cannot build the plug-ins; install the Debian packages that bring what is missing:$missing"
  echo "for example: sudo apt-get install$toInstall"
  exit 1
fi
exit 0
