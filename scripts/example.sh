#!/usr/bin/env bash
# Builds the plug-ins and codes a photograph block by block with both
# pursuits, comparing one call per block with one batch call on one thread
# and on every core; denoises the photograph by coding all its overlapping
# patches, over the DCT and over a dictionary learned from them; restores it
# with pixels missing (inpainting) by masked coding of its patches, beside
# scikit-image's inpaint_biharmonic; and sweeps PSNR targets for a
# rate-distortion plot. Writes
#   out/approximation.png    original | orthogonal pursuit | projected pursuit
#   out/denoising.png        noisy | denoised with the DCT | with the learned dictionary
#                            | by groups of similar patches coded together (denoise_image)
#   out/dictionary.png       the atoms of the DCT | of the learned dictionary
#   out/inpainting.png       a row per mask: masked | biharmonic | ours
#   out/rate_distortion.png  PSNR against atoms per block, both pursuits
#
#   [JOBS=N] scripts/example.sh [IMAGE] [BLOCK]
#
# IMAGE defaults to the shipped data/camera.png; BLOCK is the block side in
# pixels of the coding and the sweep (default 8; 16 works too). The
# denoising always works on 8x8 patches, the inpainting on the patch sides
# inpaint_image chooses. JOBS (default
# every core) is how many compilers the build runs at once, as for
# scripts/test.sh.
set -euo pipefail

usage="usage: $0 [IMAGE] [BLOCK]"
[ $# -le 2 ] || { echo "$usage" >&2; exit 2; }
image=${1:-}
block=${2:-8}
[[ "$block" =~ ^[0-9]+$ ]] && [ "$block" -ge 2 ] ||
  { echo "BLOCK must be an integer of at least 2" >&2; echo "$usage" >&2; exit 2; }
# The image is named relative to where the user stands, and we move to the
# project root next.
if [ -n "$image" ]; then
  [ -f "$image" ] || { echo "no such image: $image" >&2; exit 2; }
  image=$(realpath "$image")
fi

cd "$(dirname "$0")/.."
scripts/install-deps.sh
# The build folder's cache is left as it is, so that this does not undo a
# configuration made for the tests. Only the plug-ins and the Octave
# functions beside them are needed here.
cmake -S . -B build >/dev/null
cmake --build build -j "${JOBS:-$(nproc)}" --target octave_plugins octave_functions
mkdir -p out

# Each block's products are tiny; BLAS threads would only add overhead (the
# batch plug-ins run their own threads, one block at a time each).
export OPENBLAS_NUM_THREADS=${OPENBLAS_NUM_THREADS:-1}
# Arguments travel through the environment so that no path needs quoting for
# Octave's command line. Without --no-history Octave 7 reports a spurious
# error while saving its history at exit.
EXAMPLE_IMAGE=$image EXAMPLE_BLOCK=$block \
  octave-cli --norc --no-history --no-window-system --quiet --eval \
  "addpath('build/mex'); addpath('examples');
   imagePath = getenv('EXAMPLE_IMAGE'); blockSize = str2double(getenv('EXAMPLE_BLOCK'));
   approximate_image(imagePath, blockSize, 'out/approximation.png');
   denoise_photograph(imagePath, 'out/denoising.png');
   inpaint_example(imagePath, 'out/inpainting.png');
   rate_distortion(imagePath, blockSize, 'out/rate_distortion.png');"
