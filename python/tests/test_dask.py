"""pursuit2d.dask on a real distributed.LocalCluster with worker processes:
the same bits as the one-process calls on the whole image for every
chunking, scheduler and input dtype, a worker killed during a run, bad input
refused before any work is sent, failures named in the caller's
coordinates, Ctrl-C reaching the running tasks."""
import doctest
import os
import re
import signal
import subprocess
import sys
import time
from pathlib import Path
import warnings

import numpy as np
import dask
import pytest
import scipy.sparse

import pursuit2d
from conftest import dct_dictionary

da = pytest.importorskip("dask.array")
distributed = pytest.importorskip("distributed")
import pursuit2d.dask as pdask  # noqa: E402

D = dct_dictionary(8)
pytestmark = pytest.mark.filterwarnings("ignore:Running on a single-machine scheduler")


@pytest.fixture(scope="module")
def client():
    """Two worker processes of one thread each (the nannies restart a killed one)."""
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")
        cluster = distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True,
                                           dashboard_address=None, scheduler_port=0,
                                           silence_logs=40)
    with cluster, distributed.Client(cluster) as client:
        yield client


@pytest.fixture(scope="module")
def stack():
    rng = np.random.default_rng(21)
    base = np.add.outer(np.arange(70.0), np.arange(61.0)) % 23 * 4
    return np.stack([base + rng.standard_normal(base.shape) * s for s in (2.0, 5.0, 10.0)])


def whole_image(image, stride, pursuit, tol, mask=None):
    """What one process computes on the whole image."""
    blocks = pursuit2d.image_to_blocks(image, 8, stride)
    function = pursuit2d.omp_blocks if pursuit == "omp" else pursuit2d.mp_blocks
    known = {} if mask is None else {"masks": pursuit2d.image_to_blocks(mask, 8, stride)}
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", pursuit2d.PursuitWarning)
        approx = function(blocks, D, D, tol, return_approx=True, **known)[1]
    return pursuit2d.blocks_to_image(approx, image.shape, 8, stride)


CHUNKINGS = [  # along (images, rows, columns): one chunk; even; chunks of one block; uneven
    (3, 70, 61), (2, 20, 25), ((3,), (8,) * 7 + (14,), (9,) * 5 + (16,)), (1, (33, 37), (17, 17, 27)),
]
RUNS = [("omp", 1, 64 * 4.0), ("omp", 3, 64 * 25.0), ("mp", 8, 10.0)]  # pursuit, stride, tol


@pytest.mark.parametrize("pursuit, stride, tol", RUNS)
def test_approximate_gives_the_whole_image_bits_for_every_chunking_and_scheduler(client, stack, pursuit,
                                                                                 stride, tol):
    reference = np.stack([whole_image(image, stride, pursuit, tol) for image in stack])
    for chunks in CHUNKINGS:
        lazy = pdask.approximate(da.from_array(stack, chunks=chunks), D, D, 8, stride, tol, pursuit=pursuit)
        assert lazy.chunks == da.from_array(stack, chunks=chunks).chunks
        np.testing.assert_array_equal(client.compute(lazy).result(), reference, err_msg=str(chunks))
    lazy = pdask.approximate(da.from_array(stack[1], chunks=(30, 40)), D, D, 8, stride, tol, pursuit=pursuit)
    for scheduler in ("threads", "sync", "processes"):
        np.testing.assert_array_equal(lazy.compute(scheduler=scheduler, num_workers=2), reference[1],
                                      err_msg=scheduler)


def test_inpainting_gives_the_whole_image_bits_for_every_chunking(client, stack):
    rng = np.random.default_rng(5)
    masks = rng.random(stack.shape) < 0.6
    masks[1, 20:40, 10:35] = False      # a hole wider than a block: blocks with no known pixel
    for stride in (1, 3):
        reference = np.stack([whole_image(image, stride, "omp", 64 * 4.0, mask)
                              for image, mask in zip(stack, masks)])
        for chunks, given in [(CHUNKINGS[1], masks), (CHUNKINGS[3], da.from_array(masks.astype(np.uint8), chunks=7))]:
            lazy = pdask.approximate(da.from_array(stack, chunks=chunks), D, D, 8, stride, 64 * 4.0, masks=given)
            np.testing.assert_array_equal(client.compute(lazy).result(), reference, err_msg=str(chunks))


@pytest.mark.parametrize("band_bytes", [0, 100_000])
def test_bands_of_columns_give_the_same_bits(stack, monkeypatch, band_bytes):
    # a task cuts, codes and puts back one column of blocks (or a few) after another
    monkeypatch.setattr(pdask, "BAND_BYTES", band_bytes)
    lazy = pdask.approximate(da.from_array(stack[0], chunks=(35, 31)), D, D, 8, 1, 64 * 4.0)
    np.testing.assert_array_equal(lazy.compute(scheduler="sync"), whole_image(stack[0], 1, "omp", 64 * 4.0))


