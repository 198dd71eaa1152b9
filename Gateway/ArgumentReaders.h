// Readers that turn a gateway's inputs into plain pointers, sizes and
// numbers, in the words of the projected pursuit's gateway (and of any
// gateway that reads its inputs the same way).
//
// Each reader checks one property; on failure it throws a Refusal with the
// line that says what it found and the message (ArgumentChecks.h), which the
// gateway's guard turns into the host error, so a reader that fails has no
// result. Every reader takes an Argument (any host); their forms over host
// arrays are in MexReaders.h.
// Pointers returned point into the host's arrays: the host owns them.
#ifndef GATEWAY_ARGUMENT_READERS_H
#define GATEWAY_ARGUMENT_READERS_H

#include "Argument.h"
#include "ArgumentChecks.h"
#include "Conversions.h"
#include "Refusal.h"
#include "my_types.h"

inline constexpr Wording kNotScalar{kReasonNotScalar, "Variable should be a scalar!!",
                                    "Variable has %i rows and %i columns\n",
                                    "must be a single number, not a %i x %i array"};
inline constexpr Wording kNotVector{kReasonNotVector, "Not a vector!!!", "Vector dimensions %ix%i\n",
                                    "must be a vector of indices, not a %i x %i array"};
inline constexpr DictionaryWording kDictionaryWording{
    {kReasonEmptyInput, "Error!!!!", "Input array Dictionary has zero dimensions\n",
     "must not be empty"},
    {kReasonDictionaryLength, "Error # rows in dictionary not consistent!!!!",
     "Dictionary has %i rows, validate against %i rows\n",
     "must have %2$i rows, the length of the image's side its atoms run along, not %1$i"}};
inline constexpr Wording kEmptyInput{kReasonEmptyInput, "Error!!!!", nullptr, "must not be empty"};

// The data of a non-empty input, with its size; name says which input was
// empty.
inline double* GetVar(const Argument& input, ulng& rows, ulng& columns, const char* name) {
  rows = static_cast<ulng>(input.rows);
  columns = static_cast<ulng>(input.columns);
  if (rows == 0 || columns == 0)
    Refuse(kEmptyInput, input.position, FormatLine("Input array %s has zero dimensions\n", name),
           kEmptyInput.rule);
  return input.Data();
}

inline double* GetImage(const Argument& input, ulng& rows, ulng& columns) {
  return GetVar(input, rows, columns, "Image");
}

inline void ValidateScalar(const Argument& input) {
  if (!input.Scalar()) Refuse(kNotScalar, input.position, input.rows, input.columns);
}

inline double GetDouble(const Argument& input) {
  ulng rows = 0, columns = 0;
  const double value = GetVar(input, rows, columns, "Scalar")[0];
  ValidateScalar(input);
  return value;
}

// Truncated toward zero; saturates outside the 32-bit range, NaN reads as 0.
inline lng GetLong(const Argument& input) {
  ulng rows = 0, columns = 0;
  const lng value = TruncateToLong(GetVar(input, rows, columns, "Long")[0]);
  ValidateScalar(input);
  return value;
}

// Truncated toward zero, modulo 2^32, so -1 reads as 4294967295. NaN, the
// infinities and magnitudes of 2^63 or more read as 4294967295 as well, so
// that as a count they fail the callers' bounds instead of passing them.
inline ulng Getulng(const Argument& input) {
  ulng rows = 0, columns = 0;
  const ulng value = TruncateToUlngModular(GetVar(input, rows, columns, "Long")[0]);
  ValidateScalar(input);
  return value;
}

// A dictionary whose atoms (its columns) must have expectedRows elements.
inline double* GetDict(const Argument& input, ulng expectedRows, ulng& nAtoms) {
  nAtoms = ReadDictionary(input, expectedRows, kDictionaryWording);
  return input.Data();
}

// The length of a row or column vector (a 1-by-1 array counts as either).
inline ulng ValidateVector(const Argument& input) {
  return static_cast<ulng>(ReadVectorLength(input, kNotVector));
}

inline constexpr Wording kIndexCountsDiffer{
    kReasonIndexCount, "Number of indexes should be the same!!",
    "# of initial column indexes %i, # of intitial row indexes %i\n",
    "must have as many indices as the column indices (%i), not %i"};
inline constexpr Wording kTooManyIndices{
    kReasonIndexCount, "Number of indexes should be less than the number of atoms!!",
    "# of atoms %i, # of indexes %i\n",
    "must have no more indices than the column dictionary has atoms (%i), not %i"};

// The row indexes must pair up one to one with the numIndColumn column ones.
inline void ValidateVIndDictR(ulng numIndColumn, const Argument& input) {
  const ulng length = ValidateVector(input);
  if (length != numIndColumn) Refuse(kIndexCountsDiffer, input.position, numIndColumn, length);
}

// No more column indexes than the dictionary has atoms; returns their number.
inline ulng ValidateVIndDictC(ulng nAtoms, const Argument& input) {
  const ulng length = ValidateVector(input);
  if (length > nAtoms) Refuse(kTooManyIndices, input.position, nAtoms, length);
  return length;
}

// Initial column indexes, or null (and numInd 0) for an empty input. Their
// values are checked by the gateway afterwards, not here.
inline double* GetVIndDictColumn(const Argument& input, ulng nAtoms, ulng& numInd) {
  if (input.Empty()) {
    numInd = 0;
    return nullptr;
  }
  ulng rows = 0, columns = 0;
  double* data = GetVar(input, rows, columns, "IndDictColumn");
  numInd = ValidateVIndDictC(nAtoms, input);
  return data;
}

// Initial row indexes, as many as there are column ones. Empty is accepted
// only when there are no column indexes either; otherwise it fails as a
// zero-dimension input.
inline double* GetVIndDictRow(const Argument& input, ulng numIndColumn) {
  if (input.Empty() && numIndColumn == 0) return nullptr;
  ulng rows = 0, columns = 0;
  double* data = GetVar(input, rows, columns, "IndDictRow");
  ValidateVIndDictR(numIndColumn, input);
  return data;
}

#endif
