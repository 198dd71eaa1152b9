"""pursuit2d.learn_separable: the objective across the updates, progress by
callback and verbose, the same bits for every thread count, a planted
dictionary found again, refusals in the plug-in's words, and the same
results as LearnSeparable_Mex."""
import numpy as np
import pytest

import pursuit2d
from conftest import dct_dictionary, random_dictionary


@pytest.fixture(scope="module")
def patches():
    """Mean-free 8x8 patches of a smooth random image."""
    rng = np.random.default_rng(8)
    image = rng.uniform(0, 255, (68, 68))
    kernel = np.ones(5) / 5
    image = np.apply_along_axis(np.convolve, 0, image, kernel, "valid")
    image = np.apply_along_axis(np.convolve, 1, image, kernel, "valid")
    blocks = np.stack([image[i:i + 8, j:j + 8] for j in range(0, 57, 4) for i in range(0, 57, 4)],
                      axis=-1)
    return np.asfortranarray(blocks - blocks.mean(axis=(0, 1)))


def test_history_verbose_and_callback(patches, capsys):
    seen = []
    r = pursuit2d.learn_separable(patches, tol=64 * 6.0 ** 2, n_iter=5, verbose=True,
                                  callback=lambda i, record: seen.append((i, record)))
    assert isinstance(r, pursuit2d.LearnResult)
    assert r.Y.shape == (8, 16) and r.X.shape == (8, 16)
    np.testing.assert_allclose(np.linalg.norm(r.Y, axis=0), 1, rtol=1e-12)
    assert len(r.history) == 5 and [i for i, _ in seen] == list(range(5))
    assert [record for _, record in seen] == r.history
    for record in r.history:
        assert record.mse_after_y <= record.mse_coded * (1 + 1e-12)
        assert record.mse_after_x <= record.mse_after_y * (1 + 1e-10)
    assert r.history[-1].mse_after_x < r.history[0].mse_coded
    lines = capsys.readouterr().out.splitlines()
    assert len(lines) == 5 and lines[0].startswith("iteration   1: MSE ")


def test_a_callback_that_raises_ends_the_call(patches):
    def stop(i, record):
        raise StopIteration(f"enough after {i + 1}")

    with pytest.raises(StopIteration, match="enough after 1"):
        pursuit2d.learn_separable(patches, tol=64 * 6.0 ** 2, n_iter=5, callback=stop)


def test_the_same_bits_for_every_thread_count(patches):
    one = pursuit2d.learn_separable(patches, tol=64 * 5.0 ** 2, n_iter=3, n_threads=1)
    for n_threads in (3, -1):
        other = pursuit2d.learn_separable(patches, tol=64 * 5.0 ** 2, n_iter=3, n_threads=n_threads)
        assert np.array_equal(one.Y, other.Y) and np.array_equal(one.X, other.X)
        assert one.history == other.history


def test_a_planted_dictionary_is_found_again_up_to_sign_and_order():
    rng = np.random.default_rng(4)
    Y, X = random_dictionary(rng, 8, 10), random_dictionary(rng, 6, 8)
    n = 3000
    patches = np.zeros((8, 6, n), order="F")
    for p in range(n):
        for iy, ix in zip(rng.integers(0, 10, 3), rng.integers(0, 8, 3)):
            patches[:, :, p] += rng.choice([-1, 1]) * rng.uniform(1, 2) * np.outer(Y[:, iy], X[:, ix])
    start_Y = -(Y + rng.normal(0, 0.15, Y.shape))[:, ::-1]
    start_X = (X + rng.normal(0, 0.15, X.shape))[:, ::-1]
    r = pursuit2d.learn_separable(patches, start_Y, start_X, tol=0, max_atoms=3, n_iter=15)
    assert np.abs(Y.T @ r.Y).max(axis=1).min() > 0.999
    assert np.abs(X.T @ r.X).max(axis=1).min() > 0.999


