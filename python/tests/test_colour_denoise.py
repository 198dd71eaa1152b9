"""denoise with channel_axis: one channel is the grey denoiser bit for bit,
the channel axis may be anywhere but the rows', the result is the same for
every thread count and scale, and the refusals."""
import numpy as np
import pytest

import pursuit2d
from pursuit2d import _colour_denoise
from pursuit2d._colour_denoise import colour_transform


@pytest.fixture
def colour_picture(rng):
    """A 40 x 36 colour picture of edges in luminance and in colour, noise of sigma 10."""
    r, c = np.mgrid[0:40, 0:36]
    clean = np.stack([80.0 + 60 * (c > 17) + 2.0 * r,
                      120.0 - 50 * (r > 22) + 30 * np.sin(c * 0.8) * (r > 30),
                      60.0 + 40 * (c > 17) * (r > 10) + 1.5 * c], axis=-1)
    return clean, clean + rng.normal(0, 10, clean.shape)


@pytest.fixture
def one_structure_picture(rng):
    """A 40 x 36 picture of one pattern of edges and texture in three colours
    (one channel inverted), noise of sigma 10: channels of one structure."""
    r, c = np.mgrid[0:40, 0:36]
    pattern = 80.0 + 60 * (c > 17) + 30 * np.sin(r * 0.9) * (r > 30) + 2.0 * r
    clean = np.stack([pattern, 0.6 * pattern + 40, 230 - 0.8 * pattern], axis=-1)
    return clean, clean + rng.normal(0, 10, clean.shape)


def test_the_colour_transform_is_orthonormal_with_the_luminance_first():
    for n in (1, 2, 3, 4):
        T = colour_transform(n)
        np.testing.assert_allclose(T.T @ T, np.eye(n), atol=1e-14)
        np.testing.assert_allclose(T[:, 0], np.full(n, n ** -0.5), rtol=1e-14)


@pytest.mark.parametrize("options", [{}, dict(passes=2, blend=0.02), dict(weights="sparsity"),
                                     dict(wiener=False), dict(dictionary="learned")])
def test_one_channel_is_the_grey_denoiser_bit_for_bit(colour_picture, options):
    grey = colour_picture[1][:, :, 0]
    expected = pursuit2d.denoise(grey, 10.0, n_threads=2, **options)
    for axis, image in ((-1, grey[:, :, None]), (1, grey[:, None, :])):
        found = pursuit2d.denoise(image, 10.0, channel_axis=axis, n_threads=2, **options)
        assert found.shape == image.shape
        assert np.array_equal(np.squeeze(found, axis), expected)


def test_groups_are_matched_over_every_channel_where_the_luminance_is_flat(rng):
    # Two hues of the same luminance, side by side: a group matched on the
    # luminance alone draws its candidates from both, so its reference's
    # hue may not fill it; over every channel, each group whose reference
    # lies within one hue is full, and of that hue only.
    c = np.mgrid[0:40, 0:40][1]
    clean = np.where((c < 20)[..., None], [150.0, 100, 50], [50.0, 100, 150])
    noisy = clean + rng.normal(0, 5, clean.shape)
    channels = [np.asfortranarray(x) for x in np.moveaxis(noisy @ colour_transform(3), -1, 0)]
    options = dict(side=8, stride=3, window=8, n_matches=16, threshold=4.0)
    rows, cols, members = _colour_denoise._colour_matches(channels, 5.0, options, 2)
    left = cols <= 12  # the patch lies in the left hue
    within = left[:, 0] | (cols[:, 0] >= 20)
    assert within.sum() > 100
    assert members[within].all()
    assert (left[within] == left[within][:, :1]).all()


