// The coefficients of a batch, gathered block by block on the workers and
// written once, at the end, as the columns of a compressed sparse matrix.
//
// Each worker appends the (row, value) pairs of the blocks it codes to its
// own stream, each block's sorted by row, and notes for the block where
// they start; blocks are taken in no fixed order, so the streams are read
// back in block order when the columns are written. A stream of wide
// entries keeps a 64-bit row and a double, 16 bytes; one of short rows a
// 32-bit row and a double, 12 bytes, when the caller says the matrix's rows
// allow it; one of narrow entries a 32-bit row and a float, 8 bytes, for a
// batch coded in single precision whose output is float: its values are
// rounded to float once, as they are added, which is what writing them to
// a float output would do. A stream
// is kept on pages of a fixed number of entries (rows and values apart),
// all but the first mapped from the system on their own (SystemPages.h),
// rather than in one array grown by doubling, which holds up to twice its
// entries. The columns are written as the blocks were handed out, in
// increasing order a few at a time, and each page is given back once its
// last entry is read: the output fills as the streams empty, so that the
// two are held at once only for the pages being read, not whole (the
// narrow stream is as large as a float output: written whole before
// anything was given back, the two were 31 of the 42.5 MiB that a float32
// call on the 255,025 8x8 patches of a 512x512 image added to its input on
// one thread). A block's record is 16 bytes. The columns are written on
// as many workers as gathered them: the offsets of the columns first, on
// the calling thread, then the entries, blocks in increasing order a few at
// a time, by whichever worker takes them, as one pass on one thread took
// about a twentieth of a batch of 8x8 blocks on 15 workers.
#ifndef COMMON_BATCH_BLOCK_COLUMNS_H
#define COMMON_BATCH_BLOCK_COLUMNS_H

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

#include "RunBlocks.h"
#include "SystemPages.h"

// One worker's (Row, Value) entries: those of the block being coded (open),
// and those of its closed blocks end to end, on pages of kPageEntries rows
// followed by as many values. Reading (Read) gives a page back when its
// last entry has been read: the first page to the heap, the others, mapped
// (SystemPages.h), to the system, and unmapped with the stream. The first
// page is the heap's because a call of a few blocks fills no more, and the
// heap keeps memory from call to call: mapping it made a call of one 8x8
// block take 34 us instead of 23.
template <class Row, class Value>
class EntryStream {
 public:
  static constexpr std::size_t kPageShift = 14;
  static constexpr std::size_t kPageEntries = std::size_t{1} << kPageShift;
  static constexpr std::size_t kPageBytes = kPageEntries * (sizeof(Row) + sizeof(Value));

  // Entries read off one page and not yet counted off it: the blocks a
  // writer takes together (mostly coded together, so on one page) count
  // theirs off once, not each block on a counter the other writers use.
  class ReadTally {
   public:
    ReadTally() = default;
    ReadTally(const ReadTally&) = delete;
    ReadTally& operator=(const ReadTally&) = delete;
    ~ReadTally() { Flush(); }

    void Add(EntryStream& stream, std::size_t iPage, std::size_t nRead) {
      if (stream_ != &stream || iPage_ != iPage) {
        Flush();
        stream_ = &stream;
        iPage_ = iPage;
      }
      nRead_ += nRead;
    }
    void Flush() {
      if (nRead_ != 0) stream_->CountRead(iPage_, nRead_);
      nRead_ = 0;
    }

   private:
    EntryStream* stream_ = nullptr;
    std::size_t iPage_ = 0, nRead_ = 0;
  };

  EntryStream() = default;
  EntryStream(const EntryStream&) = delete;
  EntryStream& operator=(const EntryStream&) = delete;
  ~EntryStream() {
    for (std::size_t iPage = 0; iPage < pages_.size(); ++iPage) {
      if (iPage > 0)
        UnmapSystemPages(pages_[iPage], kPageBytes);
      else if (pages_[0] != nullptr)
        ::operator delete(pages_[0]);
    }
  }

  void Add(Row row, Value value) { open_.push_back({row, value}); }

  // The open entries, sorted by row, to the end of the stream: returns
  // where the first went and sets nEntries to their number, at most
  // nLargest (beyond it: std::length_error, nothing kept).
  std::uint64_t Close(std::size_t& nEntries, std::size_t nLargest) {
    nEntries = open_.size();
    if (nEntries > nLargest) {
      open_.clear();
      throw std::length_error("a block has more coefficients than a batch records");
    }
    const std::uint64_t start = nStored_;
    std::sort(open_.begin(), open_.end(),
              [](const Entry& a, const Entry& b) { return a.row < b.row; });
    for (const Entry& entry : open_) Append(entry);
    open_.clear();
    return start;
  }

