"""float32 cubes through the three-way batch: coded in single precision and
returned as float32 (every other dtype as float64), read without a float64
copy; the atoms of float64 on most colour patches of photographs; no output
NaN or Inf and coefficients beyond float32 refused; the same bits on every
thread count; Z = [1] is the two-way float32 batch bit for bit; a tolerance
below float32's reach is told; Dask colour images and volumes keep float32."""
import tracemalloc
import warnings

import dask.array as da
import numpy as np
import pytest
import skimage.data

import pursuit2d
import pursuit2d.dask
from conftest import dct_dictionary

D = dct_dictionary(8)
# Luminance and two opponent colours, an orthonormal colour factor.
COLOUR = np.linalg.qr(np.array([[1.0, 1, 1], [1, 0, -1], [1, -2, 1]]).T)[0]
TOL = 192 * 255.0**2 / 10**3.5  # 35 dB on 8x8x3 patches of 8-bit colour


def colour_patches(image, stride=4):
    """The (8, 8, 3, n) patches of an (H, W, 3) image, channel by channel."""
    return np.stack([pursuit2d.image_to_blocks(image[:, :, c], 8, stride) for c in range(3)], axis=2)


def photograph_patches(name, stride=4):
    return colour_patches(getattr(skimage.data, name)()[::3, ::3].astype(np.float64), stride)


@pytest.mark.parametrize("dtype, expected", [
    (np.float32, np.float32), (">f4", np.float32), (np.float64, np.float64),
    (np.float16, np.float64), (np.uint8, np.float64)], ids=str)
def test_float32_in_float32_out_and_float64_for_every_other_dtype(dtype, expected):
    cubes = photograph_patches("astronaut", 8)[..., :40].astype(dtype)
    C, A = pursuit2d.omp3_blocks(cubes, D, D, COLOUR, tol=TOL, return_approx=True)
    assert C.dtype == expected and A.dtype == expected and A.shape == cubes.shape
    masks = np.ones(cubes.shape, dtype=bool)
    masks[::2, :, :, ::3] = False
    C, A = pursuit2d.omp3_blocks(cubes, D, D, COLOUR, tol=TOL, masks=masks, return_approx=True)
    assert C.dtype == expected and A.dtype == expected
    # The pursuit of one cube reads and returns doubles.
    assert pursuit2d.omp3(cubes[..., 0], D, D, COLOUR, tol=TOL).approx.dtype == np.float64


@pytest.mark.parametrize("name", ["astronaut", "coffee", "chelsea", "rocket"])
def test_the_atoms_of_float64_on_most_colour_patches_and_a_close_approximation(name):
    cubes = photograph_patches(name)
    C64, A64, n64 = pursuit2d.omp3_blocks(cubes, D, D, COLOUR, tol=TOL, return_approx=True,
                                          return_n_atoms=True)
    C32, A32, n32 = pursuit2d.omp3_blocks(cubes.astype(np.float32), D, D, COLOUR, tol=TOL,
                                          return_approx=True, return_n_atoms=True)
    same = np.array([n64[b] == n32[b] and np.array_equal(C64[:, b].indices, C32[:, b].indices)
                     for b in range(cubes.shape[3])])
    # Rounding decides near-ties and residuals at the tolerance: far more
    # than this share agrees (99.8% to 100% on these photographs).
    assert same.mean() > 0.9, same.mean()
    np.testing.assert_allclose(A32[..., same], A64[..., same], rtol=0, atol=1e-2)


def test_no_output_is_nan_or_inf(rng):
    cubes = photograph_patches("astronaut", 8)[..., :20].astype(np.float32)
    cubes[..., 0] = 0                        # nothing to code
    cubes[..., 1] = 200                      # one flat atom
    cubes[..., 2] *= 1e30                    # far beyond colour levels
    cubes[..., 3] *= 1e-30                   # far below them
    masks = np.ones(cubes.shape, dtype=bool)
    masks[::2, :, :, 4:9] = False
    for given in ({}, {"masks": masks}):
        for tol in (TOL, 0.0):
            with warnings.catch_warnings():
                warnings.simplefilter("ignore", pursuit2d.PursuitWarning)
                C, A = pursuit2d.omp3_blocks(cubes, D, D, COLOUR, tol=tol, return_approx=True,
                                             **given)
            assert np.isfinite(C.data).all() and np.isfinite(A).all()


def test_coefficients_beyond_float32_are_refused_where_float64_codes_them():
    # Atoms far smaller than the cubes: coefficients of about 1e47, beyond
    # float32, within float64.
    cubes = photograph_patches("astronaut", 8)[..., :6] * 1e33
    tiny = D * 1e-7
    C = pursuit2d.omp3_blocks(cubes, tiny, tiny, COLOUR, max_atoms=3)
    assert np.isfinite(C.data).all()
    with pytest.raises(pursuit2d.PursuitError, match="^Block 1 of 6: "):
        pursuit2d.omp3_blocks(cubes.astype(np.float32), tiny, tiny, COLOUR, max_atoms=3)


