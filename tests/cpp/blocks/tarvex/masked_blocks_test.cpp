// TarvexBlocks_Mex with masks, through our host layer: each block coded as
// ordinary OMP codes its observed pixels over the explicit Kronecker
// dictionary with the missing rows dropped and the atoms normalised; a mask
// of all ones gives the unmasked call's bits; the same bits for every thread
// count; a block with no observed pixel gets no atom and is counted in one
// warning; bad masks are refused with message and identifier.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "blocks/BlockSupport.h"
#include "pursuit/ReferenceAlgebra.h"

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// columns of unit norm, normal entries
Array RandomDictionary(std::size_t rows, std::size_t columns, unsigned seed) {
  // The draw is fixed by the seed, so a failing case can be repeated. Normalising works on the
  // column-major matrix in place, and the finished data goes to the host array in the same order.
  reference::Matrix d = reference::RandomMatrix(rows, columns, seed);
  for (std::size_t j = 0; j < columns; ++j) {
    const double norm = reference::NormOf(d.Column(j), rows);
    for (std::size_t i = 0; i < rows; ++i) d(i, j) /= norm;
  }
  return MakeMatrix(rows, columns, d.data);
}

// Gives the mask as doubles of exactly 0.0 and 1.0, so that one vector can feed both MakeBlocks
// and LogicalBlocks. The same seed gives the same mask. Nothing here forces a pixel to be
// observed, so a low pObserved can leave a block empty.
Values RandomMask(std::size_t n, double pObserved, unsigned seed) {
  std::mt19937 generator(seed);
  std::bernoulli_distribution observed(pObserved);
  Values mask(n);
  for (double& m : mask) m = observed(generator) ? 1.0 : 0.0;
  return mask;
}

// The loop runs over the mask's own length, so mask must hold exactly rows * columns * nBlocks
// values. A longer one would write past the end of the logical array.
Array LogicalBlocks(std::size_t rows, std::size_t columns, std::size_t nBlocks,
                    const Values& mask) {
  const mwSize dims[3] = {rows, columns, nBlocks};
  Array array(mxCreateLogicalArray(3, dims));
  for (std::size_t i = 0; i < mask.size(); ++i) mxGetLogicals(array.get())[i] = mask[i] != 0;
  return array;
}

// The independent reference: ordinary OMP on the observed rows of the
// Kronecker dictionary (column iX * nAtomsY + iY is the atom (iY, iX)), each
// column normalised; a least-squares refit at every step. Returns the
// coefficients of the FULL atoms (a normalised atom's coefficient over its
// masked norm), in the order taken.
struct ReferenceResult {
  std::vector<std::size_t> atoms;
  Values coefficients;
};

