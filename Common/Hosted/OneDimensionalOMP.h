// Hosted: the library's vector OMP selections under their interface names,
// which print the selection's note on the host's console. The selections
// themselves are the host-free SelectAtomOMP* of Pursuit/OneDimensionalOMP.h.
#ifndef COMMON_HOSTED_ONEDIMENSIONALOMP_H
#define COMMON_HOSTED_ONEDIMENSIONALOMP_H

#include "../Pursuit/OneDimensionalOMP.h"
#include "../Pursuit/SelectionNote.h"
#include "../my_types.h"
#include "mex.h"

// Runs an atom selection and, when the note it returns reports a zero score, prints a warning
// through mexPrintf. The wrappers pass their arguments on unchanged, and the score and index come
// back through the references maxValue and maxIndex. The two Swapping forms call a wrapper instead
// of the selection, so they warn as well. Nothing is kept between calls, so a pursuit that meets a
// zero score at several steps prints the line each time.
inline void PrintOMPNote(const SelectionNote& note) {
  // mexPrintf returns normally, so the warning does not end the run and the caller still gets the
  // selection's result.
  if (note.zeroScore)
    mexPrintf(
        "Atom chosen with max(abs(Re*D(:,k:N)) == 0 it is likely to be a "
        "mistake!!\n");
}

inline void ChooseAtomOMP(double* mDictionary, double* vResidule, lng szSpace, lng nAtoms, lng k,
                          double& maxValue, ulng& maxIndex) {
  // The selection finishes before PrintOMPNote starts, because it is evaluated as its argument.
  PrintOMPNote(SelectAtomOMP(mDictionary, vResidule, szSpace, nAtoms, k, maxValue, maxIndex));
}

inline void ChooseAtomOMPv1(double* mDictionary, double* vResidule, lng szSpace, lng nAtoms, lng iK,
                            double& maxValue, ulng& maxIndex) {
  PrintOMPNote(SelectAtomOMPv1(mDictionary, vResidule, szSpace, nAtoms, iK, maxValue, maxIndex));
}

inline void ChooseAtomOMPv2(double* mDictionary, double* vResidule, lng szSpace, lng nAtoms, lng iK,
                            double& maxValue, ulng& maxIndex) {
  PrintOMPNote(SelectAtomOMPv2(mDictionary, vResidule, szSpace, nAtoms, iK, maxValue, maxIndex));
}

// Index-only form for callers that keep the dictionary in chosen-first order.
inline int ChooseAtomOMPSwapping(double* mDictionary, double* vResidule, lng szSpace, lng nAtoms,
                                 lng k) {
  // The score is dropped on return, so the console line is this form's only sign of a zero score.
  double maxValue = 0.0;
  ulng maxIndex = 0;
  ChooseAtomOMP(mDictionary, vResidule, szSpace, nAtoms, k, maxValue, maxIndex);
  return static_cast<int>(maxIndex);
}

inline void ChooseAtomOMPMl(double* mDictionary, double* mResidule, double* pp, ulng nSignals,
                            ulng szSpace, ulng nAtoms, ulng k, double& maxValue, ulng& maxIndex) {
  PrintOMPNote(SelectAtomOMPMl(mDictionary, mResidule, pp, nSignals, szSpace, nAtoms, k, maxValue,
                               maxIndex));
}

inline int ChooseAtomOMPSwappingMl(double* mDictionary, double* mResidule, double* pp,
                                   ulng nSignals, ulng szSpace, ulng nAtoms, ulng k) {
  double maxValue = 0.0;
  ulng maxIndex = 0;
  ChooseAtomOMPMl(mDictionary, mResidule, pp, nSignals, szSpace, nAtoms, k, maxValue, maxIndex);
  // The index has to fit an int, at most 2147483647, though ulng can count higher.
  return static_cast<int>(maxIndex);
}

#endif
