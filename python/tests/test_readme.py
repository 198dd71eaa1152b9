"""The Octave lines of the README and the Octave guide, run in Octave as
they stand, and their literal ports to Python give the same arrays (indices
one less). Each line is looked up in those pages, so that a change there
that the ports do not follow fails here."""
import warnings
from pathlib import Path

import numpy as np
import pytest

import pursuit2d

ROOT = Path(__file__).resolve().parents[2]

# Each scene: (the pages' Octave lines, in order; their Python ports, in
# order; the names whose values are compared; the names holding 1-based
# indices in Octave). The image is Octave's (magic or imread), handed over.
SCENES = {
    "single images": (
        ["D = overcomplete_dct (8, 16);",
         "I = magic (8);",
         "[A, iy, ix, B, c, Q] = Tarvex_Mex (I, D, D, 1e-6);",
         "[A2, ic, ir, c2, nProj] = Quenlo_Mex (I, D, D, 1e-3);"],
        ["D = pursuit2d.overcomplete_dct(8, 16)",
         "A, iy, ix, B, c, Q = pursuit2d.omp(I, D, D, 1e-6)",
         "A2, ic, ir, c2, nProj, stop = pursuit2d.mp(I, D, D, 1e-3)"],
        ["D", "A", "iy", "ix", "B", "c", "Q", "A2", "ic", "ir", "c2", "nProj"],
        {"iy", "ix", "ic", "ir"}),
    "blocks of the same image": (
        ["D = overcomplete_dct (8, 16);",
         "I = magic (8);",
         "blocks = image_to_blocks (I, 8);",
         "[C, A, nAtoms] = TarvexBlocks_Mex (blocks, D, D, 64 * 255^2 / 1e4);"],
        ["D = pursuit2d.overcomplete_dct(8, 16)",
         "blocks = pursuit2d.image_to_blocks(I, 8)",
         "C, A, nAtoms = pursuit2d.omp_blocks(blocks, D, D, 64 * 255**2 / 1e4, "
         "return_approx=True, return_n_atoms=True)"],
        ["blocks", "C", "A", "nAtoms"],
        set()),
    "a photograph in blocks": (
        ['I = double (imread ("data/camera.png"));',
         "D = overcomplete_dct (8, 16);",
         "blocks = image_to_blocks (I, 8);",
         "[C, A, nAtoms] = TarvexBlocks_Mex (blocks, D, D, 64 * 4 ^ 2);",
         "J = blocks_to_image (A, size (I), 8);",
         "patches = image_to_blocks (I, 8, 1);",
         "K = blocks_to_image (patches, size (I), 8, 1);"],
        ["D = pursuit2d.overcomplete_dct(8, 16)",
         "blocks = pursuit2d.image_to_blocks(I, 8)",
         "C, A, nAtoms = pursuit2d.omp_blocks(blocks, D, D, 64 * 4 ** 2, return_approx=True, "
         "return_n_atoms=True)",
         "J = pursuit2d.blocks_to_image(A, I.shape, 8)",
         "patches = pursuit2d.image_to_blocks(I, 8, 1)",
         "K = pursuit2d.blocks_to_image(patches, I.shape, 8, 1)"],
        ["D", "C", "nAtoms", "J", "K"],
        set()),
}


PAGES = ["README.md", "docs/octave-guide.md"]


def octave_lines_of_the_pages():
    return {line.split("%")[0].strip()
            for page in PAGES for line in (ROOT / page).read_text().splitlines()}


@pytest.mark.parametrize("scene", SCENES)
def test_the_pages_octave_lines_give_the_same_arrays_in_octave_and_python(octave, scene):
    octave_lines, python_lines, compared, one_based = SCENES[scene]
    in_pages = octave_lines_of_the_pages()
    for line in octave_lines:
        assert line in in_pages, line
    names = ", ".join(f"'{name}'" for name in ["I", *compared])
    got = octave.run(f"cd ('{ROOT}');\n" + "\n".join(octave_lines)
                     + f"\nsave_outputs = {{{names}}};")
    values = {"np": np, "pursuit2d": pursuit2d, "I": got["I"]}
    with warnings.catch_warnings():
        warnings.simplefilter("error")  # neither side should have anything to say
        for line in python_lines:
            exec(line, values)  # pylint: disable=exec-used
    for name in compared:
        theirs = got[name]
        theirs = theirs.toarray() if hasattr(theirs, "toarray") else np.asarray(theirs)
        ours = values[name]
        ours = ours.toarray() if hasattr(ours, "toarray") else np.asarray(ours)
        if name in one_based:
            theirs = theirs - 1
        np.testing.assert_allclose(ours.reshape(theirs.shape, order="F") if ours.size == theirs.size
                                   else ours, theirs, rtol=1e-12, atol=1e-9, err_msg=name)
