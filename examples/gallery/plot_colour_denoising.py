"""
Colour denoising with three-way patches
=======================================

A colour photograph with white noise of sigma 20 on every channel, denoised
from its overlapping 8x8x3 patches. Each patch is coded by
:func:`pursuit2d.omp3_blocks` over three factors: a 2x redundant DCT along
the rows and the columns and an orthonormal colour transform (luminance and
two opponent colours) along the channels, so that the three channels of a
patch share their atoms instead of being coded apart. Every patch is coded
to the noise level (a squared residual norm of 1.15 sigma^2 per element)
and the patches are put back with their overlaps averaged.

The same pixels are also denoised channel by channel with
:func:`pursuit2d.omp_blocks` (8x8 grey patches, the same DCT and the same
tolerance per pixel) and by scikit-image's non-local means with
``channel_axis`` (fast mode, 5x5 patches, search distance 6, at the two
filter strengths h = 0.6 sigma and 0.8 sigma; the better is shown).

Last, :func:`pursuit2d.denoise` with ``channel_axis``: the channels brought
into the same colour transform, groups of similar patches matched over
every channel and shared by the three channels, each group coded together and
then filtered with the Wiener weights of that first estimate.
"""
import time
import warnings

import matplotlib.pyplot as plt
import numpy as np
import skimage.data
from skimage.metrics import peak_signal_noise_ratio
from skimage.restoration import denoise_nl_means

import pursuit2d

SIGMA = 20.0
image = skimage.data.astronaut().astype(np.float64)
noisy = image + np.random.default_rng(0).normal(0, SIGMA, image.shape)
D = pursuit2d.overcomplete_dct(8, 16)
Z = np.array([[1.0, 1, 1], [1, 0, -1], [1, -2, 1]]).T
Z /= np.linalg.norm(Z, axis=0)  # orthonormal: the noise stays white in every channel


def psnr(estimate):
    return peak_signal_noise_ratio(image, np.clip(estimate, 0, 255), data_range=255)


# %%
# Three-way patches: every 8x8x3 patch, coded over Y = X = D and Z.
start = time.perf_counter()
patches = pursuit2d.image_to_blocks(noisy, 8, 1, channel_axis=-1)      # (8, 8, 3, n)
with warnings.catch_warnings():
    warnings.simplefilter("ignore", pursuit2d.PursuitWarning)  # patches left at the noise floor
    _, approx, n_atoms = pursuit2d.omp3_blocks(patches, D, D, Z, tol=192 * 1.15 * SIGMA ** 2,
                                               return_approx=True, return_n_atoms=True)
three_way = pursuit2d.blocks_to_image(approx, image.shape, 8, 1, channel_axis=-1)
three_way_time = time.perf_counter() - start

# %%
# Channel by channel: every 8x8 patch of each channel over D and D.
start = time.perf_counter()
channels = []
for c in range(3):
    grey = pursuit2d.image_to_blocks(noisy[:, :, c], 8, 1)
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", pursuit2d.PursuitWarning)
        _, grey_approx = pursuit2d.omp_blocks(grey, D, D, tol=64 * 1.15 * SIGMA ** 2,
                                              return_approx=True)
    channels.append(pursuit2d.blocks_to_image(grey_approx, image.shape[:2], 8, 1))
per_channel = np.stack(channels, axis=-1)
per_channel_time = time.perf_counter() - start

# %%
# Non-local means with the channel axis, at two filter strengths.
start = time.perf_counter()
candidates = [255 * denoise_nl_means(noisy / 255, h=h * SIGMA / 255, sigma=SIGMA / 255,
                                     fast_mode=True, patch_size=5, patch_distance=6,
                                     channel_axis=-1) for h in (0.6, 0.8)]
nl_means = max(candidates, key=psnr)
nl_means_time = time.perf_counter() - start

# %%
# Groups of similar patches matched on the luminance, shared by the channels.
start = time.perf_counter()
grouped = pursuit2d.denoise(noisy, SIGMA, channel_axis=-1)
grouped_time = time.perf_counter() - start

print(f"noisy                 {psnr(noisy):6.2f} dB")
print(f"channel by channel    {psnr(per_channel):6.2f} dB  {per_channel_time:5.1f} s")
print(f"non-local means       {psnr(nl_means):6.2f} dB  {nl_means_time:5.1f} s (both h)")
print(f"three-way patches     {psnr(three_way):6.2f} dB  {three_way_time:5.1f} s, "
      f"{n_atoms.mean():.1f} atoms per patch")
print(f"denoise, channel_axis {psnr(grouped):6.2f} dB  {grouped_time:5.1f} s")

# %%
# The five images, and a detail.
fig, axes = plt.subplots(2, 5, figsize=(15, 6.4))
shown = [("noisy", noisy), ("channel by channel", per_channel), ("non-local means", nl_means),
         ("three-way patches", three_way), ("denoise, channel_axis", grouped)]
for column, (title, estimate) in enumerate(shown):
    for row, crop in enumerate((np.s_[:, :], np.s_[60:200, 160:300])):
        ax = axes[row, column]
        ax.imshow(np.clip(estimate[crop], 0, 255).astype(np.uint8))
        ax.set_axis_off()
        if row == 0:
            ax.set_title(f"{title}\n{psnr(estimate):.2f} dB")
fig.tight_layout()
plt.show()
