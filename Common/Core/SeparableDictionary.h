// A separable dictionary as the pursuits read it: views of the column
// dictionary Y (szSpaceY x nAtomsY, atoms as long as the image is tall) and
// the row dictionary X (szSpaceX x nAtomsX, as long as it is wide); atom
// (i, j) is Y(:, i) * X(:, j)'. (The learner's own SeparableDictionary owns
// the factors it learns.) The inner products of an image R with every atom
// are the grid Y' * R * X, which every pursuit forms here
// (FormInnerProductGrid), so no atom is ever formed. The Gram matrices Y' * Y
// and X' * X, which the projected pursuit's update path uses, travel with the
// views once a caller has formed them; a workspace that keeps them from call
// to call recognises the dictionaries by their content (GramKey), never by
// their addresses, so a dictionary updated in place gets fresh ones.
//
// Host-free: beside the standard library this header includes the kernels
// only. The views are read, never written; they are of mutable doubles
// because the lock-step engine's dictionary (LockStepDictionaryOf) still
// takes its factors as double* (ReadOnlySeparableDictionary makes a view of
// data that is only read).
#ifndef COMMON_CORE_SEPARABLE_DICTIONARY_H
#define COMMON_CORE_SEPARABLE_DICTIONARY_H

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "../MatrixOperations.h"
#include "../SmallProduct.h"
#include "../my_types.h"
#include "MatrixView.h"

// Which association order forms the grid Y' * R * X: (Y' * R) * X (left
// first) or Y' * (R * X). Each pursuit keeps the rule it has always had,
// because the grid's rounding follows the order and so, on near ties, the
// atoms chosen:
//   kSmallerIntermediate   left first when Y' * R has no more elements than
//                          R * X (the orthogonal pursuits);
//   kFewerMultiplications  left first when it costs no more multiplications
//                          (MultipliesLeftFirst, the rule of MatrixMultiplyABC;
//                          the projected pursuit).
// On a square image the two are one rule (both ask nAtomsY <= nAtomsX); they
// part only on other shapes, e.g. a 12 x 5 image over 24 + 7 atoms.
enum class GridOrder { kSmallerIntermediate, kFewerMultiplications };

// Whether the grid is formed left first. Counted in 64 bits: the counts only
// steer the order and must not wrap.
inline bool GridLeftFirst(std::size_t nAtomsY, std::size_t nAtomsX, std::size_t szSpaceY,
                          std::size_t szSpaceX, GridOrder order) {
  if (order == GridOrder::kFewerMultiplications)
    return MultipliesLeftFirst(nAtomsY, szSpaceY, szSpaceX, nAtomsX);
  return std::uint64_t{nAtomsY} * szSpaceX <= std::uint64_t{szSpaceY} * nAtomsX;
}

// Doubles of scratch the grid needs besides itself: the intermediate of the
// order taken, Y' * R (nAtomsY x szSpaceX) or R * X (szSpaceY x nAtomsX).
inline std::size_t GridIntermediateSize(std::size_t nAtomsY, std::size_t nAtomsX,
                                        std::size_t szSpaceY, std::size_t szSpaceX,
                                        GridOrder order) {
  return GridLeftFirst(nAtomsY, nAtomsX, szSpaceY, szSpaceX, order)
             ? Elements(nAtomsY, szSpaceX)
             : Elements(szSpaceY, nAtomsX);
}

// The grid Y' * R * X of inner products of R with every atom, by two products
// in the order the rule gives.
//
//   mDictionaryY     szSpaceY x nAtomsY
//   mDictionaryX     szSpaceX x nAtomsX
//   mResidule        szSpaceY x szSpaceX
//   mInnerProducts   out, nAtomsY x nAtomsX
//   mIntermediate    scratch, GridIntermediateSize(...) doubles
inline void FormInnerProductGrid(const double* mDictionaryY, const double* mDictionaryX,
                                 const double* mResidule, std::size_t nAtomsY, std::size_t nAtomsX,
                                 std::size_t szSpaceY, std::size_t szSpaceX, double* mInnerProducts,
                                 double* mIntermediate, GridOrder order) {
  if (GridLeftFirst(nAtomsY, nAtomsX, szSpaceY, szSpaceX, order)) {
    MultiplySmallOrBlas(mDictionaryY, mResidule, mIntermediate, szSpaceY, nAtomsY, szSpaceX, 'T',
                        'N');
    MultiplySmallOrBlas(mIntermediate, mDictionaryX, mInnerProducts, nAtomsY, szSpaceX, nAtomsX,
                        'N', 'N');
  } else {
    MultiplySmallOrBlas(mResidule, mDictionaryX, mIntermediate, szSpaceY, szSpaceX, nAtomsX, 'N',
                        'N');
    MultiplySmallOrBlas(mDictionaryY, mIntermediate, mInnerProducts, szSpaceY, nAtomsY, nAtomsX,
                        'T', 'N');
  }
}

