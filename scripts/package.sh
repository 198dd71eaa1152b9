#!/usr/bin/env bash
# Makes the Octave package: OUTDIR/pursuit2d-VERSION.tar.gz (default dist/),
# which `pkg install` builds from source. Usage: scripts/package.sh [OUTDIR]
#
# Nothing in the package is listed here: the plug-ins, their sources and
# flags come from the manifest that the CMake build's add_octave_mex calls
# write (a throw-away build folder is configured to get it), the Octave
# functions are those of octave/, the self-tests the Octave test files of
# tests/octave/ with their helpers, and the version is VERSION's.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd -P)
outDir=${1:-dist}
name=pursuit2d
version=$(tr -d '[:space:]' < VERSION)
[[ $version =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] || { echo "VERSION: not a version: $version" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/$name-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
stage=$work/stage/$name-$version
mkdir -p "$stage/inst" "$stage/src"

source packaging/manifest.sh
ReadManifest "$root" "$work/build"

# The package's top level: description, licence, index, news, install hooks.
commitDate=$(git log -1 --format=%cs 2>/dev/null || date -u +%F)
sed -e "s/@VERSION@/$version/" -e "s/@DATE@/$commitDate/" \
    -e "s/@BUILD_REQUIRES@/$(sh packaging/check-build-deps.sh --list)/" \
    packaging/DESCRIPTION.in > "$stage/DESCRIPTION"
cp COPYING packaging/pre_install.m packaging/post_install.m "$stage/"
head -n 1 packaging/NEWS | grep -q "$name $version:" ||
  { echo "packaging/NEWS: its first entry is not for $name $version" >&2; exit 1; }
cp packaging/NEWS "$stage/"

# inst/: each plug-in's help file, the Octave functions, the self-tests.
for plugin in "${plugins[@]}"; do
  cp "${manifest[$plugin.help]}" "$stage/inst/$plugin.m"
done
# The functions are octave/'s .m files and its private, class (@) and
# namespace (+) folders; anything else there (its build file) is not shipped.
for file in octave/*.m octave/private octave/@* octave/+*; do
  [ -e "$file" ] || continue
  [ -e "$stage/inst/${file#octave/}" ] &&
    { echo "$file has the name of a plug-in's help file" >&2; exit 1; }
  cp -R "$file" "$stage/inst/"
done
mkdir -p "$stage/inst/tests"
cp tests/octave/*.m "$stage/inst/tests/"
# The refusal tables the self-tests share with the Python tests.
cp -r tests/data/refusals "$stage/inst/tests/"
packaging/write-index.sh "$stage" "${plugins[@]}" > "$stage/INDEX"

# src/: the build, and the sources it needs in the repository's layout.
cp packaging/Makefile packaging/check-build-deps.sh "$stage/src/"
WritePluginsMk > "$stage/src/plugins.mk"
ListPackageSources | (cd "$root" && xargs cp -R --parents -t "$stage/src")

# A package for any machine: no path of this one in it (the tree, the
# staging folder, the home folder, and the usual roots of work trees).
forbidden=(-e "$root" -e "$work")
for top in work home root; do forbidden+=(-e "/$top/"); done
[ "${HOME:-/}" != "/" ] && forbidden+=(-e "$HOME")
if grep -rIlF "${forbidden[@]}" "$stage"; then
  echo "the files above name a path of this machine" >&2
  exit 1
fi

mkdir -p "$outDir"
tarball=$outDir/$name-$version.tar.gz
commitTime=$(git log -1 --format=%ct 2>/dev/null || date +%s)
tar -C "$work/stage" --sort=name --owner=0 --group=0 --numeric-owner --mtime="@$commitTime" \
    -cf - "$name-$version" | gzip -n -9 > "$tarball"
echo "wrote $tarball (${#plugins[@]} plug-ins: ${plugins[*]})"