def test_the_same_bits_on_every_thread_count_with_and_without_masks(rng):
    cubes = photograph_patches("coffee").astype(np.float32)
    masks = rng.random(cubes.shape) > 0.2
    masks[..., ::2] = True
    for given in ({}, {"masks": masks}):
        C1, A1 = pursuit2d.omp3_blocks(cubes, D, D, COLOUR, tol=TOL, n_threads=1,
                                       return_approx=True, **given)
        for n_threads in (3, 8):
            C, A = pursuit2d.omp3_blocks(cubes, D, D, COLOUR, tol=TOL, n_threads=n_threads,
                                         return_approx=True, **given)
            assert (C != C1).nnz == 0 and np.array_equal(A, A1)


@pytest.mark.parametrize("masked", [False, True])
def test_a_third_factor_of_one_is_the_two_way_float32_batch_bit_for_bit(rng, masked):
    blocks = photograph_patches("chelsea")[:, :, 1, :].astype(np.float32)
    blocks[..., 5] = 0  # handed over by the lock step
    masks = rng.random(blocks.shape) < 0.7 if masked else None
    C2, A2, n2 = pursuit2d.omp_blocks(blocks, D, D, tol=TOL / 3, masks=masks, return_approx=True,
                                      return_n_atoms=True)
    C3, A3, n3 = pursuit2d.omp3_blocks(blocks[:, :, None, :], D, D, np.ones((1, 1)), tol=TOL / 3,
                                       masks=None if masks is None else masks[:, :, None, :],
                                       return_approx=True, return_n_atoms=True)
    assert C3.dtype == C2.dtype == np.float32
    assert (C3 != C2).nnz == 0 and np.array_equal(A3[:, :, 0, :], A2) and np.array_equal(n3, n2)


def test_a_tolerance_below_float32_s_reach_is_told():
    cubes = photograph_patches("astronaut", 8)[..., :30].astype(np.float32)
    reach = 192 * np.finfo(np.float32).eps * (cubes.astype(np.float64) ** 2).sum(axis=(0, 1, 2))
    per_cube = np.full(cubes.shape[3], TOL)
    per_cube[5] = reach[5] / 2
    cases = [(1e-3, True), (per_cube, True), (TOL, False), (0.0, False), (None, True)]  # the default, 6.5
    for tol, told in cases:
        with warnings.catch_warnings(record=True) as caught:
            warnings.simplefilter("always")
            pursuit2d.omp3_blocks(cubes, D, D, COLOUR, tol=tol, max_atoms=5)
        identifiers = [getattr(w.message, "identifier", "") for w in caught]
        assert ("Tarvex3Blocks_Mex:singleTolerance" in identifiers) == told, (tol, identifiers)
    with warnings.catch_warnings(record=True) as caught:
        warnings.simplefilter("always")
        pursuit2d.omp3_blocks(cubes[..., 0], D, D, COLOUR, tol=1e-3, max_atoms=5)  # one cube
        pursuit2d.omp3_blocks(cubes.astype(np.float64), D, D, COLOUR, tol=1e-3, max_atoms=5)
    identifiers = [getattr(w.message, "identifier", "") for w in caught]
    assert identifiers.count("Tarvex3Blocks_Mex:singleTolerance") == 1, identifiers


def test_float32_cubes_are_read_in_place_not_copied_to_float64(rng):
    cubes = np.asfortranarray(rng.standard_normal((8, 8, 3, 8000)), dtype=np.float32)
    tracemalloc.start()
    try:
        pursuit2d.omp3_blocks(cubes, D, D, COLOUR, max_atoms=2)
        peak = tracemalloc.get_traced_memory()[1]
    finally:
        tracemalloc.stop()
    assert peak < cubes.nbytes, (peak, cubes.nbytes)  # a float64 copy would be twice the cubes


def test_dask_colour_images_and_volumes_keep_float32(rng):
    image = skimage.data.astronaut()[:72, :64].astype(np.float64)
    volume = rng.random((40, 32, 5)) * 255
    calls = [
        (image, dict(Z=COLOUR, channel_axis=-1), (36, 32, 3), 192 * 20.0**2),
        (volume, dict(Z=np.eye(3), depth=3, depth_stride=1), (20, 16, 5), 192 * 60.0**2),
    ]
    for pixels, keywords, chunks, tol in calls:
        results = {}
        for dtype in (np.float64, np.float32):
            lazy = pursuit2d.dask.approximate(da.from_array(pixels.astype(dtype), chunks=chunks), D, D,
                                              8, 4, tol, **keywords)
            results[dtype] = lazy.compute(scheduler="sync")
            assert lazy.dtype == dtype and results[dtype].dtype == dtype
        np.testing.assert_allclose(results[np.float32], results[np.float64], rtol=0, atol=0.5)