def test_encode_gathers_the_whole_collection_s_matrix_in_block_order(client, stack):
    reference = scipy.sparse.hstack([pursuit2d.omp_blocks(pursuit2d.image_to_blocks(image, 8), D, D, 100.0)
                                     for image in stack], format="csc")
    for chunks in CHUNKINGS:
        codes = pdask.encode(da.from_array(stack, chunks=chunks), D, D, 8, 100.0)
        assert codes.shape == reference.shape
        gathered = codes.compute()   # on the client's cluster
        assert isinstance(gathered, scipy.sparse.csc_matrix)
        for part in ("indptr", "indices", "data"):
            np.testing.assert_array_equal(getattr(gathered, part), getattr(reference, part))
    one = pdask.encode(da.from_array(stack[2], chunks=(20, 16)), D, D, 8, 100.0, pursuit="mp")
    theirs = pursuit2d.mp_blocks(pursuit2d.image_to_blocks(stack[2], 8), D, D, 100.0)
    assert (one.compute(scheduler="threads") != theirs).nnz == 0


def test_a_worker_killed_during_a_run_does_not_change_the_result(client):
    rng = np.random.default_rng(4)
    images = rng.standard_normal((8, 128, 128)) * 20
    lazy = pdask.approximate(da.from_array(images, chunks=(1, 64, 128)), D, D, 8, 1, 64 * 100.0)
    reference = lazy.compute(scheduler="threads")
    future = client.compute(lazy)
    pids = client.run(os.getpid)
    deadline = time.monotonic() + 30
    while not any(client.processing().values()) and time.monotonic() < deadline:
        time.sleep(0.01)
    busy = next(address for address, tasks in client.processing().items() if tasks)
    os.kill(pids[busy], signal.SIGKILL)
    np.testing.assert_array_equal(future.result(timeout=120), reference)
    client.wait_for_workers(2, timeout=60)


def scheduler_keys(client):
    """The keys of the tasks the scheduler holds. Tasks of earlier tests may
    still be released while a test runs (that happens asynchronously, after
    their futures are collected), so a test compares key sets, not counts."""
    return set(client.run_on_scheduler(lambda dask_scheduler: [str(key) for key in dask_scheduler.tasks]))


def test_bad_input_is_refused_before_any_work_is_sent(client, stack):
    keys_before = scheduler_keys(client)
    good = da.from_array(stack, chunks=(1, 35, 61))
    refusals = [  # call, error, identifier, first words
        (lambda: pdask.approximate(da.from_array(stack, chunks=(1, 35, 6)), D, D, 8, 1, 1.0),
         pursuit2d.PursuitError, "pursuit2d.dask:chunks",
         "pursuit2d.dask: every chunk must hold at least one block (8) of columns; the chunks along "
         "the columns are (6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 1)"),
        (lambda: pdask.encode(da.from_array(stack, chunks=(1, 68, 61)), D, D, 8, 1.0),
         pursuit2d.PursuitError, "pursuit2d.dask:chunks", "pursuit2d.dask: every chunk must hold at least one "
         "block (8) of rows; the chunks along the rows are (68, 2)"),
        (lambda: pdask.approximate(good, D, D, 8, 9, 1.0), pursuit2d.PursuitError, "pursuit2d.dask:stride",
         "pursuit2d.dask: stride must be an integer from 1 to block (8); got 9"),
        (lambda: pdask.approximate(good.astype(np.complex128), D, D, 8, 1, 1.0), pursuit2d.PursuitTypeError,
         "pursuit2d.dask:dtype", "pursuit2d.dask: images must be real numbers or booleans (floating, integer "
         "or bool); got complex128"),
        (lambda: pdask.encode(da.from_array(np.full(stack.shape, "1"), chunks=(1, 35, 61)), D, D, 8, 1.0),
         pursuit2d.PursuitTypeError, "pursuit2d.dask:dtype", "pursuit2d.dask: images must be real numbers"),
        (lambda: pdask.approximate(good[0, 0], D, D, 8, 1, 1.0), pursuit2d.PursuitError, "pursuit2d.dask:images",
         "pursuit2d.dask: images must be one image (H, W) or a stack (n, H, W); got shape (61,)"),
        (lambda: pdask.approximate(good[:, :5, :], D, D, 8, 1, 1.0), pursuit2d.PursuitError,
         "pursuit2d.dask:size", "pursuit2d.dask: the images (5 x 61) are smaller than one block (8 x 8)"),
        (lambda: pdask.approximate(good, D, D, 8, 1, 1.0, pursuit="ksvd"), pursuit2d.PursuitError,
         "pursuit2d.dask:pursuit", "pursuit2d.dask: pursuit must be \"omp\" or \"mp\"; got 'ksvd'"),
        (lambda: pdask.approximate(good, D, D, 8, 1, np.ones(3)), pursuit2d.PursuitError,
         "pursuit2d.dask:notScalar", "pursuit2d.dask: tol and max_atoms must be scalars"),
        (lambda: pdask.approximate(good, D[:6], D, 8, 1, 1.0), pursuit2d.PursuitError,
         "TarvexBlocks_Mex:", ""),   # the batch function's own refusal of the dictionaries
        (lambda: pdask.approximate(good, D, D, 8, 1, -1.0), pursuit2d.PursuitError, "TarvexBlocks_Mex:", ""),
        (lambda: pdask.approximate(good, D, D, 8, 1, 1.0, pursuit="mp", masks=stack > 0), pursuit2d.PursuitError,
         "pursuit2d.dask:maskPursuit", "pursuit2d.dask: masks need the orthogonal pursuit (pursuit=\"omp\")"),
        (lambda: pdask.approximate(good, D, D, 8, 1, 1.0, masks=stack[0] > 0), pursuit2d.PursuitError,
         "pursuit2d.dask:maskSize", "pursuit2d.dask: masks must have the shape of the images, (3, 70, 61); "
         "got (70, 61)"),
        (lambda: pdask.approximate(good, D, D, 8, 1, 1.0, masks=np.full(stack.shape, "1")),
         pursuit2d.PursuitTypeError, "pursuit2d.dask:dtype", "pursuit2d.dask: masks must be boolean or of 0 "
         "and 1; got <U1"),
    ]
    for call, error, identifier, words in refusals:
        with pytest.raises(error) as raised:
            call()
        assert raised.value.identifier.startswith(identifier)
        assert str(raised.value).startswith(words)
    assert scheduler_keys(client) <= keys_before   # nothing was sent


