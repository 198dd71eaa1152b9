// The batch engine without a host: every block once, failures reported for
// the lowest failed block after all workers stopped, the host asked about
// interrupts on the calling thread only, columns written in block order, each
// block's results placed by its index whatever the worker count, and
// the BLAS thread switch restored.
#include <gtest/gtest.h>
#include <dlfcn.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <thread>
#include <tuple>
#include <vector>

#include "Batch/BatchSolve.h"
#include "Batch/BlasThreads.h"
#include "Batch/BlockColumns.h"
#include "Batch/FirstFailing.h"
#include "Batch/RunBlocks.h"
#include "Batch/ThreadCount.h"
#include "Scratch.h"

namespace {

TEST(RunBlocks, CodesEveryBlockOnceOnTheWorkersAsked) {
  // 100 blocks are taken one by one; 5000 and 100,003 several at a time, the
  // last take short.
  for (std::size_t nBlocks : {100, 5000, 100003})
  for (std::size_t nWorkers : {1, 2, 7}) {
    SCOPED_TRACE(testing::Message() << nBlocks << " blocks, " << nWorkers << " workers");
    std::vector<std::atomic<int>> visits(nBlocks);
    std::atomic<std::size_t> highestWorker{0};
    StopSource stop;
    RunBlocks(visits.size(), nWorkers, stop, [&](std::size_t iWorker, std::size_t iBlock, auto&) {
      ++visits[iBlock];
      std::size_t seen = highestWorker.load();
      while (iWorker > seen && !highestWorker.compare_exchange_weak(seen, iWorker)) {
      }
    });
    for (std::size_t b = 0; b < visits.size(); ++b) EXPECT_EQ(visits[b].load(), 1) << "block " << b;
    EXPECT_LT(highestWorker.load(), nWorkers);
  }
}

TEST(RunBlocks, FailureNamesLowestFailedBlockAfterWorkersStop) {
  for (std::size_t nWorkers : {1, 4}) {
    SCOPED_TRACE(testing::Message() << nWorkers << " workers");
    StopSource stop;
    std::atomic<int> running{0};
    try {
      RunBlocks(50, nWorkers, stop, [&](std::size_t, std::size_t iBlock, auto&) {
        ++running;
        std::this_thread::yield();
        --running;
        if (iBlock == 9 || iBlock == 5) throw OutOfMemory(1000 + iBlock);
      });
      ADD_FAILURE() << "no failure raised";
    } catch (const BlockFailed& failure) {
      EXPECT_EQ(running.load(), 0);
      // One worker takes the blocks in order and stops at the first failure.
      if (nWorkers == 1) {
        EXPECT_EQ(failure.Block(), 5u);
      }
      try {
        failure.RethrowCause();
      } catch (const OutOfMemory& cause) {
        EXPECT_EQ(cause.Doubles(), 1000 + failure.Block());
      }
    }
  }
}

// The host's interrupt: asked on the calling thread only, it stops every
// worker and the call ends interrupted.
std::atomic<int> hostQuestions{0};
std::thread::id hostThread;
std::atomic<bool> askedOffHostThread{false};
int questionsBeforeInterrupt = 10;
bool InterruptAfterSomeQuestions() {
  if (std::this_thread::get_id() != hostThread) askedOffHostThread = true;
  return ++hostQuestions >= questionsBeforeInterrupt;
}

TEST(RunBlocks, HostInterruptIsAskedOnCallingThreadAndStopsEveryWorker) {
  hostThread = std::this_thread::get_id();
  StopSource stop(&InterruptAfterSomeQuestions);
  std::atomic<std::size_t> nCoded{0};
  // Each block takes a while, so that the calling thread gets its questions
  // in before the other workers could have coded every block, however the
  // threads are scheduled on a loaded machine.
  EXPECT_THROW(RunBlocks(100000, 4, stop,
                         [&](std::size_t, std::size_t, const StopPoll& poll) {
                           poll();
                           std::this_thread::sleep_for(std::chrono::microseconds(20));
                           ++nCoded;
                         }),
               PursuitInterrupted);
  EXPECT_FALSE(askedOffHostThread.load());
  EXPECT_LT(nCoded.load(), 100000u);
}

// The calling thread, done with its blocks, keeps asking the host while a
// worker is still in a long block: the interrupt reaches that worker.
TEST(RunBlocks, HostIsStillAskedWhileTheLastBlocksRun) {
  hostThread = std::this_thread::get_id();
  hostQuestions = 0;
  questionsBeforeInterrupt = 30;  // more than the calling thread's own blocks ask
  StopSource stop(&InterruptAfterSomeQuestions);
  // The calling thread's first block waits until the other thread is in a
  // block of its own, which then runs until it is stopped.
  std::atomic<bool> otherInBlock{false};
  EXPECT_THROW(RunBlocks(20, 2, stop,
                         [&](std::size_t, std::size_t, const StopPoll& poll) {
                           if (std::this_thread::get_id() == hostThread) {
                             while (!otherInBlock) std::this_thread::yield();
                             return;
                           }
                           otherInBlock = true;
                           for (;;) {
                             poll();
                             std::this_thread::yield();
                           }
                         }),
               PursuitInterrupted);
  EXPECT_GE(hostQuestions.load(), 30);
}

TEST(BlockColumns, WritesBlocksInOrderSortedByRowWithoutZeros) {
  BlockColumns columns(4, 2);
  columns.Add(1, 7, -2.0);  // block 2, by worker 1
  columns.Add(1, 3, 1.5);
  columns.Add(1, 5, 0.0);
  columns.CloseBlock(1, 2);
  columns.Add(0, 4, 3.0);  // block 0, by worker 0
  columns.CloseBlock(0, 0);
  columns.CloseBlock(1, 1);  // block 1: nothing
  columns.Add(0, 0, 4.0);    // block 3
  columns.Add(0, 9, 5.0);
  columns.CloseBlock(0, 3);
  ASSERT_EQ(columns.Entries(), 5u);
  std::vector<long> jc(5, -1), ir(5, -1);
  std::vector<double> pr(5, -1);
  columns.Write(jc.data(), ir.data(), pr.data());
  EXPECT_EQ(jc, (std::vector<long>{0, 1, 1, 3, 5}));
  EXPECT_EQ(ir, (std::vector<long>{4, 3, 7, 0, 9}));
  EXPECT_EQ(pr, (std::vector<double>{3.0, 1.5, -2.0, 4.0, 5.0}));
}

// A narrow store (a batch of float output) writes the matrix a wide one
// writes to float: each value rounded once, from the double it was added as;
// values that round to zero in float are left out with the exact zeros, and
// the last row a 32-bit row can hold is kept. A store of doubles with short
// rows writes the wide one's matrix bit for bit.
TEST(BlockColumns, NarrowStoreWritesWhatTheWideOneWritesToFloat) {
  const std::size_t lastRow = std::numeric_limits<std::uint32_t>::max();
  EXPECT_TRUE(BlockColumns::NarrowFits(lastRow + 1));
  EXPECT_FALSE(BlockColumns::NarrowFits(lastRow + 2));
  BlockColumns narrow(3, 2, true), wide(3, 2), shortRows(3, 2, false, lastRow + 1);
  EXPECT_TRUE(narrow.Narrow());
  EXPECT_FALSE(wide.Narrow());
  EXPECT_FALSE(shortRows.Narrow());
  EXPECT_TRUE(shortRows.ShortRows());
  EXPECT_FALSE(wide.ShortRows());
  EXPECT_FALSE(BlockColumns(3, 2, false, lastRow + 2).ShortRows());
  for (BlockColumns* columns : {&narrow, &wide, &shortRows}) {
    columns->Add(1, 9, 1.0 / 3);  // block 1, by worker 1
    columns->Add(1, lastRow, -2.5e30);
    columns->Add(1, 2, 1e-50);  // zero in float
    columns->Add(1, 4, 0.0);
    columns->CloseBlock(1, 1);
    columns->Add(0, 6, 0.1);  // block 0
    columns->Add(0, 1, -7.0);
    columns->CloseBlock(0, 0);
    columns->CloseBlock(0, 2);
  }
  ASSERT_EQ(narrow.Entries(), 4u);
  std::vector<long long> jc(4, -1), ir(4, -1);
  std::vector<float> pr(4, -1);
  narrow.Write(jc.data(), ir.data(), pr.data());
  EXPECT_EQ(jc, (std::vector<long long>{0, 2, 4, 4}));
  EXPECT_EQ(ir, (std::vector<long long>{1, 6, 9, static_cast<long long>(lastRow)}));
  EXPECT_EQ(pr, (std::vector<float>{-7.0f, 0.1f, static_cast<float>(1.0 / 3), -2.5e30f}));
  // The wide store keeps the one that rounds to zero, as an explicit zero.
  ASSERT_EQ(wide.Entries(), 5u);
  std::vector<long long> wideJc(4), wideIr(5);
  std::vector<float> widePr(5);
  wide.Write(wideJc.data(), wideIr.data(), widePr.data());
  EXPECT_EQ(widePr, (std::vector<float>{-7.0f, 0.1f, 0.0f, static_cast<float>(1.0 / 3), -2.5e30f}));
  std::vector<long long> shortJc(4), shortIr(5);
  std::vector<double> shortPr(5);
  shortRows.Write(shortJc.data(), shortIr.data(), shortPr.data());
  EXPECT_EQ(shortJc, wideJc);
  EXPECT_EQ(shortIr, (std::vector<long long>{1, 6, 2, 9, static_cast<long long>(lastRow)}));
  EXPECT_EQ(shortPr, (std::vector<double>{-7.0, 0.1, 1e-50, 1.0 / 3, -2.5e30}));
}

// The three kinds of store: entries of 64-bit rows and doubles, of 32-bit
// rows and doubles, of 32-bit rows and floats.
struct StoreKind {
  const char* name;
  bool narrow;
  std::size_t nRows;
};
const StoreKind kStoreKinds[] = {
    {"wide store", false, std::numeric_limits<std::size_t>::max()},
    {"store of short rows", false, std::size_t{1} << 20},
    {"narrow store", true, std::numeric_limits<std::size_t>::max()},
};

// Enough entries for the columns to be written on several workers: the same
// matrix as from one worker's store, whichever worker gathered each block.
TEST(BlockColumns, WritesLargeBatchesOnTheirWorkersAsOnOne) {
  for (const StoreKind& kind : kStoreKinds) {
    SCOPED_TRACE(kind.name);
    const std::size_t nBlocks = 40000;
    BlockColumns gathered(nBlocks, 4, kind.narrow, kind.nRows),
        alone(nBlocks, 1, kind.narrow, kind.nRows);
    for (std::size_t b = 0; b < nBlocks; ++b)
      for (BlockColumns* columns : {&gathered, &alone}) {
        const std::size_t iWorker = columns == &gathered ? (b * 7) % 4 : 0;
        for (std::size_t i = 0; i < b % 5; ++i)
          columns->Add(iWorker, (b + 3 * i) % 11 + 11 * i, static_cast<double>(b) + 0.25 * i);
        columns->CloseBlock(iWorker, b);
      }
    ASSERT_GT(gathered.Entries(), 2 * 32768u);
    const auto written = [&](const BlockColumns& columns) {
      std::vector<long> jc(nBlocks + 1, -1), ir(columns.Entries(), -1);
      std::vector<double> pr(columns.Entries(), -1);
      columns.Write(jc.data(), ir.data(), pr.data());
      return std::make_tuple(jc, ir, pr);
    };
    const auto [jc, ir, pr] = written(gathered);
    EXPECT_EQ(written(alone), std::make_tuple(jc, ir, pr));
    EXPECT_EQ(jc[nBlocks], static_cast<long>(gathered.Entries()));
    EXPECT_EQ(jc[8] - jc[7], 2);  // block 7: rows 7 and 21, values 7 and 7.25
    EXPECT_EQ(ir[jc[7] + 1], 21);
    EXPECT_EQ(pr[jc[7] + 1], 7.25);
  }
}

// A worker's blocks go end to end onto pages of a fixed size: one of more
// entries than a page holds, between blocks that nearly fill pages or run
// over their ends, comes back whole and in row order, as do its neighbours.
TEST(BlockColumns, KeepsBlocksWholeAcrossPagesOfEitherWidth) {
  const std::vector<std::size_t> sizes = {9000, 9000, 50000, 1, 0, 16383, 2};
  for (const StoreKind& kind : kStoreKinds) {
    SCOPED_TRACE(kind.name);
    BlockColumns columns(sizes.size(), 1, kind.narrow, kind.nRows);
    for (std::size_t b = 0; b < sizes.size(); ++b) {
      for (std::size_t i = sizes[b]; i-- > 0;) columns.Add(0, i, static_cast<double>(b + 1));
      columns.CloseBlock(0, b);
    }
    std::vector<long> jc(sizes.size() + 1), ir(columns.Entries());
    std::vector<double> pr(columns.Entries());
    columns.Write(jc.data(), ir.data(), pr.data());
    for (std::size_t b = 0; b < sizes.size(); ++b) {
      ASSERT_EQ(static_cast<std::size_t>(jc[b + 1] - jc[b]), sizes[b]) << "block " << b;
      for (std::size_t i = 0; i < sizes[b]; ++i) {
        ASSERT_EQ(ir[jc[b] + i], static_cast<long>(i)) << "block " << b;
        ASSERT_EQ(pr[jc[b] + i], static_cast<double>(b + 1)) << "block " << b;
      }
    }
  }
}

// A stream gives each page back once every entry on it has been read, in
// whatever order its blocks are read and however they straddle the pages'
// ends, and reads back what was added. Blocks of 10000, 10000 and 20000
// entries: page 0 holds block 0 and the start of block 1, page 1 the rest
// of block 1 and the start of block 2, page 2 the rest of block 2.
TEST(BlockColumns, StreamGivesEachPageBackOnceItsEntriesAreRead) {
  using Stream = EntryStream<std::uint32_t, float>;
  static_assert(Stream::kPageEntries == 16384);
  const std::vector<std::size_t> sizes = {10000, 10000, 20000};
  struct Case {
    std::vector<std::size_t> order;  // the blocks in the order they are read
    std::vector<std::size_t> held;   // the pages held after each read
  };
  const std::vector<Case> cases = {
      {{0, 1, 2}, {3, 2, 0}},
      {{2, 0, 1}, {2, 2, 0}},
      {{1, 2, 0}, {3, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "read " << c.order[0] << c.order[1] << c.order[2]);
    Stream stream;
    std::vector<std::uint64_t> starts;
    for (std::size_t b = 0; b < sizes.size(); ++b) {
      for (std::size_t i = sizes[b]; i-- > 0;)
        stream.Add(static_cast<std::uint32_t>(i), static_cast<float>(b + 1));
      std::size_t nEntries = 0;
      starts.push_back(stream.Close(nEntries, sizes[b]));
      ASSERT_EQ(nEntries, sizes[b]);
    }
    ASSERT_EQ(stream.PagesHeld(), 3u);
    stream.CountUnread();
    for (std::size_t k = 0; k < c.order.size(); ++k) {
      const std::size_t b = c.order[k];
      std::vector<long> ir(sizes[b], -1);
      std::vector<double> pr(sizes[b], -1);
      {
        Stream::ReadTally tally;
        stream.Read(starts[b], sizes[b], ir.data(), pr.data(), tally);
      }
      EXPECT_EQ(stream.PagesHeld(), c.held[k]) << "after block " << b;
      for (std::size_t i = 0; i < sizes[b]; ++i) {
        ASSERT_EQ(ir[i], static_cast<long>(i)) << "block " << b;
        ASSERT_EQ(pr[i], static_cast<double>(b + 1)) << "block " << b;
      }
    }
  }
}

// A block of more entries than a stream records is refused and leaves
// nothing behind; the columns are written once, a second Write refused
// (their stores are given back as they are written).
TEST(BlockColumns, RefusesOversizedBlocksAndASecondWrite) {
  EntryStream<std::size_t, double> stream;
  for (std::size_t i = 0; i < 3; ++i) stream.Add(i, 1.0);
  std::size_t nEntries = 0;
  EXPECT_THROW(stream.Close(nEntries, 2), std::length_error);
  stream.Add(5, 2.0);
  EXPECT_EQ(stream.Close(nEntries, 2), 0u);  // the refused block's entries are gone
  EXPECT_EQ(nEntries, 1u);

  BlockColumns columns(2, 1, true);
  columns.Add(0, 4, 0.5);
  columns.CloseBlock(0, 1);
  std::vector<long> jc(3), ir(1);
  std::vector<float> pr(1);
  columns.Write(jc.data(), ir.data(), pr.data());
  EXPECT_EQ(jc, (std::vector<long>{0, 0, 1}));
  EXPECT_EQ(ir[0], 4);
  EXPECT_EQ(pr[0], 0.5f);
  EXPECT_THROW(columns.Write(jc.data(), ir.data(), pr.data()), std::logic_error);
}

// A solver of made-up blocks over dictionaries of 4 and 3 atoms: block b has
// the b % 4 atoms (i, b % 3), 0-based, i = 0 .. b % 4 - 1, listed backwards, of
// coefficients b + i - 1 (so block 1's only one is 0); its approximation is
// b everywhere. The atoms live in the worker, as a pursuit's do, and the
// report counts the blocks and their atoms.
struct CountingSolver {
  struct Worker {
    std::vector<std::size_t> vFirst, vSecond;
    std::vector<double> vCoefficients;
  };
  struct Report {
    std::size_t nBlocks = 0, nAtoms = 0;
    void Add(const Report& other) {
      nBlocks += other.nBlocks;
      nAtoms += other.nAtoms;
    }
  };
  std::size_t nBlocks;
  std::size_t Blocks() const { return nBlocks; }
  std::size_t BlockSize() const { return 5; }
  std::size_t AtomsY() const { return 4; }
  AtomsView Solve(Worker& w, Report& report, std::size_t iBlock, double* mApprox,
                  const StopPoll&) const {
    for (std::size_t i = 0; i < BlockSize(); ++i) mApprox[i] = static_cast<double>(iBlock);
    const std::size_t nAtoms = iBlock % 4;
    w.vFirst.assign(nAtoms, 0);
    w.vSecond.assign(nAtoms, iBlock % 3);
    w.vCoefficients.assign(nAtoms, 0);
    for (std::size_t k = 0; k < nAtoms; ++k) {
      w.vFirst[k] = nAtoms - k - 1;  // not in row order
      w.vCoefficients[k] = static_cast<double>(iBlock + nAtoms - k) - 2;
    }
    ++report.nBlocks;
    report.nAtoms += nAtoms;
    return {w.vFirst, w.vSecond, w.vCoefficients};
  }
};

TEST(BatchSolve, WritesEveryBlockWhereItsIndexSaysForEveryWorkerCount) {
  const std::size_t nBlocks = 301;
  for (std::size_t nWorkers : {1, 3, 8})
    for (bool withApprox : {false, true}) {
      SCOPED_TRACE(testing::Message() << nWorkers << " workers, approximation " << withApprox);
      std::vector<double> approx(withApprox ? 5 * nBlocks : 0, -1), nAtoms(nBlocks, -1);
      BlockColumns columns(nBlocks, nWorkers);
      BatchResults results{withApprox ? approx.data() : nullptr, nAtoms.data(), &columns};
      StopSource stop;
      const CountingSolver::Report report =
          BatchSolve(CountingSolver{nBlocks}, results, nWorkers, stop);
      EXPECT_EQ(report.nBlocks, nBlocks);
      std::vector<long> jc(nBlocks + 1), ir(columns.Entries());
      std::vector<double> pr(columns.Entries());
      columns.Write(jc.data(), ir.data(), pr.data());
      std::size_t nEntries = 0;
      for (std::size_t b = 0; b < nBlocks; ++b) {
        const std::size_t n = b % 4, iSecond = b % 3;
        ASSERT_EQ(nAtoms[b], static_cast<double>(n)) << "block " << b;
        if (withApprox) {
          EXPECT_EQ(approx[5 * b + 4], static_cast<double>(b));
        }
        // In row order, without block 1's zero.
        for (std::size_t i = (b == 1 ? 1 : 0); i < n; ++i, ++nEntries) {
          EXPECT_EQ(ir[nEntries], static_cast<long>(iSecond * 4 + i));
          EXPECT_EQ(pr[nEntries], static_cast<double>(b + i) - 1);
        }
        EXPECT_EQ(jc[b + 1], static_cast<long>(nEntries)) << "block " << b;
      }
      EXPECT_EQ(report.nAtoms, columns.Entries() + 1);
    }
}

TEST(FirstFailing, FindsTheLowestFailureForEveryWorkerCount) {
  // Failures at 5000, 5001 and 70000 of 100,000 items: ranges of 1000 put the
  // first two in one range and the last in another; none fails below 10.
  const auto fails = [](std::size_t i) { return i == 5000 || i == 5001 || i == 70000; };
  for (std::size_t nWorkers : {1, 2, 7, 15})
    for (std::size_t perRange : {1, 1000, 4096, 200000}) {
      SCOPED_TRACE(testing::Message() << nWorkers << " workers, " << perRange << " per range");
      EXPECT_EQ(FirstFailing(100000, perRange, nWorkers, fails), 5000u);
      EXPECT_EQ(FirstFailing(10, perRange, nWorkers, fails), 10u);
      EXPECT_EQ(FirstFailing(0, perRange, nWorkers, fails), 0u);
    }
}

TEST(ThreadCount, WorkersNeverExceedBlocksNorTwiceTheCores) {
  EXPECT_GE(UsableCores(), 1u);
  EXPECT_EQ(WorkerCount(8, 3, 15), 3u);
  EXPECT_EQ(WorkerCount(2, 100, 15), 2u);
  EXPECT_EQ(WorkerCount(4, 0, 15), 1u);
  // A huge request on the patches of a 512x512 image: not a worker per patch.
  EXPECT_EQ(WorkerCount(1000000000, 255025, 15), 30u);
  EXPECT_EQ(WorkerCount(1000000000, 255025, 0), 2u);
  EXPECT_EQ(WorkerCount(1000000000, 255025), 2 * UsableCores());
}

TEST(SingleThreadedBlas, SwitchesOpenBlasToOneThreadAndRestores) {
  using GetThreads = int (*)();
  using SetThreads = void (*)(int);
  auto get = reinterpret_cast<GetThreads>(dlsym(RTLD_DEFAULT, "openblas_get_num_threads"));
  auto set = reinterpret_cast<SetThreads>(dlsym(RTLD_DEFAULT, "openblas_set_num_threads"));
  if (get == nullptr || set == nullptr) GTEST_SKIP() << "the BLAS is not OpenBLAS";
  const int before = get();
  set(3);
  {
    SingleThreadedBlas guard;
    EXPECT_TRUE(guard.Available());
    EXPECT_EQ(guard.ThreadsBefore(), 3);
    EXPECT_EQ(get(), 1);
  }
  EXPECT_EQ(get(), 3);
  set(before);
}

// Batches that overlap in time (threads of a Python program or a scheduler):
// the first guard saves the setting, the last restores it, whatever the order
// in which they end; one that ends early leaves the others on one thread.
TEST(SingleThreadedBlas, OverlappingGuardsOnSeveralThreadsRestoreOnceAllHaveEnded) {
  using GetThreads = int (*)();
  using SetThreads = void (*)(int);
  auto get = reinterpret_cast<GetThreads>(dlsym(RTLD_DEFAULT, "openblas_get_num_threads"));
  auto set = reinterpret_cast<SetThreads>(dlsym(RTLD_DEFAULT, "openblas_set_num_threads"));
  if (get == nullptr || set == nullptr) GTEST_SKIP() << "the BLAS is not OpenBLAS";
  const int before = get();
  set(3);
  {
    auto first = std::make_unique<SingleThreadedBlas>();
    std::atomic<bool> secondMade{false}, firstEnded{false};
    int seenBySecond = -1, whileSecondAlone = -1;
    std::thread other([&] {
      SingleThreadedBlas second;
      seenBySecond = second.ThreadsBefore();
      secondMade = true;
      while (!firstEnded) std::this_thread::yield();
      whileSecondAlone = get();
    });
    while (!secondMade) std::this_thread::yield();
    first.reset();
    firstEnded = true;
    other.join();
    EXPECT_EQ(seenBySecond, 3);
    EXPECT_EQ(whileSecondAlone, 1);
  }
  EXPECT_EQ(get(), 3);

  std::vector<std::thread> many;
  for (int i = 0; i < 8; ++i)
    many.emplace_back([&] {
      for (int j = 0; j < 200; ++j) {
        const SingleThreadedBlas guard;
        EXPECT_EQ(get(), 1);
      }
    });
  for (std::thread& thread : many) thread.join();
  EXPECT_EQ(get(), 3);
  set(before);
}

}  // namespace
