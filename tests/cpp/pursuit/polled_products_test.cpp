// The basis products in slices: the values of one product (to rounding where
// the BLAS sums in another order), a stop polled between slices, and a stop
// wanted mid-product ends it there.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "Interruption.h"
#include "MatrixOperations.h"
#include "Pursuit/PolledProducts.h"

namespace {

// Rows enough that every column is a slice of its own: three columns, three
// slices, two polls per product (a 48 MiB matrix).
constexpr lng kRows = static_cast<lng>(kPolledSliceElements / 2 + 1);
constexpr lng kColumns = 3;

int questions = 0;
int stopAtQuestion = 0;  // 0: never
bool CountQuestion() { return ++questions == stopAtQuestion; }

struct Operands {
  std::vector<double> M, v, alpha;
};

Operands RandomOperands() {
  std::mt19937 generator(7);
  std::uniform_real_distribution<double> uniform(-1.0, 1.0);
  Operands o{std::vector<double>(static_cast<std::size_t>(kRows * kColumns)),
             std::vector<double>(static_cast<std::size_t>(kRows)),
             std::vector<double>(static_cast<std::size_t>(kColumns))};
  for (double& x : o.M) x = uniform(generator);
  for (double& x : o.v) x = uniform(generator);
  for (double& x : o.alpha) x = uniform(generator);
  return o;
}

TEST(PolledProducts, SlicesGiveTheWholeProductsAndPollBetweenThem) {
  ASSERT_EQ(PolledSliceColumns(kRows), 1);
  Operands o = RandomOperands();
  StopSource source(&CountQuestion);
  const StopPoll poll{&source, true};
  questions = 0;
  stopAtQuestion = 0;

  // Relative to the sizes summed: 2^21 products of magnitude below 1.
  auto expectNear = [](const std::vector<double>& actual, const std::vector<double>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-9);
  };
  std::vector<double> whole(kColumns), sliced(kColumns);
  MultiplyMatrixVector(o.M.data(), o.v.data(), whole.data(), kRows, kColumns, 'T');
  MultiplyTransposedPolled(o.M.data(), o.v.data(), sliced.data(), kRows, kColumns, poll);
  expectNear(sliced, whole);
  EXPECT_EQ(questions, kColumns - 1);

  // Every element is updated once: the same bits.

  std::vector<double> outerWhole = o.M, outerSliced = o.M;
  OuterProduct(outerWhole.data(), o.v.data(), o.alpha.data(), kRows, kColumns);
  OuterProductPolled(outerSliced.data(), o.v.data(), o.alpha.data(), kRows, kColumns, poll);
  EXPECT_TRUE(outerSliced == outerWhole);
  EXPECT_EQ(questions, 2 * (kColumns - 1));

  // The slices' sums are added one after another: equal to rounding.
  std::vector<double> addWhole = o.v, addSliced = o.v;
  AddMatrixVector(addWhole.data(), o.M.data(), o.alpha.data(), -1.0, kRows, kColumns, 'N');
  AddMatrixVectorPolled(addSliced.data(), o.M.data(), o.alpha.data(), -1.0, kRows, kColumns, poll);
  expectNear(addSliced, addWhole);
  EXPECT_EQ(questions, 3 * (kColumns - 1));

  // A product that fits one slice is not polled at all.
  MultiplyTransposedPolled(o.M.data(), o.v.data(), sliced.data(), kRows, 1, poll);
  EXPECT_EQ(questions, 3 * (kColumns - 1));
}

TEST(PolledProducts, AStopWantedMidProductEndsItBeforeTheNextSlice) {
  Operands o = RandomOperands();
  StopSource source(&CountQuestion);
  questions = 0;
  stopAtQuestion = 1;
  std::vector<double> alpha(kColumns, -7.0);
  EXPECT_THROW(MultiplyTransposedPolled(o.M.data(), o.v.data(), alpha.data(), kRows, kColumns,
                                        StopPoll{&source, true}),
               PursuitInterrupted);
  EXPECT_NE(alpha[0], -7.0);
  EXPECT_EQ(alpha[1], -7.0);
  EXPECT_EQ(alpha[2], -7.0);

  // A worker reads the flag only: the request of another thread stops it.
  StopSource requested;
  requested.Request();
  EXPECT_THROW(OuterProductPolled(o.M.data(), o.v.data(), o.alpha.data(), kRows, kColumns,
                                  StopPoll{&requested, false}),
               PursuitInterrupted);
}

}  // namespace