# Stored as they come from files: FITS and some TIFF readers give big-endian
# arrays; grey levels as uint8 or uint16; the block cutter reads each by value.
DTYPES = [np.uint8, ">u2", ">f8", ">f4", "<f4", np.float16, ">i4", bool]


@pytest.mark.parametrize("dtype", DTYPES, ids=str)
def test_every_accepted_dtype_and_byte_order_is_read_by_value(stack, dtype):
    levels = np.clip(stack, 0, 255).astype(dtype)
    single = np.dtype(dtype).kind == "f" and np.dtype(dtype).itemsize == 4   # either byte order
    as_numbers = levels.astype(np.float32 if single else np.float64)
    reference = np.stack([whole_image(image, 3, "omp", 64 * 4.0) for image in as_numbers])
    lazy = pdask.approximate(da.from_array(levels, chunks=(2, 35, 31)), D, D, 8, 3, 64 * 4.0)
    np.testing.assert_array_equal(lazy.compute(scheduler="threads"), reference)
    codes = pdask.encode(da.from_array(levels, chunks=(1, 20, 25)), D, D, 8, 100.0).compute(scheduler="sync")
    whole = scipy.sparse.hstack([pursuit2d.omp_blocks(pursuit2d.image_to_blocks(image, 8), D, D, 100.0)
                                 for image in as_numbers], format="csc")
    assert (codes != whole).nnz == 0
    masks = (np.arange(stack.size).reshape(stack.shape) % 3 > 0).astype(">f8")
    lazy = pdask.approximate(da.from_array(levels, chunks=(1, 35, 61)), D, D, 8, 8, 64 * 4.0, masks=masks)
    reference = np.stack([whole_image(image, 8, "omp", 64 * 4.0, mask)
                          for image, mask in zip(as_numbers, masks.astype(np.float64))])
    np.testing.assert_array_equal(lazy.compute(scheduler="threads"), reference)


def region(text):
    """The image and the pixel ranges a failure names."""
    match = re.search(r"image (\d+), pixels \[(\d+):(\d+), (\d+):(\d+)\]", text)
    assert match, text
    return [int(n) for n in match.groups()]


FAILURES = [  # run, the bad pixel (image, row, column), the words after the place
    ("approximate", (2, 41, 53), "The image must not contain NaN or Inf"),
    ("approximate masks", (1, 5, 60), "The mask must hold only 0 and 1"),
    ("encode", (2, 69, 0), "The image must not contain NaN or Inf"),
]


@pytest.mark.parametrize("run, bad, words", FAILURES, ids=[f[0] for f in FAILURES])
def test_a_failure_names_the_image_and_pixels_in_the_caller_s_coordinates(client, stack, run, bad, words):
    images, masks = stack.copy(), None
    k, row, column = bad
    if run.endswith("masks"):
        masks = np.ones(stack.shape)
        masks[bad] = 0.5
    else:
        images[bad] = np.nan
    chunked = da.from_array(images, chunks=(2, 30, 25))
    if run == "encode":
        lazy = pdask.encode(chunked, D, D, 8, 100.0).parts
    else:
        lazy = pdask.approximate(chunked, D, D, 8, 3, 64 * 4.0, masks=masks)
    for compute in (lambda: client.compute(lazy, sync=True), lambda: dask.compute(lazy, scheduler="threads")):
        with pytest.raises(pursuit2d.PursuitError) as raised:
            compute()
        error = raised.value
        assert error.identifier.startswith("TarvexBlocks_Mex:")
        assert error.message.endswith(words) and str(error).startswith("pursuit2d.dask: image ")
        assert "Block " not in str(error)     # the task's own numbering of its blocks
        image, top, bottom, left, right = region(error.message)
        assert image == k and top <= row < bottom and left <= column < right, error.message
        assert error.argument == ("masks" if masks is not None else "images")


CHILD = Path(__file__).with_name("dask_interrupt_child.py")


