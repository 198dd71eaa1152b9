// Hosted: the MAT-file dump of a matrix (a debugging aid). It calls the host's
// MAT-file and console functions, so only hosted code includes it; the
// numerics under Common/ never do.
#ifndef COMMON_HOSTED_SAVE_TO_MAT_H
#define COMMON_HOSTED_SAVE_TO_MAT_H

#include "../MatrixOperations.h"
#include "../my_types.h"
#include "mat.h"
#include "mex.h"

// Writes the m-by-n matrix as a real double variable varName of a new MAT-file
// fileName. A file that cannot be created or written is reported on the
// console and left alone; no invalid handle is used.
inline void SaveToMat(double* mArray, lng m, lng n, const char* fileName, const char* varName) {
  MATFile* file = matOpen(fileName, "w");
  if (file == nullptr) {
    mexPrintf("SaveToMat: cannot open %s for writing\n", fileName);
    return;
  }
  mxArray* array = mxCreateDoubleMatrix(static_cast<mwSize>(m), static_cast<mwSize>(n), mxREAL);
  CopyElements(mArray, mxGetPr(array), static_cast<lng>(Elements(m, n)));
  if (matPutVariable(file, varName, array) != 0)
    mexPrintf("SaveToMat: cannot write variable %s to %s\n", varName, fileName);
  mxDestroyArray(array);
  if (matClose(file) != 0) mexPrintf("SaveToMat: cannot close %s\n", fileName);
}

#endif
