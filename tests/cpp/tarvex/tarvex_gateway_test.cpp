// The gateway through our host layer, where the sanitizers watch: buffers
// sized by the budget, outputs of the size found, the final error after a
// refused pursuit, and no leak when index validation ends the call.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "support/HostCall.h"

namespace {

Array RandomMatrix(std::size_t m, std::size_t n, unsigned seed) {
  std::mt19937 generator(seed);
  std::uniform_real_distribution<double> uniform(-1.0, 1.0);
  std::vector<double> values(m * n);
  for (double& value : values) value = uniform(generator);
  return MakeMatrix(m, n, values);
}

std::size_t Rows(const mxArray* array) { return mxGetM(array); }
std::size_t Columns(const mxArray* array) { return mxGetN(array); }

// A 4-by-3 image over 5 and 6 atoms: at most 12 atoms.
struct Inputs {
  Array image = RandomMatrix(4, 3, 1), Y = RandomMatrix(4, 5, 2), X = RandomMatrix(3, 6, 3);
  Array zero = MakeScalar(0);
};

TEST(TarvexGateway, OutputsHaveSizeOfAtomsTaken) {
  struct Case {
    int nlhs;
    double No;
    std::size_t nChosen;
  };
  // Budgets below the limit size the working buffers for fewer atoms; an
  // overrun there would be caught by AddressSanitizer.
  // Budgets are truncated toward zero, so -0.9 means no budget.
  const Case cases[] = {{6, 3, 3},   {7, 3, 3}, {7, 1, 1},   {7, 0, 12},
                        {7, 12, 12}, {8, 2, 2}, {7, 2.9, 2}, {6, -0.9, 12}};
  Inputs in;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.nlhs << " outputs, budget " << c.No);
    Array No = MakeScalar(c.No);
    const CallResult result =
        CallGateway(c.nlhs, {in.image.get(), in.Y.get(), in.X.get(), in.zero.get(), No.get()});
    ASSERT_FALSE(result.failed) << result.error;
    EXPECT_EQ(result.console, "");
    EXPECT_EQ(Rows(result[0]), 4u);
    EXPECT_EQ(Columns(result[0]), 3u);
    for (std::size_t output : {1, 2, 4}) {
      EXPECT_EQ(Rows(result[output]), 1u) << "output " << output + 1;
      EXPECT_EQ(Columns(result[output]), c.nChosen) << "output " << output + 1;
    }
    for (std::size_t output : {3, 5}) {
      EXPECT_EQ(Rows(result[output]), 12u) << "output " << output + 1;
      EXPECT_EQ(Columns(result[output]), c.nChosen) << "output " << output + 1;
    }
    if (c.nlhs == 7) {
      ASSERT_NE(result[6], nullptr);
      ASSERT_EQ(Columns(result[6]), c.nChosen);
      for (std::size_t i = 0; i < c.nChosen; ++i)
        EXPECT_EQ(mxGetPr(result[6])[i], (mxGetPr(result[2])[i] - 1) * 5 + mxGetPr(result[1])[i]);
    } else {
      for (std::size_t output = 6; output < static_cast<std::size_t>(c.nlhs); ++output)
        EXPECT_EQ(result[output], nullptr);
    }
  }
}

// What the pursuit printed stays on the console before the final error.
TEST(TarvexGateway, RefusedPursuitEndsWithFinalError) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double tolerance1, No;
    std::vector<double> indX, indY;
    const char* console;
  };
  const char* const bound13 =
      "The minimum number of atoms 13 must be greater than 0 and less than 12!\n";
  const char* const boundMinus1 =
      "The minimum number of atoms -1 must be greater than 0 and less than 12!\n";
  const Case cases[] = {
      {1, 13, {}, {}, bound13},
      {1, -1, {}, {}, boundMinus1},
      {1, nan, {}, {}, boundMinus1},
      {1, inf, {}, {}, boundMinus1},
      {1, -inf, {}, {}, boundMinus1},
      {1, 1e300, {}, {}, boundMinus1},
      {1, 4294967296.0 + 13, {}, {}, bound13},  // reduced modulo 2^32
      {-2, 0, {}, {}, "Tol is -2 is should be positive!\n"},
      {1, 0, {2, 2}, {1, 3}, "Duplicate entry in initial subspace indices!\n"},
      {1, 0, {2, 3, 2}, {1, 3, 1}, "Duplicate entry in initial subspace indices!\n"},
  };
  Inputs in;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.console);
    Array tolerance = MakeScalar(c.tolerance1), No = MakeScalar(c.No);
    Array indX = MakeRow(c.indX), indY = MakeRow(c.indY);
    const CallResult result = CallGateway(6, {in.image.get(), in.Y.get(), in.X.get(),
                                              tolerance.get(), No.get(), indX.get(), indY.get()});
    ASSERT_TRUE(result.failed);
    EXPECT_EQ(result.error, "Error Tarvex exited early see message above!!\n");
    EXPECT_EQ(result.console, c.console);
  }
}

// The host error leaves from inside the pursuit; LeakSanitizer, which checks
// at exit, proves that scratch and working buffers went with it.
TEST(TarvexGateway, InvalidInitialIndexEndsCallWithoutLeaking) {
  struct Case {
    std::vector<double> indX, indY;
  };
  const Case cases[] = {{{1, 7}, {1, 2}}, {{1, 2}, {6, 1}}, {{0.5}, {1}}};
  Inputs in;
  for (const Case& c : cases) {
    Array indX = MakeRow(c.indX), indY = MakeRow(c.indY);
    for (int nlhs : {6, 7}) {
      const CallResult result =
          CallGateway(nlhs, {in.image.get(), in.Y.get(), in.X.get(), in.zero.get(), in.zero.get(),
                             indX.get(), indY.get()});
      EXPECT_TRUE(result.failed);
      EXPECT_EQ(result.error, "Demanded index's are out of dictionary!!\n");
      EXPECT_EQ(result.console, "");
    }
  }
}

}  // namespace
