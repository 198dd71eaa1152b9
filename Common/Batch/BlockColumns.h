// The coefficients of a batch, gathered block by block on the workers and
// written once, at the end, as the columns of a compressed sparse matrix.
//
// Each worker appends the (row, value) pairs of the blocks it codes to its
// own store, sorted by row, and notes for the block where they are; blocks are
// taken in no fixed order, so the stores are read back in block order when
// the columns are written. The pairs cost 16 bytes each, as much as the
// sparse output itself, and no block's basis outlives the block. The columns
// are written on as many workers as gathered them: the offsets of the
// columns first, on the calling thread, then each block's entries by
// whichever worker takes it, as one pass on one thread took about a twentieth
// of a batch of 8x8 blocks on 15 workers.
#ifndef COMMON_BATCH_BLOCK_COLUMNS_H
#define COMMON_BATCH_BLOCK_COLUMNS_H

#include <algorithm>
#include <cstddef>
#include <vector>

#include "RunBlocks.h"

class BlockColumns {
 public:
  BlockColumns(std::size_t nBlocks, std::size_t nWorkers)
      : placements_(nBlocks), stores_(nWorkers) {}

  // On worker iWorker: an entry of the block being coded; rows are 0-based
  // and distinct, in any order. Exact zeros are left out of the matrix.
  void Add(std::size_t iWorker, std::size_t row, double value) {
    if (value != 0) stores_[iWorker].entries.push_back({row, value});
  }

  // On worker iWorker: the entries added since its last block belong to
  // block iBlock.
  void CloseBlock(std::size_t iWorker, std::size_t iBlock) {
    WorkerStore& store = stores_[iWorker];
    const std::size_t end = store.entries.size();
    std::sort(store.entries.begin() + static_cast<std::ptrdiff_t>(store.closed),
              store.entries.end(),
              [](const Entry& a, const Entry& b) { return a.row < b.row; });
    placements_[iBlock] = {iWorker, store.closed, end - store.closed};
    store.closed = end;
  }

  std::size_t Blocks() const { return placements_.size(); }

  // After the workers stopped: the number of entries in all blocks.
  std::size_t Entries() const {
    std::size_t nEntries = 0;
    for (const Placement& placement : placements_) nEntries += placement.nEntries;
    return nEntries;
  }

  // After the workers stopped: the compressed columns, block b being column
  // b. jc gets Blocks() + 1 offsets, ir and pr Entries() rows and values.
  template <class Index, class Value = double>
  void Write(Index* jc, Index* ir, Value* pr) const {
    std::size_t offset = 0;
    jc[0] = 0;
    for (std::size_t iBlock = 0; iBlock < placements_.size(); ++iBlock) {
      offset += placements_[iBlock].nEntries;
      jc[iBlock + 1] = static_cast<Index>(offset);
    }
    // Short copies stay on the calling thread: waking the workers costs
    // about as much as copying a few ten thousand entries.
    const std::size_t nWorkers =
        std::clamp<std::size_t>(offset / kEntriesPerWorker, 1, std::max<std::size_t>(1, stores_.size()));
    StopSource unstoppable;  // a copy into memory the caller owns: nothing to stop
    RunBlocks(placements_.size(), nWorkers, unstoppable,
              [&](std::size_t, std::size_t iBlock, const StopPoll&) {
                WriteBlock(iBlock, static_cast<std::size_t>(jc[iBlock]), ir, pr);
              });
  }

 private:
  static constexpr std::size_t kEntriesPerWorker = 32768;

  // Block iBlock's entries to ir and pr from position offset on.
  template <class Index, class Value>
  void WriteBlock(std::size_t iBlock, std::size_t offset, Index* ir, Value* pr) const {
    const Placement& placement = placements_[iBlock];
    const Entry* entries = stores_[placement.iWorker].entries.data() + placement.offset;
    for (std::size_t i = 0; i < placement.nEntries; ++i) {
      ir[offset + i] = static_cast<Index>(entries[i].row);
      pr[offset + i] = static_cast<Value>(entries[i].value);
    }
  }

  struct Entry {
    std::size_t row;
    double value;
  };
  struct Placement {
    std::size_t iWorker = 0, offset = 0, nEntries = 0;
  };
  // Padded to a cache line: workers append to neighbouring stores at once.
  struct alignas(64) WorkerStore {
    std::vector<Entry> entries;
    std::size_t closed = 0;  // entries of closed blocks
  };

  std::vector<Placement> placements_;
  std::vector<WorkerStore> stores_;
};

#endif
