// The steps of the orthogonal pursuit in coefficient space over a separable
// dictionary (CholeskyOMP.h keeps the factor's kernels): the Gram matrices
// and the correlations with the image at the start, the correlations of
// every atom with the residual of the atoms taken, an atom taken into the
// factor, the explicit residual where the factor's digits do not settle the
// tolerance, and the greedy choice with the cases it hands over. They work
// in a GramSchmidtWorkspace (the residual, the grid, the atoms' indices)
// and a CholeskyWorkspace; the loop over them, its numbered hand-over
// rules and its outputs are in Tarvex/Source/TarvexCholesky.h. Host-free.
#ifndef COMMON_PURSUIT_COEFFICIENT_SPACE_STEPS_H
#define COMMON_PURSUIT_COEFFICIENT_SPACE_STEPS_H

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "../Core/SeparableDictionary.h"
#include "../MatrixOperations.h"
#include "../SmallProduct.h"
#include "../my_types.h"
#include "CholeskyOMP.h"
#include "CholeskyWorkspace.h"
#include "GramSchmidtWorkspace.h"
#include "LinearDependence.h"
#include "SeparableOMP.h"

// The bounds of the hand-over rules (TarvexCholesky.h): a pivot under
// kPivotBound of the atom's squared norm (rules 1 and 2), two correlations
// within kNearTieBand of the correlation scale (rules 3 and 5), a residual
// norm within kResiduleBand of the tolerance (rule 4).
inline constexpr double kPivotBound = 1e-8;
inline constexpr double kNearTieBand = 1e-11;
inline constexpr double kResiduleBand = 1e-9;

// What both forms of the next selection's input cost, in multiplications.
inline bool CorrelationsCheaperThanResidule(std::size_t szSpaceY, std::size_t szSpaceX,
                                            std::size_t nAtomsY, std::size_t nAtomsX,
                                            std::size_t k) {
  const std::uint64_t viaCorrelations = std::uint64_t{nAtomsY} * nAtomsX * k;
  const std::uint64_t selection =
      std::min(std::uint64_t{nAtomsY} * szSpaceY * szSpaceX + std::uint64_t{nAtomsY} * szSpaceX * nAtomsX,
               std::uint64_t{szSpaceY} * szSpaceX * nAtomsX + std::uint64_t{szSpaceY} * nAtomsY * nAtomsX);
  const std::uint64_t viaResidule = std::uint64_t{szSpaceY} * szSpaceX * k + selection;
  return viaCorrelations <= viaResidule;
}

// The sizes and fixed data of one coefficient-space run.
struct CholeskyProblem {
  const double* mImage;
  double* mDictionaryY;
  double* mDictionaryX;
  std::size_t szSpaceY, szSpaceX, nAtomsY, nAtomsX;
  std::size_t szSpaceYX;
  double imageNorm = 0, squaredImageNorm = 0;
  double correlationScale = 0;  // image norm times the largest atom norm

  // The rows of SubtractChosenAtoms' scratch for either form.
  std::size_t LargestSide() const { return std::max({szSpaceY, szSpaceX, nAtomsY, nAtomsX}); }
  SeparableDictionaryView Dictionary() const {
    return {{mDictionaryY, szSpaceY, nAtomsY}, {mDictionaryX, szSpaceX, nAtomsX}};
  }
};

// Y'Y, X'X, the correlations with the image (the grid the first selection
// of the Gram-Schmidt loop forms, by the same products) and the scales.
inline void PrepareCholeskyRun(GramSchmidtWorkspace& w, CholeskyWorkspace& ch, CholeskyProblem& p) {
  ch.Prepare(p.szSpaceY, p.szSpaceX, p.nAtomsY, p.nAtomsX);
  MultiplySmallOrBlas(p.mDictionaryY, p.mDictionaryY, ch.mGramY.Data(), p.szSpaceY, p.nAtomsY,
                      p.nAtomsY, 'T', 'N');
  MultiplySmallOrBlas(p.mDictionaryX, p.mDictionaryX, ch.mGramX.Data(), p.szSpaceX, p.nAtomsX,
                      p.nAtomsX, 'T', 'N');
  p.Dictionary().FormGrid(p.mImage, ch.mCorrelations0.Data(), w.mIntermediate.Data());
  const double imageNorm = Norm(p.mImage, p.szSpaceYX, 1);
  p.imageNorm = imageNorm;
  p.squaredImageNorm = imageNorm * imageNorm;
  double largestY = 0, largestX = 0;
  for (std::size_t a = 0; a < p.nAtomsY; ++a)
    largestY = std::max(largestY, ch.mGramY.Data()[Elements(p.nAtomsY, a) + a]);
  for (std::size_t b = 0; b < p.nAtomsX; ++b)
    largestX = std::max(largestX, ch.mGramX.Data()[Elements(p.nAtomsX, b) + b]);
  p.correlationScale = imageNorm * std::sqrt(largestY * largestX);
}

