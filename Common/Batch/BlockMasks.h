// The masks of a batch of blocks (1: the pixel is observed, 0: missing), as
// the host handed them over: one mask per block or one for every block, of
// doubles or of logicals, each value 0 or 1 (the gateway checked them). A
// worker copies its block's mask out as doubles, which is what the masked
// pursuit multiplies with.
#ifndef COMMON_BATCH_BLOCK_MASKS_H
#define COMMON_BATCH_BLOCK_MASKS_H

#include <cstddef>

struct BlockMasks {
  const double* doubles = nullptr;  // set for a mask of doubles,
  const unsigned char* logicals = nullptr;  // or this for logicals (0 or 1); neither: no mask
  bool perBlock = false;            // false: the one mask is every block's

  bool Given() const { return doubles != nullptr || logicals != nullptr; }

  // Whether block iBlock's mask of szBlock pixels observes every pixel.
  bool AllObserved(std::size_t iBlock, std::size_t szBlock) const {
    const std::size_t offset = perBlock ? iBlock * szBlock : 0;
    for (std::size_t i = 0; i < szBlock; ++i)
      if (doubles != nullptr ? doubles[offset + i] != 1.0 : logicals[offset + i] == 0) return false;
    return true;
  }

  // mMask := block iBlock's mask of szBlock pixels, as 0.0 / 1.0.
  void CopyBlock(std::size_t iBlock, std::size_t szBlock, double* mMask) const {
    const std::size_t offset = perBlock ? iBlock * szBlock : 0;
    for (std::size_t i = 0; i < szBlock; ++i)
      mMask[i] = doubles != nullptr ? doubles[offset + i] : (logicals[offset + i] != 0 ? 1.0 : 0.0);
  }
};

#endif