@pytest.mark.parametrize("picture", ["colour_picture", "one_structure_picture"])
def test_colour_denoise_is_the_same_for_every_thread_count_axis_and_scale(request, picture):
    clean, noisy = request.getfixturevalue(picture)
    results = [pursuit2d.denoise(noisy, 10.0, channel_axis=-1, n_threads=n) for n in (1, 4)]
    assert results[0].shape == noisy.shape and results[0].dtype == np.float64
    assert np.array_equal(results[0], results[1])
    moved = pursuit2d.denoise(np.moveaxis(noisy, -1, 1), 10.0, channel_axis=1)
    assert np.array_equal(np.moveaxis(moved, 1, -1), results[0])
    scaled = pursuit2d.denoise(noisy / 256, 10.0 / 256, channel_axis=2)
    assert np.array_equal(scaled * 256, results[0])
    assert np.abs(results[0] - clean).mean() < 0.6 * np.abs(noisy - clean).mean()


def test_channels_of_independent_structure_are_denoised_one_by_one(rng, colour_picture,
                                                                   one_structure_picture):
    r, c = np.mgrid[0:40, 0:36]
    waves = np.stack([100 + 60 * np.sin(r * 0.5), 100 + 60 * np.sin(c * 0.7),
                      100 + 60 * np.sin((r + c) * 0.3)], axis=-1)
    pattern = one_structure_picture[0][:, :, 0]
    cases = [  # image, whether its channels share their structure
        (waves + rng.normal(0, 10, waves.shape), False),
        (colour_picture[1], False),          # edges at other places in each channel
        (one_structure_picture[1], True),    # one pattern, an inverted channel among them
        (np.stack([pattern] * 3, axis=-1) + rng.normal(0, 10, waves.shape), True),
        (one_structure_picture[1][:, :, :1], True),
        (np.full((40, 36, 3), 7.0), True),   # no structure at all
    ]
    for image, shared in cases:
        assert _colour_denoise.channels_share_structure(image, 10.0, 8) is shared
    for image, shared in cases[:4]:
        found = pursuit2d.denoise(image, 10.0, channel_axis=-1)
        one_by_one = np.stack([pursuit2d.denoise(image[:, :, k], 10.0) for k in range(3)], axis=-1)
        assert np.array_equal(found, one_by_one) is not shared


def test_colour_denoise_takes_integer_images_and_any_channel_count(colour_picture):
    clean, _ = colour_picture
    image = np.clip(clean, 0, 255).astype(np.uint8)
    assert np.array_equal(pursuit2d.denoise(image, 10, channel_axis=-1),
                          pursuit2d.denoise(image.astype(np.float64), 10, channel_axis=-1))
    four = np.concatenate([clean, clean[:, :, :1]], axis=-1)
    assert pursuit2d.denoise(four, 10, channel_axis=-1).shape == (40, 36, 4)


@pytest.mark.parametrize("image, options, identifier, first", [
    ("grey", dict(channel_axis=-1), "denoise:image",
     "denoise: an image with a channel axis must be 3-d; got shape (40, 36)"),
    ("colour", dict(channel_axis=0), "denoise:channelAxis",
     "denoise: channel_axis must not be the rows' axis (0): the blocks are cut across the first "
     "two other axes, rows first"),
    ("colour", dict(channel_axis=3), "denoise:channelAxis",
     "denoise: channel_axis must be an axis of the 3-d image (-3 to 2); got 3"),
    ("colour", dict(channel_axis=-1, side=37), "denoise:size",
     "side must be at most the image's sides (40, 36); got 37"),
    ("nan", dict(channel_axis=-1), "denoise:notFinite",
     "image must not contain NaN or Inf; got an array of shape (40, 36, 3)"),
    ("text", dict(channel_axis=-1), "denoise:inputType", None),
])
def test_colour_refusals_say_what_is_wrong(colour_picture, image, options, identifier, first):
    noisy = colour_picture[1]
    array = {"grey": noisy[:, :, 0], "colour": noisy, "text": noisy.astype(str),
             "nan": np.where(np.arange(3) == 1, np.nan, noisy)}[image]
    with pytest.raises(pursuit2d.PursuitError) as raised:
        pursuit2d.denoise(array, 10, **options)
    assert raised.value.identifier == identifier
    if first is not None:
        assert str(raised.value).splitlines()[0] == first
