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
// them to a float output would do. A worker's store is a list of pages of a
// fixed size, each block's pairs on one page, rather than one array grown by
// doubling, which holds up to twice its pairs (on 15 workers a sixth to a
// third of the call's peak for the 255,025 8x8 patches of a 512x512
// image). The columns are written on as many workers as gathered them: the
// offsets of the columns first, on the calling thread, then each block's
// entries by whichever worker takes it, as one pass on one thread took about
// a twentieth of a batch of 8x8 blocks on 15 workers.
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
      if (narrowed != 0) store.narrow.open.push_back({static_cast<std::uint32_t>(row), narrowed});
    } else if (value != 0) {
      store.wide.open.push_back({row, value});
    }
  }

  // On worker iWorker: the entries added since its last block belong to
  // block iBlock.
  void CloseBlock(std::size_t iWorker, std::size_t iBlock) {
    WorkerStore& store = stores_[iWorker];
    placements_[iBlock] = narrow_ ? store.narrow.Close() : store.wide.Close();
    placements_[iBlock].iWorker = iWorker;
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
    if (placement.nEntries == 0) return;
    const WorkerStore& store = stores_[placement.iWorker];
    if (narrow_)
      CopyEntries(store.narrow.Entries(placement), placement.nEntries, ir + offset, pr + offset);
    else
      CopyEntries(store.wide.Entries(placement), placement.nEntries, ir + offset, pr + offset);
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
    std::size_t iWorker = 0, page = 0, offset = 0, nEntries = 0;
  };

  // A worker's entries: those of the block being coded, and those of its
  // closed blocks on pages of kPageEntries (a larger block on a page of its
  // own size). A page's room is reserved whole and used as it fills.
  template <class AnyEntry>
  struct Pages {
    std::vector<AnyEntry> open;
    std::vector<std::vector<AnyEntry>> pages;

    // The open entries, sorted by row, to the last page (or a new one);
    // where they went, iWorker not set.
    Placement Close() {
      const std::size_t nEntries = open.size();
      if (nEntries == 0) return {};
      std::sort(open.begin(), open.end(),
                [](const AnyEntry& a, const AnyEntry& b) { return a.row < b.row; });
      if (pages.empty() || pages.back().capacity() - pages.back().size() < nEntries) {
        pages.emplace_back();
        pages.back().reserve(std::max(kPageEntries, nEntries));
      }
      std::vector<AnyEntry>& page = pages.back();
      const Placement placement{0, pages.size() - 1, page.size(), nEntries};
      page.insert(page.end(), open.begin(), open.end());
      open.clear();
      return placement;
    }

    const AnyEntry* Entries(const Placement& placement) const {
      return pages[placement.page].data() + placement.offset;
    }
  };

  static constexpr std::size_t kPageEntries = 16384;

  // Padded to a cache line: workers append to neighbouring stores at once.
  struct alignas(64) WorkerStore {
    Pages<Entry> wide;
    Pages<NarrowEntry> narrow;  // instead of wide in a narrow store
  };

  std::vector<Placement> placements_;
  std::vector<WorkerStore> stores_;
  bool narrow_;
};

#endif
