// The orthogonal pursuit's value types (OmpProblem.h) in the forms the hosts
// speak: column-major arrays with their sizes, and atoms as 1-based indices
// held as doubles. The gateways, the Python binder and the legacy entry
// Tarvex translate here, on either side of SolveOmp. Host-free.
#ifndef TARVEX_SOURCE_TARVEX_HOST_FORMS_H
#define TARVEX_SOURCE_TARVEX_HOST_FORMS_H

#include <cstddef>
#include <vector>

#include "Conversions.h"
#include "Core/Atoms.h"
#include "Core/OneBased.h"
#include "OmpProblem.h"
#include "my_types.h"

// The initial atoms of a call as the 0-based pairs a problem views.
struct InitialAtoms {
  std::vector<std::size_t> vY, vX;
};

// Reads the numInd pairs (indY[k], indX[k]) that IndicesInRange has accepted
// (1-based, truncated toward zero).
inline InitialAtoms ZeroBasedInitialAtoms(const double* indY, const double* indX, ulng numInd) {
  InitialAtoms initial;
  initial.vY.resize(numInd);
  initial.vX.resize(numInd);
  for (ulng k = 0; k < numInd; ++k) {
    initial.vY[k] = TruncateToUlngModular(indY[k]) - 1;
    initial.vX[k] = TruncateToUlngModular(indX[k]) - 1;
  }
  return initial;
}

// The problem of one image of szSpaceY x szSpaceX over dictionaries of
// nAtomsY and nAtomsX atoms; No the budget (0: none). With initial, it views
// those atoms, which outlive it.
inline OmpProblem OmpProblemOf(const double* mImage, const double* mDictionaryY,
                               const double* mDictionaryX, ulng szSpaceY, ulng szSpaceX,
                               ulng nAtomsY, ulng nAtomsX, double tolerance1, ulng No,
                               const InitialAtoms* initial = nullptr) {
  OmpProblem problem;
  problem.image = {mImage, szSpaceY, szSpaceX};
  problem.dictionary =
      ReadOnlySeparableDictionary({mDictionaryY, szSpaceY, nAtomsY}, {mDictionaryX, szSpaceX, nAtomsX});
  problem.tolerance = tolerance1;
  problem.budget = No;
  if (initial != nullptr) {
    problem.vInitialY = initial->vY;
    problem.vInitialX = initial->vX;
  }
  return problem;
}

// The atoms' indices as 1-based doubles into vIY and vIX (atoms.Size()
// each), and, when vIXY is not null, their linear indices into the grid of
// nAtomsY x nAtomsX pairs, 1-based. In double: the linear index of a large
// grid does not fit 32 bits.
inline void WriteOneBasedAtoms(const AtomsView& atoms, std::size_t nAtomsY, double* vIY,
                               double* vIX, double* vIXY) {
  WriteOneBased(atoms.vIY, vIY);
  WriteOneBased(atoms.vIX, vIX);
  if (vIXY == nullptr) return;
  for (std::size_t k = 0; k < atoms.Size(); ++k)
    vIXY[k] = (vIX[k] - 1) * static_cast<double>(nAtomsY) + vIY[k];
}

#endif
