// Orthogonal matching pursuit of one image over a separable dictionary: the
// library's entry with caller-sized output arrays.
//
// A thin layer over the host-free pursuit, SolveOmp (TarvexPursuit.h): Tarvex
// checks what SolveOmp takes for granted first: it prints the reason and
// returns 1 for a refused budget or tolerance or a duplicate in the initial
// subspace, and an invalid initial index ends the whole host call from inside
// ValidateIndex, so all scratch here is owned and released by that exit too.
#ifndef TARVEX_SOURCE_TARVEX_H
#define TARVEX_SOURCE_TARVEX_H

#include <algorithm>
#include <cstddef>
#include <string>

#include "Gateway/FaultWords.h"
#include "Hosted/ValidateIndex.h"
#include "MatrixOperations.h"
#include "TarvexHostForms.h"
#include "TarvexMessages.h"
#include "TarvexPursuit.h"
#include "TarvexWorkspace.h"
#include "mex.h"
#include "my_types.h"

// Copies the results into caller arrays.
inline void CopyResults(const OmpResult& result, ulng nAtomsY, double* vIYBig, double* vIXBig,
                        double* vIXYBig, bool bigIndex, double* mBeta, double* vCn,
                        double* mOrthogonal) {
  std::copy_n(result.orthogonal.data, result.orthogonal.Elements(), mOrthogonal);
  std::copy_n(result.beta.data, result.beta.Elements(), mBeta);
  std::copy(result.atoms.vCoefficients.begin(), result.atoms.vCoefficients.end(), vCn);
  WriteOneBasedAtoms(result.atoms, nAtomsY, vIYBig, vIXBig, bigIndex ? vIXYBig : nullptr);
}

// Returns 0 and sets nChosen on success; prints the reason and returns 1 when
// the budget or tolerance is refused, the initial subspace holds a
// duplicate or the results overflow. Sizes come X before Y, the index vectors Y before X. Every output
// array holds the most atoms the call may take (No, or AtomLimit without a
// budget); on a duplicate the atoms taken before it are written.
inline int Tarvex(double* mApproxImage, double* mImage, double* mDictionaryY, double* mDictionaryX,
                  double tolerance1, ulng szSpaceX, ulng szSpaceY, ulng nAtomsX, ulng nAtomsY,
                  double* vIYBig, double* vIXBig, double* vIXYBig, bool bigIndex, double* mBeta,
                  double* vCn, double* mOrthogonal, ulng No, double* indY, double* indX,
                  ulng numInd, ulng& nChosen) {
  const ulng szSpaceYX = static_cast<ulng>(Elements(szSpaceY, szSpaceX));
  // As the host prints 32-bit counts: a budget of -1 that wrapped reads back as -1.
  const std::string refusal = BudgetOrToleranceRefusal(
      static_cast<lng>(No), AtomLimit(szSpaceYX, nAtomsY, nAtomsX), tolerance1);
  if (!refusal.empty()) {
    mexPrintf("%s", refusal.c_str());
    return 1;
  }
  if (numInd > 0) {
    ValidateIndex(indX, nAtomsX, numInd);
    ValidateIndex(indY, nAtomsY, numInd);
  }
  const InitialAtoms initial = ZeroBasedInitialAtoms(indY, indX, numInd);
  TarvexWorkspace workspace;
  const OmpResult result =
      SolveOmp(OmpProblemOf(mImage, mDictionaryY, mDictionaryX, szSpaceY, szSpaceX, nAtomsY,
                            nAtomsX, tolerance1, No, &initial),
               MatrixView(mApproxImage, szSpaceY, szSpaceX), workspace);
  CopyResults(result, nAtomsY, vIYBig, vIXBig, vIXYBig, bigIndex, mBeta, vCn, mOrthogonal);
  if (result.stop == Stop::kDuplicate) {
    mexPrintf("%s", kDuplicateInitialAtom);
    return 1;
  }
  if (result.stop == Stop::kOverflow) {
    mexPrintf("%s\n", kResultOverflowWords.message);
    return 1;
  }
  nChosen = static_cast<ulng>(result.atoms.Size());
  return 0;
}

#endif
