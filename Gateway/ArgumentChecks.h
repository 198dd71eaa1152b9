// The checks every gateway makes of its inputs, in each plug-in's own words.
//
// A check that fails throws a Refusal (Refusal.h) with the wording its caller
// passes in, so one mechanism serves plug-ins whose messages differ. Detail
// formats take the two numbers each check names (for example rows and
// columns) as %i, the way the host prints 32-bit counts.
#ifndef GATEWAY_ARGUMENT_CHECKS_H
#define GATEWAY_ARGUMENT_CHECKS_H

#include <cmath>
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

// The refusal of block iBlock (0-based) of nBlocks: its words, with the block
// named first as the user counts them ("Block 4 of 5: ...").
[[noreturn]] inline void RefuseBlock(std::size_t iBlock, std::size_t nBlocks,
                                     const Refusal& refusal) {
  throw Refusal(refusal.Reason(),
                FormatLine("Block %zu of %zu: %s", iBlock + 1, nBlocks, refusal.Message().c_str()),
                refusal.Detail());
}

// Every element of an array of blocks of blockElements elements each is
// finite; a refusal names the first block that is not, when there are more
// blocks than one.
inline void RequireFiniteBlocks(const Argument& blocks, std::size_t blockElements,
                                const Wording& wording) {
  const std::size_t n = blocks.Elements();
  for (std::size_t i = 0; i < n; ++i) {
    if (std::isfinite(blocks.data[i])) continue;
    if (blockElements >= n) Refuse(wording);
    RefuseBlock(i / blockElements, n / blockElements, Refusal(wording.reason, wording.message));
  }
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

// Counts (budgets, step limits, thread counts) come as doubles and are held
// in 32 bits. A count is judged as it was given, before it is truncated: a
// negative one (-0.5 too) would otherwise truncate to 0 or wrap to a huge
// count, and one of 2^32 or more would wrap to a small one (2^32 + 3 to 3).
inline constexpr double kCountEnd = 4294967296.0;  // 2^32, the first count 32 bits cannot hold

// Whether a finite count, truncated toward zero, lies in 0 .. largest.
inline bool CountWithin(double given, double largest) {
  return given >= 0 && std::trunc(given) <= largest;
}

// How a plug-in words a count it refuses: negative, not a whole number
// (reason null: truncated toward zero instead), or 2^32 or more.
struct CountWording {
  Wording negative;
  Wording notInteger;
  Wording tooLarge;
};

// A finite count as a 32-bit one, exactly, or refused in the plug-in's words.
inline ulng ReadCount(double given, const CountWording& wording) {
  if (given < 0) Refuse(wording.negative);
  if (wording.notInteger.reason != nullptr && std::trunc(given) != given)
    Refuse(wording.notInteger);
  if (!CountWithin(given, kCountEnd - 1)) Refuse(wording.tooLarge);
  return static_cast<ulng>(given);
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
