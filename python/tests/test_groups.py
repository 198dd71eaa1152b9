"""omp_groups: groups of one block as omp_blocks codes the block, groups as a
dense simultaneous pursuit over the Kronecker dictionary codes them, the same
bits for every thread count, and the refusals of the groups."""
import numpy as np
import pytest
import scipy.sparse

import pursuit2d
from conftest import dct_dictionary, random_dictionary


@pytest.fixture
def similar(rng):
    """Twelve 8x8 blocks alike: one pattern at different strengths, with noise."""
    pattern = np.outer(np.sin(np.arange(8) * 0.7), np.cos(np.arange(8) * 0.4)) * 60 + 100
    return pattern[:, :, None] * rng.uniform(0.6, 1.4, 12) + rng.standard_normal((8, 8, 12)) * 5


def dense_simultaneous_pursuit(blocks, Y, X, tol, budget):
    """The simultaneous pursuit written out over np.kron(X, Y): the atom of largest
    summed squared correlation with the residuals, the least-squares fit of each
    block on the atoms taken."""
    D = np.kron(X, Y)
    signals = blocks.reshape(-1, blocks.shape[2], order="F")
    residuals, atoms = signals.copy(), []
    while len(atoms) < budget:
        scores = ((D.T @ residuals) ** 2).sum(axis=1)
        scores[atoms] = -1
        atoms.append(int(np.argmax(scores)))
        coefficients = np.linalg.lstsq(D[:, atoms], signals, rcond=None)[0]
        residuals = signals - D[:, atoms] @ coefficients
        if (residuals ** 2).sum() < tol:
            break
    return atoms, coefficients, (signals - residuals).reshape(blocks.shape, order="F")


def test_groups_of_one_block_are_coded_as_omp_blocks_codes_the_block(similar, rng):
    D = dct_dictionary(8)
    blocks = np.dstack([similar, rng.standard_normal((8, 8, 5)) * 30])
    order = np.arange(blocks.shape[2])[::-1]
    for tol, max_atoms in [(500.0, None), (0.0, 6)]:
        C, A, n = pursuit2d.omp_blocks(blocks[:, :, order], D, D, tol=tol, max_atoms=max_atoms,
                                       return_approx=True, return_n_atoms=True)
        G, B, m = pursuit2d.omp_groups(blocks, D, D, order[:, None], tol=tol, max_atoms=max_atoms,
                                       return_approx=True, return_n_atoms=True)
        # omp_blocks codes in lock step: the same atoms, values to rounding
        # (the C++ tests hold a group of one to the single-image pursuit's bits).
        assert np.array_equal(G.indices, C.indices) and np.array_equal(G.indptr, C.indptr)
        np.testing.assert_allclose(G.data, C.data, rtol=0, atol=1e-12 * np.abs(C.data).max())
        np.testing.assert_allclose(B, A, rtol=0, atol=1e-12 * np.abs(A).max())
        assert np.array_equal(n, m)


@pytest.mark.parametrize("tol, max_atoms", [(0.0, 7), (3 * 64 * 30.0, None)])
def test_groups_are_coded_as_the_dense_simultaneous_pursuit_codes_them(similar, rng, tol,
                                                                       max_atoms):
    Y, X = random_dictionary(rng, 8, 12), random_dictionary(rng, 8, 10)
    groups = [[0, 1, 2], [3, 4, 3, -1], [5, -1, -1, -1]]
    C, A, n_atoms = pursuit2d.omp_groups(similar, Y, X, groups, tol=tol, max_atoms=max_atoms,
                                         return_approx=True, return_n_atoms=True)
    column = 0
    for g, group in enumerate(groups):
        members = [b for b in group if b >= 0]
        atoms, coefficients, approx = dense_simultaneous_pursuit(
            similar[:, :, members], Y, X, tol, max_atoms or 64)
        assert n_atoms[g] == len(atoms)
        for j in range(len(members)):
            dense = np.zeros(C.shape[0])
            dense[atoms] = coefficients[:, j]
            np.testing.assert_allclose(C[:, column].toarray().ravel(), dense, atol=1e-8)
            np.testing.assert_allclose(A[:, :, column], approx[:, :, j], atol=1e-8)
            column += 1
    assert column == C.shape[1] == A.shape[2]


def test_outputs_are_the_same_bits_for_every_thread_count(similar, rng):
    D = dct_dictionary(8)
    blocks = np.dstack([similar] * 5) + rng.standard_normal((8, 8, 60)) * 10
    groups = np.stack([np.arange(40), (np.arange(40) * 7) % 60, (np.arange(40) * 13 + 5) % 60],
                      axis=1)
    runs = [pursuit2d.omp_groups(blocks, D, D, groups, tol=3 * 64 * 100.0, n_threads=n,
                                 return_approx=True, return_n_atoms=True) for n in (1, 3, 16)]
    for C, A, n_atoms in runs[1:]:
        assert np.array_equal(C.indptr, runs[0][0].indptr)
        assert np.array_equal(C.indices, runs[0][0].indices)
        assert np.array_equal(C.data, runs[0][0].data)
        assert np.array_equal(A, runs[0][1]) and np.array_equal(n_atoms, runs[0][2])


