"""Where the benchmarks find the photographs shared beside the repository:
shared/data next to the repository's folder (a clone's ../shared/data), or
the folder PURSUIT2D_SHARED_DATA names. A benchmark leaves out an image that
is not there."""
import os
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
SHARED_DATA = Path(os.environ.get("PURSUIT2D_SHARED_DATA", ROOT.parent / "shared" / "data"))
HUBBLE = SHARED_DATA / "hubble_deep_field.jpg"
