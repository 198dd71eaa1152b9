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
#include "Batch/FirstFailing.h"
#include "Reasons.h"
#include "Refusal.h"
#include "my_types.h"

// The words of one refusal: its reason, the error's text, the printf format
// of the line printed before it (null for none), and the rule broken in
// plain words, said of the input refused ("must be finite"), a printf format
// of the same two numbers as the detail (null for none). The Octave plug-ins
// print the detail and raise the message; the Python module says the rule
// first, naming its argument and the value it received.
struct Wording {
  Reason reason;
  const char* message;
  const char* detail = nullptr;
  const char* rule = nullptr;
};

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
// Refuses input number position (1-based; 0 for none in particular) in the
// words given, the detail and the rule naming first and second.
[[noreturn]] inline void Refuse(const Wording& wording, std::size_t position,
                                std::size_t first = 0, std::size_t second = 0) {
  auto format = [&](const char* line) {
    return line == nullptr
               ? std::string()
               : FormatLine(line, static_cast<int>(first), static_cast<int>(second));
  };
  throw Refusal(wording.reason.word, wording.message, format(wording.detail), position,
                format(wording.rule));
}
#pragma GCC diagnostic pop

// The same with a detail line and a rule made by the caller.
[[noreturn]] inline void Refuse(const Wording& wording, std::size_t position, std::string detail,
                                std::string rule) {
  throw Refusal(wording.reason.word, wording.message, std::move(detail), position,
                std::move(rule));
}

// Every input real, full and double, tested in order.
inline void CheckInputTypes(const Argument* inputs, int nInputs, const char* message) {
  const Wording wording{kReasonInputType, message, nullptr,
                        "must be an array of real numbers (floating or integer)"};
  for (int i = 0; i < nInputs; ++i)
    if (!inputs[i].realFullDouble) Refuse(wording, inputs[i].position);
}

// No input has more than two dimensions, but input number nd (1-based; 0 for
// none), which may have blockDimensions (three for blocks, four for cubes).
inline void CheckInputDimensions(const Argument* inputs, int nInputs, int nd = 0,
                                 std::size_t blockDimensions = 3) {
  for (int i = 0; i < nInputs; ++i) {
    const std::size_t allowed = (i + 1 == nd) ? blockDimensions : 2;
    if (inputs[i].nDims > allowed)
      throw Refusal(kReasonNotMatrix.word,
                    FormatLine("Input %d must have at most %zu dimensions; it has %zu", i + 1,
                               allowed, inputs[i].nDims),
                    {}, inputs[i].position,
                    FormatLine("must have at most %zu dimensions", allowed));
  }
}

// The refusal of block iBlock (0-based) of nBlocks: its words, with the block
// named first as the user counts them ("Block 4 of 5: ..."); unit names what
// is counted where it is not a block ("Group").
[[noreturn]] inline void RefuseBlock(std::size_t iBlock, std::size_t nBlocks,
                                     const Refusal& refusal, const char* unit = "Block") {
  throw Refusal(refusal.Reason(),
                FormatLine("%s %zu of %zu: %s", unit, iBlock + 1, nBlocks,
                           refusal.Message().c_str()),
                refusal.Detail(), refusal.Position(), refusal.Rule());
}

// Every element of an array of blocks of blockElements elements each
// finite, read on up to nWorkers workers (a batch's blocks are as large as
// the batch's work), 65,536 elements at a time; a refusal names the block of
// the first element that is not, when there are more blocks than one.
inline void RequireFiniteBlocks(const Argument& blocks, std::size_t blockElements,
                                const Wording& wording, std::size_t nWorkers = 1) {
  const std::size_t n = blocks.Elements();
  const auto notFinite = [&](std::size_t i) {
    return blocks.singles != nullptr ? !std::isfinite(blocks.singles[i])
                                     : !std::isfinite(blocks.data[i]);
  };
  const std::size_t first = FirstFailing(n, std::size_t{1} << 16, nWorkers, notFinite);
  if (first >= n) return;
  if (blockElements >= n) Refuse(wording, blocks.position);
  try {
    Refuse(wording, blocks.position);
  } catch (const Refusal& refusal) {
    RefuseBlock(first / blockElements, n / blockElements, refusal);
  }
}

// Every element of input finite: an array of one block.
inline void RequireFinite(const Argument& input, const Wording& wording,
                          std::size_t nWorkers = 1) {
  RequireFiniteBlocks(input, input.Elements(), wording, nWorkers);
}

// The value of a 1-by-1 input; the detail, if any, names rows and columns.
inline double ReadScalar(const Argument& input, const Wording& notScalar) {
  if (!input.Scalar()) Refuse(notScalar, input.position, input.rows, input.columns);
  return input.data[0];
}

// The length of a row or column vector (a 1-by-1 array counts as a row); the
// detail, if any, names rows and columns.
inline std::size_t ReadVectorLength(const Argument& input, const Wording& notVector) {
  if (input.rows == 1 && input.columns != 0) return input.columns;
  if (input.columns == 1 && input.rows != 0) return input.rows;
  Refuse(notVector, input.position, input.rows, input.columns);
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
// (no reason: truncated toward zero instead), or 2^32 or more.
struct CountWording {
  Wording negative;
  Wording notInteger;
  Wording tooLarge;
};

// A finite count of input number position as a 32-bit one, exactly, or
// refused in the plug-in's words.
inline ulng ReadCount(double given, std::size_t position, const CountWording& wording) {
  if (given < 0) Refuse(wording.negative, position);
  if (wording.notInteger.reason.word != nullptr && std::trunc(given) != given)
    Refuse(wording.notInteger, position);
  if (!CountWithin(given, kCountEnd - 1)) Refuse(wording.tooLarge, position);
  return static_cast<ulng>(given);
}

// How a plug-in words a dictionary it refuses: an empty one (no reason:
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
  if (input.Empty() && wording.empty.reason.word != nullptr) Refuse(wording.empty, input.position);
  if (input.rows != expectedRows || input.Empty())
    Refuse(wording.length, input.position, input.rows, expectedRows);
  return static_cast<ulng>(input.columns);
}

#endif
