"""Denoising images with a channel axis: the channels are brought into an
orthonormal colour transform (a DCT along the channels: luminance first,
then opponent colours), where the noise stays white with the same sigma;
the groups of similar patches are found by their distance over every
channel and shared by every channel, each channel's groups coded and then
Wiener-filtered by the grey denoiser's own stages, and the channels brought
back. Channels that do not share their structure (channels_share_structure)
are denoised one by one as grey images instead."""
__all__ = []
import numpy as np

from ._arrays import thread_count
from ._assembly import usable_cores
from ._dictionaries import overcomplete_dct
from ._wiener import filter_groups


def colour_transform(n_channels):
    """The orthonormal transform of the channels, one atom per column; for
    three, the luminance (1, 1, 1) and the opponent colours (1, 0, -1) and
    (1, -2, 1), each of unit norm."""
    return overcomplete_dct(n_channels, n_channels)


def channels_share_structure(noisy, sigma, side):
    """Whether the channels of ``noisy`` (channels last) share the structure
    of their patches, so that groups shared by every channel pay: whether
    the channels' leading direction holds at least ``(1 + 1 / channels) /
    2`` of the patches' energy, halfway between channels of independent
    structure (whose energy no direction holds more than 1 / channels of)
    and channels of one structure (all in one direction, whatever their
    colours). The energy is the channels' covariance within every side x
    side patch about its mean, averaged over the patches, less the noise's."""
    n_channels = noisy.shape[2]
    covariance = _patch_covariance(noisy, side)
    covariance -= np.eye(n_channels) * sigma ** 2 * (1 - side ** -2)
    energies = np.clip(np.linalg.eigvalsh(covariance), 0, None)
    total = energies.sum()
    return bool(total == 0 or energies[-1] >= (1 + 1 / n_channels) / 2 * total)


def _patch_covariance(image, side):
    """The channels' covariance (channels x channels) within every side x
    side patch of ``image`` about its own mean, averaged over the patches."""
    def box_means(values):
        sums = np.zeros((values.shape[0] + 1, values.shape[1] + 1))
        sums[1:, 1:] = values.cumsum(axis=0).cumsum(axis=1)
        return (sums[side:, side:] - sums[:-side, side:] - sums[side:, :-side]
                + sums[:-side, :-side]) / (side * side)

    n_channels = image.shape[2]
    means = [box_means(image[:, :, k]) for k in range(n_channels)]
    covariance = np.empty((n_channels, n_channels))
    for k in range(n_channels):
        for j in range(k, n_channels):
            covariance[k, j] = covariance[j, k] = (
                box_means(image[:, :, k] * image[:, :, j]) - means[k] * means[j]).mean()
    return covariance


def luminance_of(image):
    """The first channel of ``image`` (rows, cols, channels) in the colour transform."""
    return np.asfortranarray(image @ colour_transform(image.shape[2])[:, 0])


def denoise_colour(noisy, sigma, Y, X, options, n_threads):
    """The denoised (rows, cols, channels) image of ``noisy`` (channels last),
    with the grey denoiser's ``options`` (side, stride, window, n_matches,
    gain, threshold, blend, passes, sparsity_weights, wiener); channel by
    channel where they do not share their structure."""
    from ._denoise import _code_groups, denoise_grey  # the grey stages; _denoise dispatches here

    if not channels_share_structure(noisy, sigma, options["side"]):
        return np.stack([denoise_grey(np.asfortranarray(noisy[:, :, c]), sigma, Y, X, options,
                                      n_threads) for c in range(noisy.shape[2])], axis=-1)
    transform = colour_transform(noisy.shape[2])
    channels = [np.asfortranarray(c) for c in np.moveaxis(noisy @ transform, -1, 0)]
    estimate = channels
    for _ in range(options["passes"]):
        matches = _colour_matches(estimate, sigma, options, n_threads)
        estimate = [_coded_channel(channel, matches, sigma, Y, X, options, n_threads, _code_groups)
                    for channel in channels]
    if options["wiener"]:
        estimate = _filtered_channels(channels, estimate, sigma, options, n_threads)
    # The transform is orthonormal: its transpose brings the channels back.
    return np.stack(estimate, axis=-1) @ transform.T


def _colour_matches(guide, sigma, options, n_threads):
    """Groups (rows, cols, members) of similar colour patches of the channels
    ``guide``, matched by their squared distance over every channel (a
    change of hue at the same luminance is no match; the transform is
    orthonormal, so it is the distance of the colours themselves); a
    member is within ``threshold`` times the noise's distance over every
    channel."""
    from ._denoise import matched_patches

    o = options
    side = o["side"]
    rows, cols, distances = matched_patches(np.stack(guide, axis=-1).copy(order="F"), side,
                                            o["stride"], o["window"], o["n_matches"],
                                            _thread_count(n_threads))
    members = distances <= o["threshold"] * side * side * sigma ** 2 * len(guide)
    return rows, cols, members


def _thread_count(n_threads):
    """A thread count: every usable core for -1 or None; refused as the
    grey denoiser's block matching refuses it."""
    from ._denoise import _positive_integer

    n = thread_count(n_threads)
    return usable_cores() if n is None else _positive_integer("match_blocks", "n_threads", n)


def _coded_channel(channel, matches, sigma, Y, X, options, n_threads, code_groups):
    """One channel coded over the colour groups ``matches``."""
    o = options
    total, weight_sum = code_groups(channel, None, sigma, Y, X, o["side"], o["stride"],
                                    o["window"], o["n_matches"], o["gain"], o["threshold"],
                                    o["sparsity_weights"], n_threads, matches=matches)
    keep = o["blend"] * weight_sum.mean()
    return np.asfortranarray(((total + keep * channel.ravel(order="F")) / (weight_sum + keep))
                             .reshape(channel.shape, order="F"))


def _filtered_channels(channels, pilot, sigma, options, n_threads):
    """The Wiener stage of every channel over the colour groups of the pilot,
    each weighted by the pilot's own channel."""
    rows, cols, members = _colour_matches(pilot, sigma, options, n_threads)
    # The members are ranked by distance: the kept ones are a prefix.
    sizes = members.sum(axis=1)
    n = _thread_count(n_threads)
    filtered = []
    for channel, guide in zip(channels, pilot):
        total, weights = filter_groups(channel, guide, sigma, rows, cols, sizes,
                                       options["side"], n)
        filtered.append((total / weights).reshape(channel.shape, order="F"))
    return filtered
