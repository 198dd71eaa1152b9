"""A smooth fill of the missing pixels of an image: the values that make the
image's discrete Laplacian smallest in the least-squares sense (a biharmonic
fill), solved on the missing pixels only."""
import numpy as np
import scipy.sparse
import scipy.sparse.linalg
from scipy.linalg.blas import daxpy as _axpy

# The four neighbours of a pixel, as (row, column) steps.
_STEPS = ((-1, 0), (1, 0), (0, -1), (0, 1))
# Systems of more unknowns than this are solved by conjugate gradients: the
# sparse factorisation's fill-in makes it take seconds at a few hundred
# thousand unknowns (4 s at 80% of a 512 x 512 image missing), while the
# preconditioned steps take a few tenths of a second there.
_DIRECT_LARGEST = 20000
# The steps' preconditioner: the missing pixels at least this many steps
# (4-neighbour) from every known pixel - the insides of large holes, whose
# smooth part Jacobi steps reach only slowly (the steps grew with a hole's
# width, about 16 a pixel, and stopped short of the minimiser by up to 25
# grey levels inside a 32-pixel hole) - are solved together by their own
# factorisation, the other missing pixels by their diagonal (Jacobi). The
# steps are then 80-120 whatever the holes' sizes: 16 to 100 pixels wide
# inside 50% or 80% missing at random on a 512 x 512 image. Depths of 4
# and 7 took 1.6 and 5 times as many at a 100-pixel hole.
_DEEP = 3
# Where the deep unknowns are at least this share of the system (a few large
# holes and little else missing), their block's factorisation is most of
# the direct solve's work, which then solves it at once (0.17-0.22 s
# against 0.65-0.83 s of steps for 16- to 128-pixel holes on a 512 x 512
# image, with text over it or not; shares of 0.69-0.94 there, 0.03-0.17
# for those holes inside 50% or 80% missing at random).
_DEEPEST_SHARE = 0.5
# The steps stop once the residual's norm is this share of the right-hand
# side's: within 0.02 grey levels of the factorisation's solution on those
# masks (1e-5 stopped 2 levels off at 80% missing at random); after this
# many steps without that, the factorisation solves it after all.
_RELATIVE_RESIDUAL = 1e-7
_MOST_STEPS = 500


def smooth_fill(levels, known):
    """levels with its missing pixels replaced by the minimiser, over them, of the sum of
    squares of the 4-neighbour Laplacian (an image border reflects: a pixel's Laplacian
    counts only the neighbours inside the image) at every missing pixel and at every pixel
    next to one. Only those pixels enter the system, so that small holes cost little.

    The system is the normal equations of that least-squares problem, solved by a sparse
    direct factorisation, or for many missing pixels by conjugate gradients from levels'
    values at them (a guess of them saves steps) to a residual of 1e-7 of the right-hand
    side's, preconditioned by a factorisation of the insides of large holes and the diagonal
    elsewhere; it is regular whenever a pixel is known (each connected hole touches one,
    which pins its harmonic part)."""
    rows, cols = levels.shape
    missing = ~known
    n_missing = int(missing.sum())
    if n_missing == 0:
        return levels.copy()
    # Column-major numbering, as the Octave counterpart's find() numbers them.
    unknown = np.full(levels.shape, -1, dtype=np.int64)
    unknown.T[missing.T] = np.arange(n_missing)
    near = _dilated(missing)
    centre_r, centre_c = np.nonzero(near.T)[::-1]
    n_rows = centre_r.size
    equation = np.arange(n_rows)
    # Row e of the Laplacian at pixel p: degree(p) u_p - sum over its neighbours u_q.
    degree = np.zeros(n_rows)
    entries_row, entries_col, entries_val = [], [], []
    rhs = np.zeros(n_rows)
    for dr, dc in _STEPS:
        r, c = centre_r + dr, centre_c + dc
        inside = (r >= 0) & (r < rows) & (c >= 0) & (c < cols)
        degree += inside
        e, r, c = equation[inside], r[inside], c[inside]
        index = unknown[r, c]
        free = index >= 0
        entries_row.append(e[free])
        entries_col.append(index[free])
        entries_val.append(-np.ones(int(free.sum())))
        rhs[e[~free]] += levels[r[~free], c[~free]]
    index = unknown[centre_r, centre_c]
    free = index >= 0
    entries_row.append(equation[free])
    entries_col.append(index[free])
    entries_val.append(degree[free])
    rhs[~free] -= degree[~free] * levels[centre_r[~free], centre_c[~free]]
    A = scipy.sparse.csr_matrix((np.concatenate(entries_val),
                                 (np.concatenate(entries_row), np.concatenate(entries_col))),
                                shape=(n_rows, n_missing))
    deep = _eroded(missing, _DEEP - 1).T[missing.T]
    values = _solved((A.T @ A).tocsr(), A.T @ rhs, levels.T[missing.T], deep)
    filled = levels.copy()
    filled.T[missing.T] = values
    return filled


