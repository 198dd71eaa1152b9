"""pursuit2d.dask on local worker processes against the one-process batch call.

The collection of examples/denoise_collection.py (64 images of 512 x 512 from
the photograph, noise of sigma 5 to 20), read from and written to Zarr stores
on disk (uncompressed), every 8x8 patch at the given stride denoised by the
orthogonal pursuit. Three measurements:

1. images per second: the one-process loop (image_to_blocks, omp_blocks on
   every core, blocks_to_image per image) against LocalClusters of 1, 2 and
   4 worker processes of one Dask thread each (the module's thread rule
   gives each task cores / workers threads) as they start, with nothing
   set by the user (the module's first task raises the worker's malloc
   thresholds), and 1 and 4 workers where the module is told not to
   (DASK_PURSUIT2D__WORKER_MALLOC=False: distributed's own settings), and
   one worker of one Dask thread per core (LocalCluster's default), and
   approximate_to_zarr (one call per noise level) on the one worker; every
   cluster started first, then interleaved rounds, best of each; the
   results are checked to be the same bits as the one-process loop;
2. the thread rule: one worker process of 4 Dask threads, the pursuit on 1
   thread per task, on the rule's cores / 4, and on every core per task
   (4 x cores threads in all);
3. worker memory: one worker process of one thread, chunks of 128^2 to
   512^2 pixels and of one to four images: the peak resident memory of the
   worker during the run (VmHWM, reset before it) above what it held before,
   against the chunk size.

    python benchmarks/bench_dask.py [--images 64] [--stride 2] [--rounds 3] [--parts 123] [--image FILE]

Run by scripts/bench.sh (scripts/test-python.sh --bench bench_dask.py).
"""
import argparse
import os

os.environ.setdefault("OPENBLAS_NUM_THREADS", "1")

import sys  # noqa: E402
import tempfile  # noqa: E402
import time  # noqa: E402
import warnings  # noqa: E402
from pathlib import Path  # noqa: E402

import numpy as np  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "examples"))
import denoise_collection as collection  # noqa: E402

import dask  # noqa: E402
import dask.array as da  # noqa: E402
import zarr  # noqa: E402
from distributed import Client, LocalCluster  # noqa: E402

import pursuit2d  # noqa: E402
import pursuit2d.dask  # noqa: E402

SIDE = collection.SIDE


def one_process(noisy, sigmas, stride, D):
    out = np.empty_like(noisy)
    for k, image in enumerate(noisy):
        blocks = pursuit2d.image_to_blocks(image, SIDE, stride)
        approx = pursuit2d.omp_blocks(blocks, D, D, collection.tolerance(sigmas[k]), return_approx=True)[1]
        out[k] = pursuit2d.blocks_to_image(approx, image.shape, SIDE, stride)
    return out


def lazy_denoise(source, sigmas, stride, D, chunks, n_threads=None):
    images = da.from_zarr(source).rechunk(chunks)
    parts = []
    for sigma in np.unique(sigmas):
        (index,) = np.nonzero(sigmas == sigma)
        parts.append((index, pursuit2d.dask.approximate(images[index], D, D, SIDE, stride,
                                                        collection.tolerance(sigma), n_threads=n_threads)))
    order = np.argsort(np.concatenate([index for index, _ in parts]))
    return da.concatenate([lazy for _, lazy in parts])[order]


def run_to_zarr(client, lazy, folder, name):
    target = zarr.open(str(folder / name), mode="w", shape=lazy.shape, chunks=lazy.chunksize,
                       dtype=lazy.dtype, compressor=None)
    start = time.perf_counter()
    client.compute(da.store(lazy, target, lock=False, compute=False)).result()
    return time.perf_counter() - start, target


# distributed starts its workers with MALLOC_TRIM_THRESHOLD_=65536, which
# also fixes glibc's mmap threshold: every array above 128 KiB is then mapped
# afresh and faulted in page by page. The module raises both in a worker
# unless told not to, as here.
WORKER_DEFAULTS = {"distributed.nanny.pre-spawn-environ.DASK_PURSUIT2D__WORKER_MALLOC": "False"}