@pytest.mark.parametrize("scheduler", ["threads", "sync"])
def test_ctrl_c_stops_the_running_tasks_and_the_next_compute_does_not_wait(scheduler):
    # the child is killed after the deadline (a stuck child fails the test)
    done = subprocess.run([sys.executable, str(CHILD), scheduler], capture_output=True, text=True,
                          timeout=180, env=dict(os.environ, OPENBLAS_NUM_THREADS="1"))
    assert done.returncode == 0, done.stdout + done.stderr
    match = re.fullmatch(r"interrupted (\S+) s after the signal; the next compute took (\S+) s\n", done.stdout)
    assert match, done.stdout + done.stderr
    print(scheduler, done.stdout.strip())
    # Tasks left running would hold the next compute for most of a minute:
    # hang guards, not timings.
    assert float(match.group(1)) < 20.0 and float(match.group(2)) < 20.0


def test_warnings_of_the_tasks_are_raised_in_the_caller(client, stack):
    masks = np.ones(stack.shape, dtype=bool)
    masks[1, 20:40, 10:35] = False      # blocks with no known pixel: their zero approximation is warned of
    lazy = pdask.approximate(da.from_array(stack, chunks=(1, 35, 31)), D, D, 8, 8, 100.0, masks=masks)
    codes = pdask.encode(da.from_array(stack, chunks=(1, 35, 31)), D, D, 8, 0.0)   # 64 atoms each, not 0
    runs = [  # where the tasks run, what they warn of
        (lambda: client.compute(lazy, sync=True), "no observed pixel"),
        (lambda: lazy.compute(scheduler="threads"), "no observed pixel"),
        (lambda: codes.compute(), "Tolerance not reached"),      # on the client's workers
    ]
    for compute, words in runs:
        with pytest.warns(pursuit2d.PursuitWarning, match=words):
            compute()


def reallocation_faults():
    """Page faults of four 4 MiB arrays made and freed after a first one:
    none when freed memory is reused, 1024 each when every array is mapped afresh."""
    import resource
    first = np.ones(1 << 19)
    del first
    before = resource.getrusage(resource.RUSAGE_SELF).ru_minflt
    for _ in range(4):
        again = np.ones(1 << 19)
        del again
    return resource.getrusage(resource.RUSAGE_SELF).ru_minflt - before


@pytest.mark.skipif("PURSUIT2D_SANITIZER_PRELOAD" in os.environ,
                    reason="AddressSanitizer's allocator does not take glibc's malloc settings")
def test_the_workers_reuse_freed_memory_once_a_task_has_run(client, stack):
    # distributed's MALLOC_TRIM_THRESHOLD_ would map every array afresh
    lazy = pdask.approximate(da.from_array(stack[0], chunks=35), D, D, 8)
    for address in client.scheduler_info()["workers"]:
        client.compute(lazy, workers=[address], allow_other_workers=False, sync=True)
    faults = client.run(reallocation_faults)
    assert all(n < 1024 for n in faults.values()), faults


