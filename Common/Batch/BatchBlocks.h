// What the problem of every batch starts with: its blocks, one after the
// other, and the tolerance each is coded to. A pursuit's batch problem adds
// its dictionaries, its block shape and its own options.
#ifndef COMMON_BATCH_BATCH_BLOCKS_H
#define COMMON_BATCH_BATCH_BLOCKS_H

#include <cstddef>

struct BatchBlocks {
  double* mBlocks = nullptr;
  std::size_t nBlocks = 0;
  const double* vTolerance = nullptr;  // one for every block, or nBlocks
  bool tolerancePerBlock = false;

  // Block iBlock of blocks of szBlock elements.
  double* BlockOf(std::size_t iBlock, std::size_t szBlock) const {
    return mBlocks + iBlock * szBlock;
  }
  // Block iBlock's tolerance, of the one given or of its own.
  double GivenTolerance(std::size_t iBlock) const {
    return vTolerance[tolerancePerBlock ? iBlock : 0];
  }
};

#endif
