// MatchBlocks_Mex through our host layer, where the sanitizers watch: the
// groups against a search written out over every candidate (grey and
// colour, an image of repeated tiles so that distances tie, references at
// the image's edges), the same bits for every thread count, the refusals
// that are the plug-in's own, and Ctrl-C.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "blocks/BlockSupport.h"

namespace {

// A rows x columns x channels image of a tile of period 5 repeated, plus a
// little noise on a few pixels only, so that many distances tie exactly.
Values TiledImage(std::size_t rows, std::size_t columns, std::size_t channels, unsigned seed) {
  std::mt19937 generator(seed);
  std::uniform_int_distribution<int> level(0, 9);
  Values tile(25 * channels);
  for (double& v : tile) v = level(generator);
  Values image(rows * columns * channels);
  for (std::size_t k = 0; k < channels; ++k)
    for (std::size_t c = 0; c < columns; ++c)
      for (std::size_t r = 0; r < rows; ++r)
        image[r + c * rows + k * rows * columns] = tile[r % 5 + 5 * (c % 5) + 25 * k];
  for (std::size_t i = 0; i < image.size(); i += 37) image[i] += level(generator);
  return image;
}

struct Match {
  double distance;
  std::size_t position;  // 1-based linear index of the top-left pixel
};

// Reference (r0, c0)'s group (0-based top-left), every candidate written out:
// itself first, then the others by distance, ties by the lower position;
// the last one repeated when the window holds fewer.
std::vector<Match> ExpectedGroup(const Values& image, std::size_t rows, std::size_t columns,
                                 std::size_t channels, std::size_t side, std::size_t r0,
                                 std::size_t c0, std::size_t window, std::size_t nMatches) {
  std::vector<Match> others;
  for (std::size_t c = 0; c + side <= columns; ++c)
    for (std::size_t r = 0; r + side <= rows; ++r) {
      const bool near = (r > r0 ? r - r0 : r0 - r) <= window && (c > c0 ? c - c0 : c0 - c) <= window;
      if (!near || (r == r0 && c == c0)) continue;
      double sum = 0;
      for (std::size_t k = 0; k < channels; ++k)
        for (std::size_t j = 0; j < side; ++j)
          for (std::size_t i = 0; i < side; ++i) {
            const std::size_t plane = k * rows * columns;
            const double d = image[plane + r + i + (c + j) * rows] -
                             image[plane + r0 + i + (c0 + j) * rows];
            sum += d * d;
          }
      others.push_back({sum, r + c * rows + 1});
    }
  std::stable_sort(others.begin(), others.end(),
                   [](const Match& a, const Match& b) { return a.distance < b.distance; });
  std::vector<Match> group{{0, r0 + c0 * rows + 1}};
  for (std::size_t m = 1; m < nMatches; ++m)
    group.push_back(others.empty() ? group[0] : others[std::min(m, others.size()) - 1]);
  return group;
}

TEST(MatchBlocksMex, GroupsAreTheNearestCandidatesWithTiesByPosition) {
  struct Case {
    const char* name;
    std::size_t rows, columns, channels, side, window, nMatches;
  };
  const Case cases[] = {{"grey, the default window and group", 23, 19, 1, 4, 8, 16},
                        {"colour, a group larger than some windows", 17, 21, 3, 5, 2, 30},
                        {"one patch a side: every group is the reference", 6, 6, 1, 6, 3, 4},
                        {"a window of 0", 12, 12, 2, 3, 0, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Values values = TiledImage(c.rows, c.columns, c.channels, 7);
    Array image = MakeBlocks(c.rows, c.columns, c.channels, values);
    // References at the first, a middle and the last row and column (1-based).
    const double lastRow = double(c.rows - c.side + 1), lastColumn = double(c.columns - c.side + 1);
    const std::vector<double> refRows{1, lastRow, std::max(1.0, lastRow - 2), 1};
    const std::vector<double> refColumns{1, lastColumn, std::max(1.0, std::floor(lastColumn / 2)), lastColumn};
    Array rowsIn = MakeRow(refRows), columnsIn = MakeRow(refColumns);
    Array side = MakeScalar(double(c.side)), window = MakeScalar(double(c.window));
    Array nMatches = MakeScalar(double(c.nMatches));
    std::vector<Values> positions;
    for (double nThreads : {1.0, 3.0}) {
      Array threads = MakeScalar(nThreads);
      const CallResult result = CallGateway(2, {image.get(), side.get(), rowsIn.get(),
                                                columnsIn.get(), window.get(), nMatches.get(),
                                                threads.get()});
      ASSERT_FALSE(result.failed) << result.error;
      ASSERT_EQ(mxGetM(result[0]), c.nMatches);
      ASSERT_EQ(mxGetN(result[0]), refRows.size());
      for (std::size_t g = 0; g < refRows.size(); ++g) {
        const std::vector<Match> expected =
            ExpectedGroup(values, c.rows, c.columns, c.channels, c.side,
                          std::size_t(refRows[g]) - 1, std::size_t(refColumns[g]) - 1, c.window,
                          c.nMatches);
        for (std::size_t m = 0; m < c.nMatches; ++m) {
          SCOPED_TRACE(testing::Message() << "group " << g + 1 << ", match " << m + 1);
          EXPECT_EQ(mxGetPr(result[0])[m + g * c.nMatches], double(expected[m].position));
          EXPECT_EQ(mxGetPr(result[1])[m + g * c.nMatches], expected[m].distance);
        }
      }
      positions.push_back(DataOf(result[0]));
    }
    EXPECT_EQ(positions[0], positions[1]);
  }
}

TEST(MatchBlocksMex, DefaultsAndNoReferences) {
  const Values values = TiledImage(30, 30, 1, 3);
  Array image = MakeBlocks(30, 30, 1, values), side = MakeScalar(8), none = MakeEmpty();
  Array ref = MakeScalar(12);
  const CallResult given = CallGateway(
      2, {image.get(), side.get(), ref.get(), ref.get(), MakeScalar(8).get(), MakeScalar(16).get()});
  const CallResult defaults = CallGateway(2, {image.get(), side.get(), ref.get(), ref.get()});
  ASSERT_FALSE(defaults.failed) << defaults.error;
  EXPECT_EQ(DataOf(defaults[0]), DataOf(given[0]));
  EXPECT_EQ(DataOf(defaults[1]), DataOf(given[1]));
  // A window wider than the image is the image.
  const CallResult wide = CallGateway(
      1, {image.get(), side.get(), ref.get(), ref.get(), MakeScalar(1e6).get(), none.get()});
  ASSERT_FALSE(wide.failed) << wide.error;
  EXPECT_EQ(DataOf(wide[0]), DataOf(CallGateway(1, {image.get(), side.get(), ref.get(), ref.get(),
                                                    MakeScalar(30).get()})[0]));
  const CallResult empty = CallGateway(2, {image.get(), side.get(), none.get(), none.get()});
  ASSERT_FALSE(empty.failed) << empty.error;
  EXPECT_EQ(mxGetM(empty[0]), 16u);
  EXPECT_EQ(mxGetN(empty[0]), 0u);
}

// The refusals both hosts share are tests/data/refusals/MatchBlocks_Mex.txt's,
// which the Octave and Python tests read; these are the ones only a plug-in
// gives, and what the host layer alone sees.
TEST(MatchBlocksMex, RefusesWithItsMessageAndIdentifier) {
  Array image = MakeBlocks(16, 16, 1, Values(256, 1.0)), side = MakeScalar(8), one = MakeScalar(1);
  const Refused cases[] = {
      {"three inputs", {image.get(), side.get(), one.get()}, "Wrong number of input arguments",
       "nargin"},
      {"three outputs", {image.get(), side.get(), one.get(), one.get()},
       "Wrong number of output arguments!", "nargout", 3},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.name);
    const CallResult result = CallGateway(c.nlhs, c.inputs);
    ASSERT_TRUE(result.failed);
    EXPECT_EQ(result.error, c.message);
    EXPECT_EQ(result.id, std::string("MatchBlocks_Mex:") + c.id);
    EXPECT_EQ(result.console, "");
  }
}

TEST(MatchBlocksMex, HostInterruptEndsTheCallFromEveryThread) {
  Array image = MakeBlocks(200, 200, 1, TiledImage(200, 200, 1, 5)), side = MakeScalar(8);
  std::vector<double> starts(2000);
  for (std::size_t i = 0; i < starts.size(); ++i) starts[i] = double(1 + i % 190);
  Array refs = MakeRow(starts), window = MakeScalar(20), threads = MakeScalar(4);
  SimulateInterrupt(30);
  const CallResult result = CallGateway(
      1, {image.get(), side.get(), refs.get(), refs.get(), window.get(), MakeEmpty().get(),
          threads.get()});
  ClearInterrupt();
  EXPECT_TRUE(result.interrupted);
}

}  // namespace
