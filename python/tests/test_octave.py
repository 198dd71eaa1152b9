"""The module against the Octave plug-ins of the same build, on the same
inputs: the same results, and every refusal in the same words with the same
identifier. Run when PURSUIT_MEX_DIR names the built plug-ins (the test
command sets it)."""
import warnings

import numpy as np
import pytest
import scipy.sparse

import pursuit2d
from pursuit2d._denoise import matched_patches
from conftest import dct_dictionary, random_dictionary


def text(value):
    """A string that loadmat returned (an empty one comes back as an empty array)."""
    value = np.asarray(value).ravel()
    return str(value[0]) if value.size else ""


@pytest.fixture(scope="module")
def inputs():
    rng = np.random.default_rng(5)
    image = rng.standard_normal((9, 7)) * 10
    return dict(I=image, Y=random_dictionary(rng, 9, 13), X=random_dictionary(rng, 7, 11),
                Cd=dct_dictionary(9), Rd=dct_dictionary(7),
                blocks=rng.standard_normal((8, 8, 40)) * 20, D8=dct_dictionary(8),
                tols=np.linspace(5, 300, 40))


OMP_CASES = {  # Octave call -> the same call in Python
    # Python's defaults: 10% of the 63 reachable atoms, the plug-in's tolerance
    "Tarvex_Mex (I, Y, X, [], 6)": lambda v: pursuit2d.omp(v["I"], v["Y"], v["X"]),
    "Tarvex_Mex (I, Y, X, 6.5)": lambda v: pursuit2d.omp(v["I"], v["Y"], v["X"], 6.5),
    "Tarvex_Mex (I, Y, X, 1e-4, 20)": lambda v: pursuit2d.omp(v["I"], v["Y"], v["X"], 1e-4, 20),
    "Tarvex_Mex (I, Y, X, [], 6, [3 1 11], [2 13 4])":
        lambda v: pursuit2d.omp(v["I"], v["Y"], v["X"], initial=([1, 12, 3], [2, 0, 10])),
    "Tarvex_Mex (zeros (9, 7), Y, X)": lambda v: pursuit2d.omp(np.zeros((9, 7)), v["Y"], v["X"]),
}

MP_CASES = {
    "Quenlo_Mex (I, Cd, Rd, [], 6)": lambda v: pursuit2d.mp(v["I"], v["Cd"], v["Rd"]),
    "Quenlo_Mex (I, Cd, Rd, [], 63)": lambda v: pursuit2d.mp(v["I"], v["Cd"], v["Rd"], None, 63),
    "Quenlo_Mex (I, Cd, Rd, 0.5, [], [], -1, 300)":
        lambda v: pursuit2d.mp(v["I"], v["Cd"], v["Rd"], 0.5, mode=-1, steps=300),
    "Quenlo_Mex (I, Cd, Rd, 0.1, 40, 1e-4, 6, 2000, 500)":
        lambda v: pursuit2d.mp(v["I"], v["Cd"], v["Rd"], 0.1, 40, 1e-4, 6, 2000, 500),
    "Quenlo_Mex (I, Cd, Rd, [], 6, [], [], [], [], [4 1], [14 2])":
        lambda v: pursuit2d.mp(v["I"], v["Cd"], v["Rd"], initial=([3, 0], [13, 1])),
}


def test_omp_gives_what_tarvex_mex_gives(octave, inputs):
    script = ["save_outputs = {};"]
    for k, call in enumerate(OMP_CASES):
        script.append(f"[A{k}, iy{k}, ix{k}, B{k}, c{k}, Q{k}] = {call};")
        script.append(f"save_outputs(end+1:end+6) = {{'A{k}', 'iy{k}', 'ix{k}', 'B{k}', 'c{k}', 'Q{k}'}};")
    got = octave.run("\n".join(script), **inputs)
    for k, call in enumerate(OMP_CASES.values()):
        A, iy, ix, B, c, Q = call(inputs)  # unpacked as the plug-in's outputs
        np.testing.assert_array_equal(iy, got[f"iy{k}"].ravel() - 1)
        np.testing.assert_array_equal(ix, got[f"ix{k}"].ravel() - 1)
        for ours, theirs in ((A, f"A{k}"), (c, f"c{k}"), (Q, f"Q{k}"), (B, f"B{k}")):
            np.testing.assert_allclose(ours, got[theirs].reshape(np.shape(ours), order="F"),
                                       rtol=1e-12, atol=1e-12)


