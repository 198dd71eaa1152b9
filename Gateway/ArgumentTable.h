// What a capability's inputs are, written once for every host: each input's
// position in the Octave/MATLAB call, the name its help file gives it, the
// Python module's keyword for it, and what an absent or empty input stands
// for, as a number the readers use and as the words the help file says it
// in. The gateways find their inputs through it (InputOf, GivenInput), the
// Python binder names its keywords from it (python/src/TableKeywords.h) and
// exports it as pursuit2d._core.argument_tables, from which the Python
// wrappers take their defaults and against which a test reads the help
// files' defaults.
//
// Each scalar input carries the words of its own checks (a matrix given,
// NaN or Inf, a negative value where that has no meaning), which
// ReadScalarInput makes in that order; what an input is judged by against
// the others (a budget against the atoms within reach, indices against
// their dictionary) stays with the capability's readers
// (<Capability>Arguments.h), next to its table.
#ifndef GATEWAY_ARGUMENT_TABLE_H
#define GATEWAY_ARGUMENT_TABLE_H

#include <cstddef>
#include <limits>
#include <span>
#include <vector>

#include "Argument.h"
#include "ArgumentChecks.h"

// What an input may be: a matrix, or an array of blocks of three dimensions
// (checked with the other inputs), or of cubes of four (rows, columns,
// depth, blocks), or an input of its own reader (a mask, which may be
// logical), checked after them all.
enum class Shape { kMatrix, kBlocks, kOwnReader, kCubes };

// What an input stands for when it is absent or empty.
enum class Fallback {
  kRequired,  // nothing: the input must be given
  kNone,      // nothing given (no initial atoms, no masks, no extra input)
  kValue,     // the number value
  kComputed,  // a value that depends on the call (a share of the image's norm, every core)
};

// The words of an input's own checks, each null where the input is not so
// checked (or judged later, against other inputs).
struct InputWords {
  const Wording* notScalar = nullptr;
  const Wording* notFinite = nullptr;
  const Wording* negative = nullptr;
};

struct ArgumentRow {
  std::size_t position;  // 1-based, in the Octave/MATLAB call
  const char* name;      // as the call and its help file name it
  const char* keyword;   // as the Python module (pursuit2d._core) names it
  Fallback fallback = Fallback::kRequired;
  double value = std::numeric_limits<double>::quiet_NaN();  // for Fallback::kValue
  const char* stated = nullptr;  // the default as the help file says it; null: not said there
  InputWords words{};
  Shape shape = Shape::kMatrix;
  // Whether a single-precision array is read as it is (Argument::singles),
  // for a driver that computes in single precision; else as doubles.
  bool readsSingle = false;
};

// Whether every input of a table stands at its own position, the required
// ones first: a table that passes can be indexed by position.
constexpr bool InPositionOrder(std::span<const ArgumentRow> arguments) {
  bool optionalSeen = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (arguments[i].position != i + 1) return false;
    const bool required = arguments[i].fallback == Fallback::kRequired;
    if (required && optionalSeen) return false;
    optionalSeen = optionalSeen || !required;
  }
  return true;
}

// A capability's inputs, in their positions, how many must be given, and the
// words of the checks of them all. Made at compile time only, where a table
// that is not InPositionOrder does not compile.
struct ArgumentTable {
  const char* plugIn;    // the Octave/MATLAB plug-in, whose help file states the defaults
  const char* function;  // the function of pursuit2d._core
  std::span<const ArgumentRow> arguments;
  const Wording* nargin;    // too few inputs or too many
  const char* typeMessage;  // an input that is not real, full and double

  consteval ArgumentTable(const char* plugIn_, const char* function_,
                           std::span<const ArgumentRow> arguments_, const Wording* nargin_,
                           const char* typeMessage_)
      : plugIn(plugIn_),
        function(function_),
        arguments(arguments_),
        nargin(nargin_),
        typeMessage(typeMessage_) {
    if (!InPositionOrder(arguments))
      throw "an input out of its position, or a required input after an optional one";
  }

  constexpr std::size_t MaxInputs() const { return arguments.size(); }
  constexpr std::size_t MinInputs() const {
    std::size_t n = 0;
    while (n < arguments.size() && arguments[n].fallback == Fallback::kRequired) ++n;
    return n;
  }
};

// The checks of every call, in the plug-in's words: the input count, then
// the type of every input, then its dimensions (those of the inputs that
// have their own reader are left to it).
inline void CheckInputs(const std::vector<Argument>& inputs, const ArgumentTable& table) {
  if (inputs.size() < table.MinInputs() || inputs.size() > table.MaxInputs()) Refuse(*table.nargin, 0);
  int nChecked = 0, blocksPosition = 0;
  std::size_t blockDimensions = 3;
  for (; nChecked < static_cast<int>(inputs.size()); ++nChecked) {
    const ArgumentRow& argument = table.arguments[static_cast<std::size_t>(nChecked)];
    if (argument.shape == Shape::kOwnReader) break;
    if (argument.shape == Shape::kBlocks || argument.shape == Shape::kCubes)
      blocksPosition = static_cast<int>(argument.position);
    if (argument.shape == Shape::kCubes) blockDimensions = 4;
  }
  CheckInputTypes(inputs.data(), nChecked, table.typeMessage);
  CheckInputDimensions(inputs.data(), nChecked, blocksPosition, blockDimensions);
}

// Input row of a call, or null when the call has fewer inputs.
inline const Argument* PassedInput(const std::vector<Argument>& inputs, const ArgumentRow& row) {
  return inputs.size() >= row.position ? &inputs[row.position - 1] : nullptr;
}

// Input row of a call when it is given: passed, and not the empty
// placeholder that stands for its default.
inline const Argument* GivenInput(const std::vector<Argument>& inputs, const ArgumentRow& row) {
  const Argument* input = PassedInput(inputs, row);
  return input != nullptr && !input->Empty() ? input : nullptr;
}

// A required input, which the input count check has made sure is passed.
inline const Argument& InputOf(const std::vector<Argument>& inputs, const ArgumentRow& row) {
  return inputs[row.position - 1];
}

// An optional scalar input checked in its own words, in their order (one
// number, finite, not negative), as given; absent or empty, its fallback
// value.
inline double ReadScalarInput(const std::vector<Argument>& inputs, const ArgumentRow& row) {
  const Argument* input = GivenInput(inputs, row);
  if (input == nullptr) return row.value;
  const double value = ReadScalar(*input, *row.words.notScalar);
  if (row.words.notFinite != nullptr) RequireFinite(*input, *row.words.notFinite);
  if (row.words.negative != nullptr && value < 0) Refuse(*row.words.negative, input->position);
  return value;
}

#endif
