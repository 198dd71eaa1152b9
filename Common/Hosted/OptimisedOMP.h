// Hosted: the library's optimised OMP selections under their interface
// names, which print the selection's note on the host's console. The
// selections themselves are the host-free SelectAtomOOMP* of
// Pursuit/OptimisedOMP.h.
#ifndef COMMON_HOSTED_OPTIMISEDOMP_H
#define COMMON_HOSTED_OPTIMISEDOMP_H

#include "../Pursuit/OptimisedOMP.h"
#include "../Pursuit/SelectionNote.h"
#include "../my_types.h"
#include "mex.h"

// The lines in the order the scan meets them: no usable candidate first.
inline void PrintOOMPNote(const SelectionNote& note) {
  if (note.noUsableCandidate)
    mexPrintf(
        "Error choosing new atom! Norm of all orthogonal atoms is less "
        "than tolerance\n");
  if (note.zeroScore)
    mexPrintf(
        "Atom chosen with max(abs(f*Q(:,p))/c(p)) == 0 it is likely to "
        "be a mistake!!\n");
}

inline void ChooseAtomOOMP(double* mOrthogonalNew, double* vSignal, lng szSpace, lng nAtoms, lng k,
                           double& maxValue, ulng& maxIndex) {
  PrintOOMPNote(SelectAtomOOMP(mOrthogonalNew, vSignal, szSpace, nAtoms, k, maxValue, maxIndex));
}

// Index-only form; a failed choice shows only through the printed messages.
inline int ChooseAtomOOMPSwapping(double* mOrthogonalNew, double* vSignal, lng szSpace, lng nAtoms,
                                  lng k) {
  double maxValue = 0.0;
  ulng maxIndex = 0;
  ChooseAtomOOMP(mOrthogonalNew, vSignal, szSpace, nAtoms, k, maxValue, maxIndex);
  return static_cast<int>(maxIndex);
}

inline void ChooseAtomOOMPMl(double* mOrthogonalNew, double* mSignal, double* pp, ulng nSignals,
                             lng szSpace, lng nAtoms, lng k, double& maxValue, ulng& maxIndex) {
  PrintOOMPNote(SelectAtomOOMPMl(mOrthogonalNew, mSignal, pp, nSignals, szSpace, nAtoms, k,
                                 maxValue, maxIndex));
}

inline int ChooseAtomOOMPSwappingMl(double* mOrthogonalNew, double* mSignal, double* pp,
                                    ulng nSignals, lng szSpace, lng nAtoms, lng k) {
  double maxValue = 0.0;
  ulng maxIndex = 0;
  ChooseAtomOOMPMl(mOrthogonalNew, mSignal, pp, nSignals, szSpace, nAtoms, k, maxValue, maxIndex);
  return static_cast<int>(maxIndex);
}

#endif