// Works on plain dense matrices and solves each fit afresh, so it shares no shortcut with the
// batch code it judges. With no observed pixel the main loop never runs and the result holds no
// atom.
ReferenceResult RowDroppedOmp(const Values& block, const Values& mask, const mxArray* dictY,
                              const mxArray* dictX, double tolerance, std::size_t budget) {
  const std::size_t szY = mxGetM(dictY), szX = mxGetM(dictX);
  const std::size_t nY = mxGetN(dictY), nX = mxGetN(dictX);
  std::vector<std::size_t> observed;
  // Observed pixels are kept in ascending order; row r of the reduced dictionary and element r of
  // the signal both stand for pixel observed[r].
  for (std::size_t i = 0; i < block.size(); ++i)
    if (mask[i] != 0) observed.push_back(i);
  reference::Matrix d(observed.size(), nY * nX);
  Values norms(nY * nX);
  for (std::size_t iX = 0; iX < nX; ++iX)
    for (std::size_t iY = 0; iY < nY; ++iY) {
      // With nY = 16 the atom (iY, iX) = (3, 2) gets the number 2 * 16 + 3 = 35. The test splits
      // it back the same way: 35 % 16 = 3 and 35 / 16 = 2.
      const std::size_t atom = iX * nY + iY;
      for (std::size_t r = 0; r < observed.size(); ++r) {
        const std::size_t pixel = observed[r];
        // Pixels are numbered down the columns of the block: with szY = 8, pixel 19 lies in row 19
        // % 8 = 3 and column 19 / 8 = 2. The atom's value there is the product of its two factors.
        d(r, atom) = mxGetPr(dictY)[iY * szY + pixel % szY] * mxGetPr(dictX)[iX * szX + pixel / szY];
      }
      // The norm is taken over the observed rows only, so it differs from atom to atom although
      // the full columns have unit norm. It is kept because the coefficients must be scaled back
      // at the end.
      norms[atom] = reference::NormOf(d.Column(atom), d.rows);
      for (std::size_t r = 0; r < d.rows; ++r) d(r, atom) /= norms[atom];
    }
  Values signal(observed.size());
  for (std::size_t r = 0; r < observed.size(); ++r) signal[r] = block[observed[r]];
  ReferenceResult result;
  Values residual = signal, c;
  // More atoms than observed rows would be linearly dependent and make the Gram matrix singular,
  // so the number of rows caps the budget.
  while (result.atoms.size() < std::min(budget, observed.size())) {
    std::size_t best = 0;
    // Scores are absolute values, so starting at -1 lets a score of 0 be taken too. The strict
    // comparison keeps the lowest atom number when two scores are equal.
    double bestScore = -1;
    for (std::size_t atom = 0; atom < d.cols; ++atom) {
      const double score = std::fabs(reference::Dot(d.Column(atom), residual.data(), d.rows));
      if (score > bestScore) {
        bestScore = score;
        best = atom;
      }
    }
    // An atom already taken does not come back, up to rounding: after the refit the residual is
    // orthogonal to every chosen column, so its score is near zero.
    result.atoms.push_back(best);
    const reference::Matrix chosen = reference::SelectColumns(d, result.atoms);
    reference::Matrix gram(chosen.cols, chosen.cols);
    Values rhs(chosen.cols);
    // Normal equations of the least-squares fit. The right-hand side uses the signal, not the
    // residual, so solving them gives all coefficients anew and not a correction to the previous
    // ones.
    for (std::size_t i = 0; i < chosen.cols; ++i) {
      rhs[i] = reference::Dot(chosen.Column(i), signal.data(), chosen.rows);
      for (std::size_t j = 0; j < chosen.cols; ++j)
        gram(i, j) = reference::Dot(chosen.Column(i), chosen.Column(j), chosen.rows);
    }
    c = reference::Solve(gram, rhs);
    // The residual is rebuilt from the signal because c replaces every earlier coefficient;
    // subtracting from the old residual would count the earlier atoms twice.
    residual = signal;
    for (std::size_t j = 0; j < chosen.cols; ++j)
      for (std::size_t r = 0; r < chosen.rows; ++r) residual[r] -= c[j] * chosen(r, j);
    // The tolerance is compared with the squared norm: 1e-2 stops the search once the residual's
    // norm is below 0.1. The test comes after the atom is added, so a block with an observed pixel
    // gets at least one atom.
    if (reference::Dot(residual, residual) < tolerance) break;
  }
  // The fit used atoms divided by their masked norm, so the full atom needs c / norm: a
  // coefficient of 3 on an atom of masked norm 0.6 becomes 5.
  for (std::size_t j = 0; j < result.atoms.size(); ++j)
    result.coefficients.push_back(c[j] / norms[result.atoms[j]]);
  return result;
}

