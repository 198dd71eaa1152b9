// TarvexBlocks_Mex through our host layer, where the sanitizers watch: each
// block coded as the single-image driver codes it alone, the same bits for
// every thread count, every refusal with its message and identifier, and a
// failed worker, a host interrupt and a sparse output that leave nothing
// behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Tarvex/Source/Tarvex.h"
#include "blocks/BlockSupport.h"

namespace {

// The dictionary is twice redundant in each direction: 16 atoms of length 8, so 256 atom pairs for
// the 64 pixels of a block.
constexpr std::size_t kSide = 8, kBlockSize = kSide * kSide, kAtoms = 2 * kSide;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The approximation starts as NaN, and a comparison with NaN fails, so a pixel the driver left
// unwritten cannot pass for a correct one. Coefficients start at zero because only the atoms found
// are filled in.
struct Alone {
  Values coefficients = Values(kAtoms * kAtoms, 0.0);
  Values approx = Values(kBlockSize, kNaN);
  double nAtoms = 0;
};

// What the driver Tarvex_Mex runs gives for the block alone. Its placeholder
// atom (no atom found) is no atom in a batch.
Alone CodeAlone(Values block, const mxArray* dictionary, double tolerance, ulng No,
                bool nothingToFind) {
  Alone alone;
  TarvexWorkspace w;
  // One dictionary serves both directions, as in the gateway calls it is compared with. The block
  // came in by value, so the solver gets a buffer of its own to work on.
  double* d = mxGetPr(dictionary);
  const OmpResult result =
      SolveOmp(OmpProblemOf(block.data(), d, d, kSide, kSide, kAtoms, kAtoms, tolerance, No),
               MatrixView(alone.approx.data(), kSide, kSide), w);
  // Returns only after the solver has run: the approximation it wrote is still compared, while the
  // coefficients and the count stay zero.
  if (nothingToFind) return alone;
  alone.nAtoms = static_cast<double>(result.atoms.Size());
  // LinearIndex turns the k-th atom found into its place in the column of 256 coefficients, the
  // layout the batch uses for each block. The order in which atoms were found is lost, and the
  // comparison does not need it.
  for (std::size_t k = 0; k < result.atoms.Size(); ++k)
    alone.coefficients[result.atoms.LinearIndex(k, kAtoms)] = result.atoms.vCoefficients[k];
  return alone;
}

// The batch codes its blocks in lock step: the same atoms (the same nonzero
// positions) as the driver alone, the values within 1e-12 of the largest.
void ExpectWithinRounding(const Values& actual, const Values& expected) {
  // Must be fatal, since the loop below indexes both vectors with the length of the first.
  ASSERT_EQ(actual.size(), expected.size());
  double largest = 0;
  for (double v : expected) largest = std::max(largest, std::fabs(v));
  for (std::size_t i = 0; i < actual.size(); ++i) {
    // Compares the zero pattern exactly. A tiny coefficient on a wrong atom would be within the
    // rounding bound below and is caught only here.
    EXPECT_EQ(actual[i] == 0, expected[i] == 0) << "element " << i;
    // For an expected column of zeros the bound is 0, so the actual values must be exactly zero;
    // this is why the comparison has to allow equality.
    EXPECT_LE(std::fabs(actual[i] - expected[i]), 1e-12 * largest) << "element " << i;
  }
}

TEST(TarvexBlocksMex, EachBlockIsCodedAsTheSingleImageDriverCodesItAlone) {
  const std::size_t nBlocks = 12;
  const Values values = MixedBlocks(kBlockSize, nBlocks);
  Array blocks = MakeBlocks(kSide, kSide, nBlocks, values);
  Array dictionary = RedundantDct(kSide);
  Values perBlock(nBlocks);
  // Tolerances run 1, 10, 100, 1000, 10000 and start again, so neighbouring blocks differ and a
  // block coded with its neighbour's tolerance would be noticed.
  for (std::size_t b = 0; b < nBlocks; ++b) perBlock[b] = std::pow(10.0, static_cast<double>(b % 5));
  struct Case {
    const char* name;
    Array tolerance, budget;
    std::vector<double> tolerances;
    ulng No;
  };
  // Each case pairs what the gateway gets with what the driver gets. An empty tolerance must act
  // as 6.5 and an empty budget as No = 0; in the third case the tolerance of 0 leaves the budget
  // of 3 to end the search.
  Case cases[] = {{"one tolerance", MakeScalar(1e3), MakeEmpty(), {1e3}, 0},
                  {"a tolerance per block", MakeRow(perBlock), MakeEmpty(), perBlock, 0},
                  {"a budget of 3", MakeScalar(0), MakeScalar(3), {0}, 3},
                  {"the default tolerance", MakeEmpty(), MakeEmpty(), {6.5}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Array nThreads = MakeScalar(3);
    const CallResult result = CallGateway(3, {blocks.get(), dictionary.get(), dictionary.get(),
                                              c.tolerance.get(), c.budget.get(), nThreads.get()});
    ASSERT_FALSE(result.failed) << result.error;
    // The type and size are checked with fatal assertions first, because the column pointers read
    // below exist only in a sparse matrix of nBlocks columns.
    ASSERT_TRUE(mxIsSparse(result[0]));
    ASSERT_EQ(mxGetM(result[0]), kAtoms * kAtoms);
    ASSERT_EQ(mxGetN(result[0]), nBlocks);
    ASSERT_EQ(mxGetNumberOfDimensions(result[1]), 3u);
    // The sparse output must have no spare room: its capacity equals the number of nonzeros. The
    // floor of 1 covers a result with no nonzero at all, as a sparse array keeps room for at least
    // one element.
    EXPECT_EQ(mxGetNzmax(result[0]), std::max<std::size_t>(mxGetJc(result[0])[nBlocks], 1));
    for (std::size_t b = 0; b < nBlocks; ++b) {
      SCOPED_TRACE(testing::Message() << "block " << b + 1);
      const Values block(values.begin() + b * kBlockSize, values.begin() + (b + 1) * kBlockSize);
      // A list of one tolerance applies to all blocks, a longer one is read per block. Every
      // fourth block, starting with the first, is one in which no atom is to be found.
      const Alone alone = CodeAlone(block, dictionary.get(), c.tolerances[c.tolerances.size() > 1 ? b : 0],
                                    c.No, b % 4 == 0);
      ExpectWithinRounding(SparseColumn(result[0], b), alone.coefficients);
      const Values approx(mxGetPr(result[1]) + b * kBlockSize,
                          mxGetPr(result[1]) + (b + 1) * kBlockSize);
      // The bound here is absolute, unlike the one for the coefficients, so it also leaves room
      // for rounding in blocks whose pixels are small or zero.
      for (std::size_t i = 0; i < kBlockSize; ++i)
        EXPECT_NEAR(approx[i], alone.approx[i], 1e-12 * 255) << "pixel " << i;
      EXPECT_EQ(mxGetPr(result[2])[b], alone.nAtoms);
    }
  }
}

TEST(TarvexBlocksMex, OutputsAreTheSameBitsForEveryThreadCount) {
  const std::size_t nBlocks = 40;
  Array blocks = MakeBlocks(kSide, kSide, nBlocks, MixedBlocks(kBlockSize, nBlocks));
  Array dictionary = RedundantDct(kSide), tolerance = MakeScalar(100), none = MakeEmpty();
  std::vector<CallResult> results;
  // 15 does not divide the 40 blocks evenly and 100 exceeds them, so uneven shares and surplus
  // workers are both covered.
  for (double nThreads : {1.0, 2.0, 15.0, 100.0}) {
    Array threads = MakeScalar(nThreads);
    results.push_back(CallGateway(3, {blocks.get(), dictionary.get(), dictionary.get(),
                                      tolerance.get(), none.get(), threads.get()}));
    ASSERT_FALSE(results.back().failed) << results.back().error;
  }
  // A fifth call leaves out the budget and the thread count. Whatever number of threads the
  // gateway then chooses, the bits must be the same.
  results.push_back(CallGateway(3, {blocks.get(), dictionary.get(), dictionary.get(), tolerance.get()}));
  // All calls are compared with the first, which ran on one thread and so serves as the sequential
  // answer.
  for (std::size_t i = 1; i < results.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "call " << i + 1);
    EXPECT_TRUE(PartsOf(results[i][0]) == PartsOf(results[0][0]));
    EXPECT_EQ(DataOf(results[i][1]), DataOf(results[0][1]));
    EXPECT_EQ(DataOf(results[i][2]), DataOf(results[0][2]));
  }
  for (const CallResult& result : results) EXPECT_TRUE(result.warnings.empty());
}

// At tolerance 0 no block reaches its tolerance; every thread count says so
// in one warning with the same counts.
TEST(TarvexBlocksMex, BlocksStoppedShortAreCountedInOneWarningForEveryThreadCount) {
  const std::size_t nBlocks = 40;
  Array blocks = MakeBlocks(kSide, kSide, nBlocks, MixedBlocks(kBlockSize, nBlocks));
  Array dictionary = RedundantDct(kSide), tolerance = MakeScalar(0), none = MakeEmpty();
  std::vector<CallResult> results;
  for (double nThreads : {1.0, 3.0, 15.0}) {
    Array threads = MakeScalar(nThreads);
    // Asks for one output only, so the warning must come even when the caller takes neither the
    // approximations nor the atom counts.
    results.push_back(CallGateway(1, {blocks.get(), dictionary.get(), dictionary.get(),
                                      tolerance.get(), none.get(), threads.get()}));
    const CallResult& result = results.back();
    ASSERT_FALSE(result.failed) << result.error;
    ASSERT_EQ(result.warnings.size(), 1u);
    EXPECT_EQ(result.warnings[0].first, "TarvexBlocks_Mex:toleranceNotReached");
    // rfind with position 0 looks at the start of the string alone, which makes this a test for a
    // prefix.
    EXPECT_EQ(result.warnings[0].second.rfind("Tolerance not reached in 40 of 40 blocks: ", 0), 0u)
        << result.warnings[0].second;
    // The whole text, including what follows the prefix, must match that of the call with one
    // thread. On the first pass the warning is compared with itself.
    EXPECT_EQ(result.warnings[0].second, results[0].warnings[0].second);
  }
}

TEST(TarvexBlocksMex, RefusesEveryBadArgumentWithItsMessageAndIdentifier) {
  const std::size_t nBlocks = 3;
  Values values = MixedBlocks(kBlockSize, nBlocks);
  Array blocks = MakeBlocks(kSide, kSide, nBlocks, values);
  // The valid blocks are built before this, so only nanBlocks carries the NaN. Element 64 + 5 = 69
  // lies in the second block, which the message calls Block 2 because it counts from 1.
  values[kBlockSize + 5] = kNaN;
  Array nanBlocks = MakeBlocks(kSide, kSide, nBlocks, values);
  const mwSize dims4[4] = {kSide, kSide, 2, 2};
  Array fourD(mxCreateNumericArray(4, dims4, mxDOUBLE_CLASS, mxREAL));
  Array noBlocks = MakeBlocks(kSide, kSide, 0, {});
  Array D = RedundantDct(kSide), shortD = RedundantDct(kSide - 1), sparse(mxCreateSparse(8, 16, 1, mxREAL));
  Array empty = MakeEmpty(), one = MakeScalar(1), nan = MakeScalar(kNaN), pair = MakeRow({1, 2});
  // The vector has one value for each of the three blocks, so it passes the check on size and
  // fails on its second value. The budget of 257 is above both the 64 pixels and the 256 atom
  // pairs.
  Array negativeInVector = MakeRow({1, -1, 2}), budget = MakeScalar(257), zero = MakeScalar(0);
  // 2^32 is a positive integer, so it passes the first check on the thread count, but it is one
  // more than 32 unsigned bits can hold; it therefore has a message of its own.
  Array tooMany = MakeScalar(4294967296.0);
  Array negative = MakeScalar(-2), fraction = MakeScalar(1.5), infinite = MakeScalar(1.0 / 0.0);
  const char* kThreads = "The number of threads must be a positive integer";
  // Each entry is right up to the argument it tests, so the refusal can come only from that one.
  // The identifiers are given without the prefix that the loop adds. The last entry alone sets the
  // number of outputs, since there it is the thing refused.
  const Refused cases[] = {
      {"two inputs", {blocks.get(), D.get()}, "Wrong number of input arguments", "nargin"},
      {"eight inputs",
       {blocks.get(), D.get(), D.get(), one.get(), one.get(), one.get(), one.get(), one.get()},
       "Wrong number of input arguments", "nargin"},
      {"sparse dictionary", {blocks.get(), sparse.get(), D.get()},
       "Input must be double, real, full,and nonstring", "inputType"},
      {"four dimensions", {fourD.get(), D.get(), D.get()},
       "Input 1 must have at most 3 dimensions; it has 4", "notMatrix"},
      {"empty", {empty.get(), D.get(), D.get()}, "The image matrix is empty!!\n", "emptyInput"},
      {"no block", {noBlocks.get(), D.get(), D.get()}, "The image matrix is empty!!\n", "emptyInput"},
      {"short atoms", {blocks.get(), shortD.get(), D.get()}, "The atoms in the dictionary dictionary Y are of length 7 and should be of length 8\nError!!\n", "dictionaryLength"},
      {"NaN in block 2", {nanBlocks.get(), D.get(), D.get()},
       "Block 2 of 3: The image must not contain NaN or Inf", "notFinite"},
      {"two tolerances for three blocks", {blocks.get(), D.get(), D.get(), pair.get()},
       "The tolerance has 1 rows and 2 columns\nThe tolerance should be a scalar or have one value per block", "perBlock"},
      {"NaN tolerance", {blocks.get(), D.get(), D.get(), nan.get()},
       "The tolerance must be a finite number", "notFinite"},
      {"a negative tolerance in the vector", {blocks.get(), D.get(), D.get(), negativeInVector.get()},
       "Tol is -1 is should be positive!\nBlock 2 of 3: Error Tarvex exited early see message above!!\n", "negative"},
      {"budget above the limit", {blocks.get(), D.get(), D.get(), one.get(), budget.get()},
       "The minimum number of atoms 257 must be greater than 0 and less than 64!\nError Tarvex exited early see message above!!\n", "budget"},
      {"budget not a scalar", {blocks.get(), D.get(), D.get(), one.get(), pair.get()},
       "The atom budget has 1 rows and 2 columns\nThe atom budget should be a scalar or have one value per block", "perBlock"},
      {"0 threads", {blocks.get(), D.get(), D.get(), one.get(), empty.get(), zero.get()}, kThreads,
       "threadCount"},
      {"-2 threads", {blocks.get(), D.get(), D.get(), one.get(), empty.get(), negative.get()},
       kThreads, "threadCount"},
      {"1.5 threads", {blocks.get(), D.get(), D.get(), one.get(), empty.get(), fraction.get()},
       kThreads, "threadCount"},
      {"NaN threads", {blocks.get(), D.get(), D.get(), one.get(), empty.get(), nan.get()}, kThreads,
       "threadCount"},
      {"infinitely many threads", {blocks.get(), D.get(), D.get(), one.get(), empty.get(), infinite.get()},
       kThreads, "threadCount"},
      {"2^32 threads", {blocks.get(), D.get(), D.get(), one.get(), empty.get(), tooMany.get()},
       "The number of threads must be less than 2^32", "tooLarge"},
      {"two thread counts", {blocks.get(), D.get(), D.get(), one.get(), empty.get(), pair.get()},
       kThreads, "threadCount"},
      {"four outputs", {blocks.get(), D.get(), D.get()}, "Wrong number of output arguments!",
       "nargout", 4},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.name);
    // Each refusal must be reported through the result and not end the process, so all cases can
    // run one after another in the same test.
    const CallResult result = CallGateway(c.nlhs, c.inputs);
    ASSERT_TRUE(result.failed);
    EXPECT_EQ(result.error, c.message);
    EXPECT_EQ(result.id, std::string("TarvexBlocks_Mex:") + c.id);
  }
  // What was wrong is the message's first line; nothing is printed.
  EXPECT_EQ(CallGateway(1, {blocks.get(), D.get(), D.get(), negativeInVector.get()}).console, "");
  // The size of the tolerance is reported in the first of two lines. This holds the call to
  // keeping both lines in the error, with no part of them on the console.
  EXPECT_EQ(CallGateway(1, {blocks.get(), D.get(), D.get(), pair.get()}).console, "");
}