def cluster(n_workers, threads, config=None):
    with warnings.catch_warnings(), dask.config.set(config or {}):
        warnings.simplefilter("ignore")
        return LocalCluster(n_workers=n_workers, threads_per_worker=threads, processes=True,
                            dashboard_address=None, silence_logs=40)


WRITER = "1 workers, approximate_to_zarr"


def resumable_denoise(source, sigmas, stride, D, folder):
    """Seconds of approximate_to_zarr for each noise level (into a store of its own, anew), and the images."""
    images = da.from_zarr(source)
    start = time.perf_counter()
    stores = {}
    for sigma in np.unique(sigmas):
        (index,) = np.nonzero(sigmas == sigma)
        stores[sigma] = pursuit2d.dask.approximate_to_zarr(images[index], str(folder / f"run-{sigma:g}"), D, D, SIDE,
                                                           stride, collection.tolerance(sigma), overwrite=True)
    seconds = time.perf_counter() - start
    written = np.empty(source.shape)
    for sigma, array in stores.items():
        written[sigmas == sigma] = array[...]
    return seconds, written


def throughput(noisy, sigmas, source, folder, stride, rounds, D):
    clusters = {f"{w} workers": cluster(w, 1) for w in (1, 2, 4)}
    clusters.update({f"{w} workers, module settings off": cluster(w, 1, WORKER_DEFAULTS) for w in (1, 4)})
    cores = pursuit2d._assembly.usable_cores()
    clusters[f"1 worker of {cores} threads"] = cluster(1, cores)   # LocalCluster(n_workers=1)'s default
    clients = {name: Client(c, set_as_default=False) for name, c in clusters.items()}
    best = {name: np.inf for name in ["one process"] + list(clusters)}
    reference = None
    try:
        for _ in range(rounds):
            start = time.perf_counter()
            reference = one_process(noisy, sigmas, stride, D)
            best["one process"] = min(best["one process"], time.perf_counter() - start)
            for name, client in clients.items():
                with client.as_current():
                    lazy = lazy_denoise(source, sigmas, stride, D, (1, 512, 512))
                    seconds, target = run_to_zarr(client, lazy, folder, "out")
                best[name] = min(best[name], seconds)
                assert np.array_equal(target[:], reference), f"{name}: other bits"
            with clients["1 workers"].as_current():
                seconds, written = resumable_denoise(source, sigmas, stride, D, folder)
            best[WRITER] = min(best.get(WRITER, np.inf), seconds)
            assert np.array_equal(written, reference), f"{WRITER}: other bits"
    finally:
        for name in clusters:
            clients[name].close()
            clusters[name].close()
    n = len(noisy)
    base = n / best["one process"]
    print(f"1. images/s, {n} images of 512 x 512, 8x8 patches at stride {stride}, best of {rounds} rounds "
          "(Zarr in and out; the same bits everywhere)")
    for name, seconds in best.items():
        print(f"   {name:32s} {n / seconds:7.2f} images/s   {n / seconds / base:5.2f} x one process")


def thread_rule(source, sigmas, folder, stride, D, n_images):
    cores = pursuit2d._assembly.usable_cores()
    c = cluster(1, 4)
    client = Client(c, set_as_default=False)
    results = {}
    try:
        with client.as_current():
            settings = {"1 thread per task": 1, f"the rule ({max(1, cores // 4)} per task)": None,
                        f"every core per task ({cores})": cores}
            for _ in range(2):
                for name, n_threads in settings.items():
                    lazy = lazy_denoise(source, sigmas, stride, D, (1, 512, 512), n_threads)[:n_images]
                    seconds, _ = run_to_zarr(client, lazy, folder, "rule")
                    results[name] = min(results.get(name, np.inf), seconds)
    finally:
        client.close()
        c.close()
    print(f"2. thread rule: one worker process of 4 Dask threads, {n_images} images, {cores} cores, best of 2")
    for name, seconds in results.items():
        print(f"   {name:28s} {n_images / seconds:7.2f} images/s")