TEST(MaskedTarvexBlocksMex, MatchesOmpOverTheRowDroppedKroneckerDictionary) {
  struct Case {
    const char* name;
    std::size_t szY, szX, nY, nX;
    double pObserved, tolerance;
    std::size_t budget;
  };
  // A budget of 0 means no budget. The last case then runs on to a tolerance of 1e-12 or until the
  // observed pixels are used up, about 13 of 36, which exercises the longest fits.
  const Case cases[] = {{"8x8, 16 + 16 atoms, half observed", 8, 8, 16, 16, 0.5, 1e-2, 12},
                        {"6x5, 9 + 7 atoms, 80% observed", 6, 5, 9, 7, 0.8, 1e-3, 10},
                        {"7x9, 14 + 12 atoms, 30% observed", 7, 9, 14, 12, 0.3, 1e-3, 8},
                        {"6x6, 10 + 10 atoms, a third observed, no budget", 6, 6, 10, 10, 0.35, 1e-12, 0}};
  // Masks whose observed pixels all lie in one row or column would make
  // every atom of a column factor the same up to scale: ties, broken by
  // rounding. The seeds give none.
  unsigned seed = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t nBlocks = 6, szBlock = c.szY * c.szX;
    // Initialisers in one declaration run from left to right, so dictY takes the earlier seed. The
    // order in which seeds are drawn must stay as it is, or the masks change and the absence of
    // ties has to be checked again.
    Array dictY = RandomDictionary(c.szY, c.nY, seed++), dictX = RandomDictionary(c.szX, c.nX, seed++);
    const Values values = reference::RandomMatrix(szBlock, nBlocks, seed++).data;
    Values masks;
    // Each block gets a mask of its own, laid end to end: that of block b starts at b * szBlock,
    // as its values do.
    for (std::size_t b = 0; b < nBlocks; ++b) {
      const Values mask = RandomMask(szBlock, c.pObserved, seed++);
      masks.insert(masks.end(), mask.begin(), mask.end());
    }
    Array blocks = MakeBlocks(c.szY, c.szX, nBlocks, values);
    Array maskArray = MakeBlocks(c.szY, c.szX, nBlocks, masks);
    Array tolerance = MakeScalar(c.tolerance), budget = MakeScalar(static_cast<double>(c.budget));
    Array nThreads = MakeScalar(2);
    const CallResult result = CallGateway(3, {blocks.get(), dictY.get(), dictX.get(), tolerance.get(),
                                              budget.get(), nThreads.get(), maskArray.get()});
    ASSERT_FALSE(result.failed) << result.error;
    for (std::size_t b = 0; b < nBlocks; ++b) {
      SCOPED_TRACE(testing::Message() << "block " << b + 1);
      const Values block(values.begin() + b * szBlock, values.begin() + (b + 1) * szBlock);
      const Values mask(masks.begin() + b * szBlock, masks.begin() + (b + 1) * szBlock);
      // The reference knows no special budget of 0, so it gets the number of all atoms instead,
      // which its own cap on observed pixels then cuts down.
      const ReferenceResult expected =
          RowDroppedOmp(block, mask, dictY.get(), dictX.get(), c.tolerance,
                        c.budget != 0 ? c.budget : c.nY * c.nX);
      const Values column = SparseColumn(result[0], b);
      // The count must agree before the atoms are compared one by one; a search that stopped a
      // step early or late would make those comparisons meaningless.
      ASSERT_EQ(mxGetPr(result[2])[b], static_cast<double>(expected.atoms.size()));
      double largest = 0;
      for (double value : expected.coefficients) largest = std::max(largest, std::fabs(value));
      // Built from the gateway's own coefficients and not from the reference's, so the check below
      // tests that its first two outputs agree with each other.
      Values approx(szBlock, 0.0);
      for (std::size_t j = 0; j < expected.atoms.size(); ++j) {
        const std::size_t atom = expected.atoms[j];
        EXPECT_NEAR(column[atom], expected.coefficients[j], 1e-10 * largest) << "atom " << atom;
        for (std::size_t pixel = 0; pixel < szBlock; ++pixel)
          approx[pixel] += column[atom] * mxGetPr(dictY.get())[(atom % c.nY) * c.szY + pixel % c.szY] *
                           mxGetPr(dictX.get())[(atom / c.nY) * c.szX + pixel / c.szY];
      }
      // The approximation is the full atoms' sum, missing pixels included.
      for (std::size_t pixel = 0; pixel < szBlock; ++pixel)
        EXPECT_NEAR(mxGetPr(result[1])[b * szBlock + pixel], approx[pixel], 1e-10 * (1 + largest));
    }
  }
}

// Keeps the inputs that the calls of one test share. RunMasked passes on bare pointers to these
// arrays, so the struct has to outlive each call.
struct MaskedCall {
  Array blocks, dictionary, tolerance, budget;
  std::size_t nBlocks;
  Values values;
};

// Blocks of 8 x 8 with the same dictionary for both directions. The empty budget leaves the
// tolerance of 10 as the stopping rule asked for.
MaskedCall PhotographLikeCall(std::size_t nBlocks) {
  MaskedCall call;
  call.nBlocks = nBlocks;
  call.values = MixedBlocks(64, nBlocks);
  call.blocks = MakeBlocks(8, 8, nBlocks, call.values);
  call.dictionary = RedundantDct(8);
  call.tolerance = MakeScalar(10);
  call.budget = MakeEmpty();
  return call;
}

// With masks null the seventh argument is left out altogether, not passed as an empty array, so
// this is the true unmasked call.
CallResult RunMasked(const MaskedCall& call, double nThreads, const mxArray* masks) {
  Array threads = MakeScalar(nThreads);
  std::vector<const mxArray*> inputs = {call.blocks.get(), call.dictionary.get(),
                                        call.dictionary.get(), call.tolerance.get(),
                                        call.budget.get(), threads.get()};
  if (masks != nullptr) inputs.push_back(masks);
  return CallGateway(3, inputs);
}