// mGram := mDict' * mDict, nAtoms x nAtoms, for the nLength x nAtoms mDict.
inline void FormGram(const double* mDict, std::size_t nLength, std::size_t nAtoms, double* mGram) {
  if (nLength == 0) {
    std::fill_n(mGram, Elements(nAtoms, nAtoms), 0.0);
    return;
  }
  MatrixMultiply(mDict, mDict, mGram, nLength, nAtoms, nAtoms, 'T', 'N');
}

// Largest diagonal entry of the nAtoms x nAtoms Gram matrix: the square of the
// longest atom factor.
inline double LargestGramDiagonal(const double* mGram, std::size_t nAtoms) {
  double largest = 0.0;
  for (std::size_t i = 0; i < nAtoms; ++i)
    largest = std::max(largest, mGram[Elements(i, nAtoms) + i]);
  return largest;
}

// The Gram matrices of a dictionary pair, held by whoever formed them, and
// the norm of the longest atom: the square root of the product of their
// largest diagonal entries.
struct GramsView {
  double* mGramY = nullptr;  // nAtomsY x nAtomsY
  double* mGramX = nullptr;  // nAtomsX x nAtomsX
  double largestAtomNorm = 0.0;

  bool Formed() const { return mGramY != nullptr; }
};

class SeparableDictionaryView;

// The view of two dictionaries the caller only lets be read: the kernels
// take plain pointers, and nothing that reads a SeparableDictionaryView
// writes through it.
inline SeparableDictionaryView ReadOnlySeparableDictionary(ConstMatrixView y, ConstMatrixView x);

class SeparableDictionaryView {
 public:
  SeparableDictionaryView() = default;
  // Both views with contiguous columns (the kernels take no column distance).
  SeparableDictionaryView(MatrixView y, MatrixView x, GramsView grams = {})
      : y_(y), x_(x), grams_(grams) {}

  double* Y() const { return y_.data; }
  double* X() const { return x_.data; }
  double* AtomY(std::size_t i) const { return y_.Column(i); }
  double* AtomX(std::size_t j) const { return x_.Column(j); }
  std::size_t SpaceY() const { return y_.rows; }
  std::size_t SpaceX() const { return x_.rows; }
  std::size_t AtomsY() const { return y_.columns; }
  std::size_t AtomsX() const { return x_.columns; }
  std::size_t Pairs() const { return Elements(AtomsY(), AtomsX()); }

  // The Gram matrices that came with the views; none unless a caller gave
  // them (WithGrams).
  const GramsView& Grams() const { return grams_; }
  SeparableDictionaryView WithGrams(const GramsView& grams) const { return {y_, x_, grams}; }

  // Forms Y' * Y into mGramY (AtomsY()^2 doubles) and X' * X into mGramX
  // (AtomsX()^2 doubles), the caller's storage.
  GramsView FormGrams(double* mGramY, double* mGramX) const {
    FormGram(Y(), SpaceY(), AtomsY(), mGramY);
    FormGram(X(), SpaceX(), AtomsX(), mGramX);
    return {mGramY, mGramX,
            std::sqrt(LargestGramDiagonal(mGramY, AtomsY()) * LargestGramDiagonal(mGramX, AtomsX()))};
  }

