"""float32 end to end: float32 blocks are coded in single precision and come
back as float32 (every other dtype as float64), without a float64 copy of
the stack; the atoms are those of float64 on most blocks of an image; no
output is NaN or Inf; the same bits on every thread count; a tolerance
below float32's reach is told."""
import tracemalloc
import warnings

import dask.array as da
import numpy as np
import pytest

import pursuit2d
import pursuit2d.dask
from conftest import dct_dictionary

D = dct_dictionary(8)
TOL = 64 * 255.0**2 / 10**3.5  # 35 dB on 8x8 blocks of grey levels


def photograph(rng, shape=(96, 88)):
    """Grey levels 0-255 with edges, ramps and texture."""
    rows, cols = np.indices(shape)
    image = 120 + 60 * np.sin(rows / 7.0) * np.cos(cols / 11.0) + 0.8 * cols
    image[rows > cols + 20] += 50
    image += 6 * rng.standard_normal(shape)
    return np.clip(image, 0, 255)


@pytest.mark.parametrize("dtype, expected", [
    (np.float32, np.float32), (">f4", np.float32), (np.float64, np.float64), (">f8", np.float64),
    (np.float16, np.float64), (np.int16, np.float64), (np.uint8, np.float64)], ids=str)
def test_float32_in_float32_out_and_float64_for_every_other_dtype(rng, dtype, expected):
    image = photograph(rng, (32, 24))
    blocks = pursuit2d.image_to_blocks(image, 8, 4).astype(dtype)
    C, A = pursuit2d.omp_blocks(blocks, D, D, tol=TOL, return_approx=True)
    assert C.dtype == expected and A.dtype == expected
    result = pursuit2d.omp(image[:8, :8].astype(dtype), D, D, tol=TOL)
    assert {result.approx.dtype, result.coef.dtype, result.B.dtype, result.Q.dtype} == {np.dtype(expected)}
    lazy = pursuit2d.dask.approximate(da.from_array(image.astype(dtype), chunks=16), D, D, 8, 4, TOL)
    assert lazy.dtype == expected and lazy.compute(scheduler="sync").dtype == expected
    learned = pursuit2d.learn_separable(blocks, tol=TOL, n_iter=1)
    assert learned.Y.dtype == expected and learned.X.dtype == expected


def test_the_atoms_of_float64_on_most_blocks_and_a_close_approximation(rng):
    image = photograph(rng)
    for stride in (8, 1):
        blocks = pursuit2d.image_to_blocks(image, 8, stride)
        C64, A64, n64 = pursuit2d.omp_blocks(blocks, D, D, tol=TOL, return_approx=True,
                                             return_n_atoms=True)
        C32, A32, n32 = pursuit2d.omp_blocks(blocks.astype(np.float32), D, D, tol=TOL,
                                             return_approx=True, return_n_atoms=True)
        same = np.array([n64[b] == n32[b] and np.array_equal(C64[:, b].indices, C32[:, b].indices)
                         for b in range(blocks.shape[2])])
        # Rounding decides near-ties and residuals at the tolerance: far more
        # than this share agrees (99.9% of the photograph's 8x8 tiles).
        assert same.mean() > 0.9, same.mean()
        np.testing.assert_allclose(A32[:, :, same], A64[:, :, same], rtol=0, atol=1e-3)
        psnr = [10 * np.log10(255**2 / np.mean((A - blocks) ** 2)) for A in (A64, A32)]
        assert abs(psnr[0] - psnr[1]) < 0.05, psnr


def test_no_output_is_nan_or_inf(rng):
    blocks = pursuit2d.image_to_blocks(photograph(rng, (32, 32)), 8).astype(np.float32)
    blocks[:, :, 0] = 0                        # nothing to code
    blocks[:, :, 1] = 200                      # one flat atom
    blocks[:, :, 2] *= 1e30                    # far beyond grey levels
    blocks[:, :, 3] *= 1e-30                   # far below them
    masks = np.ones(blocks.shape, dtype=bool)
    masks[::2, :, 4:9] = False
    for given in ({}, {"masks": masks}):
        for tol in (TOL, 0.0):
            with warnings.catch_warnings():
                warnings.simplefilter("ignore", pursuit2d.PursuitWarning)
                C, A = pursuit2d.omp_blocks(blocks, D, D, tol=tol, return_approx=True, **given)
            assert np.isfinite(C.data).all() and np.isfinite(A).all()


