// Small numeric helpers and the MAT-file dump of a matrix (a debugging aid).
#ifndef COMMON_PURSUIT_HELPERS_H
#define COMMON_PURSUIT_HELPERS_H

#include <cmath>

#include "../MatrixOperations.h"
#include "../my_types.h"
#include "mat.h"
#include "mex.h"

// The smaller of two signed values.
inline int Min(int int1, int int2) { return int1 <= int2 ? int1 : int2; }

// The smallest of n elements and its 0-based position; the first of equal
// values wins. An empty vector gives 0.0 at position 0.
inline void MinVector(double* v, ulng n, double& minElement, ulng& minIndex) {
  minIndex = 0;
  minElement = 0.0;
  if (n == 0) return;
  minElement = v[0];
  for (ulng i = 1; i < n; ++i) {
    if (minElement > v[i]) {
      minElement = v[i];
      minIndex = i;
    }
  }
}

inline double Mean(double* vec, int length) {
  double sum = 0.0;
  for (int i = 0; i < length; ++i) sum += vec[i];
  return sum / static_cast<double>(length);
}

// Sample standard deviation (divisor length - 1).
inline double Std(double* vec, int length) {
  const double mean = Mean(vec, length);
  double sum = 0.0;
  for (int i = 0; i < length; ++i) sum += std::pow(vec[i] - mean, 2);
  return std::sqrt(sum / static_cast<double>(length - 1));
}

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