  // What the orthogonal pursuits' steps ask of any dictionary
  // (Pursuit/GramSchmidtPursuit.h; ThreeWayDictionaryView answers the
  // same): the elements of a signal, the atoms, the grid of inner products
  // by the orthogonal pursuits' order, and an atom and its norm (sums of
  // atoms: AtomSums.h). Atom (iY, iX) sits at iY + AtomsY() iX of the grid.
  std::size_t Space() const { return Elements(SpaceY(), SpaceX()); }
  std::size_t Atoms() const { return Pairs(); }
  std::size_t GridScratchSize() const {
    return GridIntermediateSize(GridOrder::kSmallerIntermediate);
  }
  void FormGrid(const double* mResidule, double* mInnerProducts, double* mIntermediate) const {
    FormGrid(mResidule, mInnerProducts, mIntermediate, GridOrder::kSmallerIntermediate);
  }
  // The same factors with every element squared, the masked pursuit's
  // norms (mSquared: Y's elements, then X's; SquaredSize() doubles).
  std::size_t SquaredSize() const { return y_.Elements() + x_.Elements(); }
  SeparableDictionaryView Squared(double* mSquared) const {
    double* y = mSquared;
    double* x = y + y_.Elements();
    for (std::size_t i = 0; i < y_.Elements(); ++i) y[i] = y_.data[i] * y_.data[i];
    for (std::size_t i = 0; i < x_.Elements(); ++i) x[i] = x_.data[i] * x_.data[i];
    return {{y, y_.rows, y_.columns}, {x, x_.rows, x_.columns}};
  }
  // Forming an atom needs no scratch here (the three-way view's does).
  std::size_t AtomScratchSize() const { return 0; }
  // Atom (iY, iX) into vAtom (Space() doubles).
  void FormAtom(std::size_t iY, std::size_t iX, double* vAtom, double* /*vScratch*/) const {
    KronAtom(AtomX(iX), AtomY(iY), SpaceX(), SpaceY(), vAtom);
  }
  // The norm of atom (iY, iX): the product of its factors' norms.
  double AtomNorm(std::size_t iY, std::size_t iX) const {
    return Norm(AtomY(iY), SpaceY(), 1) * Norm(AtomX(iX), SpaceX(), 1);
  }

  std::size_t GridIntermediateSize(GridOrder order) const {
    return ::GridIntermediateSize(AtomsY(), AtomsX(), SpaceY(), SpaceX(), order);
  }
  // The grid Y' * R * X (FormInnerProductGrid) of the SpaceY() x SpaceX() R.
  void FormGrid(const double* mResidule, double* mInnerProducts, double* mIntermediate,
                GridOrder order) const {
    FormInnerProductGrid(Y(), X(), mResidule, AtomsY(), AtomsX(), SpaceY(), SpaceX(),
                         mInnerProducts, mIntermediate, order);
  }

 private:
  MatrixView y_, x_;
  GramsView grams_;
};

inline SeparableDictionaryView ReadOnlySeparableDictionary(ConstMatrixView y, ConstMatrixView x) {
  return {{const_cast<double*>(y.data), y.rows, y.columns, y.stride},
          {const_cast<double*>(x.data), x.rows, x.columns, x.stride}};
}

// What Gram matrices were formed from: a copy of both dictionaries, compared
// bit for bit. A dictionary changed in place (a learner's update) is so never
// taken for the one the Gram matrices belong to, and the same content at
// another address is recognised. The copy costs a pass over the dictionaries
// per comparison, far below forming the Gram matrices again.
class GramKey {
 public:
  bool Matches(const SeparableDictionaryView& d) const {
    return held_ && SameShape(d) && SameValues(y_, d.Y()) && SameValues(x_, d.X());
  }
  // Keeps d's content; allocates only when it is larger than any before.
  void Remember(const SeparableDictionaryView& d) {
    spaceY_ = d.SpaceY(), spaceX_ = d.SpaceX(), atomsY_ = d.AtomsY(), atomsX_ = d.AtomsX();
    y_.assign(d.Y(), d.Y() + Elements(spaceY_, atomsY_));
    x_.assign(d.X(), d.X() + Elements(spaceX_, atomsX_));
    held_ = true;
  }
  void Forget() { held_ = false; }

 private:
  bool SameShape(const SeparableDictionaryView& d) const {
    return spaceY_ == d.SpaceY() && spaceX_ == d.SpaceX() && atomsY_ == d.AtomsY() &&
           atomsX_ == d.AtomsX();
  }
  static bool SameValues(const std::vector<double>& held, const double* values) {
    return held.empty() || std::memcmp(held.data(), values, held.size() * sizeof(double)) == 0;
  }

  std::vector<double> y_, x_;
  std::size_t spaceY_ = 0, spaceX_ = 0, atomsY_ = 0, atomsX_ = 0;
  bool held_ = false;
};

#endif
