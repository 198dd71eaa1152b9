// LearnSeparable_Mex through our host layer: its outputs and progress lines,
// the default dictionaries, and every refusal with its message and
// identifier.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Learn/Source/LearnSeparable.h"
#include "Learn/Source/RedundantDct.h"
#include "blocks/BlockSupport.h"

namespace {

// Passes seeded noise patches to the gateway as host arrays and judges what comes back. Inputs go
// by position: patches, dictionary Y, dictionary X, tolerance, atom budget, iterations, threads,
// verbose, mask; an empty array or a shorter list leaves the rest to the defaults. CallGateway
// returns the outputs (factor Y, factor X, one row of figures per iteration) together with the
// console text and any error or interrupt. Accepted calls are compared exactly, with a direct run
// of LearnSeparable, with another call or with a figure known beforehand; refused ones by message
// and identifier.
constexpr std::size_t kSide = 8, kPatches = 40;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Patch p is drawn with seed + p, so 40 patches from seed 1 use seeds 1 to 40. The patches lie one
// after another, 64 values each, which is the layout both MakeBlocks and LearnProblem::mPatches
// are given.
Values NoisePatches(std::size_t n, unsigned seed) {
  Values values;
  for (std::size_t p = 0; p < n; ++p) {
    const Values block = BlockOfKind(1, kSide * kSide, seed + static_cast<unsigned>(p));
    values.insert(values.end(), block.begin(), block.end());
  }
  return values;
}

// The expected values come from calling the driver directly on the same patches and settings, so
// this checks how the gateway passes arguments in and results out, not how good the learning is.
TEST(LearnSeparableMex, LearnsFromTheDefaultDctAsTheDriverDoesAndPrintsALinePerIteration) {
  const Values values = NoisePatches(kPatches, 1);
  Array patches = MakeBlocks(kSide, kSide, kPatches, values);
  // The tolerance is 40 squared for each of the 64 pixels, 102400 in all; the direct run below
  // must use the same figure.
  Array tolerance = MakeScalar(64 * 40.0 * 40.0), none = MakeEmpty(), iterations = MakeScalar(3),
        threads = MakeScalar(2), verbose = MakeScalar(1);
  const CallResult result = CallGateway(3, {patches.get(), none.get(), none.get(), tolerance.get(),
                                            none.get(), iterations.get(), threads.get(), verbose.get()});
  ASSERT_FALSE(result.failed) << result.error;

  // The problem holds pointers to values and tol, not copies, so both must outlive the
  // LearnSeparable call. That is why tol is a named variable. The atom budget is left at its
  // default, to match the empty fifth input above.
  LearnProblem p;
  p.mPatches = values.data();
  p.nPatches = kPatches;
  p.szSpaceY = p.szSpaceX = kSide;
  const double tol = 64 * 40.0 * 40.0;
  p.vTolerance = &tol;
  p.nIterations = 3;
  // An 8 x 16 factor for each side, matching what the gateway must choose when both dictionaries
  // are empty. LearnSeparable overwrites d, so afterwards it holds the learned factors.
  SeparableDictionary d{RedundantDct(kSide, 2 * kSide), RedundantDct(kSide, 2 * kSide), 2 * kSide,
                        2 * kSide};
  StopSource stop;
  std::vector<LearnIteration> history;
  // One thread here against two in the gateway call: the exact comparisons below rely on the
  // results not depending on the thread count.
  LearnSeparable(p, d, 1, stop, history);

  ASSERT_EQ(mxGetM(result[0]), kSide);
  ASSERT_EQ(mxGetN(result[0]), 2 * kSide);
  ASSERT_EQ(mxGetN(result[1]), 2 * kSide);
  // Both factors have 8 x 16 = 128 values because the patches are square, so one index serves
  // both.
  for (std::size_t i = 0; i < d.mY.size(); ++i) {
    EXPECT_EQ(mxGetPr(result[0])[i], d.mY[i]);
    EXPECT_EQ(mxGetPr(result[1])[i], d.mX[i]);
  }
  ASSERT_EQ(mxGetM(result[2]), 3u);
  ASSERT_EQ(mxGetN(result[2]), 5u);
  // The matrix is stored by columns, 3 rows by 5 columns: figure c of iteration i is at i + 3c.
  // For example, the replaced atoms, column 4, start at 12.
  const double* h = mxGetPr(result[2]);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(h[i], history[i].mseCoded);
    EXPECT_EQ(h[i + 3], history[i].atomsPerPatch);
    EXPECT_EQ(h[i + 6], history[i].mseAfterY);
    EXPECT_EQ(h[i + 9], history[i].mseAfterX);
    EXPECT_EQ(h[i + 12], history[i].nReplaced);
  }
  // One line per iteration, numbered from 1.
  EXPECT_EQ(result.console.rfind("iteration   1: MSE ", 0), 0u) << result.console;
  // The leading newline ties the match to the start of a line. With exactly three newlines in the
  // whole text, this also rules out extra lines.
  EXPECT_NE(result.console.find("\niteration   3: MSE "), std::string::npos);
  EXPECT_EQ(std::count(result.console.begin(), result.console.end(), '\n'), 3);

