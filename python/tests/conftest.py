"""Shared problems and the Octave runner of the module's tests."""
import os
import shutil
import subprocess
import tempfile
from pathlib import Path

import numpy as np
import pytest
import scipy.io

import pursuit2d


def dct_dictionary(n, redundancy=2):
    """The redundant DCT of the examples: n-long atoms, redundancy * n of them, unit norm."""
    return pursuit2d.overcomplete_dct(n, redundancy * n)


def random_dictionary(rng, n, n_atoms):
    D = rng.standard_normal((n, n_atoms))
    return D / np.linalg.norm(D, axis=0)


@pytest.fixture
def rng():
    return np.random.default_rng(20261222)


@pytest.fixture
def problem(rng):
    """A small random image with random dictionaries of unequal shapes."""
    image = rng.standard_normal((6, 5))
    return image, random_dictionary(rng, 6, 9), random_dictionary(rng, 5, 7)


class Octave:
    """Runs a script in octave-cli with the built plug-ins on its path.

    The inputs are saved to a MAT-file the script finds loaded; the script
    saves its outputs with save_outputs (a cell of names), which come back
    as a dict.
    """

    def __init__(self, executable, mex_dir):
        self.executable = executable
        self.mex_dir = mex_dir

    def run(self, script, **inputs):
        with tempfile.TemporaryDirectory(prefix="pursuit2d-octave-") as folder:
            folder = Path(folder)
            scipy.io.savemat(folder / "inputs.mat", inputs)
            program = (f"addpath('{self.mex_dir}'); load('{folder / 'inputs.mat'}');\n"
                       f"{script}\n"
                       f"save('-v7', '{folder / 'outputs.mat'}', save_outputs{{:}});\n")
            subprocess.run([self.executable, "--norc", "--no-history", "--no-window-system",
                            "--quiet", "--eval", program], check=True, timeout=300,
                           env=dict(os.environ, OPENBLAS_NUM_THREADS="1"))
            return scipy.io.loadmat(folder / "outputs.mat", squeeze_me=False)


@pytest.fixture(scope="session")
def octave():
    """The Octave plug-ins of the same build (PURSUIT_MEX_DIR), or a skip."""
    mex_dir = os.environ.get("PURSUIT_MEX_DIR")
    executable = shutil.which("octave-cli")
    if not mex_dir or executable is None or not Path(mex_dir, "Tarvex_Mex.mex").exists():
        pytest.skip("needs octave-cli and PURSUIT_MEX_DIR naming the built plug-ins")
    return Octave(executable, mex_dir)