  // Before the first Read: every page's count of entries to be read.
  void CountUnread() {
    unread_ = std::make_unique<std::atomic<std::uint32_t>[]>(pages_.size());
    for (std::size_t iPage = 0; iPage < pages_.size(); ++iPage)
      unread_[iPage].store(static_cast<std::uint32_t>(
                               std::min<std::uint64_t>(kPageEntries, nStored_ - (iPage << kPageShift))),
                           std::memory_order_relaxed);
  }

  // The pages not yet given back.
  std::size_t PagesHeld() const {
    return pages_.size() - nReturned_.load(std::memory_order_relaxed);
  }

  // The nEntries entries from start on to ir and pr, once each (on any
  // worker, others reading other entries meanwhile), counted off their
  // pages through tally.
  template <class Index, class AnyValue>
  void Read(std::uint64_t start, std::size_t nEntries, Index* ir, AnyValue* pr, ReadTally& tally) {
    while (nEntries > 0) {
      const std::size_t iPage = static_cast<std::size_t>(start >> kPageShift);
      const std::size_t at = static_cast<std::size_t>(start) & (kPageEntries - 1);
      const std::size_t n = std::min(nEntries, kPageEntries - at);
      const Row* rows = RowsOf(iPage) + at;
      const Value* values = ValuesOf(iPage) + at;
      for (std::size_t i = 0; i < n; ++i) {
        ir[i] = static_cast<Index>(rows[i]);
        pr[i] = static_cast<AnyValue>(values[i]);
      }
      tally.Add(*this, iPage, n);
      start += n;
      nEntries -= n;
      ir += n;
      pr += n;
    }
  }

 private:
  struct Entry {
    Row row;
    Value value;
  };

  Row* RowsOf(std::size_t iPage) const { return reinterpret_cast<Row*>(pages_[iPage]); }
  Value* ValuesOf(std::size_t iPage) const {
    return reinterpret_cast<Value*>(pages_[iPage] + kPageEntries * sizeof(Row));
  }

  void Append(const Entry& entry) {
    const std::size_t iPage = static_cast<std::size_t>(nStored_ >> kPageShift);
    const std::size_t at = static_cast<std::size_t>(nStored_) & (kPageEntries - 1);
    if (at == 0) {
      // Room first, so that a page is never lost to a failed push.
      if (pages_.size() == pages_.capacity()) pages_.reserve(2 * pages_.size() + 8);
      pages_.push_back(static_cast<std::byte*>(pages_.empty() ? ::operator new(kPageBytes)
                                                              : MapSystemPages(kPageBytes)));
    }
    RowsOf(iPage)[at] = entry.row;
    ValuesOf(iPage)[at] = entry.value;
    ++nStored_;
  }

  // nRead more entries of page iPage read: the last reader gives it back.
  void CountRead(std::size_t iPage, std::size_t nRead) noexcept {
    if (unread_[iPage].fetch_sub(static_cast<std::uint32_t>(nRead), std::memory_order_acq_rel) ==
        nRead) {
      if (iPage > 0) {
        ReturnSystemPages(pages_[iPage], kPageBytes);
      } else {
        ::operator delete(pages_[0]);
        pages_[0] = nullptr;
      }
      nReturned_.fetch_add(1, std::memory_order_relaxed);
    }
  }

  std::vector<Entry> open_;
  std::vector<std::byte*> pages_;
  std::uint64_t nStored_ = 0;
  std::unique_ptr<std::atomic<std::uint32_t>[]> unread_;
  std::atomic<std::size_t> nReturned_{0};
};

class BlockColumns {
 public:
  // narrow: the entries kept as floats with 32-bit rows (NarrowFits says
  // when the rows allow it). nRows, when given, the rows of the matrix: a
  // store of doubles keeps rows that NarrowFits in 32 bits too (12 bytes an
  // entry instead of 16).
  BlockColumns(std::size_t nBlocks, std::size_t nWorkers, bool narrow = false,
               std::size_t nRows = std::numeric_limits<std::size_t>::max())
      : placements_(nBlocks),
        stores_(nWorkers),
        kind_(narrow ? Kind::kNarrow : NarrowFits(nRows) ? Kind::kShortRows : Kind::kWide) {}

  // Whether a matrix of nRows rows may be kept in narrow entries.
  static bool NarrowFits(std::size_t nRows) {
    return nRows <= static_cast<std::size_t>(std::numeric_limits<std::uint32_t>::max()) + 1;
  }

  bool Narrow() const { return kind_ == Kind::kNarrow; }
  // Whether the rows are kept in 32 bits.
  bool ShortRows() const { return kind_ != Kind::kWide; }

