// Hosted: index validation that ends the call through the host's error. The
// check itself (IndicesInRange) is host-free; this is its raising form for the
// library's interface and the legacy entries.
#ifndef COMMON_HOSTED_VALIDATE_INDEX_H
#define COMMON_HOSTED_VALIDATE_INDEX_H

#include "../Pursuit/SeparableOMP.h"
#include "../my_types.h"
#include "mex.h"

// Returns only when every index is in range (IndicesInRange); otherwise
// raises the host error.
inline void ValidateIndex(double* ind, ulng nAtoms, ulng numInd) {
  if (!IndicesInRange(ind, nAtoms, numInd))
    mexErrMsgTxt("Demanded index's are out of dictionary!!\n");
}

#endif
