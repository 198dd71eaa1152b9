// The checks of block matching's arguments, for every host: the Octave/MATLAB
// plug-in MatchBlocks_Mex and the Python module's match_blocks read their
// inputs through these, so that each refuses what the others refuse with
// the same message.
//
//   image, side, refRows, refColumns, window, nMatches, nThreads
//
// The reference patches' top-left rows and columns, and the positions of the
// matches the hosts are given back, count from each host's own first index
// (1 in Octave/MATLAB, 0 in Python): the reader is told which.
#ifndef TARVEX_GROUPS_SOURCE_MATCH_BLOCKS_ARGUMENTS_H
#define TARVEX_GROUPS_SOURCE_MATCH_BLOCKS_ARGUMENTS_H

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "TarvexGroups/Source/BlockMatchProblem.h"
#include "Gateway/ArgumentTable.h"
#include "Gateway/BlockReaders.h"
#include "Gateway/OutputCheck.h"

inline constexpr Wording kMatchBlocksNargin{kReasonNargin, "Wrong number of input arguments",
                                            nullptr, "MatchBlocks_Mex takes 4 to 7 inputs"};
inline constexpr Wording kMatchBlocksNargout{kReasonNargout, "Wrong number of output arguments!"};
inline constexpr const char* kMatchBlocksTypeMessage =
    "Input must be double, real, full,and nonstring";
inline constexpr Wording kMatchImageEmpty{kReasonEmptyInput, "The image is empty", nullptr,
                                          "must not be empty"};
inline constexpr Wording kMatchImageNotFinite{kReasonNotFinite,
                                              "The image must not contain NaN or Inf", nullptr,
                                              "must not contain NaN or Inf"};
inline constexpr Wording kMatchNotScalar{kReasonNotScalar, "The patch side, window and number "
                                                           "of matches must be scalars",
                                         nullptr, "must be one number"};
inline constexpr Wording kMatchNotCount{
    kReasonNegative, "The patch side and number of matches must be positive integers, the "
                     "window a non-negative integer",
    nullptr, "must be a whole number (the side and matches at least 1)"};
inline constexpr Wording kMatchCountTooLarge{kReasonTooLarge,
                                             "The patch side, window and number of matches "
                                             "must be less than 2^32",
                                             nullptr, "must be less than 2^32"};
inline constexpr Wording kMatchPatchTooLarge{
    kReasonEmptyInput, "The image is smaller than one patch",
    "The image has %i rows and %i columns\n", "must be at most the image's rows and columns"};
inline constexpr Wording kMatchReferencesNotVector{
    kReasonNotVector, "The reference rows and columns must be vectors",
    "The input has %i rows and %i columns\n", "must be a vector"};
inline constexpr Wording kMatchReferenceCount{
    kReasonIndexCount, "There must be as many reference rows as reference columns",
    "There are %i reference rows and %i reference columns\n",
    "must have one value per reference row"};
inline constexpr Wording kMatchReferenceOutside{
    kReasonIndexOutOfRange, "Every reference patch must lie inside the image", nullptr,
    "must be whole numbers that put every reference patch inside the image"};

inline constexpr ArgumentRow kMatchImage{
    .position = 1, .name = "image", .keyword = "image", .shape = Shape::kBlocks};
inline constexpr ArgumentRow kMatchSide{.position = 2, .name = "side", .keyword = "side"};
inline constexpr ArgumentRow kMatchRefRows{
    .position = 3, .name = "refRows", .keyword = "row_starts"};
inline constexpr ArgumentRow kMatchRefColumns{
    .position = 4, .name = "refColumns", .keyword = "col_starts"};
inline constexpr ArgumentRow kMatchWindow{.position = 5,
                                          .name = "window",
                                          .keyword = "window",
                                          .fallback = Fallback::kValue,
                                          .value = 8,
                                          .stated = "8"};
inline constexpr ArgumentRow kMatchCount{.position = 6,
                                         .name = "nMatches",
                                         .keyword = "n_matches",
                                         .fallback = Fallback::kValue,
                                         .value = 16,
                                         .stated = "16"};
inline constexpr ArgumentRow kMatchThreads = ThreadCountInput(7);
inline constexpr ArgumentRow kMatchBlocksArguments[] = {
    kMatchImage, kMatchSide, kMatchRefRows, kMatchRefColumns, kMatchWindow, kMatchCount,
    kMatchThreads};