  // On worker iWorker: an entry of the block being coded; rows are 0-based
  // and distinct, in any order. Exact zeros are left out of the matrix (in
  // a narrow store, values that round to zero in float too).
  void Add(std::size_t iWorker, std::size_t row, double value) {
    WorkerStore& store = stores_[iWorker];
    if (kind_ == Kind::kNarrow) {
      const float narrowed = static_cast<float>(value);
      if (narrowed != 0) store.narrow.Add(static_cast<std::uint32_t>(row), narrowed);
      return;
    }
    if (value == 0) return;
    if (kind_ == Kind::kShortRows)
      store.shortRows.Add(static_cast<std::uint32_t>(row), value);
    else
      store.wide.Add(row, value);
  }

  // On worker iWorker: the entries added since its last block belong to
  // block iBlock (at most 2^32 - 1 of them: beyond, std::length_error).
  void CloseBlock(std::size_t iWorker, std::size_t iBlock) {
    WorkerStore& store = stores_[iWorker];
    std::size_t nEntries = 0;
    const std::uint64_t start =
        kind_ == Kind::kNarrow      ? store.narrow.Close(nEntries, kLargestBlock)
        : kind_ == Kind::kShortRows ? store.shortRows.Close(nEntries, kLargestBlock)
                                    : store.wide.Close(nEntries, kLargestBlock);
    placements_[iBlock] = {start, static_cast<std::uint32_t>(nEntries),
                           static_cast<std::uint32_t>(iWorker)};
  }

  std::size_t Blocks() const { return placements_.size(); }

  // After the workers stopped: the number of entries in all blocks.
  std::size_t Entries() const {
    std::size_t nEntries = 0;
    for (const Placement& placement : placements_) nEntries += placement.nEntries;
    return nEntries;
  }

  // After the workers stopped, once: the compressed columns, block b being
  // column b. jc gets Blocks() + 1 offsets, ir and pr Entries() rows and
  // values. The stores are given back as they are read (which leaves the
  // columns as they were: const, as for any reader of them).
  template <class Index, class Value = double>
  void Write(Index* jc, Index* ir, Value* pr) const {
    if (written_) throw std::logic_error("BlockColumns::Write: the columns are written once");
    written_ = true;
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
    if (kind_ == Kind::kNarrow)
      WriteStreams(&WorkerStore::narrow, nWorkers, jc, ir, pr);
    else if (kind_ == Kind::kShortRows)
      WriteStreams(&WorkerStore::shortRows, nWorkers, jc, ir, pr);
    else
      WriteStreams(&WorkerStore::wide, nWorkers, jc, ir, pr);
  }

 private:
  static constexpr std::size_t kEntriesPerWorker = 32768;
  // The blocks a writer reads in one go (see EntryStream::ReadTally).
  static constexpr std::size_t kBlocksPerRead = 16;
  static constexpr std::size_t kLargestBlock = std::numeric_limits<std::uint32_t>::max();

  enum class Kind { kWide, kShortRows, kNarrow };
  using WideStream = EntryStream<std::size_t, double>;
  using ShortRowStream = EntryStream<std::uint32_t, double>;
  using NarrowStream = EntryStream<std::uint32_t, float>;

  // Where a block's entries are: nEntries of them from position start of
  // worker iWorker's stream on.
  struct Placement {
    std::uint64_t start = 0;
    std::uint32_t nEntries = 0, iWorker = 0;
  };
  static_assert(sizeof(Placement) == 16);

  // Padded to a cache line: workers append to neighbouring stores at once.
  // One of the three is used, as kind_ says.
  struct alignas(64) WorkerStore {
    WideStream wide;
    ShortRowStream shortRows;
    NarrowStream narrow;
  };

  // The entries of every block, from the workers' streams (stream), to ir
  // and pr at the offsets jc, on nWorkers workers.
  template <class Stream, class Index, class Value>
  void WriteStreams(Stream WorkerStore::*stream, std::size_t nWorkers, const Index* jc, Index* ir,
                    Value* pr) const {
    for (WorkerStore& store : stores_) (store.*stream).CountUnread();
    const std::size_t nBlocks = placements_.size();
    StopSource unstoppable;  // a copy into memory the caller owns: nothing to stop
    RunBlocks((nBlocks + kBlocksPerRead - 1) / kBlocksPerRead, nWorkers, unstoppable,
              [&](std::size_t, std::size_t iRead, const StopPoll&) {
                typename Stream::ReadTally tally;
                const std::size_t end = std::min(nBlocks, (iRead + 1) * kBlocksPerRead);
                for (std::size_t iBlock = iRead * kBlocksPerRead; iBlock < end; ++iBlock) {
                  const Placement& placement = placements_[iBlock];
                  if (placement.nEntries == 0) continue;
                  const std::size_t at = static_cast<std::size_t>(jc[iBlock]);
                  (stores_[placement.iWorker].*stream)
                      .Read(placement.start, placement.nEntries, ir + at, pr + at, tally);
                }
              });
  }

  std::vector<Placement> placements_;
  // Given back by Write as it reads them.
  mutable std::vector<WorkerStore> stores_;
  Kind kind_;
  mutable bool written_ = false;
};

#endif