def test_a_group_that_stops_short_is_counted_in_one_warning(similar):
    D = dct_dictionary(8)
    with pytest.warns(pursuit2d.PursuitWarning, match="Tolerance not reached in 2 of 2 groups") as told:
        pursuit2d.omp_groups(similar, D, D, [[0, 1], [2, -1]], tol=0)
    assert told[0].message.identifier == "TarvexGroups_Mex:toleranceNotReached"


@pytest.mark.parametrize("groups, tol, reason, first", [
    ([[0, 12]], None, "indexOutOfRange",
     "groups must hold block indices from 0 to 11 (n_blocks - 1); got [0, 12]"),
    ([[0, -2]], None, "indexOutOfRange",
     "groups must hold block indices from 0 to 11 (n_blocks - 1); got [0, -2]"),
    ([[0, -1, 3]], None, "indexOutOfRange",
     "groups may pad a group with -1 after its last block only; got [0, -1, 3]"),
    ([[0, 1.5]], None, "indexOutOfRange", "groups must hold whole block indices; got [0.0, 1.5]"),
    ([[-1, -1], [1, 2]], None, "emptyInput",
     "groups must have at least one block in every group; got [-1, -1]"),
    ([], None, "emptyInput", "groups must hold at least one group; got []"),
    ([[0], [1]], [1.0, 2.0, 3.0], "perBlock",
     "tol must be one number or a vector of one number per group; got [1.0, 2.0, 3.0]"),
    ([[0], [1]], [1.0, -2.0], "negative", "tol must be finite and not negative; got [1.0, -2.0]"),
])
def test_refuses_bad_groups_and_tolerances_in_their_words(similar, groups, tol, reason, first):
    D = dct_dictionary(8)
    with pytest.raises(pursuit2d.PursuitError) as raised:
        pursuit2d.omp_groups(similar, D, D, groups, tol=tol)
    assert raised.value.reason == reason
    assert raised.value.identifier == f"TarvexGroups_Mex:{reason}"
    assert str(raised.value).splitlines()[0] == first


def test_a_group_is_named_when_it_cannot_be_coded():
    """Each block's squared norm is finite, the three summed are not."""
    D = dct_dictionary(8)
    with pytest.raises(pursuit2d.PursuitError) as raised:
        pursuit2d.omp_groups(np.full((8, 8, 3), 1e153), D, D, [[0, -1, -1], [0, 1, 2]], tol=1)
    assert raised.value.identifier == "TarvexGroups_Mex:overflow"
    assert raised.value.message == ("Group 2 of 2: The squared norm of the image overflows: "
                                    "scale the image or the dictionaries down")


def test_the_plug_in_refuses_groups_in_its_words(similar):
    """The extension's own checks, as TarvexGroups_Mex words them (the public
    function checks first, in 0-based words)."""
    D = dct_dictionary(8)
    for groups, reason, message in [
            (np.array([[1.0], [13.0]]), "indexOutOfRange",
             "Every group must list block numbers from 1 to the number of blocks, then zeros only"),
            (np.array([[1.0, 0.0]]), "emptyInput", "Every group must have at least one block")]:
        with pytest.raises(pursuit2d.PursuitError) as raised:
            pursuit2d._core.tarvex_groups(similar, D, D, None, None, groups)
        assert raised.value.identifier == f"TarvexGroups_Mex:{reason}"
        assert raised.value.message == message


def test_omp_groups_gives_what_tarvex_groups_mex_gives(octave, similar):
    D = dct_dictionary(8)
    groups = np.array([[1, 2, 3, 0], [4, 5, 4, 6], [12, 0, 0, 0]], dtype=float).T  # Octave's
    got = octave.run("[C, A, n] = TarvexGroups_Mex (blocks, D, D, tols, [], groups, 2);\n"
                     "save_outputs = {'C', 'A', 'n'};", blocks=similar, D=D, groups=groups,
                     tols=np.array([300.0, 4000.0, 10.0]))
    C, A, n_atoms = pursuit2d.omp_groups(similar, D, D, [[0, 1, 2], [3, 4, 3, 5], [11]],
                                         tol=[300.0, 4000.0, 10.0], return_approx=True,
                                         return_n_atoms=True)
    theirs = scipy.sparse.csc_matrix(got["C"])
    np.testing.assert_array_equal(C.indptr, theirs.indptr)
    np.testing.assert_array_equal(C.indices, theirs.indices)
    np.testing.assert_allclose(C.data, theirs.data, rtol=1e-12, atol=1e-12)
    np.testing.assert_allclose(A, got["A"], rtol=1e-12, atol=1e-12)
    np.testing.assert_array_equal(n_atoms, got["n"].ravel())
