# Reads the plug-in manifest of the CMake build (cmake/OctaveMex.cmake writes
# it) and turns it into the package's build: sourced by scripts/package.sh.
#
# After ReadManifest ROOT BUILDDIR: plugins holds the plug-in names in the
# order of the add_octave_mex calls, manifest[NAME.KEY] each recorded item
# (help, sources, compile_definitions, compile_options, include_directories,
# link_options, link_libraries, cxx_standard, cxx_extensions; lists separated
# by ';'), and sourceDir the source folder the paths in it start with.

declare -A manifest=()
plugins=()
sourceDir=""
buildDir=""

# ReadManifest ROOT BUILDDIR: configures the repository at ROOT into the
# throw-away BUILDDIR and reads the manifest it writes.
ReadManifest () {
  buildDir=$2
  if ! "${CMAKE:-cmake}" -S "$1" -B "$buildDir" -DPURSUIT_OCTAVE=ON -DPURSUIT_TESTS=OFF \
         -DPURSUIT_BENCHMARKS=OFF > "$buildDir.log" 2>&1; then
    cat "$buildDir.log" >&2
    echo "configuring the CMake build failed" >&2
    return 1
  fi
  local key value plugin=""
  while IFS=$'\t' read -r key value; do
    case $key in
      source_dir) sourceDir=$value ;;
      plugin) plugin=$value; plugins+=("$plugin") ;;
      *) manifest[$plugin.$key]=$value ;;
    esac
  done < "$buildDir/octave-mex-manifest.txt"
  [ ${#plugins[@]} -gt 0 ] || { echo "the CMake build lists no plug-in" >&2; return 1; }
  for plugin in "${plugins[@]}"; do
    [ -n "${manifest[$plugin.help]:-}" ] ||
      { echo "$plugin has no help file (add_octave_mex ... HELP file.m)" >&2; return 1; }
    CheckLinkLibraries "$plugin" || return 1
  done
}

# CheckLinkLibraries PLUGIN: the package links what src/Makefile names
# (the BLAS and LAPACK that mkoctfile reports, which pursuit_common stands
# for), mkoctfile's threads and OpenMP, and the C
# library's own parts (SystemLibraries); a plug-in that links anything else
# stops the packaging rather than fail to build or load.
CheckLinkLibraries () {
  local library
  while IFS= read -r library; do
    IsSystemLibrary "$library" && continue
    case $library in
      pursuit_common|Threads::Threads|OpenMP::OpenMP_CXX) ;;
      *) echo "$1 links $library, which the package's build does not: add it to" \
              "packaging/Makefile and packaging/check-build-deps.sh" >&2
         return 1 ;;
    esac
  done < <(Items "$1" link_libraries)
}

# IsSystemLibrary NAME: NAME is a part of the C library (CMake's
# CMAKE_DL_LIBS, for one), which comes with every compiler.
IsSystemLibrary () {
  case $1 in
    dl|m|rt|pthread) return 0 ;;
  esac
  return 1
}

# SystemLibraries PLUGIN: -l for each part of the C library PLUGIN links.
SystemLibraries () {
  local library words=()
  while IFS= read -r library; do
    IsSystemLibrary "$library" && words+=("-l$library")
  done < <(Items "$1" link_libraries)
  echo "${words[*]}"
}

