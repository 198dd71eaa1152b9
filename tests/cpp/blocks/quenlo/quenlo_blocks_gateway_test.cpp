// QuenloBlocks_Mex through our host layer: each block run as the host-free
// driver runs it alone, the same bits for every thread count, its own
// refusals, one step-limit warning per call, and a failed worker reported
// once, naming the block.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "Quenlo/Source/Quenlo.h"
#include "blocks/BlockSupport.h"

namespace {

// Passes batches of 8 x 8 blocks to the gateway and holds its three outputs, the sparse
// coefficients, the approximations and the atom counts, against direct calls of Quenlo or against
// fixed values. RunAlone supplies the direct results, and SparseColumn spreads each sparse column
// out so that the two can be compared element by element. The same 8 x 16 dictionary serves both
// directions, so a block has 256 atom pairs to choose from. The gateway's defaults are written out
// a second time in Settings and RunAlone, so a changed default has to be changed here too.
constexpr std::size_t kSide = 8, kBlockSize = kSide * kSide, kAtoms = 2 * kSide;

// The arrays start as zeros, so a pair that was not chosen equals the zero SparseColumn gives for
// an entry that is not stored.
struct Alone {
  Values coefficients = Values(kAtoms * kAtoms, 0.0);
  Values approx = Values(kBlockSize, 0.0);
  double nAtoms = 0;
};

// Values as the driver takes them, with the gateway's placeholders already resolved: an empty or
// zero budget is 64 here, an empty mode 0 and an empty step count 7000.
struct Settings {
  double tolerance;  // < 0: Quenlo_Mex's default for the block
  ulng nMaxAtoms;
  lng projPeriod;
  ulng nIterations;
};

// The block is taken by value because the driver gets a mutable pointer to it, which leaves the
// caller's values untouched.
Alone RunAlone(Values block, const mxArray* dictionary, const Settings& s) {
  Alone alone;
  QuenloWorkspace workspace;
  double* d = mxGetPr(dictionary);
  const double tolerance = s.tolerance >= 0 ? s.tolerance : Norm(block.data(), kBlockSize, 1) * 0.0005;
  // The driver writes its choices into these buffers, so nMaxAtoms has to be the resolved budget:
  // a 0 as the gateway accepts it would leave them empty.
  Values iColumn(s.nMaxAtoms), iRow(s.nMaxAtoms), coefficients(s.nMaxAtoms);
  ulng nChosen = 0, nProjSteps = 0;
  Quenlo(block.data(), d, d, tolerance, s.nMaxAtoms, 0.001, s.projPeriod, s.nIterations, 7000,
         nullptr, nullptr, alone.approx.data(), iColumn.data(), iRow.data(), coefficients.data(),
         nChosen, 0, kSide, kSide, kAtoms, kAtoms, nProjSteps, workspace);
  alone.nAtoms = nChosen;
  // The driver's indices are 1-based and the row atom selects the stride: column atom 3 with row
  // atom 2 lands at (2 - 1) * 16 + 3 - 1 = 18.
  for (ulng k = 0; k < nChosen; ++k)
    alone.coefficients[(iRow[k] - 1) * kAtoms + iColumn[k] - 1] = coefficients[k];
  return alone;
}

TEST(QuenloBlocksMex, EachBlockIsRunAsTheDriverRunsItAlone) {
  const std::size_t nBlocks = 12;
  const Values values = MixedBlocks(kBlockSize, nBlocks);
  Array blocks = MakeBlocks(kSide, kSide, nBlocks, values);
  Array D = RedundantDct(kSide), none = MakeEmpty();
  Values perBlock(nBlocks);
  // Tolerances 1, 3, 9, 27, 81 repeat every five blocks while the kinds repeat every four, so
  // blocks of one kind get different tolerances: the noise blocks 1, 5 and 9 get 3, 1 and 81.
  for (std::size_t b = 0; b < nBlocks; ++b) perBlock[b] = std::pow(3.0, static_cast<double>(b % 5));
  struct Case {
    const char* name;
    Array tolerance, budget, mode, steps;
    Values tolerances;
    Settings settings;
  };
  Case cases[] = {
      {"default tolerance and budget", MakeEmpty(), MakeEmpty(), MakeEmpty(), MakeEmpty(), {-1},
       {-1, 64, 0, 7000}},
      {"a tolerance per block", MakeRow(perBlock), MakeScalar(20), MakeEmpty(), MakeEmpty(),
       perBlock, {0, 20, 0, 7000}},
      {"no projection, a budget of 3", MakeScalar(1), MakeScalar(3), MakeScalar(-1), MakeEmpty(),
       {1}, {1, 3, -1, 7000}},
      {"a pass every 4 steps", MakeScalar(1), MakeScalar(0), MakeScalar(4), MakeScalar(40), {1},
       {1, 64, 4, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Array threads = MakeScalar(3);
    const CallResult result =
        CallGateway(3, {blocks.get(), D.get(), D.get(), c.tolerance.get(), c.budget.get(),
                        none.get(), c.mode.get(), c.steps.get(), none.get(), threads.get()});
    ASSERT_FALSE(result.failed) << result.error;
    for (std::size_t b = 0; b < nBlocks; ++b) {
      SCOPED_TRACE(testing::Message() << "block " << b + 1);
      Settings settings = c.settings;
      // A negative tolerance stays, so that RunAlone derives one from each block's own norm.
      // Otherwise the case's list decides, by block if it has several values; the 0 in the
      // per-block case's settings only marks it as not negative.
      if (settings.tolerance >= 0) settings.tolerance = c.tolerances[c.tolerances.size() > 1 ? b : 0];
      const Alone alone = RunAlone(Values(values.begin() + b * kBlockSize,
                                          values.begin() + (b + 1) * kBlockSize),
                                   D.get(), settings);
      // The comparisons are exact, without a margin for rounding, so the gateway has to do the
      // same arithmetic in the same order as the direct call.
      EXPECT_EQ(SparseColumn(result[0], b), alone.coefficients);
      EXPECT_EQ(Values(mxGetPr(result[1]) + b * kBlockSize, mxGetPr(result[1]) + (b + 1) * kBlockSize),
                alone.approx);
      EXPECT_EQ(mxGetPr(result[2])[b], alone.nAtoms);
    }
  }
}

TEST(QuenloBlocksMex, OutputsAreTheSameBitsForEveryThreadCountWithOneWarning) {
  const std::size_t nBlocks = 40;
  Array blocks = MakeBlocks(kSide, kSide, nBlocks, MixedBlocks(kBlockSize, nBlocks));
  Array D = RedundantDct(kSide), tolerance = MakeScalar(1e-3), none = MakeEmpty();
  Array budget = MakeScalar(0), steps = MakeScalar(5);
  std::vector<CallResult> results;
  for (double nThreads : {1.0, 2.0, 15.0}) {
    Array threads = MakeScalar(nThreads);
    results.push_back(CallGateway(3, {blocks.get(), D.get(), D.get(), tolerance.get(), budget.get(),
                                      none.get(), none.get(), steps.get(), none.get(), threads.get()}));
    ASSERT_FALSE(results.back().failed) << results.back().error;
  }
  // The first pass compares the one-thread result with itself, but its warning still needs
  // checking.
  for (const CallResult& result : results) {
    // Comparing the stored parts also catches explicit zeros or a changed entry order, which a
    // dense comparison would hide.
    EXPECT_TRUE(PartsOf(result[0]) == PartsOf(results[0][0]));
    EXPECT_EQ(DataOf(result[1]), DataOf(results[0][1]));
    EXPECT_EQ(DataOf(result[2]), DataOf(results[0][2]));
    // The zero and constant blocks meet the tolerance; the 20 others run out
    // of steps.
    ASSERT_EQ(result.warnings.size(), 1u);
    // Each kind occurs ten times among the 40 blocks, so the noise and ramp blocks make up the 20.
    EXPECT_EQ(result.warnings[0].first, "QuenloBlocks_Mex:stepLimit");
    EXPECT_EQ(result.warnings[0].second,
              "The step limit of 5 steps ended the runs of 20 of 40 blocks with the residual norm "
              "above the tolerance");
  }
}

TEST(QuenloBlocksMex, RefusesItsOwnArgumentsWithMessageAndIdentifier) {
  Array blocks = MakeBlocks(kSide, kSide, 3, MixedBlocks(kBlockSize, 3));
  // Four columns a side give 4 * 4 = 16 pairs, fewer than the 64 elements that set the default
  // budget.
  Array D = RedundantDct(kSide), narrow = MakeMatrix(kSide, 4, Values(32, 1.0)), none = MakeEmpty();
  Array one = MakeScalar(1), pair = MakeRow({1, 2}), negativeInVector = MakeRow({1, -1, 2});
  Array zero = MakeScalar(0), negative = MakeScalar(-1);
  // The rows hold bare pointers, so the arrays above must outlive the table.
  const Refused cases[] = {
      {"eleven inputs", std::vector<const mxArray*>(11, one.get()), "Wrong number of input arguments",
       "nargin"},
      {"two tolerances for three blocks", {blocks.get(), D.get(), D.get(), pair.get()},
       "The tolerance has 1 rows and 2 columns\nThe tolerance should be a scalar or have one value per block", "perBlock"},
      {"a negative tolerance in the vector", {blocks.get(), D.get(), D.get(), negativeInVector.get()},
       "Block 2 of 3: The tolerance must not be negative", "negative"},
      {"fewer pairs than block elements without a budget", {blocks.get(), narrow.get(), narrow.get()},
       "The minimum number of atoms 64 must be greater than 0 and less than 16!\nError!", "budget"},
      {"negative steps", {blocks.get(), D.get(), D.get(), none.get(), none.get(), none.get(),
                          none.get(), negative.get()},
       "The number of steps must not be negative", "negative"},
      {"0 threads", {blocks.get(), D.get(), D.get(), none.get(), none.get(), none.get(), none.get(),
                     none.get(), none.get(), zero.get()},
       "The number of threads must be a positive integer", "threadCount"},
      {"four outputs", {blocks.get(), D.get(), D.get()}, "Wrong number of output arguments",
       "nargout", 4},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.name);
    const CallResult result = CallGateway(c.nlhs, c.inputs);
    ASSERT_TRUE(result.failed);
    EXPECT_EQ(result.error, c.message);
    // The table lists only the part of the identifier after the plug-in's name.
    EXPECT_EQ(result.id, std::string("QuenloBlocks_Mex:") + c.id);
  }
}

TEST(QuenloBlocksMex, FailedWorkerEndsTheCallOnceNamingTheBlock) {
  Array blocks = MakeBlocks(1, 1, 4, {1, 2, 3, 4});
  const std::vector<double> ones(1000000, 1.0);  // unit-norm atoms
  // A million atoms a side make 10^12 pairs; at 8 bytes each that is 8 * 10^12 / 2^20 = 7629394.5
  // MiB, the size the message must state.
  Array Cd = MakeMatrix(1, 1000000, ones), Rd = MakeMatrix(1, 1000000, ones), none = MakeEmpty();
  Array threads = MakeScalar(2);
  const CallResult result = CallGateway(3, {blocks.get(), Cd.get(), Rd.get(), none.get(), none.get(),
                                            none.get(), none.get(), none.get(), none.get(), threads.get()});
  ASSERT_TRUE(result.failed);
  EXPECT_EQ(result.error,
            "Cannot allocate 1000000000000 doubles (7629394.5 MiB)\nBlock 1 of 4: Out of memory!!");
  EXPECT_EQ(result.id, "QuenloBlocks_Mex:outOfMemory");
  // The failure must arrive only as the call's error, with nothing printed by a worker.
  EXPECT_EQ(result.console, "");
}

// Our host fills uninitialised outputs with NaN: a mode without cycles must
// still write every approximation, as zeros.
TEST(QuenloBlocksMex, ModeWithoutCyclesGivesZeroApproximationsAndNoAtoms) {
  Array blocks = MakeBlocks(kSide, kSide, 3, MixedBlocks(kBlockSize, 3));
  Array D = RedundantDct(kSide), none = MakeEmpty(), mode = MakeScalar(-2);
  const CallResult result =
      CallGateway(3, {blocks.get(), D.get(), D.get(), none.get(), none.get(), none.get(), mode.get()});
  ASSERT_FALSE(result.failed) << result.error;
  EXPECT_EQ(DataOf(result[1]), Values(3 * kBlockSize, 0.0));
  EXPECT_EQ(DataOf(result[2]), Values(3, 0.0));
  // The offset after the last of the three columns is the total number of stored entries, so 0
  // proves every column empty.
  EXPECT_EQ(mxGetJc(result[0])[3], 0u);
}

}  // namespace