  // Quiet by default; one output is enough.
  const CallResult quiet = CallGateway(1, {patches.get(), none.get(), none.get(), tolerance.get(),
                                           none.get(), iterations.get()});
  ASSERT_FALSE(quiet.failed) << quiet.error;
  EXPECT_EQ(quiet.console, "");
  // This call leaves out the thread count as well, and its factor must still match to the last
  // bit.
  for (std::size_t i = 0; i < d.mY.size(); ++i) EXPECT_EQ(mxGetPr(quiet[0])[i], d.mY[i]);
}

// Each row of the table is a call that must fail. The arrays are prepared so that a row breaks the
// one rule it names, for otherwise another check could answer first with a different message.
TEST(LearnSeparableMex, RefusesEveryBadArgumentWithItsMessageAndIdentifier) {
  Values values = NoisePatches(3, 2);
  Array patches = MakeBlocks(kSide, kSide, 3, values);
  // The order matters: patches is built before the NaN is written and nanPatches after it. Index
  // 64 + 7 = 71 falls in the second patch, so a check of the first patch alone would miss it.
  values[kSide * kSide + 7] = kNaN;
  Array nanPatches = MakeBlocks(kSide, kSide, 3, values);
  Array noPatches = MakeBlocks(kSide, kSide, 0, {});
  // shortD has atoms of length 7 against patches of side 8, which gives the lengths quoted in the
  // two dictionaryLength messages.
  Array D = RedundantDct(kSide), shortD = RedundantDct(kSide - 1);
  Array zeroAtom = RedundantDct(kSide);
  // Column 3 counted from 0, which the message reports as atom 4, counted from 1.
  for (std::size_t i = 0; i < kSide; ++i) mxGetPr(zeroAtom.get())[3 * kSide + i] = 0;
  Array nanD = RedundantDct(kSide), nanAtom = RedundantDct(kSide), infD = RedundantDct(kSide);
  mxGetPr(nanD.get())[5] = kNaN;
  // A whole column of NaN has a NaN norm, which does not compare equal to zero. It must be refused
  // as not finite, not as a zero atom.
  for (std::size_t i = 0; i < kSide; ++i) mxGetPr(nanAtom.get())[2 * kSide + i] = kNaN;
  mxGetPr(infD.get())[9] = std::numeric_limits<double>::infinity();
  Array empty = MakeEmpty(), one = MakeScalar(1), nan = MakeScalar(kNaN), pair = MakeRow({1, 2});
  Array zero = MakeScalar(0), fraction = MakeScalar(2.5), negative = MakeScalar(-1);
  // 8 x 16 is a valid dictionary size, so only the sparse storage is wrong.
  Array sparse(mxCreateSparse(8, 16, 1, mxREAL));
  // Each patch's squared norm (64 x 1.44e306) is a double; the three add up beyond.
  Array hugePatches = MakeBlocks(kSide, kSide, 3, Values(3 * kSide * kSide, 1.2e153));
  // The size is that of one block, so the mask passes the size check and fails on its values.
  Array halfMask = MakeBlocks(kSide, kSide, 1, Values(kSide * kSide, 0.5));
  const char* kIterations = "The number of iterations must be a positive integer";
  // The rows borrow raw pointers from the arrays above, which must stay alive until the loop has
  // finished.
  const Refused cases[] = {
      {"no input", {}, "Wrong number of input arguments", "nargin"},
      {"ten inputs",
       {patches.get(), D.get(), D.get(), one.get(), one.get(), one.get(), one.get(), one.get(),
        one.get(), one.get()},
       "Wrong number of input arguments", "nargin"},
      // The masks are read by the batch pursuit's mask reader, in its words.
      {"a mask of the wrong size",
       {patches.get(), D.get(), D.get(), one.get(), one.get(), one.get(), one.get(), zero.get(),
        pair.get()},
       "The mask has 1 rows and 2 columns\nThe mask must have the size of the blocks or of one block", "maskSize"},
      {"a mask of 0.5",
       {patches.get(), D.get(), D.get(), one.get(), one.get(), one.get(), one.get(), zero.get(),
        halfMask.get()},
       "The mask must hold only 0 and 1", "maskValues"},
      {"sparse dictionary", {patches.get(), sparse.get()},
       "Input must be double, real, full,and nonstring", "inputType"},
      {"empty patches", {empty.get()}, "There are no training patches", "emptyInput"},
      {"no patch", {noPatches.get()}, "There are no training patches", "emptyInput"},
      {"NaN in a patch", {nanPatches.get()}, "The patches must not contain NaN or Inf", "notFinite"},
      {"squared norms adding up beyond the largest double", {hugePatches.get()},
       "The squared norms of the patches add up beyond the largest double: scale the patches down",
       "overflow"},
      {"Y of the wrong length", {patches.get(), shortD.get(), D.get()}, "The atoms in the dictionary dictionary Y are of length 7 and should be of length 8\nError!!\n",
       "dictionaryLength"},
      {"X of the wrong length", {patches.get(), empty.get(), shortD.get()}, "The atoms in the dictionary dictionary X are of length 7 and should be of length 8\nError!!\n",
       "dictionaryLength"},
      {"NaN in X", {patches.get(), D.get(), nanD.get()}, "Dictionary X must not contain NaN or Inf",
       "notFinite"},
      {"an atom of NaN in X", {patches.get(), D.get(), nanAtom.get()},
       "Dictionary X must not contain NaN or Inf", "notFinite"},
      {"Inf in Y", {patches.get(), infD.get()}, "Dictionary Y must not contain NaN or Inf",
       "notFinite"},
      {"zero atom", {patches.get(), zeroAtom.get()},
       "Atom 4 of dictionary Y is zero\nEvery atom of the dictionaries must have a nonzero norm", "zeroAtom"},
      {"two tolerances for three patches", {patches.get(), D.get(), D.get(), pair.get()},
       "The tolerance has 1 rows and 2 columns\nThe tolerance should be a scalar or have one value per block", "perBlock"},
      {"NaN tolerance", {patches.get(), D.get(), D.get(), nan.get()},
       "The tolerance must be a finite number", "notFinite"},
      {"two budgets for three patches", {patches.get(), D.get(), D.get(), one.get(), pair.get()},
       "The atom budget has 1 rows and 2 columns\nThe atom budget should be a scalar or have one value per block", "perBlock"},
      {"0 iterations", {patches.get(), D.get(), D.get(), one.get(), empty.get(), zero.get()},
       kIterations, "iterationCount"},
      {"2.5 iterations", {patches.get(), D.get(), D.get(), one.get(), empty.get(), fraction.get()},
       kIterations, "iterationCount"},
      {"-1 iterations", {patches.get(), D.get(), D.get(), one.get(), empty.get(), negative.get()},
       kIterations, "iterationCount"},
      {"NaN iterations", {patches.get(), D.get(), D.get(), one.get(), empty.get(), nan.get()},
       kIterations, "iterationCount"},
      {"two iteration counts", {patches.get(), D.get(), D.get(), one.get(), empty.get(), pair.get()},
       kIterations, "iterationCount"},
      {"0 threads",
       {patches.get(), D.get(), D.get(), one.get(), empty.get(), one.get(), zero.get()},
       "The number of threads must be a positive integer", "threadCount"},
      {"NaN verbose",
       {patches.get(), D.get(), D.get(), one.get(), empty.get(), one.get(), one.get(), nan.get()},
       "verbose must be a finite scalar", "notFinite"},
      {"two verbose flags",
       {patches.get(), D.get(), D.get(), one.get(), empty.get(), one.get(), one.get(), pair.get()},
       "verbose must be a finite scalar", "notScalar"},
      {"four outputs", {patches.get()}, "Wrong number of output arguments!", "nargout", 4},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.name);
    const CallResult result = CallGateway(c.nlhs, c.inputs);
    // A call that wrongly succeeds ends the test here, and the rows after it are not tried.
    ASSERT_TRUE(result.failed);
    EXPECT_EQ(result.error, c.message);
    EXPECT_EQ(result.id, std::string("LearnSeparable_Mex:") + c.id);
  }
  // What was wrong is the message's first line; nothing is printed.
  EXPECT_EQ(CallGateway(1, {patches.get(), zeroAtom.get()}).console, "");
  // The length message spans two lines and ends in a newline; all of it belongs in the error and
  // none on the console.
  EXPECT_EQ(CallGateway(1, {patches.get(), D.get(), shortD.get()}).console, "");
}