def test_mp_gives_what_quenlo_mex_gives(octave, inputs):
    script = ["save_outputs = {}; warning ('off', 'Quenlo_Mex:stepLimit');"]
    for k, call in enumerate(MP_CASES):
        script.append(f"[A{k}, ic{k}, ir{k}, c{k}, n{k}] = {call};")
        script.append(f"save_outputs(end+1:end+5) = {{'A{k}', 'ic{k}', 'ir{k}', 'c{k}', 'n{k}'}};")
    got = octave.run("\n".join(script), **inputs)
    for k, call in enumerate(MP_CASES.values()):
        with warnings.catch_warnings():
            warnings.simplefilter("ignore", pursuit2d.PursuitWarning)
            A, ic, ir, c, n_proj, _ = call(inputs)  # unpacked as the plug-in's outputs
        np.testing.assert_array_equal(ic, got[f"ic{k}"].ravel() - 1)
        np.testing.assert_array_equal(ir, got[f"ir{k}"].ravel() - 1)
        assert n_proj == got[f"n{k}"].item()
        np.testing.assert_allclose(c, got[f"c{k}"].ravel(), rtol=1e-12, atol=1e-12)
        np.testing.assert_allclose(A, got[f"A{k}"], rtol=1e-12, atol=1e-12)


def test_the_blocks_functions_give_what_the_batch_plug_ins_give(octave, inputs):
    got = octave.run("[C1, A1, n1] = TarvexBlocks_Mex (blocks, D8, D8, tols, [], 3);\n"
                     "[C2, A2, n2] = QuenloBlocks_Mex (blocks, D8, D8, 2, [], [], 4);\n"
                     "save_outputs = {'C1', 'A1', 'n1', 'C2', 'A2', 'n2'};", **inputs)
    ours = [pursuit2d.omp_blocks(inputs["blocks"], inputs["D8"], inputs["D8"], inputs["tols"],
                                 return_approx=True, return_n_atoms=True),
            pursuit2d.mp_blocks(inputs["blocks"], inputs["D8"], inputs["D8"], 2, mode=4,
                                return_approx=True, return_n_atoms=True)]
    for k, (C, A, n) in enumerate(ours, start=1):
        theirs = scipy.sparse.csc_matrix(got[f"C{k}"])
        np.testing.assert_array_equal(C.indptr, theirs.indptr)
        np.testing.assert_array_equal(C.indices, theirs.indices)
        np.testing.assert_allclose(C.data, theirs.data, rtol=1e-12, atol=1e-12)
        np.testing.assert_allclose(A, got[f"A{k}"], rtol=1e-12, atol=1e-12)
        np.testing.assert_array_equal(n, got[f"n{k}"].ravel())


# Octave call -> the same call in Python, for refusals.
REFUSALS = {
    "Tarvex_Mex (I * 1i, Y, X)": lambda v: pursuit2d.omp(v["I"] * 1j, v["Y"], v["X"]),
    "Tarvex_Mex (I, Y(1:4, :), X)": lambda v: pursuit2d.omp(v["I"], v["Y"][:4], v["X"]),
    "Tarvex_Mex (I, Y, X, -2)": lambda v: pursuit2d.omp(v["I"], v["Y"], v["X"], -2),
    "Tarvex_Mex (I, Y, X, 1, 64)": lambda v: pursuit2d.omp(v["I"], v["Y"], v["X"], 1, 64),
    "Tarvex_Mex (I, Y, X, NaN)": lambda v: pursuit2d.omp(v["I"], v["Y"], v["X"], np.nan),
    "Tarvex_Mex (I, Y, X, [], [], [1 2], [3 3])":
        lambda v: pursuit2d.omp(v["I"], v["Y"], v["X"], initial=([2, 2], [0, 1])),
    "Tarvex_Mex (I, Y, X, [], [], 12, 1)":
        lambda v: pursuit2d.omp(v["I"], v["Y"], v["X"], initial=([0], [11])),
    "Tarvex_Mex (I, Y, X, [1 2])": lambda v: pursuit2d.omp(v["I"], v["Y"], v["X"], [1, 2]),
    "Quenlo_Mex (I, Cd, Rd(1:3, :))": lambda v: pursuit2d.mp(v["I"], v["Cd"], v["Rd"][:3]),
    "Quenlo_Mex (I, Cd, Rd, [1 2])": lambda v: pursuit2d.mp(v["I"], v["Cd"], v["Rd"], [1, 2]),
    "Quenlo_Mex (I, Cd, Rd, [], 64)": lambda v: pursuit2d.mp(v["I"], v["Cd"], v["Rd"], None, 64),
    "Quenlo_Mex (I, Cd, Rd, [], [], -1)":
        lambda v: pursuit2d.mp(v["I"], v["Cd"], v["Rd"], proj_tol=-1),
    "Quenlo_Mex (I, Cd, Rd, [], [], [], [], [], [], [1 2], [3 4 5])":
        lambda v: pursuit2d.mp(v["I"], v["Cd"], v["Rd"], initial=([0, 1], [2, 3, 4])),
    "TarvexBlocks_Mex (blocks, D8, D8, [], [], 0)":
        lambda v: pursuit2d.omp_blocks(v["blocks"], v["D8"], v["D8"], n_threads=0),
    "TarvexBlocks_Mex (blocks, D8, D8, [1 2])":
        lambda v: pursuit2d.omp_blocks(v["blocks"], v["D8"], v["D8"], [1, 2]),
    "QuenloBlocks_Mex (blocks, D8, D8, -tols)":
        lambda v: pursuit2d.mp_blocks(v["blocks"], v["D8"], v["D8"], -v["tols"]),
    "TarvexGroups_Mex (blocks, D8, D8, [1 2 3], [], [1 2])":
        lambda v: pursuit2d.omp_groups(v["blocks"], v["D8"], v["D8"], [[0], [1]], [1, 2, 3]),
    "TarvexGroups_Mex (blocks, D8, D8, [1 -1], [], [1 2])":
        lambda v: pursuit2d.omp_groups(v["blocks"], v["D8"], v["D8"], [[0], [1]], [1, -1]),
    "TarvexGroups_Mex (blocks, D8, D8, 1, 65, [1 2])":
        lambda v: pursuit2d.omp_groups(v["blocks"], v["D8"], v["D8"], [[0], [1]], 1, 65),
}