# RepoRelative PATH: PATH relative to the source folder; fails outside it.
RepoRelative () {
  case $1 in
    "$sourceDir") echo . ;;
    "$sourceDir"/*) echo "${1#"$sourceDir"/}" ;;
    *) return 1 ;;
  esac
}

# Items PLUGIN KEY: the recorded list, one item a line.
Items () {
  [ -n "${manifest[$1.$2]:-}" ] || return 0
  tr ';' '\n' <<< "${manifest[$1.$2]}"
}

# Quote WORD: WORD as one shell word in a make recipe.
Quote () {
  if [[ $1 =~ ^[-A-Za-z0-9_=.,+/:]+$ ]]; then
    printf '%s' "$1"
  else
    printf "'%s'" "${1//\'/\'\\\'\'}"
  fi
}

# Flags PLUGIN KEY [PREFIX]: the recorded flags as make words, each given
# PREFIX; a path into the source folder is made relative to it, which is
# where the package keeps the same file.
Flags () {
  local item words=()
  while IFS= read -r item; do
    words+=("$(Quote "${3:-}${item//"$sourceDir"\//}")")
  done < <(Items "$1" "$2")
  echo "${words[*]}"
}

# StandardFlag PLUGIN: the -std option of the recorded C++ standard.
StandardFlag () {
  local standard=${manifest[$1.cxx_standard]:-}
  [ -n "$standard" ] || return 0
  case ${manifest[$1.cxx_extensions]:-} in
    OFF|0|FALSE|NO|off|false|no) echo "-std=c++$standard" ;;
    *) echo "-std=gnu++$standard" ;;
  esac
}

# IncludeFlags PLUGIN: -I for each include folder inside the source folder.
# The others are Octave's (mkoctfile adds them) and the system's.
IncludeFlags () {
  local folder relative words=()
  while IFS= read -r folder; do
    case $folder in
      "$buildDir"|"$buildDir"/*)
        echo "$1 includes from the build folder; the package cannot ship generated headers" >&2
        return 1 ;;
    esac
    relative=$(RepoRelative "$folder") && words+=("$(Quote "-I$relative")")
  done < <(Items "$1" include_directories)
  echo "${words[*]}"
}

# WritePluginsMk: the plug-in list and flags that src/Makefile builds from.
WritePluginsMk () {
  local plugin source sources cppFlags cxxFlags ldFlags
  echo "# Written by scripts/package.sh from the CMake build's plug-in manifest."
  echo "PLUGINS := ${plugins[*]}"
  for plugin in "${plugins[@]}"; do
    sources=()
    while IFS= read -r source; do
      source=$(RepoRelative "$source") ||
        { echo "$plugin: a source outside the repository" >&2; return 1; }
      sources+=("$source")
    done < <(Items "$plugin" sources)
    cppFlags="$(Flags "$plugin" compile_definitions -D) $(IncludeFlags "$plugin")" || return 1
    cxxFlags="$(StandardFlag "$plugin") $(Flags "$plugin" compile_options)"
    ldFlags=$(Flags "$plugin" link_options)
    echo
    echo "${plugin}_SOURCES := ${sources[*]}"
    echo "${plugin}_CPPFLAGS := $cppFlags"
    echo "${plugin}_CXXFLAGS := $cxxFlags"
    echo "${plugin}_LDFLAGS := $ldFlags"
    echo "${plugin}_LIBS := $(SystemLibraries "$plugin")"
  done
}

# ListPackageSources: what src/ needs, relative to the source folder, one a
# line: the shared folders whole, each plug-in's source folders whole, every
# header the sources include from the repository (as the compiler lists
# them: the MAT-file declarations of Host/MatFile among them, not its
# definitions, which no plug-in links), and every file a flag names.
ListPackageSources () {
  local plugin source
  {
    printf '%s\n' Common Gateway
    for plugin in "${plugins[@]}"; do
      while IFS= read -r source; do
        RepoRelative "$(dirname "$source")"
        IncludedHeaders "$plugin" "$source" || return 1
      done < <(Items "$plugin" sources)
      FlagFiles "$plugin"
    done
  } | grep -vx '\.' | sort -u
}

# IncludedHeaders PLUGIN SOURCE: the repository's headers that SOURCE
# includes, compiled as PLUGIN is.
IncludedHeaders () {
  local item header dependencies flags=()
  item=$(StandardFlag "$1")
  [ -z "$item" ] || flags+=("$item")
  while IFS= read -r item; do flags+=("-D$item"); done < <(Items "$1" compile_definitions)
  while IFS= read -r item; do flags+=("-I$item"); done < <(Items "$1" include_directories)
  # mkoctfile's CXX may carry options of its own, hence split into words.
  # shellcheck disable=SC2046
  dependencies=$($(mkoctfile -p CXX) -MM "${flags[@]}" "$2") ||
    { echo "$1: cannot list the headers of $2" >&2; return 1; }
  # The rule lists one file a word, after the target and its colon.
  # shellcheck disable=SC2013
  for header in $(sed -e 's/^[^:]*://' -e 's/\\$//' <<< "$dependencies"); do
    RepoRelative "$(realpath -m "$header")" || true
  done
}

# FlagFiles PLUGIN: the repository's files that PLUGIN's flags name (a flag
# names at most one, at its end, as -Wl,--version-script=FILE does).
FlagFiles () {
  local item
  while IFS= read -r item; do
    case $item in
      *"$sourceDir"/*) echo "${item##*"$sourceDir"/}" ;;
    esac
  done < <(Items "$1" compile_options; Items "$1" link_options)
}
