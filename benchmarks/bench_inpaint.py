"""Inpainting: pursuit2d.inpaint against scikit-image's inpaint_biharmonic.

Images (grey levels 0-255): data/camera.png, scikit-image's astronaut (made
grey by rgb2gray), coins and brick, and shared/data/hubble_deep_field.jpg beside the repository
(grey), and scikit-image's chelsea, coffee, rocket (grey), moon and page, images no default was
chosen on. Masks: 50% and 80% of the pixels
missing at random (numpy, seed 1) and four lines of bold text written over
the image (about 5-6% of the pixels). Both methods get the same masks (ours
true where a pixel is known, biharmonic's true where it is missing) and
keep the known pixels; PSNR is of the whole image.

inpaint_biharmonic runs with split_into_regions=True (its faster way) on one
BLAS thread (OPENBLAS_NUM_THREADS=1; it is single-threaded otherwise).
pursuit2d.inpaint runs with its defaults on one thread (n_threads=1) and on
every core; its result is the same for both. With --learn, a column with
learn=True (a dictionary learned from the known pixels per patch side, every
core) is added. Runs are interleaved in rounds, each time the best of the
rounds; the ratio is biharmonic's time over ours on one thread. It prints
the core count and the load average before and after.

With --holes, hole masks instead, on camera, coins and chelsea (grey): one
square hole of 16, 32, 64 or 128 pixels at the centre, four of them (16 to
128 pixels) apart, and mixes: 50% missing at random with a 64-pixel hole,
80% with a 100-pixel hole, the text with the four holes. There ours runs on
every core only (its time on one thread is that times the ratio of the
main table), and the ratio is biharmonic's time over ours on every core.

  scripts/test-python.sh --bench bench_inpaint.py [ROUNDS] [--learn | --holes]   (default 2 rounds)
"""
import os

os.environ.setdefault("OPENBLAS_NUM_THREADS", "1")
os.environ.setdefault("OMP_NUM_THREADS", "1")

import sys  # noqa: E402
import time  # noqa: E402
from pathlib import Path  # noqa: E402

import numpy as np  # noqa: E402
import skimage  # noqa: E402
from PIL import Image, ImageDraw, ImageFont  # noqa: E402
from skimage import color, data, io  # noqa: E402
from skimage.restoration import inpaint_biharmonic  # noqa: E402

import pursuit2d  # noqa: E402

sys.path.insert(0, str(Path(__file__).resolve().parent))
from gray_png import read_gray_png  # noqa: E402
from shared_data import HUBBLE, ROOT  # noqa: E402

FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
TEXT = ["Sparse coding", "fills in what", "is missing from", "masked patches"]


def images():
    """The images by name, float grey levels 0-255."""
    grey = lambda rgb: 255 * color.rgb2gray(rgb)  # noqa: E731
    found = {"camera": read_gray_png(ROOT / "data" / "camera.png").astype(float),
             "astronaut (grey)": grey(data.astronaut()),
             "coins": data.coins().astype(float),
             "brick": data.brick().astype(float)}
    if HUBBLE.exists():
        found["hubble (grey)"] = grey(io.imread(HUBBLE))
    for name in ("chelsea", "coffee", "rocket"):
        found[f"{name} (grey)"] = grey(getattr(data, name)())
    found["moon"] = data.moon().astype(float)
    found["page"] = data.page().astype(float)
    return found


