// Orthogonal matching pursuit of one image over a separable dictionary: the
// library's entry with caller-sized output arrays.
//
// Tarvex checks what the host-free pursuit (TarvexPursuit.h) takes for
// granted first: it prints the reason and returns 1 for a refused budget or
// tolerance or a duplicate in the initial subspace, and an invalid initial
// index ends the whole host call from inside ValidateIndex, so all scratch
// here is owned and released by that exit too.
#ifndef TARVEX_SOURCE_TARVEX_H
#define TARVEX_SOURCE_TARVEX_H

#include <algorithm>
#include <cstddef>
#include <string>

#include "Hosted/ValidateIndex.h"
#include "MatrixOperations.h"
#include "TarvexPursuit.h"
#include "TarvexWorkspace.h"
#include "mex.h"
#include "my_types.h"

// Copies the first nChosen results of the workspace into caller arrays.
inline void CopyResults(const TarvexWorkspace& w, ulng nChosen, ulng szSpaceYX, ulng nAtomsY,
                        double* vIYBig, double* vIXBig, double* vIXYBig, bool bigIndex,
                        double* mBeta, double* vCn, double* mOrthogonal) {
  const std::size_t nBasis = Elements(szSpaceYX, nChosen);
  std::copy(w.mOrthogonal.Data(), w.mOrthogonal.Data() + nBasis, mOrthogonal);
  std::copy(w.mBeta.Data(), w.mBeta.Data() + nBasis, mBeta);
  std::copy(w.vIY.Data(), w.vIY.Data() + nChosen, vIYBig);
  std::copy(w.vIX.Data(), w.vIX.Data() + nChosen, vIXBig);
  std::copy(w.vCn.Data(), w.vCn.Data() + nChosen, vCn);
  // In double: the linear index of a large grid does not fit 32 bits.
  if (bigIndex)
    for (ulng k = 0; k < nChosen; ++k)
      vIXYBig[k] = (vIXBig[k] - 1) * static_cast<double>(nAtomsY) + vIYBig[k];
}

// Returns 0 and sets nChosen on success; prints the reason and returns 1 when
// the budget or tolerance is refused or the initial subspace holds a
// duplicate. Sizes come X before Y, the index vectors Y before X. Every output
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
  TarvexWorkspace workspace;
  const OmpStop status =
      TarvexPursuit(mApproxImage, mImage, mDictionaryY, mDictionaryX, tolerance1, szSpaceX,
                    szSpaceY, nAtomsX, nAtomsY, No, indY, indX, numInd, workspace);
  CopyResults(workspace, workspace.nChosen, szSpaceYX, nAtomsY, vIYBig, vIXBig, vIXYBig, bigIndex,
              mBeta, vCn, mOrthogonal);
  if (status == OmpStop::kDuplicate) {
    mexPrintf("%s", kDuplicateInitialAtom);
    return 1;
  }
  nChosen = workspace.nChosen;
  return 0;
}

#endif
