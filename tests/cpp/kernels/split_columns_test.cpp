// The threads of image_to_blocks and blocks_to_image (SplitColumns): every
// column done once for any thread count, and a stop heard between slices of
// columns, ending the work early with PursuitInterrupted on the calling
// thread once every thread has ended (Ctrl-C went unheard for up to 1.6 s).
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <vector>

#include "Assembly/SplitColumns.h"
#include "Interruption.h"

namespace {

TEST(SplitColumns, EveryColumnOnceWithOrWithoutAStopSource) {
  for (const std::size_t nColumns : {1u, 7u, 64u, 65u, 1000u})
    for (const std::size_t nThreads : {1u, 2u, 5u, 16u})
      for (const bool withStop : {false, true}) {
        SCOPED_TRACE(testing::Message() << nColumns << " columns, " << nThreads << " threads");
        std::vector<std::atomic<int>> done(nColumns);
        StopSource stop;
        SplitColumns(
            nColumns, nThreads,
            [&](std::size_t, std::size_t first, std::size_t end) {
              for (std::size_t j = first; j < end; ++j) ++done[j];
            },
            withStop ? &stop : nullptr);
        for (std::size_t j = 0; j < nColumns; ++j) ASSERT_EQ(done[j], 1) << "column " << j;
      }
}

TEST(SplitColumns, AStopEndsTheWorkBetweenSlicesAndIsThrownOnTheCallingThread) {
  struct Case {
    const char* name;
    std::size_t nThreads;
    bool before;  // requested before the work starts, or by its first slice
  };
  const Case cases[] = {{"requested before, one thread", 1, true},
                        {"requested before, four threads", 4, true},
                        {"requested by the work, one thread", 1, false},
                        {"requested by the work, four threads", 4, false}};
  const std::size_t nColumns = 100 * kColumnsPerPoll;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StopSource stop;
    if (c.before) stop.Request();
    std::atomic<std::size_t> nDone{0};
    EXPECT_THROW(SplitColumns(
                     nColumns, c.nThreads,
                     [&](std::size_t, std::size_t first, std::size_t end) {
                       nDone += end - first;
                       stop.Request();
                     },
                     &stop),
                 PursuitInterrupted);
    // At most one slice per thread after the request.
    EXPECT_LE(nDone.load(), c.before ? 0 : c.nThreads * kColumnsPerPoll);
  }
}

}  // namespace
