"""Zarr stores written chunk by chunk with a record of the chunks completed.

A store is a Zarr group: the result's arrays, a boolean array ``done`` with
one element per chunk of the run (each element its own Zarr chunk, so tasks
mark theirs independently), and the attribute ``pursuit2d``: what the run
computes (a token of its inputs and parameters), its chunk grid, and
``complete`` once every chunk is marked. A task writes its chunk, then marks
it: a chunk marked is whole (a directory store writes each Zarr chunk to a
temporary file and renames it), a chunk not marked is recomputed when the
run is resumed, and the arrays' fill values (NaN, -1) tell unwritten parts
from results. Zarr is imported when a store is used.
"""
import math

import numpy as np

from ._errors import PursuitError

__all__ = []

KEY = "pursuit2d"


def refuse(reason, text, error=PursuitError):
    """Raises the refusal ``pursuit2d.dask:<reason>`` (of pursuit2d.dask and its stores)."""
    raise error(f"pursuit2d.dask: {text}", reason=reason, message=text, identifier=f"pursuit2d.dask:{reason}")


def open_run(store, kind, token, grid, arrays, overwrite):
    """The group of a run at ``store``: created, or the same run's to resume.

    grid: the chunks of the run along each axis (a tuple of counts).
    arrays: name -> dict(shape=, chunks=, dtype=, fill_value=) of the result.
    A store that holds another run or other Zarr data is refused unless
    ``overwrite``; one that holds anything but Zarr data is never replaced.
    Returns the group and the boolean array of the chunks already done.
    """
    import zarr
    mapping = zarr.storage.normalize_store_arg(store, mode="a")
    record = {"kind": kind, "token": token, "grid": list(grid), "complete": False}
    is_zarr = zarr.storage.contains_group(mapping) or zarr.storage.contains_array(mapping)
    if not is_zarr and any(True for _ in mapping.keys()):
        refuse("storeInUse", f"the store {store!s} holds other files than Zarr data: it is not replaced; "
                "give an empty or new folder")
    if is_zarr and not overwrite:
        found = zarr.storage.contains_group(mapping) and zarr.open_group(mapping, mode="r").attrs.get(KEY)
        if not found or any(found.get(k) != record[k] for k in ("kind", "token", "grid")):
            what = "another computation" if found else "Zarr data of another writer"
            refuse("storeInUse", f"the store {store!s} holds {what}: pass overwrite=True to replace it, or "
                    "give another store")
        group = zarr.open_group(mapping, mode="r+")
        return group, group["done"][...]
    group = zarr.open_group(mapping, mode="w")
    for name, spec in arrays.items():
        group.create_dataset(name, **spec)
    group.create_dataset("done", shape=tuple(grid), chunks=(1,) * len(grid), dtype=bool, fill_value=False)
    group.attrs[KEY] = record
    return group, np.zeros(tuple(grid), dtype=bool)


def mark_done(store, index):
    """Records chunk ``index`` (a tuple) of the run at ``store`` as written."""
    import zarr
    zarr.open_array(store, mode="r+", path="done")[index] = True


def finish_run(group):
    """Marks the run complete when every chunk is; returns whether it is."""
    done = group["done"][...]
    if done.all():
        record = dict(group.attrs[KEY])
        record["complete"] = True
        group.attrs[KEY] = record
    return bool(done.all())


def progress(store):
    """``(chunks written, chunks in all)`` of the run at ``store``."""
    import zarr
    group = zarr.open_group(store, mode="r")
    if KEY not in group.attrs:
        refuse("storeInUse", f"the store {store!s} was not written by pursuit2d.dask")
    done = group["done"][...]
    return int(done.sum()), int(done.size)


def chunk_grid(shape, chunks):
    """The number of chunks along each axis of an array of ``shape`` in ``chunks``."""
    return tuple(math.ceil(n / c) for n, c in zip(shape, chunks))
