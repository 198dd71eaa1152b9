// Readers that turn the host's input arrays into plain pointers, sizes and
// numbers, for either gateway.
//
// Each reader checks one property; on failure it prints what it found and
// raises the host error, which ends the call, so a reader that fails has no
// result. Pointers returned point into the host's arrays: the host owns them.
// Counts are printed through %i as 32-bit signed values.
#ifndef GATEWAY_MEX_READERS_H
#define GATEWAY_MEX_READERS_H

#include "Conversions.h"
#include "GatewaySupport.h"
#include "mex.h"
#include "my_types.h"

// The data of a non-empty input, with its size; name says which input was
// empty.
inline double* GetVar(const mxArray* input, ulng& rows, ulng& columns, const char* name) {
  double* data = mxGetPr(input);
  rows = static_cast<ulng>(mxGetM(input));
  columns = static_cast<ulng>(mxGetN(input));
  if (rows == 0 || columns == 0) {
    mexPrintf("Input array %s has zero dimensions\n", name);
    RaiseHostError("Error!!!!");
  }
  return data;
}

inline double* GetImage(const mxArray* input, ulng& rows, ulng& columns) {
  return GetVar(input, rows, columns, "Image");
}

inline void ValidateScalar(ulng rows, ulng columns) {
  if (rows == 1 && columns == 1) return;
  mexPrintf("Variable has %i rows and %i columns\n", static_cast<int>(rows),
            static_cast<int>(columns));
  RaiseHostError("Variable should be a scalar!!");
}

inline double GetDouble(const mxArray* input) {
  ulng rows = 0, columns = 0;
  const double value = GetVar(input, rows, columns, "Scalar")[0];
  ValidateScalar(rows, columns);
  return value;
}

// Truncated toward zero; saturates outside the 32-bit range, NaN reads as 0.
inline lng GetLong(const mxArray* input) {
  ulng rows = 0, columns = 0;
  const lng value = TruncateToLong(GetVar(input, rows, columns, "Long")[0]);
  ValidateScalar(rows, columns);
  return value;
}

// Truncated toward zero, modulo 2^32, so -1 reads as 4294967295. NaN, the
// infinities and magnitudes of 2^63 or more read as 4294967295 as well, so
// that as a count they fail the callers' bounds instead of passing them.
inline ulng Getulng(const mxArray* input) {
  ulng rows = 0, columns = 0;
  const ulng value = TruncateToUlngModular(GetVar(input, rows, columns, "Long")[0]);
  ValidateScalar(rows, columns);
  return value;
}

inline void ValidateDict(ulng dictRows, ulng expectedRows) {
  if (dictRows == expectedRows) return;
  mexPrintf("Dictionary has %i rows, validate against %i rows\n", static_cast<int>(dictRows),
            static_cast<int>(expectedRows));
  RaiseHostError("Error # rows in dictionary not consistent!!!!");
}

// A dictionary whose atoms (its columns) must have expectedRows elements.
inline double* GetDict(const mxArray* input, ulng expectedRows, ulng& nAtoms) {
  ulng rows = 0;
  double* data = GetVar(input, rows, nAtoms, "Dictionary");
  ValidateDict(rows, expectedRows);
  return data;
}

// The length of a row or column vector (a 1-by-1 array counts as either).
inline ulng ValidateVector(ulng rows, ulng columns) {
  if (rows == 1 && columns != 0) return columns;
  if (columns == 1 && rows != 0) return rows;
  mexPrintf("Vector dimensions %ix%i\n", static_cast<int>(rows), static_cast<int>(columns));
  RaiseHostError("Not a vector!!!");
}

// The row indexes must pair up one to one with the numIndColumn column ones.
inline void ValidateVIndDictR(ulng numIndColumn, ulng rows, ulng columns) {
  const ulng length = ValidateVector(rows, columns);
  if (length == numIndColumn) return;
  mexPrintf("# of initial column indexes %i, # of intitial row indexes %i\n",
            static_cast<int>(numIndColumn), static_cast<int>(length));
  RaiseHostError("Number of indexes should be the same!!");
}

// No more column indexes than the dictionary has atoms; returns their number.
inline ulng ValidateVIndDictC(ulng nAtoms, ulng rows, ulng columns) {
  const ulng length = ValidateVector(rows, columns);
  if (length <= nAtoms) return length;
  mexPrintf("# of atoms %i, # of indexes %i\n", static_cast<int>(nAtoms), static_cast<int>(length));
  RaiseHostError("Number of indexes should be less than the number of atoms!!");
}

// Initial column indexes, or null (and numInd 0) for an empty input. Their
// values are checked by the driver, not here.
inline double* GetVIndDictColumn(const mxArray* input, ulng nAtoms, ulng& numInd) {
  if (mxIsEmpty(input)) {
    numInd = 0;
    return nullptr;
  }
  ulng rows = 0, columns = 0;
  double* data = GetVar(input, rows, columns, "IndDictColumn");
  numInd = ValidateVIndDictC(nAtoms, rows, columns);
  return data;
}

// Initial row indexes, as many as there are column ones. Empty is accepted
// only when there are no column indexes either; otherwise it fails as a
// zero-dimension input.
inline double* GetVIndDictRow(const mxArray* input, ulng numIndColumn) {
  if (mxIsEmpty(input) && numIndColumn == 0) return nullptr;
  ulng rows = 0, columns = 0;
  double* data = GetVar(input, rows, columns, "IndDictRow");
  ValidateVIndDictR(numIndColumn, rows, columns);
  return data;
}

#endif
