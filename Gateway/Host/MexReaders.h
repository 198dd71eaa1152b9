// Hosted: the readers of ArgumentReaders.h in their legacy form over host
// arrays, which return a pointer into the array and its sizes. No gateway
// reads its inputs so (they read Arguments, through their capability's
// table); this form is kept for callers of the seed's interface.
#ifndef GATEWAY_MEX_READERS_H
#define GATEWAY_MEX_READERS_H

#include "Gateway/ArgumentReaders.h"
#include "GatewaySupport.h"
#include "mex.h"
#include "my_types.h"

// The data of a non-empty input, with its size; name says which input was
// empty.
inline double* GetVar(const mxArray* array, ulng& rows, ulng& columns, const char* name) {
  const Argument input = ArgumentOf(array);
  RequireNotEmpty(input, name);
  rows = static_cast<ulng>(input.rows);
  columns = static_cast<ulng>(input.columns);
  return input.Data();
}

inline double* GetImage(const mxArray* input, ulng& rows, ulng& columns) {
  return GetVar(input, rows, columns, "Image");
}

inline double GetDouble(const mxArray* array) {
  const Argument input = ArgumentOf(array);
  RequireNotEmpty(input, "Scalar");
  return ReadScalar(input, kNotScalar);
}

// Truncated toward zero; saturates outside the 32-bit range, NaN reads as 0.
inline lng GetLong(const mxArray* array) {
  const Argument input = ArgumentOf(array);
  RequireNotEmpty(input, "Long");
  return TruncateToLong(ReadScalar(input, kNotScalar));
}

// Truncated toward zero, modulo 2^32, so -1 reads as 4294967295. NaN, the
// infinities and magnitudes of 2^63 or more read as 4294967295 as well, so
// that as a count they fail the callers' bounds instead of passing them.
inline ulng Getulng(const mxArray* array) {
  const Argument input = ArgumentOf(array);
  RequireNotEmpty(input, "Long");
  return TruncateToUlngModular(ReadScalar(input, kNotScalar));
}

// A dictionary whose atoms (its columns) must have expectedRows elements.
inline double* GetDict(const mxArray* array, ulng expectedRows, ulng& nAtoms) {
  const Argument input = ArgumentOf(array);
  nAtoms = ReadAtoms(input, expectedRows);
  return input.Data();
}

// Initial column indexes, or null (and numInd 0) for an empty input.
inline double* GetVIndDictColumn(const mxArray* array, ulng nAtoms, ulng& numInd) {
  const Argument input = ArgumentOf(array);
  numInd = ReadColumnIndexCount(input, nAtoms);
  return input.Data();
}

// Initial row indexes, as many as there are column ones (null when both are
// empty).
inline double* GetVIndDictRow(const mxArray* array, ulng numIndColumn) {
  const Argument input = ArgumentOf(array);
  CheckRowIndexCount(input, numIndColumn);
  return input.Data();
}

#endif