@pytest.mark.parametrize("call, reason, argument, text", [
    (lambda p, D: pursuit2d.learn_separable(p, n_iter=0), "iterationCount", "n_iter",
     "n_iter must be a positive whole number; got 0\n"
     "The number of iterations must be a positive integer"),
    (lambda p, D: pursuit2d.learn_separable(p[:, :, :0]), "emptyInput", "patches",
     "patches must hold at least one patch; got an array of shape (8, 8, 0)\n"
     "There are no training patches"),
    (lambda p, D: pursuit2d.learn_separable(np.where(p > 40, np.nan, p)), "notFinite", "patches",
     "patches must be finite; got an array of shape (8, 8, 225)\n"
     "The patches must not contain NaN or Inf"),
    # Each patch's squared norm (64 x 1.44e306) is a double; the three add up beyond.
    (lambda p, D: pursuit2d.learn_separable(np.full((8, 8, 3), 1.2e153)), "overflow", "patches",
     "patches must have squared norms that add up to less than the largest double; got an array "
     "of shape (8, 8, 3)\nThe squared norms of the patches add up beyond the largest double: "
     "scale the patches down"),
    (lambda p, D: pursuit2d.learn_separable(p, D[:7], D), "dictionaryLength", "Y",
     "Y must have 8 rows, one per row of the image, not 7; got an array of shape (7, 16)\n"
     "The atoms in the dictionary dictionary Y are of length 7 and should be of length 8\nError!!"),
    (lambda p, D: pursuit2d.learn_separable(p, np.c_[D[:, :3], np.zeros(8)], D), "zeroAtom", "Y",
     "Y must have no zero column; got an array of shape (8, 4)\n"
     "Atom 4 of dictionary Y is zero\nEvery atom of the dictionaries must have a nonzero norm"),
    (lambda p, D: pursuit2d.learn_separable(p, tol=[1, 2]), "perBlock", "tol",
     "tol must be one number or a vector of one number per block; got [1, 2]\n"
     "The tolerance has 1 rows and 2 columns\n"
     "The tolerance should be a scalar or have one value per block"),
])
def test_refusals_name_the_argument_then_give_the_plug_ins_words(patches, call, reason, argument,
                                                                 text):
    with pytest.raises(pursuit2d.PursuitError) as caught:
        call(patches, dct_dictionary(8))
    assert caught.value.identifier == "LearnSeparable_Mex:" + reason
    assert caught.value.argument == argument
    assert str(caught.value) == text


def test_without_tolerance_or_budget_every_patch_gets_a_tenth_of_the_atoms(patches):
    # 10% of min(64, nAtomsY * nAtomsX) reachable atoms, as omp_blocks gives:
    # 6 over the default DCT of 16 x 16 atoms, 1 over 4 x 4 atoms.
    D = dct_dictionary(8)
    for Y, X, budget in ((None, None, 6.0), (D[:, :4], D[:, :4], 1.0)):
        r = pursuit2d.learn_separable(patches, Y, X, n_iter=2)
        assert [record.atoms_per_patch for record in r.history] == [budget, budget]


@pytest.mark.parametrize("masked, n_iter, iterations", [
    (False, None, 10), (True, None, 30), (True, 4, 4), (False, 4, 4)])
def test_the_default_iterations_depend_on_the_masks(patches, masked, n_iter, iterations):
    """10 without masks (as always), 30 with them (a mask of ones counts),
    unless n_iter is given."""
    few = np.asfortranarray(patches[:, :, :30])
    given = {} if n_iter is None else {"n_iter": n_iter}
    masks = np.ones(few.shape, bool) if masked else None
    r = pursuit2d.learn_separable(few, tol=64 * 6.0 ** 2, masks=masks, **given)
    assert len(r.history) == iterations


def test_learns_what_learn_separable_mex_learns(octave, patches):
    got = octave.run("[Y, X, h] = LearnSeparable_Mex (P, [], [], 64 * 36, [], 3, 2);"
                     " save_outputs = {'Y', 'X', 'h'};", P=patches)
    r = pursuit2d.learn_separable(patches, tol=64 * 36, n_iter=3, n_threads=2)
    # Two builds of the same code, perhaps with other optimisation flags.
    np.testing.assert_allclose(r.Y, got["Y"], rtol=1e-9, atol=1e-12)
    np.testing.assert_allclose(r.X, got["X"], rtol=1e-9, atol=1e-12)
    np.testing.assert_allclose(np.array(r.history, dtype=float), got["h"], rtol=1e-9)


def _planted(rng, m, n, n_atoms_y, n_atoms_x, sparsity, n_patches, noise):
    """Patches of `sparsity` atoms each of a random separable dictionary, plus noise."""
    Y, X = random_dictionary(rng, m, n_atoms_y), random_dictionary(rng, n, n_atoms_x)
    iy = rng.integers(0, n_atoms_y, (n_patches, sparsity))
    ix = rng.integers(0, n_atoms_x, (n_patches, sparsity))
    c = rng.choice([-1, 1], iy.shape) * rng.uniform(1, 2, iy.shape)
    P = np.einsum("ipk,jpk,pk->ijp", Y[:, iy], X[:, ix], c)
    return np.asfortranarray(P + noise * rng.standard_normal(P.shape)), Y, X


def _share_found(planted, learned):
    """The share of planted atoms (columns) some learned atom matches at |corr| >= 0.99."""
    return float(np.mean(np.abs(planted.T @ learned).max(axis=1) >= 0.99))


# Sizes, sparsities (atoms per patch), patch counts and noise of the planted
# problems; the starts are random. The learner finds every planted atom of
# these in benchmarks/bench_learn_planted.py over its seeds but for an
# occasional one or two; the bounds leave that room and no more.
PLANTED = [(8, 8, 12, 12, 3, 3000, 0.01), (8, 8, 16, 16, 3, 4000, 0.01),
           (6, 8, 8, 12, 2, 2000, 0.02), (12, 10, 16, 14, 4, 5000, 0.02)]
# With 80% missing an 8x8 patch keeps about 13 pixels, too few to code 3 of
# 144 atoms from a random start; larger patches keep enough.
PLANTED_LARGE = [(16, 16, 16, 16, 3, 4000, 0.01), (16, 12, 16, 12, 3, 3000, 0.01)]


