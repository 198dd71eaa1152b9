"""denoise and match_blocks: the groups against a brute-force search, the
same result for every thread count and at every scale of the image, and the
refusals."""
import numpy as np
import pytest
from scipy.fft import dctn, idctn

import pursuit2d
from pursuit2d import _denoise, _wiener


@pytest.fixture
def picture(rng):
    """A 48 x 40 picture of edges and a repeated texture, with noise of sigma 10."""
    r, c = np.mgrid[0:48, 0:40]
    clean = 80.0 + 60 * (c > 17) + 30 * np.sin(r * 0.9) * (r > 30) + 2.0 * r
    return clean, clean + rng.normal(0, 10, clean.shape)


@pytest.mark.parametrize("channels", [None, 1, 3])
def test_match_blocks_finds_what_a_brute_force_search_finds(rng, channels):
    # None: a grey image through match_blocks; with channels, the colour
    # denoiser's matching, the distance summed over every channel.
    shape = (23, 19) if channels is None else (23, 19, channels)
    image = rng.random(shape) * 255
    side, stride, window, n_matches = 5, 4, 3, 6
    if channels is None:
        rows, cols, distances = pursuit2d.match_blocks(image, side, stride, window, n_matches,
                                                       n_threads=3)
    else:
        image = np.asfortranarray(image)
        rows, cols, distances = _denoise.matched_patches(image, side, stride, window, n_matches, 3)
    starts_r = sorted(set(range(0, 23 - side + 1, stride)) | {23 - side})
    starts_c = sorted(set(range(0, 19 - side + 1, stride)) | {19 - side})
    references = [(r, c) for r in starts_r for c in starts_c]
    assert rows.shape == cols.shape == distances.shape == (len(references), n_matches)
    for g, (r0, c0) in enumerate(references):
        patch = image[r0:r0 + side, c0:c0 + side]
        found = sorted(
            (float(((image[r:r + side, c:c + side] - patch) ** 2).sum()), r + c * 23, r, c)
            for c in range(max(0, c0 - window), min(19 - side, c0 + window) + 1)
            for r in range(max(0, r0 - window), min(23 - side, r0 + window) + 1)
            if (r, c) != (r0, c0))
        assert (rows[g, 0], cols[g, 0], distances[g, 0]) == (r0, c0, 0.0)
        assert [(r, c) for _, _, r, c in found[:n_matches - 1]] == list(zip(rows[g, 1:], cols[g, 1:]))
        np.testing.assert_allclose(distances[g, 1:], [d for d, _, _, _ in found[:n_matches - 1]],
                                   rtol=1e-12)


def test_a_window_with_fewer_patches_than_matches_repeats_its_farthest(rng):
    image = rng.random((9, 8)) * 255           # two patches of 8 x 8: itself and one other
    rows, cols, distances = pursuit2d.match_blocks(image, stride=8, n_matches=4)
    assert rows.tolist() == [[0, 1, 1, 1], [1, 0, 0, 0]] and cols.tolist() == [[0] * 4] * 2
    rows, cols, distances = pursuit2d.match_blocks(image[:8], n_matches=3)   # one patch
    assert rows.tolist() == [[0, 0, 0]] and distances.tolist() == [[0.0, 0.0, 0.0]]
    assert pursuit2d.denoise(image[:8], 10).shape == (8, 8)


def test_denoise_is_the_same_for_every_thread_count_and_scale(picture):
    clean, noisy = picture
    results = [pursuit2d.denoise(noisy, 10.0, n_threads=n) for n in (1, 4)]
    assert np.array_equal(results[0], results[1])
    # An image in [0, 1] (here scaled by 1/256, which rounds nothing): the
    # same result in its units, so the defaults mean the same at any scale.
    scaled = pursuit2d.denoise(noisy / 256, 10.0 / 256)
    assert np.array_equal(scaled * 256, results[0])
    assert np.abs(results[0] - clean).mean() < 0.6 * np.abs(noisy - clean).mean()


