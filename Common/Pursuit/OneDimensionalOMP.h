// Greedy atom selection of orthogonal matching pursuit over vector signals.
//
// The dictionary is kept in chosen-first order: columns 0..k-1 hold the atoms
// already chosen and only columns k..nAtoms-1 compete, so a chosen atom is
// never taken twice however large its inner product. Scores are raw inner
// products; atoms are not normalised here. Only a strictly greater score
// replaces the running best: among equal scores the lowest column wins, and a
// NaN score never displaces a number (nor is a NaN first candidate displaced).
//
// Several signals are held one per row of an nSignals-by-szSpace matrix, so
// that one matrix-vector product gives every signal's inner product with an
// atom.
#ifndef COMMON_PURSUIT_ONEDIMENSIONALOMP_H
#define COMMON_PURSUIT_ONEDIMENSIONALOMP_H

#include <cmath>

#include "../MatrixOperations.h"
#include "../Scratch.h"
#include "../my_types.h"
#include "SelectionNote.h"

// A best score of exactly zero means the residual is orthogonal to every
// candidate: the pick is arbitrary, which the caller should hear about.
inline SelectionNote NoteOfScore(double maxValue) {
  SelectionNote note;
  note.zeroScore = maxValue == 0.0;
  return note;
}

// The running-best scan shared by the selections: candidate `first` is taken
// without comparison, later ones only when strictly better. With no candidate
// at all the result is the all-zero outcome (score 0.0 at `first`) rather than
// a read past the dictionary.
template <typename ScoreOf>
inline void TakeLargestScore(lng first, lng end, ScoreOf scoreOf, double& maxValue,
                             ulng& maxIndex) {
  maxValue = 0.0;
  maxIndex = static_cast<ulng>(first);
  for (lng i = first; i < end; ++i) {
    const double score = scoreOf(i);
    if (i == first || score > maxValue) {
      maxValue = score;
      maxIndex = static_cast<ulng>(i);
    }
  }
}

// Sum over the signals of pp[s] * |<row s of mRows, vAtom>|, using vScratch
// (nSignals doubles) for the per-signal inner products.
inline double WeightedInnerMagnitude(double* mRows, double* vAtom, double* pp, double* vScratch,
                                     ulng nSignals, ulng szSpace) {
  MultiplyMatrixVector(mRows, vAtom, vScratch, static_cast<lng>(nSignals),
                       static_cast<lng>(szSpace), 'N');
  VABS(vScratch, nSignals);
  return RealInnerProduct(pp, vScratch, nSignals, 1, 1);
}

// The nAtoms - iK candidate inner products with the residual, in column
// order, from one transposed matrix-vector product.
inline Scratch<double> CandidateInnerProducts(double* mDictionary, double* vResidule, lng szSpace,
                                              lng nAtoms, lng iK) {
  const lng nCandidates = nAtoms > iK ? nAtoms - iK : 0;
  Scratch<double> vInner = NewScratch(static_cast<std::size_t>(nCandidates));
  MultiplyMatrixVector(mDictionary + Elements(szSpace, iK), vResidule, vInner.get(), szSpace,
                       nCandidates, 'T');
  return vInner;
}

// The candidate with the largest |<vResidule, D(:, i)>|, one inner product per
// candidate.
inline SelectionNote SelectAtomOMP(double* mDictionary, double* vResidule, lng szSpace, lng nAtoms,
                                   lng k, double& maxValue, ulng& maxIndex) {
  const auto scoreOf = [&](lng i) {
    return std::fabs(RealInnerProduct(vResidule, mDictionary + Elements(szSpace, i),
                                      static_cast<ulng>(szSpace), 1, 1));
  };
  TakeLargestScore(k, nAtoms, scoreOf, maxValue, maxIndex);
  return NoteOfScore(maxValue);
}

// The same selection from all candidate inner products at once, then a scan.
inline SelectionNote SelectAtomOMPv1(double* mDictionary, double* vResidule, lng szSpace,
                                     lng nAtoms, lng iK, double& maxValue, ulng& maxIndex) {
  Scratch<double> vInner = CandidateInnerProducts(mDictionary, vResidule, szSpace, nAtoms, iK);
  const auto scoreOf = [&](lng i) { return std::fabs(vInner[static_cast<std::size_t>(i)]); };
  TakeLargestScore(0, nAtoms - iK, scoreOf, maxValue, maxIndex);
  maxIndex += static_cast<ulng>(iK);
  return NoteOfScore(maxValue);
}

// The same selection from all candidate inner products at once, scanned by
// the BLAS search for the first largest magnitude.
inline SelectionNote SelectAtomOMPv2(double* mDictionary, double* vResidule, lng szSpace,
                                     lng nAtoms, lng iK, double& maxValue, ulng& maxIndex) {
  Scratch<double> vInner = CandidateInnerProducts(mDictionary, vResidule, szSpace, nAtoms, iK);
  maxValue = 0.0;
  maxIndex = static_cast<ulng>(iK);
  if (nAtoms > iK) {
    const ulng i = MaxAbs(vInner.get(), static_cast<ulng>(nAtoms - iK));
    maxValue = std::fabs(vInner[i]);
    maxIndex += i;
  }
  return NoteOfScore(maxValue);
}

// One atom for several signals at once: the candidate with the largest
// weighted sum of magnitudes sum_s pp[s] * |<residual row s, D(:, i)>|. The
// weights are used as given; a negative one lowers the score.
inline SelectionNote SelectAtomOMPMl(double* mDictionary, double* mResidule, double* pp,
                                     ulng nSignals, ulng szSpace, ulng nAtoms, ulng k,
                                     double& maxValue, ulng& maxIndex) {
  Scratch<double> vScratch = NewScratch(nSignals);
  const auto scoreOf = [&](lng i) {
    return WeightedInnerMagnitude(mResidule, mDictionary + Elements(szSpace, i), pp, vScratch.get(),
                                  nSignals, szSpace);
  };
  TakeLargestScore(static_cast<lng>(k), static_cast<lng>(nAtoms), scoreOf, maxValue, maxIndex);
  return NoteOfScore(maxValue);
}

#endif
