"""Nothing wrong returned as success: arrays of any byte order read by value,
coefficients that add up to the approximation for nearly parallel atoms
(alone, in a batch, masked), coefficients beyond the doubles refused, and
blocks_to_image's refusals of non-finite blocks and of thread counts 32 bits
cannot hold."""
import warnings

import numpy as np
import pytest

import pursuit2d
from conftest import dct_dictionary

D = dct_dictionary(8)


@pytest.mark.parametrize("dtype", [">f8", ">f4", ">i2", ">u4", ">i8", "<f8", "=f4"])
def test_every_byte_order_is_read_by_value(dtype):
    image = np.arange(48.0).reshape(6, 8)
    swapped = image.astype(dtype)
    native = image.astype(np.dtype(dtype).newbyteorder("="))
    blocks = pursuit2d.image_to_blocks(swapped, 4, 2)
    assert np.array_equal(blocks, pursuit2d.image_to_blocks(native, 4, 2))
    assert np.array_equal(blocks[:, :, 0], image[:4, :4])
    back = pursuit2d.blocks_to_image(blocks.astype(blocks.dtype.newbyteorder(">")), image.shape, 4, 2)
    assert np.array_equal(back, image)


def test_the_pursuits_read_big_endian_images_by_value():
    image = 20 * np.add.outer(np.arange(8.0), np.arange(8.0))
    swapped = image.astype(">f8")
    assert np.array_equal(pursuit2d.omp(swapped, D, D, tol=1).coef, pursuit2d.omp(image, D, D, tol=1).coef)
    C = pursuit2d.omp_blocks(swapped[:, :, None], D, D, tol=1)
    assert np.array_equal(C.toarray(), pursuit2d.omp_blocks(image[:, :, None], D, D, tol=1).toarray())


def nearly_parallel(rng, m, n, separation):
    """n unit columns of length m, each the first plus separation times noise."""
    atoms = rng.standard_normal((m, 1)) + separation * rng.standard_normal((m, n))
    return atoms / np.linalg.norm(atoms, axis=0)


def atom_columns(Y, X, iy, ix, mask=None):
    columns = np.stack([np.kron(X[:, j], Y[:, i]) for i, j in zip(iy, ix)], axis=1)
    return columns if mask is None else columns * mask.ravel(order="F")[:, None]


def assert_adds_up(approx, Y, X, iy, ix, coef, image, mask=None):
    """sum c_j atom_j is approx on the observed pixels within ten times what a
    least-squares solve on the same atoms misses by, or within rounding of
    the sum of the atoms' magnitudes."""
    w = np.ones(image.shape) if mask is None else mask
    atoms = atom_columns(Y, X, iy, ix, w)
    target = (w * approx).ravel(order="F")
    miss = np.linalg.norm(target - atoms @ coef)
    least_squares = np.linalg.lstsq(atoms, (w * image).ravel(order="F"), rcond=None)[0]
    ls_miss = np.linalg.norm(atoms @ least_squares - target)
    scale = np.linalg.norm(target) + np.sum(np.abs(coef) * np.linalg.norm(atoms, axis=0))
    assert miss <= max(10 * ls_miss, 64 * (len(coef) + 1) * np.finfo(float).eps * scale), \
        (miss, ls_miss, scale)


# (rows, cols, separation, budget): sums once missed by 3e-5 to 67 times the
# approximation's norm as the atoms' condition number went from 9e6 to 6e9.
NEARLY_PARALLEL = [(1, 6, 1e-6, None), (1, 6, 1e-8, None), (1, 6, 1e-9, None),
                   (1, 12, 1e-7, 10), (8, 8, 1e-6, 30), (16, 16, 1e-4, 24)]


@pytest.mark.parametrize("rows, cols, separation, budget", NEARLY_PARALLEL)
def test_coefficients_of_nearly_parallel_atoms_add_up_alone_and_in_a_batch(rows, cols, separation,
                                                                           budget):
    rng = np.random.default_rng(rows * cols)
    Y = np.array([[1.0, 0.0]]) if rows == 1 else nearly_parallel(rng, rows, 2 * rows, separation)
    X = nearly_parallel(rng, cols, 2 * cols, separation)
    image = rng.standard_normal((rows, cols))
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", pursuit2d.PursuitWarning)
        r = pursuit2d.omp(image, Y, X, tol=0, max_atoms=budget)
        C, approx = pursuit2d.omp_blocks(np.dstack([image, 2 * image]), Y, X, tol=0,
                                         max_atoms=budget, return_approx=True)
    assert_adds_up(r.approx, Y, X, r.iy, r.ix, r.coef, image)
    for b in range(2):
        column = C[:, [b]].tocoo()
        assert_adds_up(approx[:, :, b], Y, X, column.row % Y.shape[1], column.row // Y.shape[1],
                       column.data, (b + 1) * image)