def test_the_thread_rule(client):
    cores = pursuit2d._assembly.usable_cores()
    # one thread per worker, two workers on this host, as the scheduler reports them
    hosts = pdask._host_threads()
    assert sum(hosts.values()) == 2
    assert set(client.run(pdask.module_threads, hosts).values()) == {max(1, cores // 2)}
    assert pdask.module_threads() == cores   # the synchronous scheduler: this thread alone


def test_the_docstring_examples_run():
    assert doctest.testmod(pdask, raise_on_error=False).failed == 0


KILLED_CHILD = Path(__file__).with_name("zarr_kill_child.py")
sys.path.insert(0, str(KILLED_CHILD.parent))
import zarr_kill_child  # noqa: E402


def chunk_files(store, name):
    """The chunk files of array ``name`` with their modification times."""
    folder = Path(store) / name
    return {path.name: path.stat().st_mtime_ns for path in folder.iterdir() if not path.name.startswith(".")}


@pytest.mark.parametrize("which", ["approximate", "encode"])
def test_a_zarr_run_killed_midway_shows_incomplete_and_resumes_to_the_whole_result(tmp_path, which):
    zarr = pytest.importorskip("zarr")
    store = str(tmp_path / "run.zarr")
    child = subprocess.Popen([sys.executable, str(KILLED_CHILD), which, store],
                             env=dict(os.environ, OPENBLAS_NUM_THREADS="1"), stderr=subprocess.PIPE, text=True)
    try:
        deadline = time.monotonic() + 120
        written = 0
        while written < 3 and time.monotonic() < deadline and child.poll() is None:
            time.sleep(0.005)
            if (Path(store) / ".zattrs").exists():
                written = pdask.zarr_progress(store)[0]
    finally:
        child.kill()                     # SIGKILL: no clean-up runs
        _, errors = child.communicate(timeout=60)
    written, total = pdask.zarr_progress(store)
    assert 3 <= written < total, errors
    assert not zarr.open_group(store, mode="r").attrs["pursuit2d"]["complete"]
    done = zarr.open_group(store, mode="r")["done"][...]
    name = "approx" if which == "approximate" else "coefficients"
    before = chunk_files(store, name)
    function, images, arguments = zarr_kill_child.run(which)
    unwritten = zarr.open_group(store, mode="r")[name][np.flatnonzero(~done.ravel())[-1]]
    assert np.isnan(unwritten).all()           # never read as a result
    if which == "encode":
        with pytest.raises(pursuit2d.PursuitError, match="holds .* of the run's 12 chunks") as raised:
            pdask.read_codes(store)
        assert raised.value.identifier == "pursuit2d.dask:incomplete"
    with pytest.raises(pursuit2d.PursuitError) as raised:    # another computation is not mixed in
        function(images, store, *arguments[:-1], arguments[-1] + 1.0, scheduler="sync")
    assert raised.value.identifier == "pursuit2d.dask:storeInUse"

    with warnings.catch_warnings():
        warnings.simplefilter("ignore", pursuit2d.PursuitWarning)
        function(images, store, *arguments, scheduler="threads")
    assert pdask.zarr_progress(store) == (total, total)
    assert zarr.open_group(store, mode="r").attrs["pursuit2d"]["complete"]
    after = chunk_files(store, name)
    kept = [f"{k}.0.0" + (".0" if which == "encode" else "") for k in np.flatnonzero(done.ravel())]
    assert all(after[key] == before[key] for key in kept)      # the chunks written were not redone
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", pursuit2d.PursuitWarning)
        if which == "approximate":
            reference = pdask.approximate(images, *arguments).compute(scheduler="threads")
            np.testing.assert_array_equal(zarr.open_array(store, mode="r", path="approx")[...], reference)
        else:
            reference = pdask.encode(images, *arguments).compute(scheduler="threads")
            codes = pdask.read_codes(store)
            for part in ("indptr", "indices", "data"):
                np.testing.assert_array_equal(getattr(codes, part), getattr(reference, part))


def test_zarr_stores_are_not_replaced_unless_asked(client, tmp_path, stack):
    zarr = pytest.importorskip("zarr")
    images = da.from_array(stack, chunks=(1, 35, 31))
    mine = tmp_path / "notes"
    mine.mkdir()
    (mine / "thesis.txt").write_text("years of work")
    other = str(tmp_path / "other.zarr")
    zarr.open_array(other, mode="w", shape=(3,), dtype=float)[...] = 7.0
    for store, overwrite in [(str(mine), False), (str(mine), True), (other, False)]:
        with pytest.raises(pursuit2d.PursuitError) as raised:
            pdask.approximate_to_zarr(images, store, D, D, 8, 8, 100.0, overwrite=overwrite, scheduler="sync")
        assert raised.value.identifier == "pursuit2d.dask:storeInUse"
    assert (mine / "thesis.txt").read_text() == "years of work"
    np.testing.assert_array_equal(zarr.open_array(other, mode="r")[...], 7.0)
    written = pdask.approximate_to_zarr(images, other, D, D, 8, 8, 100.0, overwrite=True)   # on the client's workers
    np.testing.assert_array_equal(written[...], np.stack([whole_image(image, 8, "omp", 100.0) for image in stack]))
    irregular = da.from_array(stack, chunks=((1, 2), (33, 37), (17, 17, 27)))   # made regular: the same bits
    again = pdask.approximate_to_zarr(irregular, str(tmp_path / "irregular.zarr"), D, D, 8, 8, 100.0)
    np.testing.assert_array_equal(again[...], written[...])
    with pytest.raises(pursuit2d.PursuitError) as raised:
        pdask.read_codes(other)
    assert raised.value.identifier == "pursuit2d.dask:storeInUse"
    codes = str(tmp_path / "codes.zarr")
    pdask.encode_to_zarr(irregular, codes, D, D, 8, 100.0)     # on the client's workers
    reference = pdask.encode(images, D, D, 8, 100.0).compute(scheduler="threads")
    assert (pdask.read_codes(codes) != reference).nnz == 0


# Colour stacks: cubes of every channel over Y, X and a colour factor Z.
Z3 = pursuit2d.overcomplete_dct(3, 3)


@pytest.fixture(scope="module")
def colour_stack(stack):
    """Three colour images (3, 70, 61, 3): the grey stack's images, shifted and flipped, as channels."""
    return np.stack([np.stack([image, np.roll(image, 5, axis=1), image[::-1]], axis=-1) for image in stack])


def whole_colour_image(image, stride, tol):
    cubes = pursuit2d.image_to_blocks(image, 8, stride, channel_axis=-1)
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", pursuit2d.PursuitWarning)
        approx = pursuit2d.omp3_blocks(cubes, D, D, Z3, tol, return_approx=True)[1]
    return pursuit2d.blocks_to_image(approx, image.shape, 8, stride, channel_axis=-1)


COLOUR_CHUNKINGS = [  # along (images, rows, columns, channels), channels split or not
    (3, 70, 61, 3), (2, 20, 25, 1), (1, (33, 37), (17, 17, 27), 2)]


@pytest.mark.parametrize("stride, tol", [(1, 192 * 4.0), (3, 192 * 25.0)])
def test_colour_stacks_give_the_whole_image_bits_for_every_chunking(client, colour_stack, stride, tol):
    reference = np.stack([whole_colour_image(image, stride, tol) for image in colour_stack])
    for chunks in COLOUR_CHUNKINGS:
        lazy = pdask.approximate(da.from_array(colour_stack, chunks=chunks), D, D, 8, stride, tol, Z=Z3,
                                 channel_axis=-1)
        assert lazy.shape == colour_stack.shape and lazy.dtype == np.float64
        np.testing.assert_array_equal(client.compute(lazy).result(), reference, err_msg=str(chunks))
    # The channels on axis 1 of one image, and on the threads and processes schedulers.
    moved = da.from_array(np.moveaxis(colour_stack[1], -1, 1), chunks=(35, 3, 31))
    lazy = pdask.approximate(moved, D, D, 8, stride, tol, Z=Z3, channel_axis=1)
    for scheduler in ("threads", "processes"):
        np.testing.assert_array_equal(np.moveaxis(lazy.compute(scheduler=scheduler, num_workers=2), 1, -1),
                                      reference[1], err_msg=scheduler)


def test_colour_bands_of_columns_give_the_same_bits(colour_stack, monkeypatch):
    monkeypatch.setattr(pdask, "BAND_BYTES", 0)
    lazy = pdask.approximate(da.from_array(colour_stack[0], chunks=(35, 31, 3)), D, D, 8, 1, 192 * 4.0, Z=Z3,
                             channel_axis=-1)
    np.testing.assert_array_equal(lazy.compute(scheduler="sync"), whole_colour_image(colour_stack[0], 1, 192 * 4.0))


def test_encode_of_colour_stacks_gathers_the_whole_collection_s_matrix(client, colour_stack):
    reference = scipy.sparse.hstack([pursuit2d.omp3_blocks(pursuit2d.image_to_blocks(image, 8, channel_axis=-1),
                                                           D, D, Z3, 300.0) for image in colour_stack], format="csc")
    for chunks in COLOUR_CHUNKINGS[:2] + [(3, 14, 24, 3)]:
        codes = pdask.encode(da.from_array(colour_stack, chunks=chunks), D, D, 8, 300.0, Z=Z3, channel_axis=-1)
        assert codes.shape == reference.shape == (16 * 16 * 3, 3 * 9 * 8)
        gathered = codes.compute()
        for part in ("indptr", "indices", "data"):
            np.testing.assert_array_equal(getattr(gathered, part), getattr(reference, part), err_msg=str(chunks))
    one = pdask.encode(da.from_array(colour_stack[2], chunks=(20, 16, 3)), D, D, 8, 300.0, Z=Z3, channel_axis=-1)
    reference_one = pursuit2d.omp3_blocks(pursuit2d.image_to_blocks(colour_stack[2], 8, channel_axis=-1), D, D,
                                          Z3, 300.0)
    assert (one.compute(scheduler="threads") != reference_one).nnz == 0


def test_colour_warnings_reach_the_caller_and_bad_colour_input_is_refused(client, colour_stack):
    # Every dimension of a cube used before a tolerance of 0: warned of on the workers.
    lazy = pdask.approximate(da.from_array(colour_stack[:1, :16, :16], chunks=(1, 8, 8, 3)), D, D, 8, 8, 0.0,
                             Z=Z3, channel_axis=-1)
    with pytest.warns(pursuit2d.PursuitWarning, match="Tolerance not reached"):
        client.compute(lazy, sync=True)
    good = da.from_array(colour_stack, chunks=(1, 35, 61, 3))
    refusals = [  # call, identifier, first words
        (lambda: pdask.approximate(good, D, D, 8, 1, 1.0, Z=Z3), "pursuit2d.dask:channelAxis",
         "pursuit2d.dask: a colour stack needs both channel_axis and the colour factor Z"),
        (lambda: pdask.encode(good, D, D, 8, 1.0, channel_axis=-1), "pursuit2d.dask:channelAxis",
         "pursuit2d.dask: a colour stack needs both channel_axis and the colour factor Z"),
        (lambda: pdask.approximate(good, D, D, 8, 1, 1.0, Z=Z3, channel_axis=1), "pursuit2d.dask:channelAxis",
         "pursuit2d.dask: channel_axis must be one of the last two axes of the 4-d images (the rows come "
         "before it); got 1"),
        (lambda: pdask.approximate(good[..., 0, 0], D, D, 8, 1, 1.0, Z=Z3, channel_axis=-1),
         "pursuit2d.dask:images", "pursuit2d.dask: colour images must be one image (H, W, C) or a stack "
         "(n, H, W, C); got shape (3, 70)"),
        (lambda: pdask.approximate(good, D, D, 8, 1, 1.0, Z=Z3, channel_axis=-1, pursuit="mp"),
         "pursuit2d.dask:pursuit", "pursuit2d.dask: colour images need the orthogonal pursuit"),
        (lambda: pdask.approximate(good, D, D, 8, 1, 1.0, Z=Z3, channel_axis=-1, masks=colour_stack[..., :2] > 0),
         "pursuit2d.dask:maskSize", "pursuit2d.dask: masks must have the shape of the images, (3, 70, 61, 3)"),
        (lambda: pdask.approximate(good, D, D, 8, 1, 1.0, Z=Z3[:2], channel_axis=-1), "", ""),  # omp3_blocks' own
        (lambda: pdask.encode(good[:, :, :5], D, D, 8, 1.0, Z=Z3, channel_axis=-1), "pursuit2d.dask:size",
         "pursuit2d.dask: the images (70 x 5) are smaller than one block (8 x 8)"),
    ]
    for call, identifier, words in refusals:
        with pytest.raises(pursuit2d.PursuitError) as raised:
            call()
        assert raised.value.identifier.startswith(identifier)
        assert str(raised.value).startswith(words)


@pytest.mark.parametrize("stride", [1, 3])
def test_colour_stacks_with_masks_give_the_whole_image_bits(client, colour_stack, stride):
    masks = np.random.default_rng(4).random(colour_stack.shape) < 0.7
    known = colour_stack * masks
    reference = []
    for image, mask in zip(known, masks):
        cubes = pursuit2d.image_to_blocks(image, 8, stride, channel_axis=-1)
        cube_masks = pursuit2d.image_to_blocks(mask, 8, stride, channel_axis=-1)
        approx = pursuit2d.omp3_blocks(cubes, D, D, Z3, 192 * 4.0, masks=cube_masks, return_approx=True)[1]
        reference.append(pursuit2d.blocks_to_image(approx, image.shape, 8, stride, channel_axis=-1))
    reference = np.stack(reference)
    for chunks in COLOUR_CHUNKINGS:
        lazy = pdask.approximate(da.from_array(known, chunks=chunks), D, D, 8, stride, 192 * 4.0, Z=Z3,
                                 channel_axis=-1, masks=da.from_array(masks, chunks=(1, 35, 61, 3)))
        np.testing.assert_array_equal(client.compute(lazy).result(), reference, err_msg=str(chunks))
    # The channels on axis 1, masks laid out as the images, on threads and processes.
    lazy = pdask.approximate(da.from_array(np.moveaxis(known[2], -1, 1), chunks=(35, 3, 31)), D, D, 8, stride,
                             192 * 4.0, Z=Z3, channel_axis=1, masks=np.moveaxis(masks[2], -1, 1))
    for scheduler in ("threads", "processes"):
        np.testing.assert_array_equal(np.moveaxis(lazy.compute(scheduler=scheduler, num_workers=2), 1, -1),
                                      reference[2], err_msg=scheduler)


# Volumes: cubes of depth slices over Y, X and a depth factor.
T4 = pursuit2d.overcomplete_dct(4, 4)


@pytest.fixture(scope="module")
def volume_stack(stack):
    """Two volumes (2, 70, 61, 7): the grey stack's images, rolled slice by slice."""
    return np.stack([np.stack([np.roll(image, t, axis=0) for t in range(7)], axis=-1) for image in stack[:2]])


VOLUME_CUTS = [  # stride, depth, depth_stride: layers overlapping, distinct, the last aligned to the end
    (1, 4, 1), (8, 4, 3), (3, 4, None)]
VOLUME_CHUNKINGS = [(2, 70, 61, 7), (1, 20, 25, 3), (2, (33, 37), (17, 17, 27), 7)]


@pytest.mark.parametrize("stride, depth, depth_stride", VOLUME_CUTS)
def test_volumes_give_the_whole_volume_bits_for_every_chunking(client, volume_stack, stride, depth,
                                                              depth_stride):
    cut = dict(depth=depth, depth_stride=depth_stride)
    reference = []
    for volume in volume_stack:
        with warnings.catch_warnings():
            warnings.simplefilter("ignore", pursuit2d.PursuitWarning)
            approx = pursuit2d.omp3_blocks(pursuit2d.image_to_blocks(volume, 8, stride, **cut), D, D, T4,
                                           256 * 4.0, return_approx=True)[1]
        reference.append(pursuit2d.blocks_to_image(approx, volume.shape, 8, stride, **cut))
    reference = np.stack(reference)
    for chunks in VOLUME_CHUNKINGS:
        lazy = pdask.approximate(da.from_array(volume_stack, chunks=chunks), D, D, 8, stride, 256 * 4.0, Z=T4,
                                 **cut)
        assert lazy.shape == volume_stack.shape and lazy.dtype == np.float64
        np.testing.assert_array_equal(client.compute(lazy).result(), reference, err_msg=str(chunks))
    lazy = pdask.approximate(da.from_array(volume_stack[1], chunks=(35, 31, 7)), D, D, 8, stride, 256 * 4.0,
                             Z=T4, **cut)
    for scheduler in ("threads", "processes"):
        np.testing.assert_array_equal(lazy.compute(scheduler=scheduler, num_workers=2), reference[1],
                                      err_msg=scheduler)


def test_volumes_with_masks_and_bands_of_columns_give_the_same_bits(volume_stack, monkeypatch):
    monkeypatch.setattr(pdask, "BAND_BYTES", 0)
    volume = volume_stack[0]
    masks = np.random.default_rng(5).random(volume.shape) < 0.6
    cut = dict(depth=4, depth_stride=2)
    approx = pursuit2d.omp3_blocks(pursuit2d.image_to_blocks(volume * masks, 8, 2, **cut), D, D, T4, 256 * 4.0,
                                   masks=pursuit2d.image_to_blocks(masks, 8, 2, **cut), return_approx=True)[1]
    reference = pursuit2d.blocks_to_image(approx, volume.shape, 8, 2, **cut)
    lazy = pdask.approximate(da.from_array(volume * masks, chunks=(35, 31, 7)), D, D, 8, 2, 256 * 4.0, Z=T4,
                             masks=masks, **cut)
    np.testing.assert_array_equal(lazy.compute(scheduler="sync"), reference)


@pytest.mark.parametrize("depth, depth_stride", [(4, 1), (7, None), (3, 2)])
def test_encode_of_volumes_gathers_the_whole_collection_s_matrix(client, volume_stack, depth, depth_stride):
    cut = dict(depth=depth, depth_stride=depth_stride)
    Z = pursuit2d.overcomplete_dct(depth, depth)
    reference = scipy.sparse.hstack([pursuit2d.omp3_blocks(pursuit2d.image_to_blocks(volume, 8, **cut), D, D, Z,
                                                           300.0) for volume in volume_stack], format="csc")
    for chunks in VOLUME_CHUNKINGS[:2] + [(2, 14, 24, 7)]:
        codes = pdask.encode(da.from_array(volume_stack, chunks=chunks), D, D, 8, 300.0, Z=Z, **cut)
        assert codes.shape == reference.shape
        gathered = codes.compute()
        for part in ("indptr", "indices", "data"):
            np.testing.assert_array_equal(getattr(gathered, part), getattr(reference, part), err_msg=str(chunks))


def test_bad_volume_input_is_refused(volume_stack):
    good = da.from_array(volume_stack, chunks=(1, 35, 61, 7))
    refusals = [  # call, identifier, first words
        (lambda: pdask.approximate(good, D, D, 8, 1, 1.0, depth=4), "pursuit2d.dask:depth",
         "pursuit2d.dask: volumes (depth=) need the depth factor Z"),
        (lambda: pdask.encode(good, D, D, 8, 1.0, Z=T4, depth=4, channel_axis=-1), "pursuit2d.dask:depth",
         "pursuit2d.dask: channel_axis and depth exclude each other"),
        (lambda: pdask.approximate(good, D, D, 8, 1, 1.0, Z=T4, depth=8), "pursuit2d.dask:depth",
         "pursuit2d.dask: depth must be an integer from 1 to the volume's depth (7); got 8"),
        (lambda: pdask.approximate(good, D, D, 8, 1, 1.0, Z=T4, depth=4, depth_stride=5),
         "pursuit2d.dask:depthStride", "pursuit2d.dask: depth_stride must be an integer from 1 to depth (4)"),
        (lambda: pdask.encode(good, D, D, 8, 1.0, Z=T4, depth_stride=2), "pursuit2d.dask:depth",
         "pursuit2d.dask: depth_stride needs depth (volumes)"),
        (lambda: pdask.approximate(good[..., 0, 0], D, D, 8, 1, 1.0, Z=T4, depth=1), "pursuit2d.dask:images",
         "pursuit2d.dask: volumes must be one volume (H, W, D) or a stack (n, H, W, D); got shape (2, 70)"),
        (lambda: pdask.approximate(good, D, D, 8, 1, 1.0, Z=T4, depth=4, pursuit="mp"), "pursuit2d.dask:pursuit",
         "pursuit2d.dask: volumes need the orthogonal pursuit"),
        (lambda: pdask.approximate(good, D, D, 8, 1, 1.0, Z=T4, depth=3), "", ""),  # omp3_blocks' own: Z's rows
        (lambda: pdask.approximate(good, D, D, 8, 1, 1.0, Z=T4, depth=4, masks=volume_stack[..., :6] > 0),
         "pursuit2d.dask:maskSize", "pursuit2d.dask: masks must have the shape of the images"),
    ]
    for call, identifier, words in refusals:
        with pytest.raises(pursuit2d.PursuitError) as raised:
            call()
        assert raised.value.identifier.startswith(identifier)
        assert str(raised.value).startswith(words)


def test_the_zarr_writers_refuse_colour_stacks_in_words(tmp_path, colour_stack):
    images = da.from_array(colour_stack, chunks=(1, 70, 61, 3))
    for write in (lambda: pdask.approximate_to_zarr(images, tmp_path / "a.zarr", D, D, 8, 8, 1.0, Z=Z3,
                                                    channel_axis=-1),
                  lambda: pdask.encode_to_zarr(images, tmp_path / "e.zarr", D, D, 8, 1.0, Z=Z3, channel_axis=-1)):
        with pytest.raises(pursuit2d.PursuitError, match="the Zarr writers take grey images only") as raised:
            write()
        assert raised.value.identifier == "pursuit2d.dask:channelAxis"
    assert not any(tmp_path.iterdir())