@pytest.mark.parametrize("missing, problems", [(0.0, PLANTED), (0.5, PLANTED),
                                               (0.8, PLANTED_LARGE)])
def test_planted_dictionaries_are_found_from_random_starts(missing, problems):
    shares = []
    for seed, (m, n, ky, kx, s, n_patches, noise) in enumerate(problems):
        rng = np.random.default_rng(seed)
        patches, Y, X = _planted(rng, m, n, ky, kx, s, n_patches, noise)
        known = rng.uniform(size=patches.shape) >= missing
        r = pursuit2d.learn_separable(np.where(known, patches, 0), random_dictionary(rng, m, ky),
                                      random_dictionary(rng, n, kx),
                                      tol=known.sum(axis=(0, 1)) * 1.2 * noise ** 2, max_atoms=s,
                                      n_iter=30, masks=known if missing else None)
        shares.append((_share_found(Y, r.Y) + _share_found(X, r.X)) / 2)
    assert min(shares) >= 0.9 and np.mean(shares) >= 0.95, shares


def test_masks_code_and_fit_the_known_pixels_only(patches):
    rng = np.random.default_rng(3)
    known = rng.uniform(size=patches.shape) >= 0.5
    tol = 32 * 5.0 ** 2
    r = pursuit2d.learn_separable(np.where(known, patches, 0), tol=tol, n_iter=4, masks=known)
    # What the missing pixels hold does not matter.
    other = pursuit2d.learn_separable(np.where(known, patches, 1e3), tol=tol, n_iter=4,
                                      masks=known)
    assert np.array_equal(r.Y, other.Y) and np.array_equal(r.X, other.X)
    for record in r.history:
        assert record.mse_after_y <= record.mse_coded * (1 + 1e-12)
        assert record.mse_after_x <= record.mse_after_y * (1 + 1e-10)
    # The first coding is omp_blocks' masked one; its error is per known pixel.
    D = dct_dictionary(8)
    _, approx = pursuit2d.omp_blocks(np.where(known, patches, 0), D, D, tol=tol, masks=known,
                                     return_approx=True)[:2]
    coded = np.sum(((approx.reshape(patches.shape, order="F") - patches) * known) ** 2)
    np.testing.assert_allclose(r.history[0].mse_coded, coded / known.sum(), rtol=1e-9)
    # The same bits for every thread count, with masks too.
    for n_threads in (1, 3):
        again = pursuit2d.learn_separable(np.where(known, patches, 0), tol=tol, n_iter=4,
                                          masks=known, n_threads=n_threads)
        assert np.array_equal(r.Y, again.Y) and again.history == r.history


def test_a_mask_of_ones_learns_what_no_mask_learns(patches):
    # The masked normal equations, one per row, solve the same system.
    plain = pursuit2d.learn_separable(patches, tol=64 * 5.0 ** 2, n_iter=3)
    ones = pursuit2d.learn_separable(patches, tol=64 * 5.0 ** 2, n_iter=3,
                                     masks=np.ones(patches.shape[:2], bool))
    np.testing.assert_allclose(ones.Y, plain.Y, atol=1e-8)
    np.testing.assert_allclose(ones.X, plain.X, atol=1e-8)


def test_the_masked_update_of_y_is_the_least_squares_fit_of_the_known_pixels():
    # One iteration: Y is then the least-squares fit, row by row, of the known
    # pixels with the codes of the first coding (scaled to unit columns).
    # Patches of both kinds: most pixels known (the shared Gram less the
    # missing pixels' products) and most missing (the known ones' products).
    rng = np.random.default_rng(6)
    m, n, n_atoms, n_patches = 6, 5, 9, 300
    Y0, X0 = random_dictionary(rng, m, n_atoms), random_dictionary(rng, n, n_atoms)
    patches = np.asfortranarray(rng.standard_normal((m, n, n_patches)))
    share_known = np.where(np.arange(n_patches) % 2 == 0, 0.8, 0.3)
    known = np.asfortranarray(rng.uniform(size=patches.shape) < share_known)
    tol = known.sum(axis=(0, 1)) * 0.3
    r = pursuit2d.learn_separable(patches, Y0, X0, tol=tol, max_atoms=4, n_iter=1, masks=known)
    C = pursuit2d.omp_blocks(patches, Y0, X0, tol=tol, max_atoms=4, masks=known).toarray()
    G = np.zeros((m, n_atoms, n_atoms))
    A = np.zeros((m, n_atoms))
    for p in range(n_patches):
        W = C[:, p].reshape(n_atoms, n_atoms, order="F") @ X0.T  # row iy: sum_ix c X[:, ix]
        for i in range(m):
            Wk = W[:, known[i, :, p]]
            G[i] += Wk @ Wk.T
            A[i] += Wk @ patches[i, known[i, :, p], p]
    used = np.diag(G.sum(axis=0)) > 0
    Y = Y0.copy()
    for i in range(m):
        Y[i, used] = np.linalg.solve(G[i][np.ix_(used, used)], A[i, used])
    Y /= np.linalg.norm(Y, axis=0)
    np.testing.assert_allclose(r.Y, Y, atol=1e-9)
