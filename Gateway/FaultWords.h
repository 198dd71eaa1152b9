// The words of what a driver reports by value rather than in words: the
// faults of a block (BlockFault.h), and the same faults of a single image,
// which its gateway refuses in the same words. One wording for every
// plug-in and the Python module.
#ifndef GATEWAY_FAULT_WORDS_H
#define GATEWAY_FAULT_WORDS_H

#include "ArgumentChecks.h"
#include "Batch/BlockFault.h"

inline constexpr Wording kNormOverflowWords{
    kReasonOverflow, "The squared norm of the image overflows: scale the image or the dictionaries down",
    nullptr, "must have a squared norm, also times the largest squared atom norm, below 1.8e308"};

inline constexpr Wording kResultOverflowWords{
    kReasonOverflow,
    "A coefficient of the approximation overflows: scale the image down or the dictionaries up",
    nullptr, "must give coefficients, about its norm over the atoms' norms, below 1.8e308"};

inline const Wording& WordsOf(BlockFault fault) {
  return fault == BlockFault::kNormOverflows ? kNormOverflowWords : kResultOverflowWords;
}

#endif