def test_every_refusal_has_the_plug_in_s_words_and_identifier(octave, inputs):
    script = ["n = 0; ids = {}; messages = {}; details = {};"]
    for call in REFUSALS:
        # as many outputs as the plug-in needs to get as far as the pursuit
        outputs = {"Tarvex_Mex": "[o1, o2, o3, o4, o5, o6] = ",
                   "Quenlo_Mex": "[o1, o2, o3, o4] = "}.get(call.split()[0], "o1 = ")
        statement = (outputs + call).replace("'", "''")
        script.append("n++; ids{n} = ''; messages{n} = 'no error'; "
                      f"try, {outputs}{call}; "
                      "catch err, ids{n} = err.identifier; messages{n} = err.message; end")
        # what the plug-in printed before its error, which evalc keeps when
        # the error is caught inside it
        script.append(f"details{{n}} = evalc ('try, {statement}; catch, end');")
    script.append("save_outputs = {'ids', 'messages', 'details'};")
    got = octave.run("\n".join(script), **inputs)
    for k, (call, python_call) in enumerate(REFUSALS.items()):
        with pytest.raises(pursuit2d.PursuitError) as raised:
            python_call(inputs)
        plug_in = call.split()[0]
        error = raised.value
        assert error.identifier == text(got["ids"][0, k]), call
        words, printed = error.message.rstrip("\n"), error.detail
        if plug_in not in ("Tarvex_Mex", "Quenlo_Mex") and printed:
            # the added plug-ins put the reason first in the message, printing nothing
            words, printed = printed.rstrip("\n ") + "\n" + words, ""
        assert f"{plug_in}: {words}" == text(got["messages"][0, k]), call
        assert printed == text(got["details"][0, k]), call


def test_cubes_are_cut_and_put_back_as_python_does(octave):
    rng = np.random.default_rng(9)
    inputs = dict(RGB=rng.standard_normal((11, 10, 3)) * 50, V=rng.standard_normal((9, 8, 7)) * 50)
    got = octave.run("C1 = image_to_blocks (RGB, 4, 3, 'channel_axis', 3);\n"
                     "C2 = image_to_blocks (permute (RGB, [1 3 2]), 4, 1, 'channel_axis', 2);\n"
                     "C3 = image_to_blocks (V, 4, 2, 'depth', 3, 'depth_stride', 2);\n"
                     "P1 = blocks_to_image (C1 .^ 2, size (RGB), 4, 3, 'channel_axis', 3);\n"
                     "P2 = blocks_to_image (-C2, [11 3 10], 4, 1, 'channel_axis', 2);\n"
                     "P3 = blocks_to_image (C3 * 2, size (V), 4, 2, 'depth', 3, 'depth_stride', 2);\n"
                     "save_outputs = {'C1', 'C2', 'C3', 'P1', 'P2', 'P3'};", **inputs)
    RGB, V = inputs["RGB"], inputs["V"]
    C1 = pursuit2d.image_to_blocks(RGB, 4, 3, channel_axis=-1)
    C2 = pursuit2d.image_to_blocks(np.moveaxis(RGB, -1, 1), 4, 1, channel_axis=1)
    C3 = pursuit2d.image_to_blocks(V, 4, 2, depth=3, depth_stride=2)
    ours = dict(C1=C1, C2=C2, C3=C3,
                P1=pursuit2d.blocks_to_image(C1 ** 2, RGB.shape, 4, 3, channel_axis=-1),
                P2=pursuit2d.blocks_to_image(-C2, (11, 3, 10), 4, 1, channel_axis=1),
                P3=pursuit2d.blocks_to_image(C3 * 2, V.shape, 4, 2, depth=3, depth_stride=2))
    for name, value in ours.items():
        np.testing.assert_array_equal(got[name], value, err_msg=name)


