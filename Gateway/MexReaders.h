// The readers of ArgumentReaders.h over host arrays, for the gateways.
#ifndef GATEWAY_MEX_READERS_H
#define GATEWAY_MEX_READERS_H

#include "ArgumentReaders.h"
#include "GatewaySupport.h"
#include "mex.h"
#include "my_types.h"

// The same readers for host arrays.
inline double* GetImage(const mxArray* input, ulng& rows, ulng& columns) {
  // ArgumentOf turns the host array into an Argument, so this resolves to the overload of the same
  // name that takes one and does not call itself. ArgumentOf sets the double data pointer only for
  // a non-empty, real, full double array.
  return GetImage(ArgumentOf(input), rows, columns);
}
inline double GetDouble(const mxArray* input) { return GetDouble(ArgumentOf(input)); }
inline lng GetLong(const mxArray* input) { return GetLong(ArgumentOf(input)); }
inline ulng Getulng(const mxArray* input) { return Getulng(ArgumentOf(input)); }
inline double* GetDict(const mxArray* input, ulng expectedRows, ulng& nAtoms) {
  return GetDict(ArgumentOf(input), expectedRows, nAtoms);
}
// Call this before GetVIndDictRow, which takes as numIndColumn the count written to numInd here.
inline double* GetVIndDictColumn(const mxArray* input, ulng nAtoms, ulng& numInd) {
  return GetVIndDictColumn(ArgumentOf(input), nAtoms, numInd);
}
inline double* GetVIndDictRow(const mxArray* input, ulng numIndColumn) {
  return GetVIndDictRow(ArgumentOf(input), numIndColumn);
}

#endif