TEST(LearnSeparableMex, CodesEveryPatchToItsOwnBudget) {
  const Values values = NoisePatches(kPatches, 5);
  Array patches = MakeBlocks(kSide, kSide, kPatches, values);
  Values budgets(kPatches);
  // Budgets alternate 1, 2, 1, 2: twenty of each make 60 atoms over 40 patches, exactly 1.5. One
  // budget applied to every patch would give 1 or 2 instead.
  for (std::size_t p = 0; p < kPatches; ++p) budgets[p] = 1 + p % 2;
  // With tolerance 0 the error bound does not end the coding of a noise patch early, so the budget
  // decides the number of atoms.
  Array perPatch = MakeRow(budgets), tolerance = MakeScalar(0), none = MakeEmpty(),
        iterations = MakeScalar(3);
  const CallResult result = CallGateway(3, {patches.get(), none.get(), none.get(), tolerance.get(),
                                            perPatch.get(), iterations.get()});
  ASSERT_FALSE(result.failed) << result.error;
  // Noise needs every atom it may have: 1 or 2 per patch, 1.5 on average.
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(mxGetPr(result[2])[i + 3], 1.5) << "iteration " << i;
}

TEST(LearnSeparableMex, StartsFromTheSameAtomsWhateverTheScaleOfTheDictionaries) {
  const Values values = NoisePatches(kPatches, 3);
  Array patches = MakeBlocks(kSide, kSide, kPatches, values);
  Array tolerance = MakeScalar(64 * 40.0 * 40.0), none = MakeEmpty(), iterations = MakeScalar(2);
  // Scales both factors alike, since the same D is passed for Y and X. A failure is recorded with
  // EXPECT because ASSERT cannot be used in a function that returns a value; the caller therefore
  // tests failed itself.
  auto learn = [&](double scale) {
    Array D = RedundantDct(kSide);
    for (std::size_t i = 0; i < kSide * 2 * kSide; ++i) mxGetPr(D.get())[i] *= scale;
    CallResult result = CallGateway(2, {patches.get(), D.get(), D.get(), tolerance.get(),
                                        none.get(), iterations.get()});
    EXPECT_FALSE(result.failed) << scale << ": " << result.error;
    return result;
  };
  // Powers of two, so that the scaled atoms are the unscaled ones exactly:
  // squares of the large ones overflow, those of the small ones underflow.
  const CallResult unscaled = learn(1);
  // Squares reach about 2^1400, above the double limit near 2^1024, or 2^-1400, below the smallest
  // positive double, 2^-1074. A norm taken from plain squares would come out as infinity or zero.
  for (const double scale : {std::ldexp(1.0, 700), std::ldexp(1.0, -700)}) {
    const CallResult scaled = learn(scale);
    // A failed call has no outputs to read, and learn has already recorded the failure.
    if (scaled.failed) continue;
    for (std::size_t k = 0; k < 2; ++k)
      for (std::size_t i = 0; i < kSide * 2 * kSide; ++i)
        ASSERT_EQ(mxGetPr(scaled[k])[i], mxGetPr(unscaled[k])[i]) << scale << ", output " << k;
  }
}

