// The reader of a mask input (1: the pixel is observed, 0: missing), for
// every host and every plug-in that takes masks: its type, its size against
// the blocks it goes with, and its values.
#ifndef GATEWAY_MASK_READERS_H
#define GATEWAY_MASK_READERS_H

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "Argument.h"
#include "ArgumentChecks.h"
#include "Batch/BlockMasks.h"
#include "BlockReaders.h"

inline constexpr Wording kMaskType{kReasonInputType,
                                   "The mask must be logical or double, real and full", nullptr,
                                   "must be a logical array or an array of real numbers"};
inline constexpr Wording kMaskSize{kReasonMaskSize,
                                   "The mask must have the size of the blocks or of one block",
                                   "The mask has %i rows and %i columns\n",
                                   "must have the shape of the blocks or of one block"};
inline constexpr Wording kMaskNotFinite{kReasonNotFinite, "The mask must not contain NaN or Inf",
                                        nullptr, "must not contain NaN or Inf"};
inline constexpr Wording kMaskValues{kReasonMaskValues, "The mask must hold only 0 and 1", nullptr,
                                     "must hold only 0 and 1"};

// Whether the mask has the shape of one block (every block's mask) or of
// the whole array of blocks (one mask per block); refused otherwise.
inline bool MaskPerBlock(const Argument& input, const BlockShape& shape) {
  const bool sameRows = input.nDims <= 3 && input.rows == shape.rows;
  const bool oneBlock = sameRows && input.pages == 1 && input.columns == shape.columns;
  const bool everyBlock =
      sameRows && input.pages == shape.nBlocks && input.columns == shape.columns * shape.nBlocks;
  if (!oneBlock && !everyBlock) Refuse(kMaskSize, input.position, input.rows, input.columns);
  return !oneBlock;
}

// The masks given (null: absent or empty, none) for blocks of this shape. A
// mask of doubles holds 0 and 1 only (NaN and Inf refused first, in
// notFinite's words); a logical mask is taken as it is.
inline BlockMasks ReadBlockMasks(const Argument* given, const BlockShape& shape) {
  BlockMasks masks;
  if (given == nullptr) return masks;
  const Argument& input = *given;
  if (!input.realFullDouble && input.logicals == nullptr) Refuse(kMaskType, input.position);
  masks.perBlock = MaskPerBlock(input, shape);
  if (input.logicals != nullptr) {
    masks.logicals = input.logicals;
    return masks;
  }
  RequireFinite(input, kMaskNotFinite);
  const std::size_t n = input.Elements();
  for (std::size_t i = 0; i < n; ++i)
    if (input.data[i] != 0 && input.data[i] != 1) Refuse(kMaskValues, input.position);
  masks.doubles = input.data;
  return masks;
}

// The one warning of a call in which nUnobserved of nBlocks blocks had no
// observed pixel.
inline std::string NoObservedPixelMessage(std::size_t nUnobserved, std::size_t nBlocks) {
  return FormatLine("%zu of %zu blocks have no observed pixel: they are coded with no atom and "
                    "a zero approximation",
                    nUnobserved, nBlocks);
}

#endif