@pytest.mark.parametrize("separation", [1e-6, 1e-8, 1e-9])
def test_masked_nearly_parallel_atoms_are_never_worse_than_the_zero_approximation(separation):
    # The issue's case: a known-pixel error once 32 times the known pixels' norm.
    rng = np.random.default_rng(1)
    X = nearly_parallel(rng, 6, 6, separation)
    image = np.ones((1, 6))
    mask = np.array([[1, 1, 1, 1, 1, 0]], dtype=bool)
    Y8, X8 = nearly_parallel(rng, 8, 16, separation), nearly_parallel(rng, 8, 16, separation)
    image8, mask8 = rng.standard_normal((8, 8)), rng.random((8, 8)) < 0.7
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", pursuit2d.PursuitWarning)
        r = pursuit2d.omp(image, np.ones((1, 1)), X, tol=0, mask=mask)
        _, approx = pursuit2d.omp_blocks(image[:, :, None], np.ones((1, 1)), X, tol=0, masks=mask,
                                         return_approx=True)
        r8 = pursuit2d.omp(image8, Y8, X8, tol=0, max_atoms=20, mask=mask8)
    for known_error in (np.linalg.norm((image - r.approx)[mask]),
                        np.linalg.norm((image - approx[:, :, 0])[mask])):
        assert known_error <= 1e-5 * np.linalg.norm(image[mask])
    assert np.linalg.norm((image8 - r8.approx)[mask8]) <= np.linalg.norm(image8[mask8])
    assert_adds_up(r8.approx, Y8, X8, r8.iy, r8.ix, r8.coef, image8, mask8)


def test_coefficients_beyond_the_doubles_are_refused_in_every_orthogonal_entry():
    # An image of 1e150 over atoms of norm 1e-160: coefficients of 1e310,
    # once returned as Inf with a finite approximation.
    image = 1e150 * np.arange(1.0, 17.0).reshape(4, 4)
    Y, X = np.eye(4), 1e-160 * np.eye(4)
    mask = ~np.eye(4, dtype=bool)
    text = "A coefficient of the approximation overflows: scale the image down or the dictionaries up"
    calls = [(lambda: pursuit2d.omp(image, Y, X, tol=0, max_atoms=3), "Tarvex_Mex", ""),
             (lambda: pursuit2d.omp(image, Y, X, tol=0, max_atoms=3, mask=mask), "Tarvex_Mex", ""),
             (lambda: pursuit2d.omp_blocks(np.dstack([image / 1e150, image]), Y, X, tol=0, max_atoms=3),
              "TarvexBlocks_Mex", "Block 2 of 2: "),
             (lambda: pursuit2d.omp_blocks(image[:, :, None], Y, X, tol=0, max_atoms=3, masks=mask),
              "TarvexBlocks_Mex", "Block 1 of 1: "),
             (lambda: pursuit2d.omp3(image[:, :, None], Y, X, np.ones((1, 1)), tol=0, max_atoms=3),
              "Tarvex3Blocks_Mex", ""),
             (lambda: pursuit2d.omp3_blocks(np.stack([image / 1e150, image], axis=-1)[:, :, None, :],
                                            Y, X, np.ones((1, 1)), tol=0, max_atoms=3),
              "Tarvex3Blocks_Mex", "Block 2 of 2: "),
             (lambda: pursuit2d.omp3_blocks(image[:, :, None, None], Y, X, np.ones((1, 1)), tol=0,
                                            max_atoms=3, masks=mask[:, :, None, None]),
              "Tarvex3Blocks_Mex", "Block 1 of 1: ")]
    for call, plug_in, block in calls:
        with pytest.raises(pursuit2d.PursuitError) as refused:
            call()
        assert refused.value.identifier == plug_in + ":overflow"
        assert refused.value.message == block + text


@pytest.mark.parametrize("value", [np.inf, -np.inf, np.nan])
@pytest.mark.parametrize("stride", [1, 2])
def test_blocks_to_image_refuses_non_finite_blocks(value, stride):
    # An Inf pixel once came back as NaN.
    blocks = pursuit2d.image_to_blocks(np.arange(16.0).reshape(4, 4), 2, stride)
    blocks[0, 1, 1] = value
    with pytest.raises(pursuit2d.PursuitError) as refused:
        pursuit2d.blocks_to_image(blocks, (4, 4), 2, stride)
    assert refused.value.identifier == "blocks_to_image:notFinite"
    assert str(refused.value) == "blocks_to_image: blocks must be finite: a NaN or Inf value has no mean"


@pytest.mark.parametrize("call", [
    lambda n: pursuit2d.image_to_blocks(np.ones((4, 4)), 2, n_threads=n),
    lambda n: pursuit2d.blocks_to_image(np.ones((2, 2, 4)), (4, 4), 2, n_threads=n)])
@pytest.mark.parametrize("n_threads", [2**32, 2**64])
def test_thread_counts_32_bits_cannot_hold_are_refused_as_the_pursuits_refuse_them(call, n_threads):
    with pytest.raises(pursuit2d.PursuitError) as refused:
        call(n_threads)
    assert refused.value.identifier == "pursuit2d:tooLarge"
    assert refused.value.message == "The number of threads must be less than 2^32"
