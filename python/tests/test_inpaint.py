"""pursuit2d.inpaint: the known pixels kept, 8-bit and [0, 1] images alike,
the missing ones filled far better than by their mean, patches reaching
every edge of images of any size, the same result for every thread count,
pixels no patch reaches, the smooth fill the passes start from where little
is missing, and refusals."""
import numpy as np
import pytest

import pursuit2d
from pursuit2d import _smooth_fill as smooth_fill_module
from pursuit2d._smooth_fill import smooth_fill


def smooth_image(rows=40, cols=52):
    """Grey levels of a smooth, not separable pattern, within 0-255."""
    r, c = np.mgrid[0:rows, 0:cols]
    return 128 + 50 * np.sin(r / 4.0 + c / 9.0) + 30 * np.cos(c / 5.0 - r / 11.0)


def random_known(shape, share_missing, seed=0):
    return np.random.default_rng(seed).uniform(size=shape) >= share_missing


def lines_known(shape):
    """Known but for thin strokes across the image (about 10% of it), as text over it."""
    known = np.ones(shape, bool)
    r, c = np.mgrid[0:shape[0], 0:shape[1]]
    known[(r + 2 * c) % 23 < 2] = False
    known[5:8, 3:-3] = False
    return known


def laplacian(shape):
    """The dense 4-neighbour Laplacian of an image, a pixel's counting only its neighbours
    inside the image, on column-major pixel numbers."""
    n = shape[0] * shape[1]
    number = np.arange(n).reshape(shape, order="F")
    L = np.zeros((n, n))
    for r in range(shape[0]):
        for c in range(shape[1]):
            for q in (number[r - 1, c] if r else None, number[r + 1, c] if r + 1 < shape[0]
                      else None, number[r, c - 1] if c else None,
                      number[r, c + 1] if c + 1 < shape[1] else None):
                if q is not None:
                    L[number[r, c], number[r, c]] += 1
                    L[number[r, c], q] -= 1
    return L


@pytest.mark.parametrize("share_missing", [0.5, 0.8])
@pytest.mark.parametrize("shape", [(40, 52), (37, 61)])
def test_fills_the_missing_pixels_far_better_than_their_mean(shape, share_missing):
    image = smooth_image(*shape)
    known = random_known(shape, share_missing)
    restored = pursuit2d.inpaint(np.where(known, image, 0), known)
    assert restored.shape == shape and restored.dtype == np.float64
    assert np.array_equal(restored[known], image[known])
    error = np.sqrt(np.mean((restored - image)[~known] ** 2))
    mean_fill = np.sqrt(np.mean((image[known].mean() - image)[~known] ** 2))
    # A misplaced patch, a wrong weight or a lost mean gives errors of the
    # order of the mean fill's; the method's are a small fraction of it.
    assert error < 0.2 * mean_fill, (error, mean_fill)


@pytest.mark.parametrize("sides", [(8,), (16,), (5, 13)])
def test_every_side_and_stride_reaches_every_edge(sides):
    # 16 is taken every 2nd position: the image is padded so that the
    # patches still reach its last row and column.
    image = smooth_image(37, 61)
    known = random_known(image.shape, 0.5, seed=2)
    restored = pursuit2d.inpaint(np.where(known, image, 0), known, sides=sides)
    assert np.all(np.isfinite(restored))
    edges = np.zeros(image.shape, bool)
    edges[-3:, :] = edges[:, -3:] = True
    miss = ~known & edges
    assert np.sqrt(np.mean((restored - image)[miss] ** 2)) < 0.3 * np.std(image)


