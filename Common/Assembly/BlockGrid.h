// Where the blocks of an image are: their side and the first row and first
// column of every row and column of blocks (0-based, increasing), as
// image_to_blocks places them. Block b is the one in block row i and block
// column j for b = i + j * nRowStarts (column-major over the positions).
#ifndef COMMON_ASSEMBLY_BLOCK_GRID_H
#define COMMON_ASSEMBLY_BLOCK_GRID_H

#include <cstddef>

struct BlockGrid {
  std::size_t side = 0;
  const std::size_t* vRowStarts = nullptr;     // nRowStarts
  std::size_t nRowStarts = 0;
  const std::size_t* vColumnStarts = nullptr;  // nColumnStarts
  std::size_t nColumnStarts = 0;

  std::size_t Blocks() const { return nRowStarts * nColumnStarts; }
};

// A 2-D or 3-D array read through element strides, whatever its layout.
template <class Value>
struct StridedArray {
  const Value* data = nullptr;
  std::ptrdiff_t strides[3] = {0, 0, 0};

  const Value& At(std::size_t i, std::size_t j, std::size_t k = 0) const {
    return data[static_cast<std::ptrdiff_t>(i) * strides[0] +
                static_cast<std::ptrdiff_t>(j) * strides[1] +
                static_cast<std::ptrdiff_t>(k) * strides[2]];
  }
};

#endif