// Every worker's first block needs a grid of 10^12 inner products: the
// failure ends the call once, after all workers stopped, the size first,
// naming the lowest failed block, and nothing is left behind.
TEST(TarvexBlocksMex, FailedWorkerEndsTheCallOnceNamingTheBlock) {
  // Blocks of a single pixel with a million atoms in each direction keep the inputs small while
  // the products need 10^6 * 10^6 = 10^12 doubles. At 8 bytes each that is 8 * 10^12 / 2^20 =
  // 7629394.5 MiB, the figure in the message.
  Array blocks = MakeBlocks(1, 1, 3, {1, 2, 3});
  Array Y = MakeMatrix(1, 1000000), X = MakeMatrix(1, 1000000), none = MakeEmpty();
  // Counted once the inputs exist. The thread count and the result of each pass are released at
  // the end of the pass, so any difference after the loop was left behind by the calls.
  const std::size_t liveBefore = HostLiveAllocations();
  // With three threads several blocks can fail in any order. The message must still name block 1,
  // the same as with one thread.
  for (double nThreads : {1.0, 3.0}) {
    SCOPED_TRACE(testing::Message() << nThreads << " threads");
    Array threads = MakeScalar(nThreads);
    const CallResult result =
        CallGateway(3, {blocks.get(), Y.get(), X.get(), none.get(), none.get(), threads.get()});
    ASSERT_TRUE(result.failed);
    EXPECT_EQ(result.error,
              "Cannot allocate 1000000000000 doubles (7629394.5 MiB)\nBlock 1 of 3: Out of memory!!");
    EXPECT_EQ(result.id, "TarvexBlocks_Mex:outOfMemory");
    EXPECT_EQ(result.console, "");
  }
  EXPECT_EQ(HostLiveAllocations(), liveBefore);
}

