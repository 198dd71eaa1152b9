// The checks every gateway makes of its inputs, in each plug-in's own words.
//
// A check that fails throws a Refusal (Refusal.h) with the wording its caller
// passes in, so one mechanism serves plug-ins whose messages differ. Detail
// formats take the two numbers each check names (for example rows and
// columns) as %i, the way the host prints 32-bit counts.
#ifndef GATEWAY_ARGUMENT_CHECKS_H
#define GATEWAY_ARGUMENT_CHECKS_H

#include <cstddef>
#include <string>

#include "Argument.h"
#include "Refusal.h"
#include "my_types.h"

// The words of one refusal: the identifier's reason, the error's text, and
// the printf format of the line printed before it (null for none).
struct Wording {
  const char* reason;
  const char* message;
  const char* detail = nullptr;
};

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
[[noreturn]] inline void Refuse(const Wording& wording, std::size_t first = 0,
                                std::size_t second = 0) {
  std::string detail;
  if (wording.detail != nullptr)
    detail = FormatLine(wording.detail, static_cast<int>(first), static_cast<int>(second));
  Refuse(wording.reason, wording.message, std::move(detail));
}
#pragma GCC diagnostic pop

// Every input real, full and double, tested in order.
inline void CheckInputTypes(const Argument* inputs, int nInputs, const char* message) {
  for (int i = 0; i < nInputs; ++i)
    if (!inputs[i].realFullDouble) Refuse("inputType", message);
}

// No input has more than two dimensions, but input number nd (1-based; 0 for
// none), which may have three.
inline void CheckInputDimensions(const Argument* inputs, int nInputs, int nd = 0) {
  for (int i = 0; i < nInputs; ++i) {
    const std::size_t allowed = (i + 1 == nd) ? 3 : 2;
    if (inputs[i].nDims > allowed)
      throw Refusal("notMatrix",
                    FormatLine("Input %d must have at most %zu dimensions; it has %zu", i + 1,
                               allowed, inputs[i].nDims));
  }
}

inline void RequireFinite(const Argument& input, const Wording& wording) {
  if (!AllFinite(input)) Refuse(wording);
}

// The value of a 1-by-1 input; the detail, if any, names rows and columns.
inline double ReadScalar(const Argument& input, const Wording& notScalar) {
  if (!input.Scalar()) Refuse(notScalar, input.rows, input.columns);
  return input.data[0];
}

// The length of a row or column vector (a 1-by-1 array counts as a row); the
// detail, if any, names rows and columns.
inline std::size_t ReadVectorLength(const Argument& input, const Wording& notVector) {
  if (input.rows == 1 && input.columns != 0) return input.columns;
  if (input.columns == 1 && input.rows != 0) return input.rows;
  Refuse(notVector, input.rows, input.columns);
}

// How a plug-in words a dictionary it refuses: an empty one (reason null:
// refused as a dictionary of the wrong length) and one whose atoms have the
// wrong length (the detail names its rows and the rows wanted).
struct DictionaryWording {
  Wording empty;
  Wording length;
};

// The number of atoms of a dictionary whose atoms must have expectedRows
// elements.
inline ulng ReadDictionary(const Argument& input, std::size_t expectedRows,
                           const DictionaryWording& wording) {
  if (input.Empty() && wording.empty.reason != nullptr) Refuse(wording.empty);
  if (input.rows != expectedRows || input.Empty()) Refuse(wording.length, input.rows, expectedRows);
  return static_cast<ulng>(input.columns);
}

#endif