// Compares the sparse coefficients, the approximations and the atom counts with no rounding
// allowed. The ASSERT lines leave only this function on failure, which keeps the outputs of a
// failed call from being read; the calling test goes on.
void ExpectSameBits(const CallResult& a, const CallResult& b) {
  ASSERT_FALSE(a.failed) << a.error;
  ASSERT_FALSE(b.failed) << b.error;
  EXPECT_EQ(PartsOf(a[0]), PartsOf(b[0]));
  EXPECT_EQ(DataOf(a[1]), DataOf(b[1]));
  EXPECT_EQ(DataOf(a[2]), DataOf(b[2]));
}

TEST(MaskedTarvexBlocksMex, MaskOfAllOnesGivesTheUnmaskedBits) {
  const MaskedCall call = PhotographLikeCall(20);
  const CallResult unmasked = RunMasked(call, 3, nullptr);
  Array ones = MakeBlocks(8, 8, call.nBlocks, Values(64 * call.nBlocks, 1.0));
  Array oneMask = MakeBlocks(8, 8, 1, Values(64, 1.0));
  Array logicalOnes = LogicalBlocks(8, 8, call.nBlocks, Values(64 * call.nBlocks, 1.0));
  // The three forms a full mask can take: doubles for each block, one 8 x 8 mask shared by all 20
  // blocks, and logicals. All must give the bits of the call without a mask.
  for (const mxArray* masks : {ones.get(), oneMask.get(), logicalOnes.get()}) {
    const CallResult masked = RunMasked(call, 3, masks);
    ExpectSameBits(unmasked, masked);
    EXPECT_TRUE(masked.warnings.empty());
  }
}

TEST(MaskedTarvexBlocksMex, SameBitsForEveryThreadCountAndBothMaskTypes) {
  const MaskedCall call = PhotographLikeCall(40);
  Values masks = RandomMask(64 * call.nBlocks, 0.5, 7);
  // Fills elements 320 to 383, the sixth block's mask, so that a fully observed block is coded in
  // one batch with partly observed ones.
  std::fill(masks.begin() + 64 * 5, masks.begin() + 64 * 6, 1.0);  // one block all observed
  Array doubles = MakeBlocks(8, 8, call.nBlocks, masks);
  Array logicals = LogicalBlocks(8, 8, call.nBlocks, masks);
  const CallResult one = RunMasked(call, 1, doubles.get());
  // 64 threads are more than the 40 blocks, so the case of more workers asked for than there is
  // work is covered too.
  for (double nThreads : {2.0, 7.0, 64.0}) {
    SCOPED_TRACE(testing::Message() << nThreads << " threads");
    ExpectSameBits(one, RunMasked(call, nThreads, doubles.get()));
    ExpectSameBits(one, RunMasked(call, nThreads, logicals.get()));
  }
}

TEST(MaskedTarvexBlocksMex, BlocksWithoutObservedPixelGetNoAtomAndOneWarning) {
  const MaskedCall call = PhotographLikeCall(9);
  Values masks = RandomMask(64 * call.nBlocks, 0.6, 3);
  // Blocks 2, 5 and 6 counted from 1: one standing alone and two side by side, with observed
  // blocks before, between and after them.
  for (std::size_t b : {1u, 4u, 5u}) std::fill(masks.begin() + 64 * b, masks.begin() + 64 * (b + 1), 0.0);
  Array maskArray = MakeBlocks(8, 8, call.nBlocks, masks);
  const CallResult result = RunMasked(call, 3, maskArray.get());
  ASSERT_FALSE(result.failed) << result.error;
  for (std::size_t b : {1u, 4u, 5u}) {
    // The dictionary has 16 atoms in each direction, hence 16 * 16 = 256 coefficients in a column.
    EXPECT_EQ(SparseColumn(result[0], b), Values(256, 0.0));
    EXPECT_EQ(Values(mxGetPr(result[1]) + 64 * b, mxGetPr(result[1]) + 64 * (b + 1)), Values(64, 0.0));
    EXPECT_EQ(mxGetPr(result[2])[b], 0.0);
  }
  ASSERT_EQ(result.warnings.size(), 1u);
  EXPECT_EQ(result.warnings[0].first, "TarvexBlocks_Mex:noObservedPixel");
  EXPECT_EQ(result.warnings[0].second,
            "3 of 9 blocks have no observed pixel: they are coded with no atom and a zero "
            "approximation");

  // One mask for every block, nothing observed.
  Array nothing = MakeBlocks(8, 8, 1, Values(64, 0.0));
  const CallResult none = RunMasked(call, 2, nothing.get());
  ASSERT_FALSE(none.failed) << none.error;
  // The last column pointer of a sparse matrix is its total number of nonzeros, so 0 here means
  // that no block received an atom.
  EXPECT_EQ(mxGetJc(none[0])[call.nBlocks], 0u);
  ASSERT_EQ(none.warnings.size(), 1u);
  // The first 12 characters reach just past the two counts; the rest of the wording is already
  // checked above.
  EXPECT_EQ(none.warnings[0].second.substr(0, 12), "9 of 9 block");
}