TEST(LearnSeparableMex, HostInterruptEndsTheCallWhereverItComes) {
  // The work must last for at least 400 polls, or the latest interrupt would never come and the
  // call would finish normally. Hence many patches, tolerance 0 and four iterations.
  const std::size_t nPatches = 1200;
  Array patches = MakeBlocks(kSide, kSide, nPatches, NoisePatches(nPatches, 4));
  Array tolerance = MakeScalar(0), none = MakeEmpty(), iterations = MakeScalar(4),
        threads = MakeScalar(3);
  // Counted after the inputs are made, so they appear in both counts and cancel out.
  const std::size_t liveBefore = HostLiveAllocations();
  // From the first question on, and later ones, during the coding or the
  // factor passes of some iteration.
  for (const unsigned long nPolls : {1ul, 40ul, 400ul}) {
    SCOPED_TRACE(nPolls);
    SimulateInterrupt(nPolls);
    const CallResult result = CallGateway(3, {patches.get(), none.get(), none.get(),
                                              tolerance.get(), none.get(), iterations.get(),
                                              threads.get()});
    // Disarms the simulated interrupt so that it cannot carry over into the next round.
    ClearInterrupt();
    EXPECT_TRUE(result.interrupted);
  }
  // Each result is destroyed at the end of its round, so anything still counted here was left
  // behind by an interrupted call.
  EXPECT_EQ(HostLiveAllocations(), liveBefore);
}

}  // namespace
