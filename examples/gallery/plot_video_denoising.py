"""
Video denoising with three-dimensional patches
==============================================

A short synthetic video, made by panning over a photograph (one pixel down
and one across per frame, 16 frames of 128x128), with white noise of sigma
20 drawn anew for every frame. It is denoised from its overlapping 8x8x4
patches (8x8 in space, 4 frames in time) by :func:`pursuit2d.omp3_blocks`
over a 2x redundant DCT in both spatial directions and a DCT of 4 atoms in
time, each patch coded to the noise level, the patches put back with their
overlaps averaged in space and time. Against it, every frame on its own:
the 8x8 patches of the frame by :func:`pursuit2d.omp_blocks`, the same DCT
and tolerance per pixel.

The patches gain from the frames' likeness: where the scene moves by more
than a pixel or so between frames, a temporal DCT fits it less well (at two
or three pixels per frame the gain of this example vanishes).
"""
import time
import warnings

import matplotlib.pyplot as plt
import numpy as np
import skimage.data
from skimage.metrics import peak_signal_noise_ratio

import pursuit2d

SIGMA, N_FRAMES, SIDE = 20.0, 16, 128
photo = skimage.data.camera().astype(np.float64)
frames = np.stack([photo[100 + t:100 + t + SIDE, 150 + t:150 + t + SIDE]
                   for t in range(N_FRAMES)], axis=-1)                 # (rows, cols, frames)
noisy = frames + np.random.default_rng(1).normal(0, SIGMA, frames.shape)
D = pursuit2d.overcomplete_dct(8, 16)
T = pursuit2d.overcomplete_dct(4, 4)


def psnr(estimate):
    return peak_signal_noise_ratio(frames, np.clip(estimate, 0, 255), data_range=255)


# %%
# Three-dimensional patches, every 8x8x4 one.
start = time.perf_counter()
cubes = pursuit2d.image_to_blocks(noisy, 8, 1, depth=4, depth_stride=1)
with warnings.catch_warnings():
    warnings.simplefilter("ignore", pursuit2d.PursuitWarning)
    _, approx = pursuit2d.omp3_blocks(cubes, D, D, T, tol=256 * 1.15 * SIGMA ** 2,
                                      return_approx=True)
video = pursuit2d.blocks_to_image(approx, frames.shape, 8, 1, depth=4, depth_stride=1)
video_time = time.perf_counter() - start

# %%
# Frame by frame.
start = time.perf_counter()
coded = []
for t in range(N_FRAMES):
    blocks = pursuit2d.image_to_blocks(noisy[:, :, t], 8, 1)
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", pursuit2d.PursuitWarning)
        _, frame_approx = pursuit2d.omp_blocks(blocks, D, D, tol=64 * 1.15 * SIGMA ** 2,
                                               return_approx=True)
    coded.append(pursuit2d.blocks_to_image(frame_approx, (SIDE, SIDE), 8, 1))
frame_by_frame = np.stack(coded, axis=-1)
frame_time = time.perf_counter() - start

print(f"noisy               {psnr(noisy):6.2f} dB")
print(f"frame by frame      {psnr(frame_by_frame):6.2f} dB  {frame_time:5.1f} s")
print(f"8x8x4 patches       {psnr(video):6.2f} dB  {video_time:5.1f} s")

# %%
# Frames 0, 7 and 15 of each.
fig, axes = plt.subplots(3, 4, figsize=(11, 8.5))
shown = [("clean", frames), ("noisy", noisy), ("frame by frame", frame_by_frame),
         ("8x8x4 patches", video)]
for column, (title, estimate) in enumerate(shown):
    for row, t in enumerate((0, 7, 15)):
        ax = axes[row, column]
        ax.imshow(np.clip(estimate[:, :, t], 0, 255), cmap="gray", vmin=0, vmax=255)
        ax.set_axis_off()
        if row == 0:
            ax.set_title(title if title == "clean" else f"{title}\n{psnr(estimate):.2f} dB")
fig.tight_layout()
plt.show()
