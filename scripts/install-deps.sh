#!/usr/bin/env bash
# Installs, when missing, the Debian packages that the build, the tests, the
# example and the benchmarks need. Needs root (or sudo) only when something
# is missing.
set -euo pipefail
packages=(build-essential cmake pkg-config octave liboctave-dev libopenblas-dev liblapack-dev
          libmatio-dev libgtest-dev libbenchmark-dev
          # the 64-bit-integer BLAS and LAPACK, for the build of MATLAB's integer width
          libblas64-dev liblapack64-dev
          # the Python module, its tests and its comparison with scikit-learn
          python3 python3-dev python3-venv python3-pip python3-setuptools python3-pybind11 pybind11-dev
          python3-numpy python3-scipy python3-sklearn python3-pytest
          # pandas output of the estimators (set_output), in their tests
          python3-pandas
          # pursuit2d.dask, its cluster tests and its Zarr example
          python3-dask python3-distributed python3-zarr
          # the example's pictures and plots
          gnuplot-nox
          # what the inpainting example and benchmark compare with (not used by the plug-ins)
          python3-skimage
          # the site (scripts/build-docs.sh): pages, API reference, gallery
          python3-sphinx python3-numpydoc python3-sphinx-gallery python3-myst-parser python3-matplotlib
          # one BLAS thread per thread of denoise's Wiener stage (it runs without, slower)
          python3-threadpoolctl)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends -o DPkg::Lock::Timeout=600 "${missing[@]}"
