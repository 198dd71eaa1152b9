// Why a worker cannot code its block, as a value. A worker that meets one
// throws BlockFaulted; the batch engine records it against the block
// (BlockFailure.h), and the gateway, on the host's thread, words it in the
// plug-in's words and names the block. So no driver knows a message.
#ifndef COMMON_BATCH_BLOCK_FAULT_H
#define COMMON_BATCH_BLOCK_FAULT_H

#include <exception>

#include "Core/Stop.h"
#include "Pursuit/LinearDependence.h"

enum class BlockFault {
  kNormOverflows,    // the block's squared norm, or that times the largest
                     // atom's squared norm, overflows (rule 4 of LinearDependence.h)
  kResultOverflows,  // its coefficients or approximation are beyond the doubles
                     // (Stop::kOverflow)
};

class BlockFaulted : public std::exception {
 public:
  explicit BlockFaulted(BlockFault fault) : fault_(fault) {}
  BlockFault Fault() const { return fault_; }
  const char* what() const noexcept override { return "a block could not be coded"; }

 private:
  BlockFault fault_;
};

// Rule 4 of LinearDependence.h for an image (or block, or group) of norm
// normImage over atoms of norm at most largestAtomNorm.
inline bool NormOverflows(double normImage, double largestAtomNorm) {
  return SquaredNormOverflows(normImage) || SquaredNormOverflows(normImage * largestAtomNorm);
}

// The same, checked by a worker on the block it reads anyway.
inline void RequireBlockNormInRange(double normBlock, double largestAtomNorm) {
  if (NormOverflows(normBlock, largestAtomNorm)) throw BlockFaulted(BlockFault::kNormOverflows);
}

// A block's pursuit that ended because its results overflow.
inline void RequireBlockResultInRange(Stop stop) {
  if (stop == Stop::kOverflow) throw BlockFaulted(BlockFault::kResultOverflows);
}

#endif
