"""Run by test_dask.py in a process of its own, which the test kills midway:
writes pursuit2d.dask.approximate_to_zarr or encode_to_zarr of the run
run(which) describes to the store given, on the synchronous scheduler, one
chunk after another."""
import sys
import warnings

import dask.array as da
import numpy as np

import pursuit2d
import pursuit2d.dask


def run(which):
    """(function, images, arguments after the store): a run of 12 chunks of a few tenths of a second each."""
    D = pursuit2d.overcomplete_dct(8, 16)
    rng = np.random.default_rng(11)
    if which == "approximate":
        images = da.from_array(rng.standard_normal((12, 64, 64)) * 20, chunks=(1, 64, 64))
        return pursuit2d.dask.approximate_to_zarr, images, (D, D, 8, 1, 64 * 4.0)
    images = da.from_array(rng.standard_normal((12, 256, 256)) * 20, chunks=(1, 256, 256))
    return pursuit2d.dask.encode_to_zarr, images, (D, D, 8, 0.0)


def main(which, store):
    warnings.simplefilter("ignore", pursuit2d.PursuitWarning)
    function, images, arguments = run(which)
    function(images, store, *arguments, n_threads=1, scheduler="sync")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
