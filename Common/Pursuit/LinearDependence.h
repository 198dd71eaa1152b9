// Where an orthogonal pursuit can go no further, and when its end is one the
// caller must be told about. Every orthogonal pursuit (Gram-Schmidt or
// Cholesky, masked or not) decides by these functions, so that all of them
// end at the same atom for the same reason.
//
// The rules, for a pursuit of image I (n elements) whose residual is R and
// whose next candidate is atom a (as an image, y * x'):
//   1. An atom already taken is never taken again. In exact arithmetic its
//      inner product with R is 0; in floating point it is rounding noise,
//      and once R itself is rounding noise it can win the choice and be
//      orthogonalised into a vector of rounding size. ExcludeTakenAtoms sets
//      the taken atoms' inner products to 0 before the choice is made.
//   2. An atom is taken only when its component outside the span of the
//      atoms taken is more than kNegligibleOrthogonalPart times its own norm
//      (LiesInSpanOfEarlierAtoms). A greedy atom that fails ends the pursuit
//      (Stop::kLinearDependence): the atoms left to choose from add
//      nothing the span does not hold up to rounding. A prescribed one is
//      refused (Stop::kDuplicate).
//   3. No atom correlates, and the pursuit ends (Stop::kNoAtomCorrelates),
//      when the largest |<a, R>| is below the absolute floor
//      kSmallestUsableInnerProduct, or at most the rounding noise of R
//      against a: kResidualRoundingNoise * sqrt(n) * ||I|| * ||a||
//      (NoAtomCorrelates). R is I minus its projection, so its noise scales
//      with ||I||, not with ||R||.
//   4. Data whose squared norm overflows (||I||^2, or ||I||^2 times the
//      largest atom's squared norm) is refused before its pursuit starts
//      (SquaredNormOverflows: by the gateway for one image, by the worker
//      that reads the block in a batch); it is not rescaled: the tolerance
//      is a squared norm of the caller's data and has no faithful scaled
//      form once that overflows. A pursuit whose coefficients or bases
//      overflow even so (an image of 1e150 over atoms of norm 1e-160 has
//      coefficients of 1e310) ends as Stop::kOverflow, which the callers
//      refuse with the same reason (ResultOverflows): no output is ever
//      Inf or NaN.
//   5. A pursuit stopped short (StoppedShort) when it ended by rule 2 or 3,
//      or by running out of atoms or of image dimensions without a budget,
//      with its squared residual norm at or above the tolerance. The
//      caller's own budget is not stopping short. The tolerance is reached
//      only below it, so a tolerance of 0 (an exact fit asked for) is never
//      reached: a pursuit with tolerance 0 that ends before its budget has
//      stopped short and says so, even on a residual of rounding noise or of
//      exactly 0, as scikit-learn's orthogonal_mp warns whenever it ends on
//      linear dependence before its precision or its atom count. A caller
//      content with rounding passes a tolerance at rounding level or a
//      budget.
//
// Why the bounds never fire on ordinary images: a greedy atom maximises
// |<a, R>| = |<a_perp, R>| <= ||a_perp|| ||R||, so rule 2 fires only when the
// best atom's cosine with R is below 1e-10, which happens once R has no
// component left that the dictionary can express, i.e. R is rounding noise.
// Rule 3's relative bound is a few hundred rounding units of ||I|| (8 eps
// sqrt(n), n = 64 for an 8 x 8 block): a component that small is the
// rounding of the projections already removed, and for images of ordinary
// magnitude (||I|| below 7e3 per 8 x 8 block; 8-bit pixels give at most
// 2040) it is below the absolute floor, so the pursuit ends where it ended
// before the relative bound existed.
#ifndef COMMON_PURSUIT_LINEAR_DEPENDENCE_H
#define COMMON_PURSUIT_LINEAR_DEPENDENCE_H

#include <cfloat>
#include <cmath>
#include <cstddef>

#include "../Core/Stop.h"

// Rule 3's absolute floor: an image of very small values (every inner
// product below it) gives the placeholder atom; scale such an image up first.
inline constexpr double kSmallestUsableInnerProduct = 1e-10;