TEST(MaskedTarvexBlocksMex, RefusesBadMasksWithMessageAndIdentifier) {
  const MaskedCall call = PhotographLikeCall(3);
  Array wrongRows = MakeBlocks(7, 8, 3, Values(7 * 8 * 3, 1.0));
  Array wrongCount = MakeBlocks(8, 8, 2, Values(128, 1.0));
  // Has the same 192 elements as the 8 x 8 x 3 blocks, but in two dimensions: the shape must
  // match, not just the number of elements.
  Array flat = MakeMatrix(8, 24, Values(8 * 24, 1.0));
  // Each vector is a valid mask but for one element. Elements 70 and 100 lie in the second block,
  // so a check that looked at the first block alone would miss them; the -Inf sits in a single
  // mask meant for all blocks.
  Values two(64 * 3, 1.0), half(64 * 3, 1.0), nan(64 * 3, 1.0), inf(64, 0.0);
  two[70] = 2;
  half[5] = 0.5;
  nan[100] = kNaN;
  inf[3] = -std::numeric_limits<double>::infinity();
  Array twoArray = MakeBlocks(8, 8, 3, two), halfArray = MakeBlocks(8, 8, 3, half);
  Array nanArray = MakeBlocks(8, 8, 3, nan), infArray = MakeBlocks(8, 8, 1, inf);
  const mwSize dims[2] = {8, 8};
  Array single(mxCreateNumericArray(2, dims, mxSINGLE_CLASS, mxREAL));
  Array text(mxCreateString("mask"));
  struct Case {
    const char* name;
    const mxArray* masks;
    const char* message;
    const char* id;
  };
  // The messages give the columns of all blocks together, as mxGetN does for an array of three
  // dimensions: 7 x 8 x 3 counts as 7 rows and 8 * 3 = 24 columns. NaN and -Inf are neither 0 nor
  // 1, yet must be reported as not finite, so that check has to win over the one on values.
  const Case cases[] = {
      {"rows of another block", wrongRows.get(),
       "The mask has 7 rows and 24 columns\nThe mask must have the size of the blocks or of one block", "TarvexBlocks_Mex:maskSize"},
      {"fewer blocks", wrongCount.get(), "The mask has 8 rows and 16 columns\nThe mask must have the size of the blocks or of one block",
       "TarvexBlocks_Mex:maskSize"},
      {"the blocks side by side", flat.get(),
       "The mask has 8 rows and 24 columns\nThe mask must have the size of the blocks or of one block", "TarvexBlocks_Mex:maskSize"},
      {"a 2", twoArray.get(), "The mask must hold only 0 and 1", "TarvexBlocks_Mex:maskValues"},
      {"a 0.5", halfArray.get(), "The mask must hold only 0 and 1", "TarvexBlocks_Mex:maskValues"},
      {"NaN", nanArray.get(), "The mask must not contain NaN or Inf", "TarvexBlocks_Mex:notFinite"},
      {"-Inf", infArray.get(), "The mask must not contain NaN or Inf", "TarvexBlocks_Mex:notFinite"},
      {"single", single.get(), "The mask must be logical or double, real and full",
       "TarvexBlocks_Mex:inputType"},
      {"text", text.get(), "The mask must be logical or double, real and full",
       "TarvexBlocks_Mex:inputType"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CallResult result = RunMasked(call, 1, c.masks);
    // Ends the whole test if a mask is accepted, since there is then no message to compare; the
    // trace names the case.
    ASSERT_TRUE(result.failed);
    EXPECT_EQ(result.error, c.message);
    EXPECT_EQ(result.id, c.id);
  }
}

}  // namespace