def test_8_bit_and_unit_images_give_the_same_result_at_their_scales():
    image = np.rint(smooth_image())
    known = random_known(image.shape, 0.5, seed=3)
    grey = pursuit2d.inpaint(np.where(known, image, 0), known)
    as_bytes = pursuit2d.inpaint(np.where(known, image, 0).astype(np.uint8), known)
    unit = pursuit2d.inpaint(np.where(known, image, 0) / 255, known)
    assert as_bytes.dtype == np.uint8
    assert np.array_equal(as_bytes[known], image[known].astype(np.uint8))
    np.testing.assert_allclose(unit * 255, grey, atol=1e-6)
    assert np.abs(as_bytes.astype(float) - grey).max() <= 0.5 + 1e-9
    # A 16-bit image at its own scale: the 8-bit result, 257 times.
    as_words = pursuit2d.inpaint(np.where(known, image * 257, 0).astype(np.uint16), known)
    assert as_words.dtype == np.uint16
    assert np.abs(as_words.astype(float) - 257 * grey).max() <= 0.5 + 1e-6
    # A mask of 0 and 1 is read as the bool one.
    np.testing.assert_array_equal(pursuit2d.inpaint(np.where(known, image, 0),
                                                    known.astype(float)), grey)


def test_the_same_result_for_every_thread_count_and_with_learning():
    image = smooth_image()
    known = random_known(image.shape, 0.6, seed=4)
    for learn in (False, True):
        one = pursuit2d.inpaint(np.where(known, image, 0), known, learn=learn, n_threads=1)
        many = pursuit2d.inpaint(np.where(known, image, 0), known, learn=learn, n_threads=3)
        assert np.array_equal(one, many)
        assert np.array_equal(one[known], image[known])
    assert not np.array_equal(one, pursuit2d.inpaint(np.where(known, image, 0), known))


def fine_texture(rows=48, cols=56):
    """Grey levels of stripes 4.5 and 6.3 pixels apart: too fine for a smooth fill to follow
    through 80% missing pixels, so that the result is the patches' there."""
    r, c = np.mgrid[0:rows, 0:cols]
    return 128 + 40 * np.cos(2 * np.pi * r / 4.5) + 40 * np.cos(2 * np.pi * c / 6.3)


def test_the_passes_bring_the_first_estimate_nearer_and_keep_the_known_pixels():
    # A textured pattern with 80% missing: the first estimate misses much of
    # it, and each block of passes, started from the previous one's result,
    # must come nearer (a pass that moved the known pixels, stepped the wrong
    # way or misplaced its patches would not).
    image = fine_texture()
    known = random_known(image.shape, 0.8, seed=6)
    given = np.where(known, image, 0)
    errors = []
    for n_passes in (0, 2, 8):
        restored = pursuit2d.inpaint(given, known, n_passes=n_passes)
        assert np.array_equal(restored[known], image[known])
        errors.append(np.sqrt(np.mean((restored - image)[~known] ** 2)))
    assert errors[0] > errors[1] > errors[2], errors


@pytest.mark.parametrize("pattern, smooth_wins", [(smooth_image, True), (fine_texture, False)])
def test_the_held_out_pixels_choose_between_the_patches_and_the_smooth_fill(pattern,
                                                                            smooth_wins):
    # 80% missing: the smooth fill is the better guess on the slow pattern
    # (1.2 grey levels RMS against the first estimate's 3.1), the patches on
    # the fine stripes (3.9 after their passes against 34). The blend's weight,
    # fitted at held-out known pixels, must follow: a weight stuck at 0 or 1,
    # or one fitted the wrong way, misses one of the two.
    image = pattern(48, 56)
    known = random_known(image.shape, 0.8, seed=6)
    given = np.where(known, image, 0)
    error = lambda result: np.sqrt(np.mean((result - image)[~known] ** 2))  # noqa: E731
    restored = pursuit2d.inpaint(given, known)
    assert np.array_equal(restored[known], image[known])
    smooth, first = error(smooth_fill(given, known)), error(pursuit2d.inpaint(given, known,
                                                                              n_passes=0))
    if smooth_wins:
        assert error(restored) < 1.05 * smooth < 0.6 * first, (error(restored), smooth, first)
    else:
        assert error(restored) < 0.5 * first < 0.2 * smooth, (error(restored), first, smooth)