def test_the_same_bits_on_every_thread_count_with_and_without_masks(rng):
    blocks = pursuit2d.image_to_blocks(photograph(rng), 8, 2).astype(np.float32)
    masks = rng.random(blocks.shape) > 0.2
    masks[:, :, ::2] = True
    for given in ({}, {"masks": masks}):
        C1, A1 = pursuit2d.omp_blocks(blocks, D, D, tol=TOL, n_threads=1, return_approx=True, **given)
        for n_threads in (3, 8):
            C, A = pursuit2d.omp_blocks(blocks, D, D, tol=TOL, n_threads=n_threads,
                                        return_approx=True, **given)
            assert (C != C1).nnz == 0 and np.array_equal(A, A1)


def test_a_tolerance_below_float32_s_reach_is_told(rng):
    blocks = pursuit2d.image_to_blocks(photograph(rng, (32, 32)), 8).astype(np.float32)
    reach = 64 * np.finfo(np.float32).eps * (blocks.astype(np.float64) ** 2).sum(axis=(0, 1))
    per_block = np.full(blocks.shape[2], TOL)
    per_block[5] = reach[5] / 2
    cases = [(1e-3, True), (per_block, True), (TOL, False), (0.0, False)]
    for tol, told in cases:
        with warnings.catch_warnings(record=True) as caught:
            warnings.simplefilter("always")
            pursuit2d.omp_blocks(blocks, D, D, tol=tol, max_atoms=5)
        identifiers = [getattr(w.message, "identifier", "") for w in caught]
        assert ("TarvexBlocks_Mex:singleTolerance" in identifiers) == told, (tol, identifiers)
    with warnings.catch_warnings(record=True) as caught:
        warnings.simplefilter("always")
        pursuit2d.omp_blocks(blocks.astype(np.float64), D, D, tol=1e-3)
    assert "TarvexBlocks_Mex:singleTolerance" not in [getattr(w.message, "identifier", "")
                                                      for w in caught]


@pytest.mark.parametrize("call", [lambda b: pursuit2d.omp_blocks(b, D, D, max_atoms=2),
                                  lambda b: pursuit2d.learn_separable(b, D, D, max_atoms=2, n_iter=1)],
                         ids=["omp_blocks", "learn_separable"])
def test_float32_blocks_are_read_in_place_not_copied_to_float64(rng, call):
    blocks = np.asfortranarray(rng.standard_normal((8, 8, 20000)), dtype=np.float32)
    tracemalloc.start()
    try:
        call(blocks)
        peak = tracemalloc.get_traced_memory()[1]
    finally:
        tracemalloc.stop()
    assert peak < blocks.nbytes / 4


def test_learning_from_float32_patches_ends_near_float64_s_error(rng):
    patches = pursuit2d.image_to_blocks(photograph(rng), 8, 2)
    errors = [pursuit2d.learn_separable(patches.astype(dtype), tol=TOL, n_iter=3).history[-1].mse_after_x
              for dtype in (np.float64, np.float32)]
    assert np.isfinite(errors).all() and abs(errors[1] - errors[0]) <= 0.05 * errors[0], errors


def test_float32_coefficients_are_a_canonical_float32_matrix_on_every_thread_count(rng):
    # Enough patches that every worker's entries fill several pages of its
    # store: each column comes back whole, in row order, without stored zeros.
    blocks = pursuit2d.image_to_blocks(photograph(rng, (160, 160)), 8, 1).astype(np.float32)
    C64 = pursuit2d.omp_blocks(blocks.astype(np.float64), D, D, tol=TOL)
    for n_threads in (1, 4):
        C = pursuit2d.omp_blocks(blocks, D, D, tol=TOL, n_threads=n_threads)
        assert C.dtype == np.float32 and C.indices.dtype == np.int32
        assert C.has_canonical_format and np.all(C.data != 0)
        assert C.shape == C64.shape and abs(C.nnz - C64.nnz) < C64.nnz / 100
