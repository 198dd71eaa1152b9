"""Digests of every pursuit's outputs, to show that a change which should not
alter a single bit does not: run it before and after and compare the lines.

    scripts/test-python.sh --bench output_digest.py > before.txt
    (the change)
    scripts/test-python.sh --bench output_digest.py > after.txt
    diff before.txt after.txt

Each line names a case and gives the SHA-256 of all its outputs (every array's
dtype, shape and bytes; a sparse matrix by its parts). The cases: the
benchmark photograph in distinct and overlapping 8x8 blocks over the 2x DCT,
and 48 random problems per pursuit (random sizes, dictionaries with unit and
other norms, tolerances, budgets, masks), seeded, so that every run makes the
same inputs. Warnings are silenced: only the outputs count here.
"""
import hashlib
import sys
import warnings

import numpy as np
import scipy.sparse

import pursuit2d

N_RANDOM = 48


def _feed(h, value):
    if value is None:
        h.update(b"None")
    elif scipy.sparse.issparse(value):
        value = value.tocsc()
        for part in (value.indptr, value.indices, value.data, np.array(value.shape)):
            _feed(h, part)
    elif isinstance(value, np.ndarray):
        h.update(f"{value.dtype.str}{value.shape}".encode())
        h.update(np.ascontiguousarray(value).tobytes())
    elif isinstance(value, (tuple, list)):
        for item in value:
            _feed(h, item)
    elif isinstance(value, dict):
        for key in sorted(value):
            h.update(str(key).encode())
            _feed(h, value[key])
    elif isinstance(value, (int, float, bool, str, np.generic)):
        h.update(repr(value).encode())
    elif hasattr(value, "__dict__"):
        _feed(h, vars(value))
    else:
        h.update(repr(value).encode())


def digest(value):
    h = hashlib.sha256()
    _feed(h, value)
    return h.hexdigest()[:32]


def _photograph():
    try:
        import skimage.data
        return skimage.data.camera().astype(float)
    except Exception:  # no scikit-image: a smooth stand-in of the same size
        r = np.random.default_rng(0)
        return np.cumsum(np.cumsum(r.standard_normal((512, 512)), 0), 1)


def _random_dictionary(r, n, k):
    D = r.standard_normal((n, k))
    if r.random() < 0.5:
        D /= np.linalg.norm(D, axis=0)
    return D


def _unit(r, n, k):
    D = r.standard_normal((n, k))
    return D / np.linalg.norm(D, axis=0)


def _problem(seed):
    r = np.random.default_rng(seed)
    rows, cols = int(r.integers(1, 24)), int(r.integers(1, 24))
    ky, kx = int(r.integers(1, 2 * rows + 2)), int(r.integers(1, 2 * cols + 2))
    image = r.standard_normal((rows, cols)) * 10 ** r.uniform(-2, 2)
    return r, image, ky, kx


def cases_photograph():
    image = _photograph()
    D = pursuit2d.overcomplete_dct(8, 16)
    tiles = pursuit2d.image_to_blocks(image, 8)
    patches = pursuit2d.image_to_blocks(image[:128, :128], 8, 1)
    yield "image_to_blocks", lambda: (tiles, patches)
    tol = 64 * 6.5 ** 2
    yield "omp_blocks tiles", lambda: pursuit2d.omp_blocks(tiles, D, D, tol, return_approx=True,
                                                          return_n_atoms=True)
    yield "omp_blocks patches", lambda: pursuit2d.omp_blocks(patches, D, D, tol, return_approx=True)
    yield "mp_blocks tiles", lambda: pursuit2d.mp_blocks(tiles, D, D, 6.5 * 8, return_approx=True)
    approx = pursuit2d.omp_blocks(patches, D, D, tol, return_approx=True)[1]
    yield "blocks_to_image", lambda: pursuit2d.blocks_to_image(approx, (128, 128), 8, 1)
    yield "omp 64x64", lambda: pursuit2d.omp(image[:64, :64], pursuit2d.overcomplete_dct(64, 128),
                                             pursuit2d.overcomplete_dct(64, 128), 64 * 64 * 4.0,
                                             max_atoms=300)
    yield "mp 64x64", lambda: pursuit2d.mp(image[:64, :64], pursuit2d.overcomplete_dct(64, 128),
                                           pursuit2d.overcomplete_dct(64, 128), 64 * 2.0,
                                           max_atoms=300)
    r = np.random.default_rng(5)
    masks = r.random(tiles.shape) < 0.7
    yield "omp_blocks masks", lambda: pursuit2d.omp_blocks(tiles, D, D, tol, masks=masks,
                                                          return_approx=True)
    yield "learn_separable", lambda: pursuit2d.learn_separable(tiles[:, :, :1500], D, D, tol,
                                                              n_iter=3, n_threads=1)
    yield "learn_separable masks", lambda: pursuit2d.learn_separable(
        tiles[:, :, :1500], D, D, tol, n_iter=2, n_threads=1, masks=masks[:, :, :1500])
    noisy = image[:96, :96] + np.random.default_rng(1).standard_normal((96, 96)) * 20
    yield "match_blocks", lambda: pursuit2d.match_blocks(noisy)
    yield "denoise", lambda: pursuit2d.denoise(noisy, 20.0)
    mask = np.random.default_rng(2).random((96, 96)) < 0.5
    yield "inpaint", lambda: pursuit2d.inpaint(image[:96, :96], mask)
    colour = np.stack([image[:64, :64], image[1:65, 1:65], image[2:66, 2:66]], axis=2)
    cubes = pursuit2d.image_to_blocks(colour, 8, channel_axis=2)
    Z = np.linalg.qr(np.random.default_rng(3).standard_normal((3, 3)))[0]
    yield "omp3_blocks colour", lambda: pursuit2d.omp3_blocks(cubes, D, D, Z, 3 * tol,
                                                             return_approx=True)


