// The coefficients of a batch, gathered block by block on the workers and
// written once, at the end, as the columns of a compressed sparse matrix.
//
// Each worker appends the (row, value) pairs of the blocks it codes to its
// own store, sorted by row, and notes for the block where they are; blocks are
// taken in no fixed order, so the stores are read back in block order when
// the columns are written. The pairs cost 16 bytes each (a double and its
// row), as much as the sparse output itself, and no block's basis outlives
// the block. A store of narrow entries keeps a float and a 32-bit row, 8
// bytes, for a batch coded in single precision whose output is float: its
// values are rounded to float once, as they are added, which is what writing
// them to a float output would do. The columns
// are written on as many workers as gathered them: the offsets of the
// columns first, on the calling thread, then each block's entries by
// whichever worker takes it, as one pass on one thread took about a twentieth
// of a batch of 8x8 blocks on 15 workers.
#ifndef COMMON_BATCH_BLOCK_COLUMNS_H
#define COMMON_BATCH_BLOCK_COLUMNS_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "RunBlocks.h"

class BlockColumns {
 public:
  // narrow: the entries kept as floats with 32-bit rows (NarrowFits says
  // when the rows allow it).
  BlockColumns(std::size_t nBlocks, std::size_t nWorkers, bool narrow = false)
      : placements_(nBlocks), stores_(nWorkers), narrow_(narrow) {}

  // Whether a matrix of nRows rows may be kept in narrow entries.
  static bool NarrowFits(std::size_t nRows) {
    return nRows <= static_cast<std::size_t>(std::numeric_limits<std::uint32_t>::max()) + 1;
  }

  bool Narrow() const { return narrow_; }

  // On worker iWorker: an entry of the block being coded; rows are 0-based
  // and distinct, in any order. Exact zeros are left out of the matrix (in
  // a narrow store, values that round to zero in float too).
  void Add(std::size_t iWorker, std::size_t row, double value) {
    WorkerStore& store = stores_[iWorker];
    if (narrow_) {
      const float narrowed = static_cast<float>(value);
      if (narrowed != 0)
        store.narrowEntries.push_back({static_cast<std::uint32_t>(row), narrowed});
    } else if (value != 0) {
      store.entries.push_back({row, value});
    }
  }

  // On worker iWorker: the entries added since its last block belong to
  // block iBlock.
  void CloseBlock(std::size_t iWorker, std::size_t iBlock) {
    WorkerStore& store = stores_[iWorker];
    const std::size_t end = narrow_ ? SortOpen(store.narrowEntries, store.closed)
                                    : SortOpen(store.entries, store.closed);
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

  // Sorts the entries from closed on by row; returns their end.
  template <class AnyEntry>
  static std::size_t SortOpen(std::vector<AnyEntry>& entries, std::size_t closed) {
    std::sort(entries.begin() + static_cast<std::ptrdiff_t>(closed), entries.end(),
              [](const AnyEntry& a, const AnyEntry& b) { return a.row < b.row; });
    return entries.size();
  }

  // Block iBlock's entries to ir and pr from position offset on.
  template <class Index, class Value>
  void WriteBlock(std::size_t iBlock, std::size_t offset, Index* ir, Value* pr) const {
    const Placement& placement = placements_[iBlock];
    const WorkerStore& store = stores_[placement.iWorker];
    if (narrow_)
      CopyEntries(store.narrowEntries.data() + placement.offset, placement.nEntries,
                  ir + offset, pr + offset);
    else
      CopyEntries(store.entries.data() + placement.offset, placement.nEntries, ir + offset,
                  pr + offset);
  }

  template <class AnyEntry, class Index, class Value>
  static void CopyEntries(const AnyEntry* entries, std::size_t nEntries, Index* ir, Value* pr) {
    for (std::size_t i = 0; i < nEntries; ++i) {
      ir[i] = static_cast<Index>(entries[i].row);
      pr[i] = static_cast<Value>(entries[i].value);
    }
  }

  struct Entry {
    std::size_t row;
    double value;
  };
  struct NarrowEntry {
    std::uint32_t row;
    float value;
  };
  struct Placement {
    std::size_t iWorker = 0, offset = 0, nEntries = 0;
  };
  // Padded to a cache line: workers append to neighbouring stores at once.
  struct alignas(64) WorkerStore {
    std::vector<Entry> entries;
    std::vector<NarrowEntry> narrowEntries;  // instead of entries in a narrow store
    std::size_t closed = 0;                  // entries of closed blocks
  };

  std::vector<Placement> placements_;
  std::vector<WorkerStore> stores_;
  bool narrow_;
};

#endif
