#!/usr/bin/env bash
# The three-way batch in lock step against the cube-by-cube loop, on the
# shapes of the cost rule (Tarvex3/Source/Tarvex3Blocks.h): 8x8x3 patches
# of noisy colour photographs (sigma 20, every fourth pixel of a 256x256
# centre crop; the orthonormal colour transform, then DCTs of 4 and 6 atoms
# on astronaut) and 8x8xdepth cubes of a noisy video panning over the camera
# photograph, each coded to 1.15 sigma^2 per element, by the C++ tool
# benchmarks/tools/three_way_lock_step (Release).
#   benchmarks/three_way_lock_step.sh [nCores [nRuns]]   from the repository root
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
cores=${1:-$(nproc)}
runs=${2:-5}
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build build-bench --target three_way_lock_step -j4 > /dev/null
/usr/bin/python3 - <<'PY'
import struct, sys
import numpy as np
import skimage.data
sys.path.insert(0, "benchmarks")
from gray_png import read_gray_png

def write(path, cubes):
    rows, cols, depth, n = cubes.shape
    with open(path, "wb") as f:
        f.write(struct.pack("<iiii", rows, cols, depth, n))
        f.write(np.asfortranarray(cubes, dtype=np.float64).tobytes(order="F"))

def cut(volume, step=4):
    rows, cols, depth = volume.shape
    return np.stack([volume[r:r + 8, c:c + 8, :] for c in range(0, cols - 7, step)
                     for r in range(0, rows - 7, step)], axis=3)

from shared_data import HUBBLE
rng = np.random.default_rng(32)
names = ["astronaut", "chelsea", "coffee", "rocket", "immunohistochemistry"]
images = {name: getattr(skimage.data, name)() for name in names}
if HUBBLE.exists():
    import skimage.io
    images["hubble_deep_field"] = skimage.io.imread(HUBBLE)
for name, image in images.items():
    rows, cols = image.shape[:2]
    r0, c0 = (rows - 256) // 2, (cols - 256) // 2
    colour = image[r0:r0 + 256, c0:c0 + 256, :3].astype(float)
    write(f"build-bench/colour_{name}.f64", cut(colour + rng.normal(0, 20, colour.shape)))
camera = read_gray_png("data/camera.png").astype(float)
for depth in (2, 4, 8):
    frames = np.stack([camera[128:384, 128 + 3 * t:384 + 3 * t] for t in range(depth)], axis=2)
    write(f"build-bench/video{depth}.f64", cut(frames + rng.normal(0, 20, frames.shape)))
PY
date -u
uptime
echo "| cubes over Y x X x Z | atoms | rule | workers: per cube / lock step, speed-up | ... | atoms per cube | same atoms | coefficients / approximations | same bits on $cores workers | handed over: tie floor pivot residual |"
echo "|---|---|---|---|---|---|---|---|---|---|"
tool=build-bench/benchmarks/three_way_lock_step
for photo in build-bench/colour_*.f64; do
  echo "$(basename "$photo" .f64):"
  OPENBLAS_NUM_THREADS=1 "$tool" "$photo" 3 460 "$cores" "$runs"
done
for zAtoms in 4 6; do
  OPENBLAS_NUM_THREADS=1 "$tool" build-bench/colour_astronaut.f64 "$zAtoms" 460 "$cores" "$runs"
done
OPENBLAS_NUM_THREADS=1 "$tool" build-bench/video2.f64 2 460 "$cores" "$runs"
for zAtoms in 4 8; do
  OPENBLAS_NUM_THREADS=1 "$tool" build-bench/video4.f64 "$zAtoms" 460 "$cores" "$runs"
done
OPENBLAS_NUM_THREADS=1 "$tool" build-bench/video8.f64 8 460 "$cores" "$runs"
uptime
