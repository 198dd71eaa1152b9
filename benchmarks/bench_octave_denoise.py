"""Octave's denoise_image against Python's denoise: seconds per call on grey
and colour images of 256x256 and 512x512 pixels (sigma 20, noise seed 1),
each host run once per image, interleaved image by image, with the largest
difference between the two hosts' outputs.

    scripts/test-python.sh --bench bench_octave_denoise.py MEX_DIR [BEFORE_DIR]

MEX_DIR is the folder of the built plug-ins and Octave functions
(build/mex); BEFORE_DIR, when given, a folder holding another
denoise_image.m (another version's), timed too as "before", in its own
Octave process after the same call of MEX_DIR's.
"""
import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

import numpy as np
import skimage.data
from skimage.transform import resize

import pursuit2d

SIGMA = 20.0


def images():
    camera = skimage.data.camera().astype(float)
    astronaut = skimage.data.astronaut().astype(float)
    chelsea = skimage.data.chelsea().astype(float)
    yield "camera 512 grey", camera
    yield "camera 256 grey", resize(camera, (256, 256), anti_aliasing=True, preserve_range=True)
    yield "astronaut 512 colour", astronaut
    yield "chelsea 256 colour", chelsea[:256, 100:356]


def run_octave(path_dirs, noisy_file, shape, colour, out_file):
    option = ", 'channelAxis', 3" if colour else ""
    script = "".join(f"addpath('{d}');\n" for d in path_dirs) + (
        f"f = fopen('{noisy_file}'); noisy = reshape(fread(f, Inf, 'double'), {list(shape)}); fclose(f);\n"
        f"tic; d = denoise_image(noisy, {SIGMA}{option}); t = toc;\n"
        f"f = fopen('{out_file}', 'w'); fwrite(f, d, 'double'); fclose(f);\n"
        "printf('%.6f\\n', t);\n")
    done = subprocess.run(["octave-cli", "--norc", "--no-history", "--quiet", "--eval", script],
                          capture_output=True, text=True, check=True)
    return float(done.stdout.strip().splitlines()[-1])


def main():
    mex = str(Path(sys.argv[1]).resolve())
    before = str(Path(sys.argv[2]).resolve()) if len(sys.argv) > 2 else None
    print(f"{time.strftime('%Y-%m-%d %H:%M UTC', time.gmtime())}, {os.cpu_count()} cores, "
          f"load {os.getloadavg()[0]:.1f}; one run each, interleaved; sigma {SIGMA:g}")
    print("| image | Octave before (s) | Octave (s) | Python (s) | max abs Octave - Python: before "
          "| now |\n|---|---|---|---|---|---|")
    with tempfile.TemporaryDirectory() as work:
        noisy_file, out_file = f"{work}/noisy.bin", f"{work}/out.bin"
        for name, clean in images():
            noisy = clean + SIGMA * np.random.default_rng(1).standard_normal(clean.shape)
            colour = noisy.ndim == 3
            noisy.ravel(order="F").tofile(noisy_file)
            start = time.perf_counter()
            expected = pursuit2d.denoise(noisy, SIGMA, channel_axis=-1 if colour else None)
            python = time.perf_counter() - start
            octave = run_octave([mex], noisy_file, noisy.shape, colour, out_file)
            got = np.fromfile(out_file).reshape(noisy.shape, order="F")
            old, old_difference = float("nan"), float("nan")
            if before:
                old = run_octave([mex, before], noisy_file, noisy.shape, colour, out_file)
                old_got = np.fromfile(out_file).reshape(noisy.shape, order="F")
                old_difference = np.abs(old_got - expected).max()
            print(f"| {name} | {old:.2f} | {octave:.2f} | {python:.2f} | "
                  f"{old_difference:.1e} | {np.abs(got - expected).max():.1e} |")


if __name__ == "__main__":
    main()