def text_covered(shape):
    """True under four lines of bold text written across an image of this shape."""
    canvas = Image.new("L", (shape[1], shape[0]), 255)
    draw = ImageDraw.Draw(canvas)
    font = ImageFont.truetype(FONT, shape[0] // 13)
    for i, line in enumerate(TEXT):
        draw.text((shape[1] / 2, shape[0] * (i + 0.5) / len(TEXT)), line, fill=0, font=font,
                  anchor="mm")
    return np.asarray(canvas) < 128


def masks(shape):
    """The known pixels of the three cases."""
    draws = np.random.default_rng(1).uniform(size=shape)
    return {"50% missing": draws >= 0.5, "80% missing": draws >= 0.8,
            "text": ~text_covered(shape)}


def square_holes(shape, sides, centres):
    """Known but for a square hole of each side, centred at each (row, column) share."""
    known = np.ones(shape, bool)
    for side, (row, col) in zip(sides, centres):
        r, c = int(row * shape[0]) - side // 2, int(col * shape[1]) - side // 2
        known[max(r, 0):r + side, max(c, 0):c + side] = False
    return known


def hole_masks(shape):
    """The known pixels of the hole cases."""
    draws = np.random.default_rng(1).uniform(size=shape)
    found = {f"hole {side}": square_holes(shape, [side], [(0.5, 0.5)])
             for side in (16, 32, 64, 128)}
    apart = square_holes(shape, (16, 32, 64, 128), ((0.15, 0.15), (0.2, 0.75), (0.75, 0.2),
                                                    (0.7, 0.7)))
    found["holes 16-128"] = apart
    found["50% + hole 64"] = (draws >= 0.5) & square_holes(shape, [64], [(0.5, 0.5)])
    found["80% + hole 100"] = (draws >= 0.8) & square_holes(shape, [100], [(0.5, 0.5)])
    found["text + holes"] = ~text_covered(shape) & apart
    return found


def main_holes(rounds):
    """The hole masks' table: PSNR and time, ours on every core against biharmonic."""
    chosen = ("camera", "coins", "chelsea (grey)")
    cases = [(name, image, label, known) for name, image in images().items() if name in chosen
             for label, known in hole_masks(image.shape).items()]
    best, quality = {}, {}
    for _ in range(rounds):
        for name, image, label, known in cases:
            given = np.where(known, image, 0)
            for method, call in (("biharmonic", lambda: biharmonic(image, known)),
                                 ("ours", lambda: pursuit2d.inpaint(given, known))):
                quality[(name, label, method)] = psnr(image, timed(best, (name, label, method),
                                                                   call))
    print(f"{'image':18s} {'mask':15s} {'missing':>7s} {'ours (dB)':>9s} {'biharmonic':>10s} "
          f"{'gain':>6s} {'ours (s)':>8s} {'biharmonic (s)':>14s} {'ratio':>6s}")
    for name, image, label, known in cases:
        ours, theirs = quality[(name, label, "ours")], quality[(name, label, "biharmonic")]
        one, theirs_time = best[(name, label, "ours")], best[(name, label, "biharmonic")]
        print(f"{name:18s} {label:15s} {100 * (1 - known.mean()):6.1f}% {ours:9.2f} "
              f"{theirs:10.2f} {ours - theirs:+6.2f} {one:8.2f} {theirs_time:14.2f} "
              f"{theirs_time / one:6.2f}")
    print(f"\nratio: biharmonic's time / ours on every core; load average after: {load()}")


def psnr(clean, image):
    return 10 * np.log10(255 ** 2 / np.mean((clean - image) ** 2))


def biharmonic(image, known):
    missing = np.ascontiguousarray(~known)
    filled = inpaint_biharmonic(np.where(known, image / 255, 0), missing, split_into_regions=True)
    return np.where(known, image, 255 * filled)


def timed(best, key, call):
    started = time.perf_counter()
    result = call()
    best[key] = min(best.get(key, np.inf), time.perf_counter() - started)
    return result


def load():
    return ", ".join(f"{value:.1f}" for value in os.getloadavg())


def main():
    arguments = [a for a in sys.argv[1:] if a not in ("--learn", "--holes")]
    learn = "--learn" in sys.argv[1:]
    rounds = int(arguments[0]) if arguments else 2
    n_cores = len(os.sched_getaffinity(0))
    print(f"{time.strftime('%Y-%m-%d %H:%M UTC', time.gmtime())}; nproc: {os.cpu_count()} cores, "
          f"{n_cores} usable; load average {load()}; scikit-image {skimage.__version__}, "
          f"pursuit2d {pursuit2d.__version__}, OPENBLAS_NUM_THREADS="
          f"{os.environ['OPENBLAS_NUM_THREADS']}; best of {rounds} interleaved rounds\n")
    if "--holes" in sys.argv[1:]:
        main_holes(rounds)
        return
    best, quality = {}, {}
    cases = [(name, image, label, known) for name, image in images().items()
             for label, known in masks(image.shape).items()]
    for _ in range(rounds):
        for name, image, label, known in cases:
            given = np.where(known, image, 0)
            runs = [("biharmonic", lambda: biharmonic(image, known)),
                    ("ours 1", lambda: pursuit2d.inpaint(given, known, n_threads=1)),
                    ("ours all", lambda: pursuit2d.inpaint(given, known))]
            if learn:
                runs.append(("learned", lambda: pursuit2d.inpaint(given, known, learn=True)))
            for method, call in runs:
                restored = timed(best, (name, label, method), call)
                quality[(name, label, method)] = psnr(image, restored)
    header = (f"{'image':18s} {'mask':12s} {'missing':>7s} {'ours (dB)':>9s} {'biharmonic':>10s} "
              f"{'gain':>6s} {'ours 1 thr (s)':>14s} {f'{n_cores} thr (s)':>10s} "
              f"{'biharmonic (s)':>14s} {'ratio':>6s}")
    if learn:
        header += f" {'learned (dB)':>12s} {'(s)':>6s}"
    print(header)
    wins = 0
    for name, image, label, known in cases:
        ours, theirs = quality[(name, label, "ours 1")], quality[(name, label, "biharmonic")]
        wins += ours > theirs
        assert quality[(name, label, "ours all")] == ours  # the same result on every core
        one, every, theirs_time = (best[(name, label, method)]
                                   for method in ("ours 1", "ours all", "biharmonic"))
        line = (f"{name:18s} {label:12s} {100 * (1 - known.mean()):6.1f}% {ours:9.2f} "
                f"{theirs:10.2f} {ours - theirs:+6.2f} {one:14.2f} {every:10.2f} "
                f"{theirs_time:14.2f} {theirs_time / one:6.2f}")
        if learn:
            line += (f" {quality[(name, label, 'learned')]:12.2f} "
                     f"{best[(name, label, 'learned')]:6.2f}")
        print(line)
    print(f"\nours better in {wins} of {len(cases)} cells; ratio: biharmonic's time / ours on one "
          f"thread; load average after: {load()}")


if __name__ == "__main__":
    main()