def status_bytes(field):
    with open("/proc/self/status") as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1]) * 1024
    raise KeyError(field)


def reset_peak(dask_worker=None):
    """The worker's resident memory now, its peak reset to it (Linux: clear_refs 5)."""
    with open("/proc/self/clear_refs", "w") as clear:
        clear.write("5")
    return status_bytes("VmRSS")


def worker_peak(dask_worker=None):
    return status_bytes("VmHWM")


def memory(source, sigmas, folder, stride, D):
    print("3. worker memory: one worker process of one thread, 4 images, peak resident memory during the run "
          "above the worker's before it")
    c = cluster(1, 1)
    client = Client(c, set_as_default=False)
    try:
        with client.as_current():
            warm = lazy_denoise(source, sigmas, stride, D, (1, 128, 128))[:1, :128, :128]
            run_to_zarr(client, warm, folder, "warm")
            for chunks in [(1, 128, 128), (1, 256, 256), (1, 512, 512), (2, 512, 512), (4, 512, 512)]:
                before = max(client.run(reset_peak).values())
                lazy = lazy_denoise(source, sigmas, stride, D, chunks)[:4]
                run_to_zarr(client, lazy, folder, "memory")
                peak = max(client.run(worker_peak).values())
                chunk_bytes = int(np.prod(chunks)) * 8
                print(f"   chunks {str(chunks):16s} {chunk_bytes / 2 ** 20:6.2f} MiB: peak +"
                      f"{(peak - before) / 2 ** 20:7.1f} MiB = {(peak - before) / chunk_bytes:5.1f} x the chunk")
    finally:
        client.close()
        c.close()


def read_image(name):
    """Grey levels 0-255 of the first 512 x 512 pixels of an image file or of skimage.data's NAME."""
    import skimage.color
    import skimage.data
    import skimage.io
    image = getattr(skimage.data, name[len("skimage:"):])() if name.startswith("skimage:") else skimage.io.imread(name)
    if image.ndim == 3:
        image = skimage.color.rgb2gray(image[..., :3])
    image = image.astype(np.float64)
    image *= 255.0 / max(image.max(), 1e-300)
    return np.ascontiguousarray(image[:512, :512])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--images", type=int, default=64)
    parser.add_argument("--stride", type=int, default=2)
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--parts", default="123", help="the measurements to run, of 1, 2 and 3")
    parser.add_argument("--image", help="the collection from another image than the photograph: a file "
                        "scikit-image reads, or skimage:NAME for one of skimage.data's (grey levels 0-255, "
                        "its first 512 x 512 pixels)")
    arguments = parser.parse_args()
    cores = pursuit2d._assembly.usable_cores()
    print(f"pursuit2d.dask: {cores} cores, load {os.getloadavg()[0]:.1f} at the start")
    photo = collection.read_photograph() if arguments.image is None else read_image(arguments.image)
    print(f"the collection made from {arguments.image or 'the photograph'}, {photo.shape[0]} x {photo.shape[1]}")
    clean, noisy, sigmas = collection.make_collection(photo, arguments.images)
    D = collection.dct_dictionary(SIDE)
    with tempfile.TemporaryDirectory(prefix="pursuit2d-dask-") as folder:
        folder = Path(folder)
        source = zarr.open(str(folder / "noisy"), mode="w", shape=noisy.shape, chunks=(1, 512, 512),
                           dtype=noisy.dtype, compressor=None)
        source[:] = noisy
        if "1" in arguments.parts:
            throughput(noisy, sigmas, source, folder, arguments.stride, arguments.rounds, D)
        if "2" in arguments.parts:
            thread_rule(source, sigmas, folder, arguments.stride, D, min(16, arguments.images))
        if "3" in arguments.parts:
            memory(source, sigmas, folder, 1, D)
    print(f"load {os.getloadavg()[0]:.1f} at the end")


if __name__ == "__main__":
    main()
