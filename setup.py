"""The Python module pursuit2d: its pure-Python package (python/pursuit2d)
and the C++ extension pursuit2d._core, built from the project's headers.

The project's metadata is in pyproject.toml; the version is read from the
file VERSION, which the Octave package is versioned by too. Paths are taken
relative to this file, so pip may build from the tree or from a copy of it
(the sdist carries the headers, MANIFEST.in). setuptools' own build folder
is moved out of build/, which belongs to the CMake build: to python/build,
or to the folder PURSUIT2D_BUILD_DIR names, which holds its metadata too.
"""
import os
from glob import glob
from pathlib import Path

from pybind11.setup_helpers import ParallelCompile, Pybind11Extension, build_ext
from setuptools import setup
from setuptools.command.sdist import sdist

ROOT = Path(__file__).resolve().parent
VERSION = (ROOT / "VERSION").read_text().strip()


def read_capabilities():
    """The lines of capabilities.txt (its header says what the columns mean)
    as dictionaries of their columns, "-" read as None."""
    columns = ["plugin", "folder", "sources", "tests", "python"]
    capabilities = []
    for line in (ROOT / "capabilities.txt").read_text().splitlines():
        fields = line.split()
        if not fields or fields[0].startswith("#"):
            continue
        if len(fields) != len(columns):
            raise SystemExit(f"capabilities.txt: not {len(columns)} columns: {line}")
        capabilities.append({key: None if value == "-" else value
                             for key, value in zip(columns, fields)})
    return capabilities


CAPABILITIES = read_capabilities()
FOLDERS = [entry["folder"] for entry in CAPABILITIES if entry["folder"]]
BINDERS = [entry["python"] for entry in CAPABILITIES if entry["python"]]

# Where the headers are: the repository root (Gateway/, Common/Batch/ and the
# plug-ins' folders are included from it) and the folders the pursuits' headers
# include from (those of the plug-ins' sources). No host's headers: what the
# extension includes is host-free.
SOURCE_DIRS = list(dict.fromkeys(str(Path(entry["folder"], source).parent)
                                 for entry in CAPABILITIES if entry["sources"]
                                 for source in entry["sources"].split(",")))
HEADER_DIRS = ["", "Common"] + SOURCE_DIRS


def relative(*parts):
    return os.path.relpath(ROOT.joinpath(*parts), Path.cwd())


def headers_in(folders):
    found = []
    for folder in folders:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    return headers_in(["Common", "Gateway", *FOLDERS, "python/src"]) + [
        relative("capabilities.txt")]


class SdistWithCapabilities(sdist):
    """The source distribution, with the headers of the capabilities' source
    folders added to what MANIFEST.in lists."""

    def make_distribution(self):
        self.filelist.extend(headers_in(SOURCE_DIRS))
        self.filelist.sort()
        self.filelist.remove_duplicates()
        super().make_distribution()


ParallelCompile("PURSUIT2D_COMPILE_JOBS", default=4).install()

# PURSUIT2D_SANITIZER_PRELOAD set (by the test command's sanitizer build):
# the extension is built with AddressSanitizer and UndefinedBehaviorSanitizer,
# to be imported with that runtime preloaded.
SANITIZER_FLAGS = (["-fsanitize=address,undefined", "-fno-sanitize-recover=undefined",
                    "-fno-omit-frame-pointer"]
                   if os.environ.get("PURSUIT2D_SANITIZER_PRELOAD") else [])

core = Pybind11Extension(
    "pursuit2d._core",
    sorted(relative(path) for path in glob(str(ROOT / "python" / "src" / "*.cpp"))),
    include_dirs=[str(ROOT / folder) for folder in HEADER_DIRS if (ROOT / folder).is_dir()],
    # PURSUIT2D_BINDINGS(X) is X(binder) for each capability's binder, in order.
    define_macros=[("PURSUIT2D_VERSION", f'"{VERSION}"'),
                   ("PURSUIT2D_BINDINGS(X)", " ".join(f"X({binder})" for binder in BINDERS))],
    libraries=["lapack", "blas"],
    extra_compile_args=["-Wall", "-Wextra"] + SANITIZER_FLAGS,
    extra_link_args=SANITIZER_FLAGS,
    depends=headers(),
    cxx_std=20,
)

# The build folder holds setuptools' metadata (egg-info) too, so that builds
# of the tree at once do not share anything in it.
BUILD_BASE = os.environ.get("PURSUIT2D_BUILD_DIR", relative("python", "build"))
os.makedirs(BUILD_BASE, exist_ok=True)

setup(
    version=VERSION,
    packages=["pursuit2d"],
    package_dir={"": relative("python")},
    ext_modules=[core],
    cmdclass={"build_ext": build_ext, "sdist": SdistWithCapabilities},
    options={"build": {"build_base": BUILD_BASE}, "egg_info": {"egg_base": BUILD_BASE}},
)
