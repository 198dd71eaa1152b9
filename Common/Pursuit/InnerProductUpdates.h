// Inner products of a residual with separable atoms, kept up to date by
// updates instead of being recomputed from the residual.
//
// A matching-pursuit step removes value * c_a * r_b' from the residual R
// (c_a column a of the column dictionary Cd, r_b column b of the row
// dictionary Rd), so every inner product changes by a product of entries of
// the two Gram matrices G_C = Cd' * Cd and G_R = Rd' * Rd:
//   c_i' R r_j  <-  c_i' R r_j - value * G_C(i, a) * G_R(b, j).
// The formula holds for atoms of any norm. Over the whole grid it is one
// rank-one update of nAtomsColumn x nAtomsRow doubles; over k chosen pairs it
// is k products of gathered Gram entries.
//
// Tracked values drift from the exact ones by rounding. UpdateTracker bounds
// that drift and follows the residual's squared norm through the same updates,
// so that a caller can tell when to recompute exactly from the residual.
#ifndef COMMON_PURSUIT_INNERPRODUCTUPDATES_H
#define COMMON_PURSUIT_INNERPRODUCTUPDATES_H

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "../Core/SeparableDictionary.h"
#include "../MatrixOperations.h"
#include "../my_types.h"

// The grid after removing value times atom (iAtomColumn, iAtomRow):
//   mInnerProducts := mInnerProducts - value * G_C(:, iAtomColumn) * G_R(iAtomRow, :)
// Both Gram matrices are symmetric, so the row of G_R is its column.
//
//   mInnerProducts   nAtomsColumn x nAtomsRow, updated
//   mGramColumns     nAtomsColumn x nAtomsColumn
//   mGramRows        nAtomsRow x nAtomsRow
inline void UpdateInnerProductGrid(double* mInnerProducts, double* mGramColumns, double* mGramRows,
                                   std::size_t nAtomsColumn, std::size_t nAtomsRow,
                                   std::size_t iAtomColumn, std::size_t iAtomRow, double value) {
  Outer(mInnerProducts, mGramColumns + Elements(iAtomColumn, nAtomsColumn),
        mGramRows + Elements(iAtomRow, nAtomsRow), nAtomsColumn, nAtomsRow, -value);
}

// The inner products of nPairs chosen pairs after removing value times the
// pair (iAtomColumn, iAtomRow); pair k is (vIColumn[k], vIRow[k]), 0-based:
//   vInnerProducts[k] -= value * G_C(vIColumn[k], iAtomColumn) * G_R(iAtomRow, vIRow[k])
inline void UpdatePairInnerProducts(double* vInnerProducts, const double* mGramColumns,
                                    const double* mGramRows, std::size_t nAtomsColumn,
                                    std::size_t nAtomsRow, const std::size_t* vIColumn,
                                    const std::size_t* vIRow, std::size_t nPairs,
                                    std::size_t iAtomColumn, std::size_t iAtomRow, double value) {
  const double* vGramColumn = mGramColumns + Elements(iAtomColumn, nAtomsColumn);
  const double* vGramRow = mGramRows + Elements(iAtomRow, nAtomsRow);
  for (std::size_t k = 0; k < nPairs; ++k)
    vInnerProducts[k] -= value * vGramColumn[vIColumn[k]] * vGramRow[vIRow[k]];
}

// Number of the n values whose magnitude is at least limit.
inline std::size_t CountAtLeast(const double* v, std::size_t n, double limit) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < n; ++i) count += std::fabs(v[i]) >= limit ? 1u : 0u;
  return count;
}

// Whether the first-largest |v[iBest]| of n values could lose its place to
// an error of margin in each value: another value within twice the margin.
inline bool HasCloseRival(const double* v, std::size_t n, std::size_t iBest, double margin) {
  return CountAtLeast(v, n, std::fabs(v[iBest]) - 2.0 * margin) > 1;
}

// How far inner products kept by updates may have drifted by rounding since
// they were last computed from the residual, and the residual's squared norm
// followed through the same updates.
//
// Bound: an inner product computed from the residual R is off by a few
// rounding units of |c_i|' |R| |r_j| <= s * ||R||, s the largest atom norm;
// each update adds a few units of |value| * |G_C(i, a)| * |G_R(b, j)| <=
// |value| * s^2, and its subtraction one unit of the updated value, which is
// at most |value| when the step took the largest one (at most s * ||R|| for
// any step). The margin is that sum
// times kUlps rounding units: far above the drift seen in practice (a random
// walk of single units), so that a tracked value within it of a decision is
// never trusted.
//
// Check: removing value * A from R changes ||R||^2 by
// value * (value * ||A||^2 - 2 <R, A>), which the tracker adds up. An error e
// in the tracked <R, A> makes the followed norm differ from the exact one by
// 2 * value * e, so the followed and the exact norm disagreeing by more than
// the margins allow means the tracked values are off by more than the bound.
class UpdateTracker {
 public:
  // Rounding units per bound; marginScale and checkScale widen or narrow the
  // margin and the allowed disagreement (1 in use, other values in tests).
  static constexpr double kUlps = 256.0;

  UpdateTracker(double largestAtomNorm, double marginScale, double checkScale)
      : atomNorm_(largestAtomNorm),
        marginUnit_(kUlps * std::numeric_limits<double>::epsilon() * marginScale),
        checkScale_(checkScale) {}

  // The inner products were just computed from a residual of this norm.
  void Restart(double normResidule) {
    scale_ = atomNorm_ * normResidule;
    squaredNorm_ = normResidule * normResidule;
    squaredNormAtStart_ = squaredNorm_;
    sumAbsValues_ = 0.0;
    sumRecurrence_ = 0.0;
    nSteps_ = 0;
  }

  // value * atom left the residual; innerProduct is the atom's inner product
  // with the residual before the step, atomNormSquared the atom's squared
  // norm and largest a bound on every tracked value's magnitude (|value|
  // when the step took the largest).
  void Step(double value, double innerProduct, double atomNormSquared, double largest) {
    const double change = value * (value * atomNormSquared - 2.0 * innerProduct);
    sumRecurrence_ += std::fabs(squaredNorm_) + std::fabs(value * value * atomNormSquared);
    squaredNorm_ += change;
    scale_ += atomNorm_ * atomNorm_ * std::fabs(value) + largest;
    sumAbsValues_ += std::fabs(value);
    ++nSteps_;
  }

  // Bound on the error of every tracked inner product.
  double Margin() const { return marginUnit_ * scale_; }

  // Updates since the last Restart: 0 means the values are exact.
  std::size_t Steps() const { return nSteps_; }

  // Whether the exact residual norm agrees with the followed one. A NaN on
  // either side disagrees.
  bool Agrees(double normResidule) const {
    const double eps = std::numeric_limits<double>::epsilon();
    const double allowed = checkScale_ * (2.0 * Margin() * sumAbsValues_ +
                                          4.0 * eps * sumRecurrence_ +
                                          kUlps * eps * squaredNormAtStart_);
    return std::fabs(normResidule * normResidule - squaredNorm_) <= allowed;
  }

 private:
  double atomNorm_;
  double marginUnit_;
  double checkScale_;
  double scale_ = 0.0;
  double squaredNorm_ = 0.0;
  double squaredNormAtStart_ = 0.0;
  double sumAbsValues_ = 0.0;
  double sumRecurrence_ = 0.0;
  std::size_t nSteps_ = 0;
};

#endif
