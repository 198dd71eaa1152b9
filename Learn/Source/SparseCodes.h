// The codes of all training patches over a separable dictionary: patch p's
// coefficients in compressed columns, as the batch pursuit returns them.
#ifndef LEARN_SOURCE_SPARSE_CODES_H
#define LEARN_SOURCE_SPARSE_CODES_H

#include <cstddef>
#include <vector>

#include "Batch/BlockColumns.h"
#include "my_types.h"

// Entry e of patch p (vStart[p] <= e < vStart[p+1]) is the coefficient
// vValue[e] of the atom of linear index vRow[e] = ix * nAtomsY + iy.
struct SparseCodes {
  std::vector<std::size_t> vStart, vRow;
  std::vector<double> vValue;
  ulng nAtomsY = 0;

  void Assign(const BlockColumns& columns, ulng nAtomsYOfCodes) {
    nAtomsY = nAtomsYOfCodes;
    vStart.resize(columns.Blocks() + 1);
    vRow.resize(columns.Entries());
    vValue.resize(columns.Entries());
    columns.Write(vStart.data(), vRow.data(), vValue.data());
  }
  std::size_t Patches() const { return vStart.size() - 1; }
  ulng IndexY(std::size_t e) const { return static_cast<ulng>(vRow[e] % nAtomsY); }
  ulng IndexX(std::size_t e) const { return static_cast<ulng>(vRow[e] / nAtomsY); }
};

#endif