@pytest.mark.parametrize("options", [dict(passes=2), dict(dictionary="learned"),
                                     dict(weights="sparsity", blend=0.02), dict(n_matches=1),
                                     dict(wiener=False), dict(passes=2, n_matches=1)])
def test_every_variant_removes_most_of_the_noise(picture, options):
    clean, noisy = picture
    denoised = pursuit2d.denoise(noisy, 10.0, **options)
    assert denoised.shape == noisy.shape and denoised.dtype == np.float64
    assert np.abs(denoised - clean).mean() < 0.7 * np.abs(noisy - clean).mean()


@pytest.mark.parametrize("call, argument, first", [
    (lambda x: pursuit2d.denoise(x, 0), "sigma", "sigma must be a positive finite number; got 0"),
    (lambda x: pursuit2d.denoise(x, np.nan), "sigma",
     "sigma must be a positive finite number; got nan"),
    (lambda x: pursuit2d.denoise(np.dstack([x, x]), 10), "image",
     "image must be a 2-d (grey) image; got an array of shape (48, 40, 2)"),
    (lambda x: pursuit2d.denoise(np.where(x > 128, np.inf, x), 10), "image",
     "image must not contain NaN or Inf; got an array of shape (48, 40)"),
    (lambda x: pursuit2d.match_blocks(np.where(x > 128, np.nan, x)), "image",
     "image must not contain NaN or Inf; got an array of shape (48, 40)"),
    (lambda x: pursuit2d.denoise(x, 10, side=41), "side",
     "side must be at most the image's sides (48, 40); got 41"),
    (lambda x: pursuit2d.denoise(x, 10, passes=3), "passes", "passes must be 1 or 2; got 3"),
    (lambda x: pursuit2d.denoise(x, 10, weights="atoms"), "weights",
     "weights must be \"sparsity\" or \"uniform\"; got 'atoms'"),
    (lambda x: pursuit2d.denoise(x, 10, threshold=-1), "threshold",
     "threshold must be a finite number of at least 0; got -1"),
    (lambda x: pursuit2d.denoise(x, 10, threshold=np.nan), "threshold",
     "threshold must be a finite number of at least 0; got nan"),
    (lambda x: pursuit2d.denoise(x, 10, gain=np.inf), "gain", "gain must be a finite number; got inf"),
    (lambda x: pursuit2d.denoise(x, 10, wiener="yes"), "wiener",
     "wiener must be True or False; got 'yes'"),
    (lambda x: pursuit2d.denoise(x, 10, dictionary="wavelets"), "dictionary",
     "dictionary must be \"dct\", \"learned\" or a pair (Y, X); got 'wavelets'"),
    (lambda x: pursuit2d.match_blocks(x, n_matches=0), "n_matches",
     "n_matches must be an integer of at least 1; got 0"),
    (lambda x: pursuit2d.match_blocks(x, n_threads=0), "n_threads",
     "n_threads must be an integer of at least 1; got 0"),
    (lambda x: pursuit2d.match_blocks(x, window=0), "window",
     "window must be at least 1 for more than one match; got 0"),
])
def test_refusals_name_the_argument(picture, call, argument, first):
    with pytest.raises(pursuit2d.PursuitError) as raised:
        call(picture[1])
    assert raised.value.argument == argument
    assert str(raised.value).splitlines()[0] == first


