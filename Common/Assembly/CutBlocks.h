// Copies the blocks of an image into the batch plug-ins' layout.
//
//   mBlocks(dr, dc, i + j * nRowStarts) = image(r_i + dr, c_j + dc)
//
// for every block row i, block column j (grid) and 0 <= dr, dc < side,
// with each pixel converted to Value (double for integer and logical
// images). mBlocks is side x side x grid.Blocks(), column-major; the image
// is read through its strides and must hold every block of the grid.
#ifndef COMMON_ASSEMBLY_CUT_BLOCKS_H
#define COMMON_ASSEMBLY_CUT_BLOCKS_H

#include <cstddef>

#include "BlockGrid.h"
#include "SplitColumns.h"

template <class Pixel, class Value>
void CutBlockColumn(const StridedArray<Pixel>& image, const BlockGrid& grid, std::size_t j,
                    Value* mBlocks) {
  const std::size_t side = grid.side;
  const std::ptrdiff_t rowStep = image.strides[0], columnStep = image.strides[1];
  const Pixel* firstColumn = &image.At(0, grid.vColumnStarts[j]);
  Value* out = mBlocks + j * grid.nRowStarts * side * side;
  for (std::size_t i = 0; i < grid.nRowStarts; ++i) {
    const Pixel* corner = firstColumn + static_cast<std::ptrdiff_t>(grid.vRowStarts[i]) * rowStep;
    for (std::size_t dc = 0; dc < side; ++dc) {
      const Pixel* pixel = corner + static_cast<std::ptrdiff_t>(dc) * columnStep;
      if (rowStep == 1) {  // a column of the block is contiguous: let the compiler vectorise
        for (std::size_t dr = 0; dr < side; ++dr) out[dr] = static_cast<Value>(pixel[dr]);
      } else {
        for (std::size_t dr = 0; dr < side; ++dr)
          out[dr] = static_cast<Value>(pixel[static_cast<std::ptrdiff_t>(dr) * rowStep]);
      }
      out += side;
    }
  }
}

// The blocks of grid, on up to nThreads threads (each a range of block
// columns); stop as for SplitColumns.
template <class Pixel, class Value>
void CutBlocks(const StridedArray<Pixel>& image, const BlockGrid& grid, Value* mBlocks,
               std::size_t nThreads, StopSource* stop = nullptr) {
  SplitColumns(
      grid.nColumnStarts, nThreads,
      [&](std::size_t, std::size_t first, std::size_t end) {
        for (std::size_t j = first; j < end; ++j) CutBlockColumn(image, grid, j, mBlocks);
      },
      stop);
}

#endif
