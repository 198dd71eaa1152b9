// What the batch plug-ins' tests share: arrays of blocks, a redundant DCT
// dictionary, the sparse output read back column by column, and the host
// layer's record of live memory.
#ifndef TESTS_BLOCKS_BLOCK_SUPPORT_H
#define TESTS_BLOCKS_BLOCK_SUPPORT_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "support/HostCall.h"

using Values = std::vector<double>;

// A rows x columns x nBlocks array holding values block after block.
inline Array MakeBlocks(std::size_t rows, std::size_t columns, std::size_t nBlocks,
                        const Values& values) {
  const mwSize dims[3] = {rows, columns, nBlocks};
  Array array(mxCreateNumericArray(3, dims, mxDOUBLE_CLASS, mxREAL));
  if (!values.empty()) std::memcpy(mxGetPr(array.get()), values.data(), values.size() * sizeof(double));
  return array;
}

// side x 2*side columns of unit norm: the 2x redundant DCT of one side.
inline Array RedundantDct(std::size_t side) {
  Array dictionary = MakeMatrix(side, 2 * side);
  double* d = mxGetPr(dictionary.get());
  for (std::size_t f = 0; f < 2 * side; ++f) {
    double sumsq = 0;
    for (std::size_t s = 0; s < side; ++s) {
      const double value = std::cos(M_PI * (2.0 * s + 1) * f / (4.0 * side));
      d[f * side + s] = value;
      sumsq += value * value;
    }
    for (std::size_t s = 0; s < side; ++s) d[f * side + s] /= std::sqrt(sumsq);
  }
  return dictionary;
}

// RedundantDct's values, column after column.
inline Values Dct(std::size_t side) {
  Array d = RedundantDct(side);
  return Values(mxGetPr(d.get()), mxGetPr(d.get()) + side * 2 * side);
}

// rows x columns, normal entries, column j of norm `norm` times 1 + j % 3
// (all of norm 1 when norm is 1).
inline Values RandomColumns(std::size_t rows, std::size_t columns, unsigned seed, double norm = 1) {
  std::mt19937 generator(seed);
  std::normal_distribution<double> normal;
  Values d(rows * columns);
  for (std::size_t j = 0; j < columns; ++j) {
    double sumsq = 0;
    for (std::size_t i = 0; i < rows; ++i) sumsq += (d[j * rows + i] = normal(generator)) * d[j * rows + i];
    const double scale = (norm == 1 ? 1.0 : norm * double(1 + j % 3)) / std::sqrt(sumsq);
    for (std::size_t i = 0; i < rows; ++i) d[j * rows + i] *= scale;
  }
  return d;
}

inline double LargestMagnitude(const Values& v) {
  double largest = 0;
  for (double x : v) largest = std::max(largest, std::fabs(x));
  return largest;
}

// The kinds of block the tests code: nothing to find, noise, a smooth ramp,
// a constant.
inline Values BlockOfKind(int kind, std::size_t n, unsigned seed) {
  Values block(n, 0.0);
  std::mt19937 generator(seed);
  std::uniform_real_distribution<double> uniform(0.0, 255.0);
  for (std::size_t i = 0; i < n; ++i) {
    if (kind == 1) block[i] = uniform(generator);
    if (kind == 2) block[i] = 3.0 * static_cast<double>(i);
    if (kind == 3) block[i] = 100.0;
  }
  return block;
}

// nBlocks blocks cycling through the four kinds.
inline Values MixedBlocks(std::size_t n, std::size_t nBlocks) {
  Values values;
  for (std::size_t b = 0; b < nBlocks; ++b) {
    const Values block = BlockOfKind(static_cast<int>(b % 4), n, static_cast<unsigned>(b));
    values.insert(values.end(), block.begin(), block.end());
  }
  return values;
}

// Column b of a sparse matrix, dense.
inline Values SparseColumn(const mxArray* sparse, std::size_t b) {
  Values column(mxGetM(sparse), 0.0);
  const mwIndex* jc = mxGetJc(sparse);
  for (mwIndex e = jc[b]; e < jc[b + 1]; ++e) column[mxGetIr(sparse)[e]] = mxGetPr(sparse)[e];
  return column;
}

// The stored part of a sparse matrix: offsets, rows and values.
struct SparseParts {
  std::vector<mwIndex> jc, ir;
  Values pr;
  bool operator==(const SparseParts&) const = default;
};
inline SparseParts PartsOf(const mxArray* sparse) {
  const std::size_t n = mxGetN(sparse);
  const mwIndex* jc = mxGetJc(sparse);
  return {std::vector<mwIndex>(jc, jc + n + 1),
          std::vector<mwIndex>(mxGetIr(sparse), mxGetIr(sparse) + jc[n]),
          Values(mxGetPr(sparse), mxGetPr(sparse) + jc[n])};
}

inline Values DataOf(const mxArray* array) {
  return Values(mxGetPr(array), mxGetPr(array) + mxGetM(array) * mxGetN(array));
}

// One bad call: its inputs, and the message and identifier it must end with.
struct Refused {
  const char* name;
  std::vector<const mxArray*> inputs;
  const char* message;
  const char* id;
  int nlhs = 1;
};

#endif