def test_the_wiener_filter_of_a_group_is_its_3d_dct_shrunk_by_the_pilot(rng):
    # Groups of unequal sizes (one of a single patch) on a non-square image
    # with patches of side 5: each against scipy's orthonormal 3-d DCT.
    noisy, pilot = rng.random((2, 17, 13)) * 255
    side, sigma = 5, 30.0
    rows = np.array([[0, 12, 3, 7], [4, 0, 0, 0], [2, 9, 12, 1]])
    cols = np.array([[0, 8, 2, 5], [1, 0, 0, 0], [8, 3, 0, 6]])
    sizes = np.array([4, 1, 3])
    total, weights = _wiener.filter_groups(noisy, pilot, sigma, rows, cols, sizes, side)
    expected_total, expected_weights = np.zeros_like(noisy), np.zeros_like(noisy)
    for r, c, k in zip(rows, cols, sizes):
        stack = lambda image: np.stack([image[i:i + side, j:j + side] for i, j in zip(r[:k], c[:k])])
        p = dctn(stack(pilot), norm="ortho")
        gain = p ** 2 / (p ** 2 + sigma ** 2)
        filtered = idctn(gain * dctn(stack(noisy), norm="ortho"), norm="ortho")
        weight = 1 / (sigma ** 2 * max((gain ** 2).sum(), 1.0))
        for i, j, patch in zip(r[:k], c[:k], filtered):
            expected_total[i:i + side, j:j + side] += weight * patch
            expected_weights[i:i + side, j:j + side] += weight
    np.testing.assert_allclose(total, expected_total.ravel(order="F"), rtol=1e-10, atol=1e-9)
    np.testing.assert_allclose(weights, expected_weights.ravel(order="F"), rtol=1e-12)


@pytest.mark.parametrize("image, sigma, kept", [
    # One coefficient per group of 16 patches, p = 117 * 32: shrunk by its
    # Wiener weight, the same for every pixel.
    ("constant", 10.0, (117.0 * 32) ** 2 / ((117.0 * 32) ** 2 + 100.0)),
    ("zeros", 10.0, 1.0),          # a group the filter empties weighs one coefficient
    ("random", 1e-6, 1.0),         # noise far below every coefficient: nothing shrunk
])
def test_the_second_stage_keeps_what_its_pilot_says_is_signal(rng, image, sigma, kept):
    images = {"constant": np.full((30, 22), 117.0), "zeros": np.zeros((30, 22)),
              "random": rng.random((30, 22)) * 255}
    clean = images[image]
    filtered = _denoise._filter_on_pilot(clean, clean, sigma, 8, 3, 8, 16, 4.0, 2)
    assert np.all(np.isfinite(filtered))
    np.testing.assert_allclose(filtered, kept * clean, rtol=1e-9, atol=1e-9)
    if image != "random":
        np.testing.assert_allclose(pursuit2d.denoise(clean, sigma), kept * clean, rtol=1e-12)


def test_the_second_stage_filters_noise_its_pilot_does_not_explain(picture):
    # With the clean image as the pilot the noisy patches are shrunk towards
    # it: the result is nearer the clean image than the noisy one, and the
    # filter of a noisy pilot (the coded estimate) is not the coded estimate.
    clean, noisy = picture
    oracle = _denoise._filter_on_pilot(noisy, clean, 10.0, 8, 3, 8, 16, 4.0, 1)
    assert np.abs(oracle - clean).mean() < 0.5 * np.abs(noisy - clean).mean()
    coded = pursuit2d.denoise(noisy, 10.0, wiener=False)
    assert not np.array_equal(pursuit2d.denoise(noisy, 10.0), coded)


def test_the_second_stage_is_the_same_for_every_thread_count(rng):
    # Enough groups for several chunks of every size, filtered on 1, 3 and
    # every thread.
    r, c = np.mgrid[0:130, 0:124]
    clean = 100 + 60 * (c > 40) + 30 * np.sin(r * 0.7)
    noisy = clean + rng.normal(0, 20, clean.shape)
    pilot = pursuit2d.denoise(noisy, 20.0, wiener=False)
    rows, _, _ = pursuit2d.match_blocks(pilot)
    assert rows.shape[0] > 2 * _wiener._GROUPS_PER_CHUNK
    results = [_denoise._filter_on_pilot(noisy, pilot, 20.0, 8, 3, 8, 16, 4.0, n)
               for n in (1, 3, -1)]
    assert np.array_equal(results[0], results[1]) and np.array_equal(results[0], results[2])