TEST(TarvexBlocksMex, HostInterruptEndsTheCallFromEveryThread) {
  const std::size_t nBlocks = 400;
  Array blocks = MakeBlocks(kSide, kSide, nBlocks, MixedBlocks(kBlockSize, nBlocks));
  // At tolerance 0 the blocks do not stop early, and 400 of them give the four threads enough work
  // for the interrupt to arrive while they are still coding.
  Array dictionary = RedundantDct(kSide), tolerance = MakeScalar(0), threads = MakeScalar(4);
  Array none = MakeEmpty();
  // Set only after all inputs are made, so that the interrupt meets the gateway call and not the
  // preparation.
  SimulateInterrupt(30);
  const CallResult result = CallGateway(3, {blocks.get(), dictionary.get(), dictionary.get(),
                                            tolerance.get(), none.get(), threads.get()});
  // Cleared before the check, so that the simulated interrupt cannot reach a later test, whatever
  // the outcome here.
  ClearInterrupt();
  EXPECT_TRUE(result.interrupted);
}

TEST(TarvexBlocksMex, CoefficientsAloneAndOneBlockAsAMatrix) {
  Array block = MakeMatrix(kSide, kSide, BlockOfKind(1, kBlockSize, 7));
  Array dictionary = RedundantDct(kSide);
  // A call with no output asked for still yields the first one, as the host assigns it to ans;
  // reading result[0] is therefore valid.
  const CallResult result = CallGateway(0, {block.get(), dictionary.get(), dictionary.get()});
  ASSERT_FALSE(result.failed) << result.error;
  EXPECT_EQ(mxGetN(result[0]), 1u);
  const CallResult withApprox = CallGateway(2, {block.get(), dictionary.get(), dictionary.get()});
  ASSERT_FALSE(withApprox.failed) << withApprox.error;
  // A block passed as a plain matrix gives its approximation back as a matrix, while a batch of
  // blocks gives an array of three dimensions.
  EXPECT_EQ(mxGetNumberOfDimensions(withApprox[1]), 2u);
  // Asking for the approximation must not change the coefficients, not even in their last bits.
  EXPECT_TRUE(PartsOf(result[0]) == PartsOf(withApprox[0]));
}

}  // namespace