@pytest.mark.parametrize("hole", [
    (slice(5, 6), slice(7, 8)),      # one pixel
    (slice(3, 4), slice(2, 12)),     # a stroke
    (slice(0, 4), slice(0, 5)),      # a block in the corner: the border rule counts
    (slice(2, 9), slice(9, 14)),     # a block at the right edge
])
def test_the_smooth_fill_minimises_the_laplacian_next_to_the_missing_pixels(hole):
    # Against a dense least-squares solve of the Laplacian's rows at and next
    # to the missing pixels: a row left out, a neighbour misnumbered or a
    # known value on the wrong side would move the minimiser.
    shape = (11, 14)
    levels = np.random.default_rng(7).uniform(0, 255, size=shape)
    known = np.ones(shape, bool)
    known[hole] = False
    known[8, 2] = False  # and a lone pixel elsewhere
    L = laplacian(shape)
    missing = ~known.ravel(order="F")
    near = (np.abs(L[:, missing]).sum(axis=1) > 0)
    values = levels.ravel(order="F")
    expected, *_ = np.linalg.lstsq(L[np.ix_(near, missing)],
                                   -L[np.ix_(near, ~missing)] @ values[~missing], rcond=None)
    filled = smooth_fill(np.where(known, levels, 0), known)
    np.testing.assert_array_equal(filled[known], levels[known])
    np.testing.assert_allclose(filled.ravel(order="F")[missing], expected, rtol=1e-10, atol=1e-9)


def test_the_smooth_fill_restores_harmonic_images_exactly():
    # r^2 - c^2 + 3 r - 2 c has a zero Laplacian away from the border, so a
    # hole there is filled without error; a constant image everywhere.
    r, c = np.mgrid[0:30, 0:40].astype(float)
    image = r ** 2 - c ** 2 + 3 * r - 2 * c
    known = lines_known(image.shape)
    known[:3, :] = known[-3:, :] = known[:, :3] = known[:, -3:] = True
    np.testing.assert_allclose(smooth_fill(np.where(known, image, 0), known), image,
                               atol=1e-8)
    known = lines_known(image.shape)
    np.testing.assert_allclose(smooth_fill(np.where(known, 77.0, 0), known), 77.0, rtol=1e-12)


@pytest.mark.parametrize("most_steps, exact", [(2000, False), (3, True)])
def test_large_smooth_fills_are_solved_by_conjugate_gradients_or_else_directly(
        monkeypatch, most_steps, exact):
    # Every system made "large": from a start of random values the steps
    # must reach the direct solution (a wrong step length, a lost
    # preconditioner or a misplaced start does not); steps too few to
    # converge must give the direct solution itself, not their last iterate.
    image = smooth_image()
    known = random_known(image.shape, 0.8, seed=8)
    given = np.where(known, image, 0)
    direct = smooth_fill(given, known)
    monkeypatch.setattr(smooth_fill_module, "_DIRECT_LARGEST", 0)
    monkeypatch.setattr(smooth_fill_module, "_MOST_STEPS", most_steps)
    monkeypatch.setattr(smooth_fill_module, "_RELATIVE_RESIDUAL", 1e-12)
    start = np.where(known, image, np.random.default_rng(9).uniform(0, 255, size=image.shape))
    filled = smooth_fill(start, known)
    if exact:
        np.testing.assert_array_equal(filled, direct)
    else:
        assert not np.array_equal(filled, direct)
        np.testing.assert_allclose(filled, direct, rtol=0, atol=1e-6)


