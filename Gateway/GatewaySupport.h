// What both gateways need beside their own argument checks: the type test of
// an input, the gateway's working buffers, and host outputs filled from them.
#ifndef GATEWAY_GATEWAY_SUPPORT_H
#define GATEWAY_GATEWAY_SUPPORT_H

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <new>

#include "Scratch.h"
#include "mex.h"
#include "my_types.h"

// Raises the host error. mexErrMsgTxt never returns in either host, but only
// our own layer declares it so; this wrapper lets the compiler know.
[[noreturn]] inline void RaiseHostError(const char* message) {
  mexErrMsgTxt(message);
  std::abort();
}

// Input k (1-based, as the caller counts) was passed and is not the empty
// placeholder that stands for a default.
inline bool IsGiven(int nrhs, const mxArray* prhs[], int k) {
  return nrhs >= k && !mxIsEmpty(prhs[k - 1]);
}

// Real, full and of class double. (A sparse double is of class "double" in
// both hosts, so sparsity is asked of mxIsSparse; a character array is never
// of class double.)
inline bool IsRealFullDouble(const mxArray* array) {
  return !mxIsComplex(array) && !mxIsSparse(array) && mxIsDouble(array);
}

// A working buffer of rows * columns doubles, owned, so that it is released
// on every exit. When the count overflows or the memory cannot be had the
// call ends with a host error that names the size, before any work is done.
inline Scratch<double> NewWorkingBuffer(std::size_t rows, std::size_t columns) {
  const std::size_t limit = std::numeric_limits<std::size_t>::max() / sizeof(double);
  if (columns != 0 && rows > limit / columns) {
    mexPrintf("Cannot allocate a working buffer of %zu by %zu doubles\n", rows, columns);
    RaiseHostError("Out of memory!!");
  }
  try {
    return NewScratch(rows * columns);
  } catch (const std::bad_alloc&) {
    mexPrintf("Cannot allocate a working buffer of %zu by %zu doubles\n", rows, columns);
    RaiseHostError("Out of memory!!");
  }
}

// Creates a zero-filled real rows-by-columns matrix in the output slot and
// returns its data.
inline double* SetVar(mxArray*& slot, ulng rows, ulng columns) {
  slot = mxCreateDoubleMatrix(rows, columns, mxREAL);
  return mxGetPr(slot);
}

// Creates a rows-by-columns output in the slot and fills it from values.
inline void SetVarFrom(mxArray*& slot, const double* values, ulng rows, ulng columns) {
  double* data = SetVar(slot, rows, columns);
  std::copy(values, values + Elements(rows, columns), data);
}

#endif