// Rule 3's relative bound, in units of sqrt(n) ||I|| ||a||: the rounding a
// residual of n elements carries after its projections were removed is a few
// eps times ||I|| per step, accumulated over at most n steps.
inline constexpr double kResidualRoundingNoise = 8 * DBL_EPSILON;

// Rule 2's bound on the orthogonalised part of an atom against its norm. Two
// re-orthogonalisation passes leave a dependent atom a remainder of a few
// eps times its norm; a remainder of 1e-10 is still orthogonalised to full
// accuracy by them, and dividing by it costs at most ten digits of the
// coefficients, which is what an atom so close to the span is worth.
inline constexpr double kNegligibleOrthogonalPart = 1e-10;

// Rule 1 on the grid of inner products (nAtomsY rows, column-major) before
// the choice: the k atoms taken so far, as 0-based index pairs, get 0.
inline void ExcludeTakenAtoms(double* mInnerProducts, std::size_t nAtomsY, const std::size_t* vIY,
                              const std::size_t* vIX, std::size_t k) {
  for (std::size_t j = 0; j < k; ++j) mInnerProducts[vIX[j] * nAtomsY + vIY[j]] = 0.0;
}

// Whether atom (iY, iX) is among the k atoms taken (0-based pairs).
inline bool IsTaken(const std::size_t* vIY, const std::size_t* vIX, std::size_t k, std::size_t iY,
                    std::size_t iX) {
  for (std::size_t j = 0; j < k; ++j)
    if (vIY[j] == iY && vIX[j] == iX) return true;
  return false;
}

// Rule 2. A zero atom counts as in the span too (0 <= 0).
inline bool LiesInSpanOfEarlierAtoms(double normOrthogonalPart, double normAtom) {
  return normOrthogonalPart <= kNegligibleOrthogonalPart * normAtom;
}

// Rule 3: whether the largest inner product magnitude maxValue, of an atom of
// norm normAtom with the residual of an image of szSignal elements and norm
// normImage, is too small to take the atom.
inline bool NoAtomCorrelates(double maxValue, double normImage, double normAtom,
                             std::size_t szSignal) {
  const double noise = kResidualRoundingNoise * std::sqrt(static_cast<double>(szSignal)) *
                       normImage * normAtom;
  return maxValue < kSmallestUsableInnerProduct || maxValue <= noise;
}

// Rule 4: whether the square of norm (a norm, or a product of norms) is not
// a finite double.
inline bool SquaredNormOverflows(double norm) { return !(norm * norm <= DBL_MAX); }

// Whether any of the n values is Inf or NaN: x - x is 0 for every finite x
// and NaN otherwise, and the sum of those stays NaN, in one pass the
// compiler vectorises.
inline bool AnyNotFinite(const double* v, std::size_t n) {
  double sum = 0;
  for (std::size_t i = 0; i < n; ++i) sum += v[i] - v[i];
  return sum != 0;
}

// Rule 5.
inline bool StoppedShort(Stop stop, double ssResidule, double tolerance) {
  const bool shortReason = stop == Stop::kAtomLimit || stop == Stop::kLinearDependence ||
                           stop == Stop::kNoAtomCorrelates;
  return shortReason && ssResidule >= tolerance;
}

// The blocks of a batch that stopped short, by reason (rule 5).
struct StoppedShortCounts {
  std::size_t nAtomLimit = 0, nLinearDependence = 0, nNoAtomCorrelates = 0;

  void Add(Stop stop, double ssResidule, double tolerance) {
    if (!StoppedShort(stop, ssResidule, tolerance)) return;
    if (stop == Stop::kAtomLimit) ++nAtomLimit;
    if (stop == Stop::kLinearDependence) ++nLinearDependence;
    if (stop == Stop::kNoAtomCorrelates) ++nNoAtomCorrelates;
  }
  void Add(const StoppedShortCounts& other) {
    nAtomLimit += other.nAtomLimit;
    nLinearDependence += other.nLinearDependence;
    nNoAtomCorrelates += other.nNoAtomCorrelates;
  }
  std::size_t Total() const { return nAtomLimit + nLinearDependence + nNoAtomCorrelates; }
};

#endif