@pytest.mark.parametrize("deep, converges", [(smooth_fill_module._DEEP, True), (33, False)])
def test_the_inside_of_a_large_hole_is_solved_together_by_the_steps_preconditioner(
        monkeypatch, deep, converges):
    # Half the pixels missing at random and a 32 x 32 hole, every system
    # made "large": with the hole's inside in the preconditioner's block the
    # steps reach the direct solution in 150 (100-150 here); with a depth no
    # pixel reaches (Jacobi alone: 600-1200 steps here) they do not, and the
    # direct solution is returned. A block preconditioner that is not the
    # block's inverse, or misplaced, does not converge at all or to another
    # solution.
    r, c = np.mgrid[0:64, 0:64]
    image = 128 + 50 * np.sin(r / 4.0 + c / 9.0) + 30 * np.cos(c / 5.0 - r / 11.0)
    known = random_known(image.shape, 0.5, seed=8)
    known[16:48, 12:44] = False
    given = np.where(known, image, 0)
    direct = smooth_fill(given, known)
    monkeypatch.setattr(smooth_fill_module, "_DIRECT_LARGEST", 0)
    monkeypatch.setattr(smooth_fill_module, "_MOST_STEPS", 150)
    monkeypatch.setattr(smooth_fill_module, "_RELATIVE_RESIDUAL", 1e-10)
    monkeypatch.setattr(smooth_fill_module, "_DEEP", deep)
    start = np.where(known, image, np.random.default_rng(9).uniform(0, 255, size=image.shape))
    filled = smooth_fill(start, known)
    if converges:
        assert not np.array_equal(filled, direct)
        np.testing.assert_allclose(filled, direct, rtol=0, atol=1e-5)
    else:
        np.testing.assert_array_equal(filled, direct)


def test_systems_mostly_inside_large_holes_are_solved_directly(monkeypatch):
    # A 40 x 40 hole and nothing else missing: four fifths of the unknowns
    # are inside it, whose factorisation would be most of the direct solve's
    # work; the direct solution itself comes back even when the steps could
    # converge (every system "large", steps enough).
    r, c = np.mgrid[0:64, 0:64]
    image = 128 + 50 * np.sin(r / 4.0 + c / 9.0) + 30 * np.cos(c / 5.0 - r / 11.0)
    known = np.ones(image.shape, bool)
    known[12:52, 10:50] = False
    given = np.where(known, image, 0)
    direct = smooth_fill(given, known)
    monkeypatch.setattr(smooth_fill_module, "_DIRECT_LARGEST", 0)
    monkeypatch.setattr(smooth_fill_module, "_MOST_STEPS", 2000)
    np.testing.assert_array_equal(smooth_fill(np.where(known, image, 100.0), known), direct)


def test_where_little_is_missing_the_passes_start_from_the_smooth_fill():
    # Thin strokes missing from a smooth image: the patches see little of
    # their inside and the smooth fill much. One pass from the blend comes
    # to 2.9 grey levels RMS here, one from the patches' estimate alone to
    # 4.4, none to 5.0; n_passes=0 is still the patches' estimate alone.
    image = smooth_image()
    known = lines_known(image.shape)
    assert known.mean() >= 0.85
    given = np.where(known, image, 0)
    error = lambda result: np.sqrt(np.mean((result - image)[~known] ** 2))  # noqa: E731
    first = pursuit2d.inpaint(given, known, n_passes=0)
    restored = pursuit2d.inpaint(given, known, n_passes=1)
    assert np.array_equal(restored[known], image[known])
    assert error(smooth_fill(given, known)) < 0.2 * error(first)
    assert error(restored) < 0.7 * error(first), (error(restored), error(first))


def test_pixels_no_patch_reaches_are_filled_with_the_mean_and_warned_of():
    image = smooth_image()
    known = np.ones(image.shape, bool)
    known[10:30, 10:30] = False  # 20 x 20 missing: the centre is beyond every 4 x 4 patch
    with pytest.warns(pursuit2d.PursuitWarning, match="covered by no patch") as caught:
        restored = pursuit2d.inpaint(image, known, sides=(4,))
    assert caught[0].message.identifier == "inpaint:uncovered"
    assert restored[20, 20] == pytest.approx(image[known].mean())
    assert np.all(np.isfinite(restored))


def test_an_image_without_missing_pixels_comes_back_as_it_is():
    image = smooth_image()
    np.testing.assert_array_equal(pursuit2d.inpaint(image, np.ones(image.shape, bool)), image)


