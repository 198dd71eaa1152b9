// Puts blocks back into an image, each pixel the mean of the blocks that
// cover it, in the order and arithmetic of the Octave blocks_to_image:
//
//   for dc = 0 .. side-1, for dr = 0 .. side-1 (dc the outer loop):
//     for every block (i, j) with r_i + dr = p and c_j + dc = q:
//       n(p, q) += 1;  m(p, q) += (block(dr, dc) - m(p, q)) / n(p, q)
//
// starting from m = 0, n = 0. So a pixel's values are taken by increasing
// column offset, then increasing row offset inside their blocks, that is
// from the blocks starting nearest to it first; a running mean gives back
// identical values exactly. Only the pixels of a window of the image are
// written, and each pixel's result depends on nothing but the blocks that
// cover it: the window of one task of a chunked computation gets the very
// bits of the whole image, whatever the window and the thread count.
#ifndef COMMON_ASSEMBLY_ASSEMBLE_BLOCKS_H
#define COMMON_ASSEMBLY_ASSEMBLE_BLOCKS_H

#include <algorithm>
#include <cstddef>
#include <vector>

#include "BlockGrid.h"
#include "SplitColumns.h"

// Rows [firstRow, firstRow + nRows) and columns [firstColumn, firstColumn +
// nColumns) of the image, in the grid's coordinates; written column-major.
struct ImageWindow {
  std::size_t firstRow = 0, nRows = 0;
  std::size_t firstColumn = 0, nColumns = 0;
};

// The index range [first, end) of the starts (increasing) of blocks of side
// `side` that cover a pixel in [from, to).
inline void CoveringRange(const std::size_t* vStarts, std::size_t nStarts, std::size_t side,
                          std::size_t from, std::size_t to, std::size_t& first,
                          std::size_t& end) {
  // first start with start + side > from, first start with start >= to
  first = static_cast<std::size_t>(
      std::upper_bound(vStarts, vStarts + nStarts, from, [side](std::size_t pixel, std::size_t start) {
        return pixel < start + side;
      }) - vStarts);
  end = static_cast<std::size_t>(std::lower_bound(vStarts, vStarts + nStarts, to) - vStarts);
  end = std::max(end, first);
}

// Adds to column q of the window (vMean, its nRows running means, and
// vCount, their counts) the blocks of the grid rows [iFirst, iEnd) that
// cover it.
template <class Value, class Count>
void AddColumn(const StridedArray<Value>& blocks, const BlockGrid& grid, const ImageWindow& window,
               std::size_t iFirst, std::size_t iEnd, std::size_t q, Value* vMean, Count* vCount) {
  const std::size_t side = grid.side;
  std::size_t jFirst, jEnd;
  CoveringRange(grid.vColumnStarts, grid.nColumnStarts, side, q, q + 1, jFirst, jEnd);
  // increasing column offset: the block columns from the last covering one back
  for (std::size_t j = jEnd; j-- > jFirst;) {
    const std::size_t dc = q - grid.vColumnStarts[j];
    for (std::size_t dr = 0; dr < side; ++dr) {
      for (std::size_t i = iFirst; i < iEnd; ++i) {
        const std::size_t p = grid.vRowStarts[i] + dr;
        if (p < window.firstRow || p >= window.firstRow + window.nRows) continue;
        const std::size_t k = p - window.firstRow;
        const Value value = blocks.At(dr, dc, i + j * grid.nRowStarts);
        const Count n = ++vCount[k];
        vMean[k] = vMean[k] + (value - vMean[k]) / static_cast<Value>(n);
      }
    }
  }
}

// mImage (window.nRows x window.nColumns, column-major) from the blocks
// (side x side x grid.Blocks(), read through their strides), on up to
// nThreads threads, each a range of the window's columns. Pixels no block
// covers are 0. stop as for SplitColumns.
template <class Value>
void AssembleBlocks(const StridedArray<Value>& blocks, const BlockGrid& grid,
                    const ImageWindow& window, Value* mImage, std::size_t nThreads,
                    StopSource* stop = nullptr) {
  std::size_t iFirst, iEnd;
  CoveringRange(grid.vRowStarts, grid.nRowStarts, grid.side, window.firstRow,
                window.firstRow + window.nRows, iFirst, iEnd);
  nThreads = std::max<std::size_t>(std::min(nThreads, window.nColumns), 1);
  std::vector<std::size_t> counts(nThreads * window.nRows);
  SplitColumns(window.nColumns, nThreads,
               [&](std::size_t iThread, std::size_t first, std::size_t end) {
                 std::size_t* vCount = counts.data() + iThread * window.nRows;
                 for (std::size_t q = first; q < end; ++q) {
                   Value* vMean = mImage + q * window.nRows;
                   std::fill(vMean, vMean + window.nRows, Value(0));
                   std::fill(vCount, vCount + window.nRows, std::size_t(0));
                   AddColumn(blocks, grid, window, iFirst, iEnd, window.firstColumn + q, vMean, vCount);
                 }
               },
               stop);
}

// Continues the running means mImage and their counts mCount (both
// window.nRows x window.nColumns, column-major) with the blocks of the grid.
// Blocks given in several calls, those of larger column starts first, give
// each pixel the bits AssembleBlocks gives it from all of them at once: a
// pixel takes its values by increasing column offset, so the block columns
// of later calls come after. A task can so code and put back a group of
// block columns after another without keeping any block.
template <class Value, class Count>
void AccumulateBlocks(const StridedArray<Value>& blocks, const BlockGrid& grid,
                      const ImageWindow& window, Value* mImage, Count* mCount,
                      std::size_t nThreads) {
  std::size_t iFirst, iEnd;
  CoveringRange(grid.vRowStarts, grid.nRowStarts, grid.side, window.firstRow,
                window.firstRow + window.nRows, iFirst, iEnd);
  nThreads = std::max<std::size_t>(std::min(nThreads, window.nColumns), 1);
  SplitColumns(window.nColumns, nThreads, [&](std::size_t, std::size_t first, std::size_t end) {
    for (std::size_t q = first; q < end; ++q)
      AddColumn(blocks, grid, window, iFirst, iEnd, window.firstColumn + q,
                mImage + q * window.nRows, mCount + q * window.nRows);
  });
}

#endif