// The grid of correlations of every atom with the residual of the k atoms
// taken (coefficients in ch.vCoefficients), in w.mInnerProducts, by the
// cheaper of its two forms.
inline void FormCorrelations(GramSchmidtWorkspace& w, CholeskyWorkspace& ch,
                             const CholeskyProblem& p, std::size_t k) {
  const double* vC = ch.vCoefficients.Data();
  ch.mScaled.Ensure(Elements(p.LargestSide(), ch.mChosenY.Capacity()));
  if (CorrelationsCheaperThanResidule(p.szSpaceY, p.szSpaceX, p.nAtomsY, p.nAtomsX, k)) {
    SubtractChosenAtoms(ch.mCorrelations0.Data(), ch.mGramYChosen.Data(), p.nAtomsY,
                        ch.mGramXChosen.Data(), p.nAtomsX, vC, k, ch.mScaled.Data(),
                        w.mInnerProducts.Data());
    return;
  }
  SubtractChosenAtoms(p.mImage, ch.mChosenY.Data(), p.szSpaceY, ch.mChosenX.Data(), p.szSpaceX,
                      vC, k, ch.mScaled.Data(), w.mResidule.Data());
  p.Dictionary().FormGrid(w.mResidule.Data(), w.mInnerProducts.Data(), w.mIntermediate.Data());
}

// The squared norm of the residual of the k atoms taken, formed explicitly
// (into w.mResidule) from their coefficients.
inline double ExplicitResiduleSquaredNorm(GramSchmidtWorkspace& w, CholeskyWorkspace& ch,
                                          const CholeskyProblem& p, std::size_t k) {
  SolveCoefficients(ch.vPackedR.Data(), ch.vProjections.Data(), k, ch.vCoefficients.Data());
  ch.mScaled.Ensure(Elements(p.LargestSide(), ch.mChosenY.Capacity()));
  SubtractChosenAtoms(p.mImage, ch.mChosenY.Data(), p.szSpaceY, ch.mChosenX.Data(), p.szSpaceX,
                      ch.vCoefficients.Data(), k, ch.mScaled.Data(), w.mResidule.Data());
  const double norm = Norm(w.mResidule.Data(), p.szSpaceYX, 1);
  return norm * norm;
}

// Keeps atom (iY, iX) as atom k: its columns and its column of the factor.
// Returns false, keeping nothing, when its pivot is below the bound (cases 1
// and 2 of the rules of TarvexCholesky.h); otherwise its projection is added to
// ch.vProjections and its square returned through squaredProjection.
inline bool TakeAtomInFactor(CholeskyWorkspace& ch, const CholeskyProblem& p, std::size_t iY,
                             std::size_t iX, std::size_t k, double& squaredProjection) {
  const double* mGramY = ch.mGramY.Data();
  const double* mGramX = ch.mGramX.Data();
  std::copy_n(mGramY + Elements(p.nAtomsY, iY), p.nAtomsY, ch.mGramYChosen.Column(k));
  std::copy_n(mGramX + Elements(p.nAtomsX, iX), p.nAtomsX, ch.mGramXChosen.Column(k));
  double* vPackedR = ch.vPackedR.Data();
  double* column = vPackedR + PackedColumnStart(k);
  KroneckerGramRow(ch.mGramYChosen.Data(), p.nAtomsY, ch.mGramXChosen.Data(), p.nAtomsX, k, iY, iX,
                   column);
  const double squaredNorm =
      mGramY[Elements(p.nAtomsY, iY) + iY] * mGramX[Elements(p.nAtomsX, iX) + iX];
  const double pivot = CholeskyPivot(vPackedR, k, squaredNorm);
  if (!(pivot >= kPivotBound * squaredNorm) || !(squaredNorm > 0)) return false;
  column[k] = std::sqrt(pivot);
  double* vProjections = ch.vProjections.Data();
  double projection = ch.mCorrelations0.Data()[Elements(p.nAtomsY, iX) + iY];
  for (std::size_t j = 0; j < k; ++j) projection -= column[j] * vProjections[j];
  projection /= column[k];
  vProjections[k] = projection;
  squaredProjection = projection * projection;
  const SeparableDictionaryView d = p.Dictionary();
  std::copy_n(d.AtomY(iY), p.szSpaceY, ch.mChosenY.Column(k));
  std::copy_n(d.AtomX(iX), p.szSpaceX, ch.mChosenX.Column(k));
  return true;
}

// The greedy atom of step k, (iY, iX), from the correlations of every atom
// with the residual. Returns kNone to take it, or to end the run when
// noAtomCorrelates is set; otherwise why the run is handed over (cases 3
// and 5 of the rules of TarvexCholesky.h).
inline HandOverReason ChooseCorrelatedAtom(GramSchmidtWorkspace& w, CholeskyWorkspace& ch,
                                           const CholeskyProblem& p, std::size_t k, std::size_t& iY,
                                           std::size_t& iX, bool& noAtomCorrelates) {
  double* grid = ch.mCorrelations0.Data();
  if (k > 0) {
    SolveCoefficients(ch.vPackedR.Data(), ch.vProjections.Data(), k, ch.vCoefficients.Data());
    FormCorrelations(w, ch, p, k);
    grid = w.mInnerProducts.Data();
    ExcludeTakenAtoms(grid, p.nAtomsY, w.vIY.Data(), w.vIX.Data(), k);
  }
  const double band = kNearTieBand * p.correlationScale;
  double first = 0, second = 0;
  const std::size_t iXY = TopTwoMagnitudes(grid, Elements(p.nAtomsY, p.nAtomsX), first, second);
  if (k > 0 && first - second <= band) return HandOverReason::kNearTie;
  CalcIndexYAndX(iXY, p.nAtomsY, p.nAtomsX, iY, iX);
  const double normAtom = p.Dictionary().AtomNorm(iY, iX);
  const auto uncorrelated = [&](double value) {
    return NoAtomCorrelates(value, p.imageNorm, normAtom, p.szSpaceYX);
  };
  noAtomCorrelates = uncorrelated(first);
  if (uncorrelated(first - band) != uncorrelated(first + band)) return HandOverReason::kFloor;
  return HandOverReason::kNone;
}

#endif