@pytest.mark.parametrize("image, mask, keywords, reason", [
    (np.zeros((8, 8, 2)), np.ones((8, 8, 2), bool), {}, "imageShape"),
    (np.full((20, 20), np.nan), np.ones((20, 20), bool), {}, "notFinite"),
    (np.zeros((20, 20)), np.ones((20, 21), bool), {}, "maskSize"),
    (np.zeros((20, 20)), np.full((20, 20), 0.5), {}, "maskValues"),
    (np.zeros((20, 20)), np.zeros((20, 20), bool), {}, "noKnownPixel"),
    (np.zeros((20, 20)), np.ones((20, 20), bool), {"sides": (21,)}, "side"),
    (np.zeros((20, 20)), np.ones((20, 20), bool), {"sides": (8.0,)}, "side"),
    (np.zeros((20, 20)), np.ones((20, 20), bool), {"sides": ()}, "side"),
    (np.zeros((20, 20)), np.ones((20, 20), bool), {"tol": -1.0}, "tolerance"),
    (np.zeros((20, 20)), np.ones((20, 20), bool), {"n_train": 0}, "trainingCount"),
    (np.zeros((20, 20)), np.ones((20, 20), bool), {"n_passes": -1}, "passCount"),
    (np.zeros((20, 20)), np.ones((20, 20), bool), {"n_passes": 1.5}, "passCount"),
])
def test_refusals_name_their_reason(image, mask, keywords, reason):
    with pytest.raises(pursuit2d.PursuitError) as caught:
        pursuit2d.inpaint(image, mask, **keywords)
    assert caught.value.identifier == "inpaint:" + reason


@pytest.mark.parametrize("image, mask", [
    (np.array([["a"] * 20] * 20), np.ones((20, 20), bool)),
    (np.zeros((20, 20)), np.array([["x"] * 20] * 20)),
])
def test_arrays_that_are_not_numbers_are_type_errors(image, mask):
    with pytest.raises(pursuit2d.PursuitTypeError):
        pursuit2d.inpaint(image, mask)


@pytest.mark.parametrize("learn, strokes", [(False, False), (True, False), (False, True)])
def test_fills_in_what_octaves_inpaint_image_fills_in(octave, learn, strokes):
    # With strokes missing, the passes start from the smooth fill, solved by
    # another sparse solver in each host.
    image = smooth_image()
    known = lines_known(image.shape) if strokes else random_known(image.shape, 0.7, seed=5)
    got = octave.run(f"restored = inpaint_image (I, known, 'learn', {int(learn)}, 'threads', 2);"
                     " save_outputs = {'restored'};", I=np.where(known, image, 0), known=known)
    restored = pursuit2d.inpaint(np.where(known, image, 0), known, learn=learn, n_threads=2)
    # Two builds of the same code, perhaps with other optimisation flags.
    np.testing.assert_allclose(restored, got["restored"], rtol=1e-9, atol=1e-9)


def test_fills_in_what_octave_fills_in_where_the_smooth_fills_take_steps(octave):
    # 80% missing and a 36 x 36 hole on a 170 x 170 image: 23,000 missing
    # pixels, so that both smooth fills of the blend are solved by the
    # preconditioned steps in each host (another factorisation of the hole's
    # inside, another implementation of the steps), which stop at a residual
    # of 1e-7 of the right-hand side's; a host falling back to the direct
    # solve, or preconditioning otherwise, is 1e-3 grey levels off or more.
    r, c = np.mgrid[0:170, 0:170]
    image = 128 + 50 * np.sin(r / 4.0 + c / 9.0) + 30 * np.cos(c / 5.0 - r / 11.0)
    known = random_known(image.shape, 0.8, seed=5)
    known[60:96, 50:86] = False
    assert (~known).sum() > smooth_fill_module._DIRECT_LARGEST
    got = octave.run("restored = inpaint_image (I, known, 'threads', 2);"
                     " save_outputs = {'restored'};", I=np.where(known, image, 0), known=known)
    restored = pursuit2d.inpaint(np.where(known, image, 0), known, n_threads=2)
    np.testing.assert_allclose(restored, got["restored"], rtol=0, atol=1e-5)