def cases_random():
    for seed in range(N_RANDOM):
        r, image, ky, kx = _problem(seed)
        Y, X = _random_dictionary(r, image.shape[0], ky), _random_dictionary(r, image.shape[1], kx)
        tol = float(np.sum(image ** 2)) * 10 ** r.uniform(-6, -0.5)
        budget = int(r.integers(0, min(image.size, ky * kx) + 1))
        mask = r.random(image.shape) < 0.6
        mask.flat[0] = True
        yield f"omp {seed}", lambda: pursuit2d.omp(image, Y, X, tol, max_atoms=budget)
        yield f"omp mask {seed}", lambda: pursuit2d.omp(image, Y, X, tol, max_atoms=budget,
                                                       mask=mask)
        Yu, Xu = _unit(r, image.shape[0], ky), _unit(r, image.shape[1], kx)
        yield f"mp {seed}", lambda: pursuit2d.mp(image, Yu, Xu, np.sqrt(tol), max_atoms=budget)
        n = int(r.integers(1, 40))
        blocks = r.standard_normal(image.shape + (n,)) * 10 ** r.uniform(-1, 2)
        masks = r.random(blocks.shape) < 0.7
        yield f"omp_blocks {seed}", lambda: pursuit2d.omp_blocks(
            blocks, Y, X, tol, max_atoms=budget, return_approx=True, return_n_atoms=True,
            n_threads=1 + seed % 3)
        yield f"omp_blocks masks {seed}", lambda: pursuit2d.omp_blocks(
            blocks, Y, X, tol, max_atoms=budget, masks=masks, return_approx=True, n_threads=2)
        yield f"mp_blocks {seed}", lambda: pursuit2d.mp_blocks(
            blocks, Yu, Xu, np.sqrt(tol), max_atoms=budget, return_approx=True, n_threads=2)
        groups = [list(range(i, min(n, i + 1 + seed % 5))) for i in range(0, n, 3)]
        yield f"omp_groups {seed}", lambda: pursuit2d.omp_groups(
            blocks, Y, X, groups, tol, return_approx=True, n_threads=2)
        depth = int(r.integers(1, 4))
        Z = _random_dictionary(r, depth, int(r.integers(1, 2 * depth + 2)))
        cubes = r.standard_normal(image.shape + (depth, n))
        yield f"omp3_blocks {seed}", lambda: pursuit2d.omp3_blocks(
            cubes, Y, X, Z, tol, return_approx=True, n_threads=2)
        yield f"omp3 mask {seed}", lambda: pursuit2d.omp3(cubes[..., 0], Y, X, Z, tol,
                                                         mask=r.random(cubes.shape[:3]) < 0.7)


def main():
    for cases in (cases_photograph, cases_random):
        for name, run in cases():
            with warnings.catch_warnings():
                warnings.simplefilter("ignore")
                try:
                    line = digest(run())
                except Exception as error:  # a refusal is an output too
                    line = f"{type(error).__name__}: " + " | ".join(str(error).splitlines())
            print(f"{name}: {line}")
            sys.stdout.flush()


if __name__ == "__main__":
    main()
