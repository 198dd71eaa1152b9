"""Denoising images with a channel axis: the channels are brought into an
orthonormal colour transform (a DCT along the channels: luminance first,
then opponent colours), where the noise stays white with the same sigma;
the groups of similar patches are matched once on the luminance and shared
by every channel, each channel's groups coded and then Wiener-filtered by
the grey denoiser's own stages, and the channels brought back."""
__all__ = []
import numpy as np

from ._arrays import thread_count
from ._assembly import usable_cores
from ._assembly3 import _channel_last
from ._dictionaries import overcomplete_dct
from ._wiener import filter_groups


def colour_image(function, image, channel_axis, refuse):
    """The image as float64 (rows, cols, channels), the channels last."""
    array = np.asarray(image)
    if array.dtype.kind not in "iuf":
        refuse(function, "image", "inputType", "must be an array of real numbers", image)
    array = _channel_last(function, array, channel_axis).astype(np.float64)
    if not np.all(np.isfinite(array)):
        refuse(function, "image", "notFinite", "must not contain NaN or Inf",
               "an image with NaN or Inf")
    return array


def colour_transform(n_channels):
    """The orthonormal transform of the channels, one atom per column; for
    three, the luminance (1, 1, 1) and the opponent colours (1, 0, -1) and
    (1, -2, 1), each of unit norm."""
    return overcomplete_dct(n_channels, n_channels)


def luminance_of(image):
    """The first channel of ``image`` (rows, cols, channels) in the colour transform."""
    return np.asfortranarray(image @ colour_transform(image.shape[2])[:, 0])


def denoise_colour(noisy, sigma, Y, X, options, n_threads):
    """The denoised (rows, cols, channels) image of ``noisy`` (channels last),
    with the grey denoiser's ``options`` (side, stride, window, n_matches,
    gain, threshold, blend, passes, sparsity_weights, wiener)."""
    from ._denoise import _code_groups  # the grey stages; _denoise dispatches here

    transform = colour_transform(noisy.shape[2])
    channels = [np.asfortranarray(c) for c in np.moveaxis(noisy @ transform, -1, 0)]
    estimate = channels
    for _ in range(options["passes"]):
        estimate = [_coded_channel(channel, estimate[0], sigma, Y, X, options, n_threads,
                                   _code_groups) for channel in channels]
    if options["wiener"]:
        estimate = _filtered_channels(channels, estimate, sigma, options, n_threads)
    # The transform is orthonormal: its transpose brings the channels back.
    return np.stack(estimate, axis=-1) @ transform.T


def _coded_channel(channel, guide, sigma, Y, X, options, n_threads, code_groups):
    """One channel coded over the groups matched on ``guide`` (the luminance
    of the noisy image, or of the last pass's estimate)."""
    o = options
    total, weight_sum = code_groups(channel, guide, sigma, Y, X, o["side"], o["stride"],
                                    o["window"], o["n_matches"], o["gain"], o["threshold"],
                                    o["sparsity_weights"], n_threads)
    keep = o["blend"] * weight_sum.mean()
    return np.asfortranarray(((total + keep * channel.ravel(order="F")) / (weight_sum + keep))
                             .reshape(channel.shape, order="F"))


def _filtered_channels(channels, pilot, sigma, options, n_threads):
    """The Wiener stage of every channel over the groups matched once on the
    pilot's luminance, each weighted by the pilot's own channel."""
    from ._denoise import match_blocks

    o = options
    side = o["side"]
    rows, cols, distances = match_blocks(pilot[0], side, o["stride"], o["window"],
                                         o["n_matches"], n_threads)
    sizes = (distances <= o["threshold"] * side * side * sigma ** 2).sum(axis=1)
    n = thread_count(n_threads)
    n = usable_cores() if n is None else n
    filtered = []
    for channel, guide in zip(channels, pilot):
        total, weights = filter_groups(channel, guide, sigma, rows, cols, sizes, side, n)
        filtered.append((total / weights).reshape(channel.shape, order="F"))
    return filtered