def test_colour_denoise_image_gives_what_denoise_gives(octave):
    # A noisy picture: no two distances tie, so both hosts keep the same matches.
    rng = np.random.default_rng(12)
    r, c = np.mgrid[0:40, 0:36]
    clean = np.stack([80.0 + 60 * (c > 17) + 2.0 * r, 120.0 - 50 * (r > 22), 60.0 + 1.5 * c], axis=-1)
    noisy = clean + rng.normal(0, 10, clean.shape)
    got = octave.run("D = denoise_image (noisy, 10, 'channelAxis', 3);\n"
                     "D2 = denoise_image (noisy, 10, 'channelAxis', 3, 'passes', 2, 'wiener', false);\n"
                     "save_outputs = {'D', 'D2'};", noisy=noisy)
    np.testing.assert_allclose(got["D"], pursuit2d.denoise(noisy, 10.0, channel_axis=-1), rtol=0, atol=1e-9)
    np.testing.assert_allclose(got["D2"], pursuit2d.denoise(noisy, 10.0, channel_axis=-1, passes=2, wiener=False),
                               rtol=0, atol=1e-9)
    # Channels of one structure (the picture above's are not: each is
    # denoised as a grey image), coded over shared groups in both hosts.
    pattern = 80.0 + 60 * (c > 17) + 30 * np.sin(r * 0.9) * (r > 30) + 2.0 * r
    noisy = np.stack([pattern, 0.6 * pattern + 40, 230 - 0.8 * pattern], axis=-1) + rng.normal(0, 10, clean.shape)
    got = octave.run("D = denoise_image (noisy, 10, 'channelAxis', 3);\n"
                     "D2 = denoise_image (permute (noisy, [1 3 2]), 10, 'channelAxis', 2);\n"
                     "save_outputs = {'D', 'D2'};", noisy=noisy)
    expected = pursuit2d.denoise(noisy, 10.0, channel_axis=-1)
    np.testing.assert_allclose(got["D"], expected, rtol=0, atol=1e-9)
    np.testing.assert_allclose(np.moveaxis(got["D2"], 1, -1), expected, rtol=0, atol=1e-9)


def test_match_blocks_mex_finds_the_groups_match_blocks_finds_ties_included(octave):
    # Tiles of period 5 repeated: many distances tie exactly, and both hosts
    # break the ties by the lower position, on grey and colour images; so
    # denoise_image and denoise code the same groups.
    rng = np.random.default_rng(3)
    grey = np.tile(rng.integers(0, 200, (5, 5)).astype(float), (7, 8))
    colour = np.tile(rng.integers(0, 200, (5, 5, 3)).astype(float), (8, 7, 1))
    colour[::7, ::3] += 40
    for image in (grey, colour):
        # (match_blocks takes grey images; denoise matches colour ones so)
        rows, cols, distances = matched_patches(np.asfortranarray(image), 6, 2, 5, 20, 3)
        got = octave.run("[r, c] = ndgrid (unique ([0:2:size(I, 1) - 6, size(I, 1) - 6]), "
                         "unique ([0:2:size(I, 2) - 6, size(I, 2) - 6]));\n"
                         "[r, c] = deal (r', c');\n"
                         "[P, S] = MatchBlocks_Mex (I, 6, r(:) + 1, c(:) + 1, 5, 20);\n"
                         "save_outputs = {'P', 'S'};", I=image)
        np.testing.assert_array_equal(got["P"].T - 1, rows + cols * image.shape[0])
        np.testing.assert_array_equal(got["S"].T, distances)
    noisy = colour + rng.normal(0, 10, colour.shape)
    got = octave.run("D = denoise_image (noisy, 10, 'channelAxis', 3);\n"
                     "save_outputs = {'D'};", noisy=noisy)
    np.testing.assert_allclose(got["D"], pursuit2d.denoise(noisy, 10.0, channel_axis=-1), rtol=0, atol=1e-9)