def _dilated(region):
    """region and the pixels 4-adjacent to it."""
    grown = region.copy()
    grown[1:, :] |= region[:-1, :]
    grown[:-1, :] |= region[1:, :]
    grown[:, 1:] |= region[:, :-1]
    grown[:, :-1] |= region[:, 1:]
    return grown


def _eroded(region, times):
    """The pixels of region whose 4-neighbours within times steps are all in region (the
    image's outside counts as in it: a hole at the border is as wide as it looks)."""
    for _ in range(times):
        inner = region.copy()
        inner[1:, :] &= region[:-1, :]
        inner[:-1, :] &= region[1:, :]
        inner[:, 1:] &= region[:, :-1]
        inner[:, :-1] &= region[:, 1:]
        region = inner
    return region


def _solved(normal, rhs, start, deep):
    """The solution of normal x = rhs, normal symmetric positive definite; deep marks the
    unknowns the steps' preconditioner solves together."""
    if normal.shape[0] > _DIRECT_LARGEST and deep.mean() < _DEEPEST_SHARE:
        solution = _conjugate_gradients(normal, rhs, start, _preconditioner(normal, deep))
        if solution is not None:
            return solution
    return scipy.sparse.linalg.spsolve(normal.tocsc(), rhs)


def _preconditioner(normal, deep):
    """The function writing M^-1 r into out, M normal's block of the deep unknowns and its
    diagonal elsewhere (symmetric positive definite, as normal)."""
    inverse_diagonal = 1.0 / normal.diagonal()
    inside = np.flatnonzero(deep)
    if inside.size == 0:
        return lambda r, out: np.multiply(inverse_diagonal, r, out=out)
    inverse_diagonal[inside] = 0.0
    block = scipy.sparse.linalg.splu(normal[inside][:, inside].tocsc())

    def apply(r, out):
        np.multiply(inverse_diagonal, r, out=out)
        out[inside] = block.solve(r[inside])
        return out
    return apply


def _conjugate_gradients(normal, rhs, start, precondition):
    """Preconditioned conjugate gradients from start; None if they do not reach the residual
    asked within the steps allowed. The vectors are updated in place: the steps are as many
    passes over memory as the product with normal and the preconditioner take."""
    solution = np.array(start, dtype=np.float64)
    residual = rhs - normal @ solution
    goal = (_RELATIVE_RESIDUAL * np.linalg.norm(rhs)) ** 2
    preconditioned = precondition(residual, np.empty_like(residual))
    direction = preconditioned.copy()
    product = residual @ preconditioned
    for _ in range(_MOST_STEPS):
        if residual @ residual <= goal:
            return solution
        image = normal @ direction
        step = product / (direction @ image)
        _axpy(direction, solution, a=step)
        _axpy(image, residual, a=-step)
        precondition(residual, preconditioned)
        product, previous = residual @ preconditioned, product
        direction *= product / previous
        direction += preconditioned
    return None
