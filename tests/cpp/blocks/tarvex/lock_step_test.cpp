// The batch orthogonal pursuit in lock step against the per-block loop: the
// same atoms in the same order and outputs within 1e-12 on a table of
// problems; every block's bits its own whatever the workers and the blocks
// around it; each decision the engine leaves to the per-block loop handed
// over and then that loop's bits; a failed block named; masked batches.
// Then the same in single precision: the atoms of double precision on most
// blocks, finite outputs, each block's bits its own, what is handed over
// coded in double and rounded, values beyond float refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "TarvexBlocks/Source/MaskedTarvexBlocks.h"
#include "TarvexBlocks/Source/TarvexBlocks.h"
#include "blocks/BlockSupport.h"

namespace {

using Matrix = std::vector<double>;

// Smooth blocks with texture, as of a photograph: a ramp, a few cosines and
// noise, each block its own.
Matrix PhotoLikeBlocks(std::size_t rows, std::size_t columns, std::size_t nBlocks, unsigned seed) {
  std::mt19937 generator(seed);
  std::uniform_real_distribution<double> uniform(0, 1);
  Matrix blocks(rows * columns * nBlocks);
  for (std::size_t b = 0; b < nBlocks; ++b) {
    const double base = 255 * uniform(generator), slope = 20 * uniform(generator) - 10;
    const double f = 3 * uniform(generator), amplitude = 40 * uniform(generator);
    for (std::size_t c = 0; c < columns; ++c)
      for (std::size_t r = 0; r < rows; ++r)
        blocks[(b * columns + c) * rows + r] = base + slope * (r + 0.5 * c) +
                                               amplitude * std::cos(f * r + 0.7 * c) +
                                               5 * uniform(generator);
  }
  return blocks;
}

// c times the 8x8 atom (iY, iX) of dct (8 x 16).
Matrix DctAtom(const Matrix& dct, std::size_t iY, std::size_t iX, double c) {
  Matrix block(64);
  for (std::size_t col = 0; col < 8; ++col)
    for (std::size_t r = 0; r < 8; ++r) block[col * 8 + r] = c * dct[iY * 8 + r] * dct[iX * 8 + col];
  return block;
}

struct Problem {
  std::string name;
  std::size_t rows, columns, nAtomsY, nAtomsX;
  Matrix blocks, Y, X;
  std::vector<double> tolerances;  // one, or one per block
  std::vector<ulng> budgets;       // none, one, or one per block
};

struct Output {
  Matrix approx, nAtoms, pr;
  std::vector<std::size_t> jc, ir;
  StoppedShortCounts stoppedShort;
  LockStepCounts counts;
};

TarvexBlockProblem DriverProblem(Problem& problem) {
  TarvexBlockProblem p;
  p.mBlocks = problem.blocks.data();
  p.nBlocks = problem.blocks.size() / (problem.rows * problem.columns);
  p.dictionary = SeparableDictionaryView({problem.Y.data(), problem.rows, problem.nAtomsY},
                                         {problem.X.data(), problem.columns, problem.nAtomsX});
  p.vTolerance = problem.tolerances.data();
  p.tolerancePerBlock = problem.tolerances.size() > 1;
  if (problem.budgets.size() == 1) p.No = problem.budgets[0];
  if (problem.budgets.size() > 1) {
    p.vNo = problem.budgets.data();
    p.No = *std::max_element(problem.budgets.begin(), problem.budgets.end());
  }
  p.largestAtomNorm = 1e3;
  return p;
}

// The outputs with every NaN first, so that an element left unwritten shows.
Output Code(TarvexBlockProblem p, TarvexBatchLoop loop, std::size_t nWorkers,
            const BlockMasks* masks = nullptr) {
  Output out;
  p.loop = loop;
  p.lockStepCounts = &out.counts;
  out.approx.assign(p.nBlocks * p.BlockSize(), std::nan(""));
  out.nAtoms.assign(p.nBlocks, std::nan(""));
  BlockColumns columns(p.nBlocks, nWorkers);
  TarvexBlockResults results{out.approx.data(), out.nAtoms.data(), &columns};
  StopSource stop;
  if (masks != nullptr)
    out.stoppedShort = MaskedTarvexBlocks(p, *masks, results, nWorkers, stop).stoppedShort;
  else
    out.stoppedShort = TarvexBlocks(p, results, nWorkers, stop);
  out.jc.assign(p.nBlocks + 1, 0);
  out.ir.assign(columns.Entries(), 0);
  out.pr.assign(columns.Entries(), 0);
  columns.Write(out.jc.data(), out.ir.data(), out.pr.data());
  return out;
}

void ExpectSameAtomsAndCloseValues(const Output& lockStep, const Output& perBlock) {
  EXPECT_EQ(lockStep.nAtoms, perBlock.nAtoms);
  EXPECT_EQ(lockStep.jc, perBlock.jc);
  EXPECT_EQ(lockStep.ir, perBlock.ir);
  EXPECT_EQ(lockStep.stoppedShort.nAtomLimit, perBlock.stoppedShort.nAtomLimit);
  EXPECT_EQ(lockStep.stoppedShort.nLinearDependence, perBlock.stoppedShort.nLinearDependence);
  EXPECT_EQ(lockStep.stoppedShort.nNoAtomCorrelates, perBlock.stoppedShort.nNoAtomCorrelates);
  ASSERT_EQ(lockStep.pr.size(), perBlock.pr.size());
  const double coefficients = LargestMagnitude(perBlock.pr);
  for (std::size_t i = 0; i < lockStep.pr.size(); ++i)
    ASSERT_LE(std::fabs(lockStep.pr[i] - perBlock.pr[i]), 1e-12 * coefficients) << "entry " << i;
  const double pixels = LargestMagnitude(perBlock.approx);
  for (std::size_t i = 0; i < lockStep.approx.size(); ++i)
    ASSERT_LE(std::fabs(lockStep.approx[i] - perBlock.approx[i]), 1e-12 * pixels) << "pixel " << i;
}

std::vector<Problem> Problems() {
  std::vector<Problem> problems;
  const std::size_t n = 200;
  std::vector<double> perBlock(n);
  std::vector<ulng> budgets(n);
  for (std::size_t b = 0; b < n; ++b) perBlock[b] = std::pow(10.0, 1 + double(b % 4)), budgets[b] = b % 7;
  problems.push_back({"8x8, 35 dB", 8, 8, 16, 16, PhotoLikeBlocks(8, 8, n, 1), Dct(8), Dct(8), {1316}, {}});
  problems.push_back({"8x8, a tolerance per block", 8, 8, 16, 16, PhotoLikeBlocks(8, 8, n, 2), Dct(8), Dct(8), perBlock, {}});
  problems.push_back({"8x8, a budget of 5", 8, 8, 16, 16, PhotoLikeBlocks(8, 8, n, 3), Dct(8), Dct(8), {0}, {5}});
  problems.push_back({"8x8, a budget per block (0: none)", 8, 8, 16, 16, PhotoLikeBlocks(8, 8, n, 4), Dct(8), Dct(8), {50}, budgets});
  problems.push_back({"8x8, the four kinds of the gateway tests", 8, 8, 16, 16, MixedBlocks(64, 64), Dct(8), Dct(8), {100}, {}});
  problems.push_back({"6x10 over 9 x 15 random atoms of several norms", 6, 10, 9, 15,
                      PhotoLikeBlocks(6, 10, n, 5), RandomColumns(6, 9, 6, 2), RandomColumns(10, 15, 7, 0.5), {300}, {}});
  problems.push_back({"12x1 signals over 30 dense atoms", 12, 1, 30, 1, PhotoLikeBlocks(12, 1, n, 8),
                      RandomColumns(12, 30, 9), {1}, {0.01}, {}});
  problems.push_back({"16x16, 40 dB", 16, 16, 32, 32, PhotoLikeBlocks(16, 16, 24, 10), Dct(16), Dct(16), {1700}, {}});
  problems.push_back({"4x4 to every atom and dimension, tolerance 0", 4, 4, 8, 8, PhotoLikeBlocks(4, 4, 40, 11), Dct(4), Dct(4), {0}, {}});
  return problems;
}

TEST(LockStep, SameAtomsInTheirOrderAndOutputsWithinRoundingOfThePerBlockLoop) {
  for (Problem& problem : Problems()) {
    SCOPED_TRACE(problem.name);
    const TarvexBlockProblem p = DriverProblem(problem);
    const Output perBlock = Code(p, TarvexBatchLoop::kPerBlock, 3);
    const Output lockStep = Code(p, TarvexBatchLoop::kLockStep, 3);
    ExpectSameAtomsAndCloseValues(lockStep, perBlock);
    EXPECT_EQ(lockStep.counts.nBlocks, p.nBlocks);
    EXPECT_TRUE(UsesLockStep(TarvexBlockProblem(p)));
  }
}

// The order the atoms were taken in, which the sparse output does not show:
// the engine's own record of each block it ended against the pursuit of the
// block alone.
TEST(LockStep, AtomsAreTakenInTheOrderOfThePursuitOfTheBlockAlone) {
  for (Problem& problem : Problems()) {
    SCOPED_TRACE(problem.name);
    const TarvexBlockProblem p = DriverProblem(problem);
    const LockStepDictionary d = LockStepDictionaryOf(
        p.dictionary.Y(), p.dictionary.X(), p.dictionary.SpaceY(), p.dictionary.SpaceX(),
        p.dictionary.AtomsY(), p.dictionary.AtomsX());
    const TarvexBlockResults none;
    LockStepWorkspace workspace;
    TarvexWorkspace alone;
    const ulng limit = AtomLimit(p.BlockSize(), p.dictionary.AtomsY(), p.dictionary.AtomsX());
    std::size_t nEnded = 0;
    for (std::size_t first = 0; first < p.nBlocks; first += kLockStepChunk) {
      std::vector<LockStepBlock> blocks;
      for (std::size_t b = first; b < std::min(p.nBlocks, first + kLockStepChunk); ++b)
        blocks.push_back(LockStepBlockOf(p, b, none, limit));
      RunLockStepChunk(
          d, workspace, std::span<const LockStepBlock>(blocks), StopPoll{},
          [&](const LockStepEnd& end) {
            ++nEnded;
            Matrix approx(p.BlockSize());
            const MatrixView approxView(approx.data(), p.dictionary.SpaceY(),
                                        p.dictionary.SpaceX());
            const OmpResult result =
                SolveOmp(TarvexBlockOmpProblem(p, end.block->iBlock), approxView, alone);
            const AtomsView taken = result.Taken();
            ASSERT_EQ(end.atoms.Size(), taken.Size()) << "block " << end.block->iBlock;
            for (std::size_t k = 0; k < taken.Size(); ++k) {
              EXPECT_EQ(end.atoms.vIY[k], taken.vIY[k]) << "block " << end.block->iBlock;
              EXPECT_EQ(end.atoms.vIX[k], taken.vIX[k]) << "block " << end.block->iBlock;
            }
            EXPECT_EQ(end.stop, result.stop) << "block " << end.block->iBlock;
          },
          [](const LockStepBlock&, LockStepHandOver) {});
    }
    EXPECT_EQ(nEnded + workspace.counts.HandedOver(), p.nBlocks);
    // Taking every atom to tolerance 0 ends on decisions at rounding level,
    // handed over; every other problem ends most blocks in the engine.
    if (problem.tolerances[0] != 0) {
      EXPECT_GT(nEnded, p.nBlocks / 2);
    }
  }
}

// A block's results are its own: the same bits on any number of workers,
// behind other blocks (in another slot of another chunk) and alone.
TEST(LockStep, EachBlockGetsTheSameBitsWhateverTheWorkersAndTheBlocksAroundIt) {
  Problem problem{"", 8, 8, 16, 16, PhotoLikeBlocks(8, 8, 150, 12), Dct(8), Dct(8), {600}, {}};
  const TarvexBlockProblem p = DriverProblem(problem);
  const Output reference = Code(p, TarvexBatchLoop::kByCost, 1);
  for (std::size_t nWorkers : {2, 7, 40}) {
    SCOPED_TRACE(testing::Message() << nWorkers << " workers");
    const Output out = Code(p, TarvexBatchLoop::kByCost, nWorkers);
    EXPECT_EQ(out.approx, reference.approx);
    EXPECT_EQ(out.pr, reference.pr);
    EXPECT_EQ(out.ir, reference.ir);
  }
  const std::size_t nBefore = 37, szBlock = p.BlockSize();
  Problem shifted = problem;
  const Matrix before = PhotoLikeBlocks(8, 8, nBefore, 13);
  shifted.blocks.insert(shifted.blocks.begin(), before.begin(), before.end());
  const Output behind = Code(DriverProblem(shifted), TarvexBatchLoop::kByCost, 3);
  for (std::size_t b = 0; b < p.nBlocks; b += 7) {
    SCOPED_TRACE(testing::Message() << "block " << b);
    Problem one = problem;
    one.blocks.assign(problem.blocks.begin() + b * szBlock, problem.blocks.begin() + (b + 1) * szBlock);
    const Output alone = Code(DriverProblem(one), TarvexBatchLoop::kByCost, 1);
    const Matrix mine(reference.approx.begin() + b * szBlock, reference.approx.begin() + (b + 1) * szBlock);
    EXPECT_EQ(Matrix(alone.approx), mine);
    EXPECT_EQ(Matrix(behind.approx.begin() + (b + nBefore) * szBlock,
                     behind.approx.begin() + (b + nBefore + 1) * szBlock), mine);
    const Matrix coefficients(reference.pr.begin() + reference.jc[b], reference.pr.begin() + reference.jc[b + 1]);
    EXPECT_EQ(alone.pr, coefficients);
    EXPECT_EQ(Matrix(behind.pr.begin() + behind.jc[b + nBefore], behind.pr.begin() + behind.jc[b + nBefore + 1]),
              coefficients);
  }
}

// Each block of these asks for a decision the engine leaves to the per-block
// loop; it is counted by its reason, and its outputs are that loop's bits.
TEST(LockStep, HandsOverWhatItsDigitsCannotDecideAndThenGivesThePerBlockBits) {
  const Matrix dct = Dct(8);
  const auto atom = [&](std::size_t iY, std::size_t iX, double c) { return DctAtom(dct, iY, iX, c); };
  const auto add = [](Matrix a, const Matrix& b) {
    for (std::size_t i = 0; i < a.size(); ++i) a[i] += b[i];
    return a;
  };
  // Nearly parallel atoms for the pivot: e0 and e0 + 1e-3 e1, over signals of 4.
  Matrix nearlyParallel = {1, 0, 0, 0, 1, 1e-3, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  const double norm = std::sqrt(1 + 1e-6);
  nearlyParallel[4] /= norm, nearlyParallel[5] /= norm;
  struct Case {
    const char* name;
    Problem problem;
    LockStepHandOver reason;
  };
  Case cases[] = {
      {"two atoms of one coefficient, transposed (a tie)",
       {"", 8, 8, 16, 16, add(atom(1, 2, 50), atom(2, 1, 50)), dct, dct, {1}, {}},
       LockStepHandOver::kNearTie},
      {"a block of zeros (a tie of nothing)",
       {"", 8, 8, 16, 16, Matrix(64, 0.0), dct, dct, {1}, {}},
       LockStepHandOver::kNearTie},
      {"an atom at the absolute floor of correlation",
       {"", 8, 8, 16, 16, atom(3, 5, kSmallestUsableInnerProduct), dct, dct, {0}, {}},
       LockStepHandOver::kFloor},
      {"the second of two nearly parallel atoms",
       {"", 4, 1, 4, 1, {1, 0.5, 0, 0}, nearlyParallel, {1}, {1e-9}, {}},
       LockStepHandOver::kPivot},
      {"a residual at the tolerance",
       {"", 8, 8, 16, 16, add(atom(0, 0, 30), atom(2, 4, 20)), dct, dct, {400}, {}},
       LockStepHandOver::kResidule},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The block among ordinary ones, so that it shares its group.
    const std::size_t nOrdinary = 11, szBlock = c.problem.rows * c.problem.columns;
    Matrix blocks = PhotoLikeBlocks(c.problem.rows, c.problem.columns, nOrdinary, 14);
    blocks.insert(blocks.begin() + 5 * szBlock, c.problem.blocks.begin(), c.problem.blocks.end());
    c.problem.blocks = blocks;
    const TarvexBlockProblem p = DriverProblem(c.problem);
    const Output lockStep = Code(p, TarvexBatchLoop::kLockStep, 2);
    const Output perBlock = Code(p, TarvexBatchLoop::kPerBlock, 2);
    EXPECT_GE(lockStep.counts.nHandedOver[static_cast<int>(c.reason)], 1u);
    EXPECT_EQ(Matrix(lockStep.approx.begin() + 5 * szBlock, lockStep.approx.begin() + 6 * szBlock),
              Matrix(perBlock.approx.begin() + 5 * szBlock, perBlock.approx.begin() + 6 * szBlock));
    EXPECT_EQ(Matrix(lockStep.pr.begin() + lockStep.jc[5], lockStep.pr.begin() + lockStep.jc[6]),
              Matrix(perBlock.pr.begin() + perBlock.jc[5], perBlock.pr.begin() + perBlock.jc[6]));
    ExpectSameAtomsAndCloseValues(lockStep, perBlock);
  }
}

// Blocks 70 and 71 of 200 (one chunk, whatever the chunk size) overflow:
// the call fails naming block 70 for every worker count, after every
// worker has stopped.
TEST(LockStep, ABlockThatCannotBeCodedEndsTheCallNamingTheLowest) {
  Problem problem{"", 8, 8, 16, 16, PhotoLikeBlocks(8, 8, 200, 15), Dct(8), Dct(8), {100}, {}};
  for (std::size_t b : {71, 70}) problem.blocks[b * 64 + 9] = 1e160;
  const TarvexBlockProblem p = DriverProblem(problem);
  for (std::size_t nWorkers : {1, 4}) {
    SCOPED_TRACE(testing::Message() << nWorkers << " workers");
    try {
      Code(p, TarvexBatchLoop::kLockStep, nWorkers);
      ADD_FAILURE() << "no failure raised";
    } catch (const BlockFailed& failure) {
      EXPECT_EQ(failure.Block(), 70u);
    }
  }
}

// With masks, the blocks whose mask is all ones get the bits of the call
// without masks, and the others those of the masked per-block loop.
TEST(LockStep, MaskedBatchesCodeTheirFullyObservedBlocksInLockStep) {
  const std::size_t nBlocks = 90;
  Problem problem{"", 8, 8, 16, 16, PhotoLikeBlocks(8, 8, nBlocks, 16), Dct(8), Dct(8), {200}, {}};
  std::vector<unsigned char> logicals(64 * nBlocks, 1);
  std::mt19937 generator(17);
  std::bernoulli_distribution missing(0.3);
  for (std::size_t b = 0; b < nBlocks; b += 3)
    for (std::size_t i = 0; i < 64; ++i) logicals[b * 64 + i] = missing(generator) ? 0 : 1;
  BlockMasks masks;
  masks.logicals = logicals.data();
  masks.perBlock = true;
  const TarvexBlockProblem p = DriverProblem(problem);
  const Output masked = Code(p, TarvexBatchLoop::kByCost, 3, &masks);
  const Output unmasked = Code(p, TarvexBatchLoop::kByCost, 3);
  const Output maskedPerBlock = Code(p, TarvexBatchLoop::kPerBlock, 3, &masks);
  EXPECT_EQ(masked.counts.nBlocks, nBlocks - nBlocks / 3);
  for (std::size_t b = 0; b < nBlocks; ++b) {
    SCOPED_TRACE(testing::Message() << "block " << b);
    const Output& expected = b % 3 == 0 ? maskedPerBlock : unmasked;
    EXPECT_EQ(Matrix(masked.approx.begin() + b * 64, masked.approx.begin() + (b + 1) * 64),
              Matrix(expected.approx.begin() + b * 64, expected.approx.begin() + (b + 1) * 64));
    EXPECT_EQ(Matrix(masked.pr.begin() + masked.jc[b], masked.pr.begin() + masked.jc[b + 1]),
              Matrix(expected.pr.begin() + expected.jc[b], expected.pr.begin() + expected.jc[b + 1]));
  }
}

// The outputs of the single-precision path for the blocks of p rounded to
// float (the float approximations, NaN first, widened to double).
Output CodeSingle(TarvexBlockProblem p, std::size_t nWorkers, const BlockMasks* masks = nullptr,
                  TarvexBatchLoop loop = TarvexBatchLoop::kByCost) {
  const std::vector<float> blocks(p.mBlocks, p.mBlocks + p.nBlocks * p.BlockSize());
  std::vector<float> approx(blocks.size(), std::nanf(""));
  Output out;
  p.loop = loop;
  p.lockStepCounts = &out.counts;
  p.mBlocks = nullptr;  // read from the floats only
  out.nAtoms.assign(p.nBlocks, std::nan(""));
  BlockColumns columns(p.nBlocks, nWorkers);
  TarvexBlockResults results{nullptr, out.nAtoms.data(), &columns};
  StopSource stop;
  const LockStepData<float> single{blocks.data(), approx.data()};
  if (masks != nullptr)
    out.stoppedShort = MaskedTarvexBlocks(p, *masks, results, nWorkers, stop, single).stoppedShort;
  else
    out.stoppedShort = TarvexBlocks(p, results, nWorkers, stop, single);
  out.approx.assign(approx.begin(), approx.end());
  out.jc.assign(p.nBlocks + 1, 0);
  out.ir.assign(columns.Entries(), 0);
  out.pr.assign(columns.Entries(), 0);
  columns.Write(out.jc.data(), out.ir.data(), out.pr.data());
  return out;
}

bool SameAtoms(const Output& a, const Output& b, std::size_t iBlock) {
  return a.nAtoms[iBlock] == b.nAtoms[iBlock] &&
         std::equal(a.ir.begin() + a.jc[iBlock], a.ir.begin() + a.jc[iBlock + 1],
                    b.ir.begin() + b.jc[iBlock], b.ir.begin() + b.jc[iBlock + 1]);
}

// Single precision against double on the table of problems: every output
// finite, most blocks with the same atoms (rounding may decide a near-tie or
// a residual at the tolerance otherwise: the share is printed, and only a
// bound far below it asserted), and the approximations of those blocks
// within float's rounding of the pixels.
TEST(SingleLockStep, TakesTheAtomsOfDoublePrecisionOnMostBlocksWithFiniteOutputs) {
  for (Problem& problem : Problems()) {
    SCOPED_TRACE(problem.name);
    const TarvexBlockProblem p = DriverProblem(problem);
    const Output reference = Code(p, TarvexBatchLoop::kByCost, 3);
    const Output single = CodeSingle(p, 3);
    for (double value : single.approx) ASSERT_TRUE(std::isfinite(value));
    for (double value : single.pr) ASSERT_TRUE(std::isfinite(value));
    for (double value : single.nAtoms) ASSERT_TRUE(std::isfinite(value));
    std::size_t nSame = 0;
    const double pixels = LargestMagnitude(reference.approx);
    const std::size_t szBlock = p.BlockSize();
    for (std::size_t b = 0; b < p.nBlocks; ++b) {
      if (!SameAtoms(single, reference, b)) continue;
      ++nSame;
      for (std::size_t i = b * szBlock; i < (b + 1) * szBlock; ++i)
        ASSERT_LE(std::fabs(single.approx[i] - reference.approx[i]), 1e-4 * pixels) << "pixel " << i;
    }
    std::printf("[ share    ] %s: the atoms of double precision on %zu of %zu blocks\n",
                problem.name.c_str(), nSame, p.nBlocks);
    if (problem.tolerances[0] != 0) {
      EXPECT_GE(nSame, p.nBlocks * 3 / 4);
    }
  }
}

// In single precision too a block's results are its own: the same bits on
// any number of workers, behind other blocks and alone.
TEST(SingleLockStep, EachBlockGetsTheSameBitsWhateverTheWorkersAndTheBlocksAroundIt) {
  Problem problem{"", 8, 8, 16, 16, PhotoLikeBlocks(8, 8, 300, 12), Dct(8), Dct(8), {600}, {}};
  problem.blocks.insert(problem.blocks.begin() + 64 * 40, 64, 0.0);  // handed over
  const TarvexBlockProblem p = DriverProblem(problem);
  const Output reference = CodeSingle(p, 1);
  EXPECT_GE(reference.counts.HandedOver(), 1u);
  for (std::size_t nWorkers : {2, 7, 40}) {
    SCOPED_TRACE(testing::Message() << nWorkers << " workers");
    const Output out = CodeSingle(p, nWorkers);
    EXPECT_EQ(out.approx, reference.approx);
    EXPECT_EQ(out.pr, reference.pr);
    EXPECT_EQ(out.ir, reference.ir);
  }
  const std::size_t szBlock = p.BlockSize();
  for (std::size_t b = 0; b < p.nBlocks; b += 13) {
    SCOPED_TRACE(testing::Message() << "block " << b);
    Problem one = problem;
    one.blocks.assign(problem.blocks.begin() + b * szBlock, problem.blocks.begin() + (b + 1) * szBlock);
    const Output alone = CodeSingle(DriverProblem(one), 1);
    EXPECT_EQ(alone.approx, Matrix(reference.approx.begin() + b * szBlock,
                                   reference.approx.begin() + (b + 1) * szBlock));
    EXPECT_EQ(alone.pr, Matrix(reference.pr.begin() + reference.jc[b],
                               reference.pr.begin() + reference.jc[b + 1]));
  }
}

// What the engine hands over in single precision (a tie, a block of zeros,
// nearly parallel atoms), the blocks the cost rule gives the per-block loop
// and those of a mask with gaps are each coded in double: their
// coefficients those of double precision, their approximations its
// roundings to float.
TEST(SingleLockStep, WhatItDoesNotCodeInFloatIsCodedInDoubleAndRounded) {
  const Matrix dct = Dct(8);
  const auto atom = [&](std::size_t iY, std::size_t iX, double c) { return DctAtom(dct, iY, iX, c); };
  Matrix tie = atom(1, 2, 64);
  const Matrix other = atom(2, 1, 64);
  for (std::size_t i = 0; i < 64; ++i) tie[i] += other[i];
  Matrix nearlyParallel = {1, 0, 0, 0, 1, 1e-2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  const double norm = std::sqrt(1 + 1e-4);
  nearlyParallel[4] /= norm, nearlyParallel[5] /= norm;
  std::vector<unsigned char> gaps(64 * 12, 1);
  for (std::size_t i = 5 * 64; i < 6 * 64; i += 3) gaps[i] = 0;
  BlockMasks masks;
  masks.logicals = gaps.data();
  masks.perBlock = true;
  struct Case {
    const char* name;
    Problem problem;
    TarvexBatchLoop loop;
    const BlockMasks* masks;
  };
  Case cases[] = {
      {"a tie", {"", 8, 8, 16, 16, tie, dct, dct, {1}, {}}, TarvexBatchLoop::kByCost, nullptr},
      {"a block of zeros", {"", 8, 8, 16, 16, Matrix(64, 0.0), dct, dct, {1}, {}},
       TarvexBatchLoop::kByCost, nullptr},
      {"the second of two nearly parallel atoms",
       {"", 4, 1, 4, 1, {1, 0.5, 0, 0}, nearlyParallel, {1}, {1e-9}, {}}, TarvexBatchLoop::kByCost,
       nullptr},
      {"the per-block loop", {"", 8, 8, 16, 16, atom(3, 4, 90), dct, dct, {10}, {}},
       TarvexBatchLoop::kPerBlock, nullptr},
      {"a mask with gaps", {"", 8, 8, 16, 16, atom(3, 4, 90), dct, dct, {10}, {}},
       TarvexBatchLoop::kByCost, &masks},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t nOrdinary = 11, szBlock = c.problem.rows * c.problem.columns;
    Matrix blocks = PhotoLikeBlocks(c.problem.rows, c.problem.columns, nOrdinary, 14);
    // Of float values, so that double codes the very pixels float reads.
    blocks.insert(blocks.begin() + 5 * szBlock, c.problem.blocks.begin(), c.problem.blocks.end());
    for (double& value : blocks) value = static_cast<float>(value);
    c.problem.blocks = blocks;
    const TarvexBlockProblem p = DriverProblem(c.problem);
    const Output single = CodeSingle(p, 2, c.masks, c.loop);
    const Output reference = Code(p, TarvexBatchLoop::kPerBlock, 2, c.masks);
    if (c.loop == TarvexBatchLoop::kByCost && c.masks == nullptr) {
      EXPECT_GE(single.counts.HandedOver(), 1u);
    }
    for (std::size_t i = 5 * szBlock; i < 6 * szBlock; ++i)
      EXPECT_EQ(single.approx[i], static_cast<float>(reference.approx[i])) << "pixel " << i;
    EXPECT_EQ(Matrix(single.pr.begin() + single.jc[5], single.pr.begin() + single.jc[6]),
              Matrix(reference.pr.begin() + reference.jc[5], reference.pr.begin() + reference.jc[6]));
  }
}

// A block whose coefficients are beyond float (but not double) is refused
// as an overflow, naming it, as a double overflow is: no output is Inf.
TEST(SingleLockStep, CoefficientsBeyondFloatAreRefusedAsOverflow) {
  Problem problem{"", 8, 8, 16, 16, PhotoLikeBlocks(8, 8, 100, 18), Dct(8), Dct(8), {100}, {}};
  for (double& value : problem.Y) value *= 1e-5;
  for (double& value : problem.X) value *= 1e-5;
  for (std::size_t i = 0; i < 64; ++i) problem.blocks[33 * 64 + i] *= 1e33;
  TarvexBlockProblem p = DriverProblem(problem);
  p.largestAtomNorm = 1e-10;
  for (std::size_t nWorkers : {1, 3}) {
    SCOPED_TRACE(testing::Message() << nWorkers << " workers");
    try {
      CodeSingle(p, nWorkers);
      ADD_FAILURE() << "no failure raised";
    } catch (const BlockFailed& failure) {
      EXPECT_EQ(failure.Block(), 33u);
    }
  }
}

}  // namespace

// Blocks that end at every step, with budgets of 1 to 11 atoms in no order
// and blocks of zeros (handed over) among them, leave gaps in every group
// of a chunk, and the groups are closed up while the others step on: each
// block still gets the bits it gets alone, in both precisions.
TEST(LockStep, BlocksEndingAtEveryStepAmongOthersGetTheirBitsAlone) {
  const std::size_t n = 300, szBlock = 64;
  std::vector<ulng> budgets(n);
  for (std::size_t b = 0; b < n; ++b) budgets[b] = (b * 7) % 11 + 1;
  Problem problem{"", 8, 8, 16, 16, PhotoLikeBlocks(8, 8, n, 14), Dct(8), Dct(8), {0}, budgets};
  for (std::size_t b : {3, 70, 71, 150, 299})
    std::fill(problem.blocks.begin() + b * szBlock, problem.blocks.begin() + (b + 1) * szBlock, 0.0);
  const struct {
    const char* name;
    Output (*code)(const TarvexBlockProblem&);
  } precisions[] = {
      {"double", [](const TarvexBlockProblem& p) { return Code(p, TarvexBatchLoop::kByCost, 2); }},
      {"single", [](const TarvexBlockProblem& p) { return CodeSingle(p, 2); }},
  };
  for (const auto& precision : precisions) {
    SCOPED_TRACE(precision.name);
    const Output all = precision.code(DriverProblem(problem));
    EXPECT_GE(all.counts.HandedOver(), 5u);
    for (std::size_t b = 0; b < n; ++b) {
      SCOPED_TRACE(testing::Message() << "block " << b);
      Problem one = problem;
      one.blocks.assign(problem.blocks.begin() + b * szBlock, problem.blocks.begin() + (b + 1) * szBlock);
      one.budgets = {budgets[b]};
      const Output alone = precision.code(DriverProblem(one));
      ASSERT_EQ(alone.approx, Matrix(all.approx.begin() + b * szBlock, all.approx.begin() + (b + 1) * szBlock));
      ASSERT_EQ(alone.pr, Matrix(all.pr.begin() + all.jc[b], all.pr.begin() + all.jc[b + 1]));
      ASSERT_EQ(alone.ir, std::vector<std::size_t>(all.ir.begin() + all.jc[b], all.ir.begin() + all.jc[b + 1]));
    }
  }
}
