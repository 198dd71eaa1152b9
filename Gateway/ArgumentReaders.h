// The readers of ArgumentChecks.h in the words of the projected pursuit's
// gateway (and of any gateway that reads its inputs the same way).
//
// Each reader takes an Argument (any host), checks one property and returns
// what it read; on failure it throws a Refusal with the line that says what
// it found and the message (ArgumentChecks.h), which the gateway's guard
// turns into the host error, so a reader that fails has no result. The
// legacy forms over host arrays, which return pointers into them, are in
// MexReaders.h.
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

// Refuses an empty input; name says which input it is.
inline void RequireNotEmpty(const Argument& input, const char* name) {
  if (input.Empty())
    Refuse(kEmptyInput, input.position, FormatLine("Input array %s has zero dimensions\n", name),
           kEmptyInput.rule);
}

// The number of atoms of a dictionary whose atoms (its columns) must have
// expectedRows elements.
inline ulng ReadAtoms(const Argument& input, ulng expectedRows) {
  return ReadDictionary(input, expectedRows, kDictionaryWording);
}

inline constexpr Wording kIndexCountsDiffer{
    kReasonIndexCount, "Number of indexes should be the same!!",
    "# of initial column indexes %i, # of intitial row indexes %i\n",
    "must have as many indices as the column indices (%i), not %i"};
inline constexpr Wording kTooManyIndices{
    kReasonIndexCount, "Number of indexes should be less than the number of atoms!!",
    "# of atoms %i, # of indexes %i\n",
    "must have no more indices than the column dictionary has atoms (%i), not %i"};

// The number of initial column indexes (0 for an empty input), no more than
// the dictionary's nAtoms. Their values are checked by the gateway
// afterwards, not here.
inline ulng ReadColumnIndexCount(const Argument& input, ulng nAtoms) {
  if (input.Empty()) return 0;
  const ulng length = static_cast<ulng>(ReadVectorLength(input, kNotVector));
  if (length > nAtoms) Refuse(kTooManyIndices, input.position, nAtoms, length);
  return length;
}

// Initial row indexes, as many as the numIndColumn column ones, to pair up
// with them one to one. Empty is accepted only when there are no column
// indexes either; otherwise it fails as a zero-dimension input.
inline void CheckRowIndexCount(const Argument& input, ulng numIndColumn) {
  if (input.Empty() && numIndColumn == 0) return;
  RequireNotEmpty(input, "IndDictRow");
  const ulng length = static_cast<ulng>(ReadVectorLength(input, kNotVector));
  if (length != numIndColumn) Refuse(kIndexCountsDiffer, input.position, numIndColumn, length);
}

#endif
