"""Denoises a collection of images on a Dask cluster with pursuit2d.dask.

The collection: 64 images of 512 x 512 made from the shipped photograph
(shifted crops of it, wrapped around, flipped four ways) with white noise of
sigma 5, 10, 15 and 20 grey levels. Every 8x8 patch (stride 1) of every image
is coded by the orthogonal pursuit over the 2x redundant DCT down to the
noise level, and the patches are averaged back (pursuit2d.dask.approximate),
on a LocalCluster of worker processes, with a progress bar; prints the PSNR
before and after per sigma and the images per second.

    python examples/denoise_collection.py [--workers 4] [--images 64] [--stride 1]
    python examples/denoise_collection.py --scheduler tcp://host:8786

With --scheduler the same code runs on that cluster instead of a local one.
With --zarr FOLDER the denoised images of each sigma are written to a Zarr
store in FOLDER chunk by chunk (pursuit2d.dask.approximate_to_zarr); run
again after an interruption, it computes only the chunks not yet written.
Worker processes start under the __main__ guard below, as any script that
starts them must.
Run it with the interpreter pursuit2d is installed for (docs/python-guide.md, "Install").
"""
import argparse
import sys
import time
from pathlib import Path

import numpy as np

ROOT = Path(__file__).resolve().parent.parent
SIGMAS = (5.0, 10.0, 15.0, 20.0)
SIDE = 8


def read_photograph():
    sys.path.insert(0, str(ROOT / "benchmarks"))
    from gray_png import read_gray_png
    return read_gray_png(ROOT / "data" / "camera.png")


def make_collection(photo, n_images, seed=0):
    """(clean, noisy, sigma per image): shifted, flipped copies of the photo, noise of several sigmas."""
    rng = np.random.default_rng(seed)
    clean = np.empty((n_images,) + photo.shape)
    sigmas = np.empty(n_images)
    for k in range(n_images):
        shift = rng.integers(0, photo.shape[0], 2)
        image = np.roll(photo, tuple(shift), axis=(0, 1))
        if k & 1:
            image = image[:, ::-1]
        if k & 2:
            image = image[::-1, :]
        clean[k] = image
        sigmas[k] = SIGMAS[(k // 4) % len(SIGMAS)]
    noisy = clean + rng.standard_normal(clean.shape) * sigmas[:, None, None]
    return clean, noisy, sigmas


def dct_dictionary(n, redundancy=2):
    s, f = np.meshgrid(np.arange(n), np.arange(redundancy * n), indexing="ij")
    D = np.cos(np.pi * (2 * s + 1) * f / (2 * redundancy * n))
    return D / np.linalg.norm(D, axis=0)


def tolerance(sigma):
    """The squared residual norm of a patch of pure noise, with 15% slack."""
    return 1.15 * SIDE * SIDE * sigma ** 2


def denoise(noisy, sigmas, stride, chunks=(1, 512, 512)):
    """The lazy denoised collection: one approximate per noise level, in the collection's order."""
    import dask.array as da
    import pursuit2d.dask
    D = dct_dictionary(SIDE)
    images = da.from_array(noisy, chunks=chunks)
    parts = []
    for sigma in np.unique(sigmas):
        (index,) = np.nonzero(sigmas == sigma)
        parts.append((index, pursuit2d.dask.approximate(images[index], D, D, SIDE, stride, tolerance(sigma))))
    order = np.argsort(np.concatenate([index for index, _ in parts]))
    return da.concatenate([lazy for _, lazy in parts])[order]


def denoise_to_zarr(noisy, sigmas, stride, folder, chunks=(1, 512, 512)):
    """The denoised collection, each noise level written to its own store in folder, resumably."""
    import dask.array as da
    import pursuit2d.dask
    D = dct_dictionary(SIDE)
    images = da.from_array(noisy, chunks=chunks)
    denoised = np.empty_like(noisy)
    for sigma in np.unique(sigmas):
        (index,) = np.nonzero(sigmas == sigma)
        store = str(Path(folder) / f"sigma-{sigma:g}.zarr")
        written = pursuit2d.dask.approximate_to_zarr(images[index], store, D, D, SIDE, stride, tolerance(sigma))
        denoised[index] = written[...]
    return denoised


def psnr(reference, image):
    return 10 * np.log10(255.0 ** 2 / np.mean((reference - image) ** 2))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--workers", type=int, default=4, help="worker processes of the local cluster")
    parser.add_argument("--images", type=int, default=64)
    parser.add_argument("--stride", type=int, default=1)
    parser.add_argument("--scheduler", help="address of a running scheduler (tcp://...) instead")
    parser.add_argument("--zarr", help="a folder to write the denoised images to, resumably")
    arguments = parser.parse_args()

    from distributed import Client, LocalCluster, progress
    clean, noisy, sigmas = make_collection(read_photograph(), arguments.images)
    if arguments.scheduler:
        client = Client(arguments.scheduler)
    else:
        client = Client(LocalCluster(n_workers=arguments.workers, threads_per_worker=1,
                                     dashboard_address=None))
    with client:
        print(f"{arguments.images} images of 512 x 512, every {SIDE}x{SIDE} patch at stride "
              f"{arguments.stride}, on {sum(client.nthreads().values())} Dask threads")
        start = time.perf_counter()
        if arguments.zarr:
            denoised = denoise_to_zarr(noisy, sigmas, arguments.stride, arguments.zarr)
        else:
            future = client.compute(denoise(noisy, sigmas, arguments.stride))
            progress(future)
            denoised = future.result()
        seconds = time.perf_counter() - start
    print(f"\n{arguments.images / seconds:.2f} images/s ({seconds:.1f} s)")
    for sigma in np.unique(sigmas):
        k = sigmas == sigma
        before = np.mean([psnr(c, n) for c, n in zip(clean[k], noisy[k])])
        after = np.mean([psnr(c, d) for c, d in zip(clean[k], denoised[k])])
        print(f"  sigma {sigma:4.0f}: PSNR {before:5.2f} dB noisy -> {after:5.2f} dB denoised")


if __name__ == "__main__":
    main()