inline constexpr ArgumentTable kMatchBlocksTable{"MatchBlocks_Mex", "match_blocks",
                                                 kMatchBlocksArguments, &kMatchBlocksNargin,
                                                 kMatchBlocksTypeMessage};

struct MatchBlocksCall {
  BlockMatchProblem problem;  // points into the references below, which move with the call
  std::vector<std::int64_t> vRefRows, vRefColumns;  // 0-based
  std::size_t nThreads = 0;
};

// A whole number of at least least, below 2^32, read from a scalar input.
inline std::size_t ReadMatchCount(const Argument& input, double least) {
  const double value = ReadScalar(input, kMatchNotScalar);
  if (!std::isfinite(value) || value < least || std::trunc(value) != value)
    Refuse(kMatchNotCount, input.position);
  if (value >= kCountEnd) Refuse(kMatchCountTooLarge, input.position);
  return static_cast<std::size_t>(value);
}

// The top-left rows (or columns) of the references, counted from origin,
// as 0-based ones of patches of side that lie within extent pixels.
inline std::vector<std::int64_t> ReadReferenceStarts(const Argument& input, std::size_t nRefs,
                                                     std::size_t side, std::size_t extent,
                                                     double origin) {
  std::vector<std::int64_t> starts(nRefs);
  const double last = static_cast<double>(extent - side);
  for (std::size_t i = 0; i < nRefs; ++i) {
    const double start = input.data[i] - origin;
    if (!(start >= 0 && start <= last) || std::trunc(start) != start)
      Refuse(kMatchReferenceOutside, input.position);
    starts[i] = static_cast<std::int64_t>(start);
  }
  return starts;
}

// The number of references a vector input holds (an empty one: none).
inline std::size_t ReferenceCount(const Argument& input) {
  return input.Empty() ? 0 : ReadVectorLength(input, kMatchReferencesNotVector);
}

// MatchBlocks_Mex's call: the input count, every input's type and shape,
// the image (not empty, finite), the side against it, the references, the
// window and group size, the thread count, then the outputs. origin is the
// host's first index (1 or 0).
inline MatchBlocksCall ReadMatchBlocksCall(const std::vector<Argument>& inputs, double origin,
                                           const OutputCheck& outputs = {}) {
  CheckInputs(inputs, kMatchBlocksTable);
  MatchBlocksCall call;
  BlockMatchProblem& p = call.problem;
  const Argument& image = InputOf(inputs, kMatchImage);
  if (image.Empty()) Refuse(kMatchImageEmpty, image.position);
  RequireFinite(image, kMatchImageNotFinite);
  p.image = image.data;
  p.rows = image.rows;
  p.channels = image.pages;
  p.columns = image.columns / image.pages;
  const Argument& side = InputOf(inputs, kMatchSide);
  p.side = ReadMatchCount(side, 1);
  if (p.side > std::min(p.rows, p.columns))
    Refuse(kMatchPatchTooLarge, side.position, p.rows, p.columns);
  const Argument& rows = InputOf(inputs, kMatchRefRows);
  const Argument& columns = InputOf(inputs, kMatchRefColumns);
  p.nRefs = ReferenceCount(rows);
  if (ReferenceCount(columns) != p.nRefs)
    Refuse(kMatchReferenceCount, columns.position, p.nRefs, ReferenceCount(columns));
  call.vRefRows = ReadReferenceStarts(rows, p.nRefs, p.side, p.rows, origin);
  call.vRefColumns = ReadReferenceStarts(columns, p.nRefs, p.side, p.columns, origin);
  p.vRefRows = call.vRefRows.data();
  p.vRefColumns = call.vRefColumns.data();
  const Argument* window = GivenInput(inputs, kMatchWindow);
  const Argument* nMatches = GivenInput(inputs, kMatchCount);
  // A window wider than the image holds the same candidates as one as wide.
  p.window = window != nullptr ? std::min(ReadMatchCount(*window, 0), std::max(p.rows, p.columns))
                               : static_cast<std::size_t>(kMatchWindow.value);
  p.nMatches = nMatches != nullptr ? ReadMatchCount(*nMatches, 1)
                                   : static_cast<std::size_t>(kMatchCount.value);
  call.nThreads = ReadThreadCount(GivenInput(inputs, kMatchThreads));
  outputs();
  return call;
}

#endif
