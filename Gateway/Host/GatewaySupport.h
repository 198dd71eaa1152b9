// What every gateway needs beside its own argument checks: its inputs seen
// as Arguments, whether an optional input was given, and host outputs.
#ifndef GATEWAY_GATEWAY_SUPPORT_H
#define GATEWAY_GATEWAY_SUPPORT_H

#include <algorithm>
#include <cstddef>
#include <vector>

#include "Gateway/Argument.h"
#include "mex.h"
#include "my_types.h"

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

// A host array as the checks see it. The data is looked at only for a real,
// full double array.
inline Argument ArgumentOf(const mxArray* array) {
  Argument input;
  input.realFullDouble = IsRealFullDouble(array);
  input.rows = mxGetM(array);
  input.columns = mxGetN(array);
  input.nDims = mxGetNumberOfDimensions(array);
  const mwSize* dims = mxGetDimensions(array);
  for (std::size_t d = 2; d < input.nDims; ++d) input.pages *= dims[d];
  if (input.nDims > 2) input.depth = dims[2];
  if (input.realFullDouble && !input.Empty()) input.data = mxGetPr(array);
  if (mxIsLogical(array) && !mxIsSparse(array) && !input.Empty())
    input.logicals = reinterpret_cast<const unsigned char*>(mxGetLogicals(array));
  return input;
}

inline std::vector<Argument> ArgumentsOf(int nrhs, const mxArray* prhs[]) {
  std::vector<Argument> inputs;
  for (int i = 0; i < nrhs; ++i) {
    inputs.push_back(ArgumentOf(prhs[i]));
    inputs.back().position = static_cast<std::size_t>(i) + 1;
  }
  return inputs;
}

// An input whose row reads single precision (ArgumentRow::readsSingle):
// real, full single blocks read as floats (Argument::singles), in place.
inline void ReadSingleBlocks(Argument& blocks, const mxArray* array) {
  if (!mxIsSingle(array) || mxIsComplex(array) || mxIsSparse(array)) return;
  blocks.realFullDouble = true;
  blocks.data = nullptr;
  if (!blocks.Empty()) blocks.singles = static_cast<const float*>(mxGetData(array));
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

// Makes memory from the host's allocator (mxMalloc/mxRealloc), holding a
// rows-by-columns matrix, the output in the slot, without copying it. The
// host owns it from here on.
inline void HandOver(mxArray*& slot, double* data, std::size_t rows, std::size_t columns) {
  slot = mxCreateDoubleMatrix(0, 0, mxREAL);
  mxSetPr(slot, data);
  mxSetM(slot, rows);
  mxSetN(slot, columns);
}

#endif
