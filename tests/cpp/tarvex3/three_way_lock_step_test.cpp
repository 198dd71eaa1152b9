// The three-way batch in lock step against the cube-by-cube loop: the same
// atoms in the same order and outputs within 1e-12 on a table of problems;
// with Z = [1] the two-way batch's bits, and over any Z the two-way batch's
// atoms over (Y, kron(Z, X)); each cube's bits its own whatever the workers
// and the cubes around it; what the engine cannot decide handed over and
// then the bits of the pursuit of one cube; a failed cube named; masks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "Tarvex3/Source/Tarvex3Blocks.h"
#include "TarvexBlocks/Source/MaskedTarvexBlocks.h"
#include "TarvexBlocks/Source/TarvexBlocks.h"
#include "blocks/BlockSupport.h"

namespace {

// The orthonormal luminance / opponent-colour transform, an atom a column.
Values ColourTransform() {
  const double a = 1 / std::sqrt(3.0), b = 1 / std::sqrt(2.0), c = 1 / std::sqrt(6.0);
  return {a, a, a, b, 0, -b, c, -2 * c, c};
}

// Cubes as of a colour photograph or a short stretch of video: each layer
// the same smooth texture with a ramp, a cosine and noise, scaled and
// shifted per layer, each cube its own.
Values PhotoLikeCubes(std::size_t rows, std::size_t columns, std::size_t depth, std::size_t nCubes,
                      unsigned seed) {
  std::mt19937 generator(seed);
  std::uniform_real_distribution<double> uniform(0, 1);
  Values cubes(rows * columns * depth * nCubes);
  std::size_t e = 0;
  for (std::size_t b = 0; b < nCubes; ++b) {
    const double base = 200 * uniform(generator), slope = 20 * uniform(generator) - 10;
    const double f = 3 * uniform(generator), amplitude = 40 * uniform(generator);
    for (std::size_t l = 0; l < depth; ++l) {
      const double gain = 0.6 + 0.5 * uniform(generator), shift = 30 * uniform(generator);
      for (std::size_t c = 0; c < columns; ++c)
        for (std::size_t r = 0; r < rows; ++r)
          cubes[e++] = shift + gain * (base + slope * (r + 0.5 * c) +
                                       amplitude * std::cos(f * r + 0.7 * c + 0.3 * l)) +
                       5 * uniform(generator);
    }
  }
  return cubes;
}

struct Problem {
  std::string name;
  std::size_t rows, columns, depth, nY, nX, nZ;
  Values cubes, Y, X, Z;
  Values tolerances;         // one, or one per cube
  std::vector<ulng> budgets;  // none, one, or one per cube
  std::vector<unsigned char> masks;  // none, or one per element
};

struct Output {
  Values approx, nAtoms, pr;
  std::vector<std::size_t> jc, ir;
  MaskedBatchReport report;
  LockStepCounts counts;
};

Tarvex3BlockProblem DriverProblem(Problem& problem, BlockMasks& masks) {
  Tarvex3BlockProblem p;
  p.dictionary = ThreeWayDictionaryView({problem.Y.data(), problem.rows, problem.nY},
                                        {problem.X.data(), problem.columns, problem.nX},
                                        {problem.Z.data(), problem.depth, problem.nZ});
  p.mBlocks = problem.cubes.data();
  p.nBlocks = problem.cubes.size() / p.BlockSize();
  p.vTolerance = problem.tolerances.data();
  p.tolerancePerBlock = problem.tolerances.size() > 1;
  if (problem.budgets.size() == 1) p.budget = problem.budgets[0];
  if (problem.budgets.size() > 1) p.vBudget = problem.budgets.data();
  if (!problem.masks.empty()) {
    masks.logicals = problem.masks.data();
    masks.perBlock = true;
    p.masks = masks;
  }
  p.largestAtomNorm = p.dictionary.LargestAtomNorm();
  return p;
}

void WriteColumns(const BlockColumns& columns, std::size_t nBlocks, Output& out) {
  out.jc.assign(nBlocks + 1, 0);
  out.ir.assign(columns.Entries(), 0);
  out.pr.assign(columns.Entries(), 0);
  columns.Write(out.jc.data(), out.ir.data(), out.pr.data());
}

// The outputs with every NaN first, so that an element left unwritten shows.
Output Code(Tarvex3BlockProblem p, TarvexBatchLoop loop, std::size_t nWorkers) {
  Output out;
  p.loop = loop;
  p.lockStepCounts = &out.counts;
  out.approx.assign(p.nBlocks * p.BlockSize(), std::nan(""));
  out.nAtoms.assign(p.nBlocks, std::nan(""));
  BlockColumns columns(p.nBlocks, nWorkers);
  StopSource stop;
  out.report = Tarvex3Blocks(p, {out.approx.data(), out.nAtoms.data(), &columns}, nWorkers, stop);
  WriteColumns(columns, p.nBlocks, out);
  return out;
}

void ExpectSameAtomsAndCloseValues(const Output& a, const Output& b, double relative = 1e-12) {
  EXPECT_EQ(a.nAtoms, b.nAtoms);
  EXPECT_EQ(a.jc, b.jc);
  EXPECT_EQ(a.ir, b.ir);
  const StoppedShortCounts &sa = a.report.stoppedShort, &sb = b.report.stoppedShort;
  EXPECT_EQ(sa.nAtomLimit, sb.nAtomLimit);
  EXPECT_EQ(sa.nLinearDependence, sb.nLinearDependence);
  EXPECT_EQ(sa.nNoAtomCorrelates, sb.nNoAtomCorrelates);
  EXPECT_EQ(a.report.nUnobserved, b.report.nUnobserved);
  ASSERT_EQ(a.pr.size(), b.pr.size());
  const double coefficients = LargestMagnitude(b.pr);
  for (std::size_t i = 0; i < a.pr.size(); ++i)
    ASSERT_LE(std::fabs(a.pr[i] - b.pr[i]), relative * coefficients) << "entry " << i;
  const double pixels = LargestMagnitude(b.approx);
  ASSERT_EQ(a.approx.size(), b.approx.size());
  for (std::size_t i = 0; i < a.approx.size(); ++i)
    ASSERT_LE(std::fabs(a.approx[i] - b.approx[i]), relative * pixels) << "element " << i;
}

std::vector<Problem> Problems() {
  std::vector<Problem> problems;
  const std::size_t n = 150;
  Values perCube(n);
  std::vector<ulng> budgets(n);
  for (std::size_t b = 0; b < n; ++b) perCube[b] = 192 * std::pow(10.0, double(b % 4)), budgets[b] = b % 9;
  problems.push_back({"8x8x3 colour at the noise level", 8, 8, 3, 16, 16, 3,
                      PhotoLikeCubes(8, 8, 3, n, 1), Dct(8), Dct(8), ColourTransform(),
                      {192 * 460.0}, {}, {}});
  problems.push_back({"8x8x3, a tolerance and a budget per cube", 8, 8, 3, 16, 16, 3,
                      PhotoLikeCubes(8, 8, 3, n, 2), Dct(8), Dct(8), ColourTransform(), perCube,
                      budgets, {}});
  problems.push_back({"8x8x3 over a redundant third factor (1024 atoms)", 8, 8, 3, 16, 16, 4,
                      PhotoLikeCubes(8, 8, 3, n, 3), Dct(8), Dct(8), RandomColumns(3, 4, 4),
                      {192 * 50.0}, {}, {}});
  problems.push_back({"8x8x4 video over a 4x4 third factor, a budget of 12", 8, 8, 4, 16, 16, 4,
                      PhotoLikeCubes(8, 8, 4, n, 5), Dct(8), Dct(8), RandomColumns(4, 4, 6),
                      {0}, {12}, {}});
  problems.push_back({"5x7x2 over random atoms of several norms", 5, 7, 2, 9, 11, 3,
                      PhotoLikeCubes(5, 7, 2, n, 7), RandomColumns(5, 9, 8, 2),
                      RandomColumns(7, 11, 9, 0.5), RandomColumns(2, 3, 10, 1.5), {300}, {}, {}});
  problems.push_back({"4x4x4 to every atom and element, tolerance 0", 4, 4, 4, 5, 6, 4,
                      PhotoLikeCubes(4, 4, 4, 40, 11), RandomColumns(4, 5, 12),
                      RandomColumns(4, 6, 13), RandomColumns(4, 4, 14), {0}, {}, {}});
  return problems;
}

TEST(ThreeWayLockStep, SameAtomsAndOutputsWithinRoundingOfTheCubeByCubeLoop) {
  for (Problem& problem : Problems()) {
    SCOPED_TRACE(problem.name);
    BlockMasks masks;
    const Tarvex3BlockProblem p = DriverProblem(problem, masks);
    EXPECT_TRUE(UsesLockStep(p));
    const Output perCube = Code(p, TarvexBatchLoop::kPerBlock, 3);
    const Output lockStep = Code(p, TarvexBatchLoop::kLockStep, 3);
    ExpectSameAtomsAndCloseValues(lockStep, perCube);
    EXPECT_EQ(lockStep.counts.nBlocks, p.nBlocks);
    EXPECT_EQ(perCube.counts.nBlocks, 0u);
  }
}

// The cost rule looks at the shapes only; a third factor of 1 x 1 follows
// the two-way batch's rule.
TEST(ThreeWayLockStep, TheCostRuleByShape) {
  struct Case {
    const char* name;
    std::size_t rows, columns, depth, nY, nX, nZ;
    bool lockStep;
  };
  const Case kCases[] = {
      {"8x8x3 colour over 16 x 16 x 3", 8, 8, 3, 16, 16, 3, true},
      {"8x8x4 video over 16 x 16 x 8 (2048 atoms)", 8, 8, 4, 16, 16, 8, true},
      {"8x8x4 over 16 x 16 x 9", 8, 8, 4, 16, 16, 9, false},
      {"8x8x8 over 16 x 16 x 16", 8, 8, 8, 16, 16, 16, false},
      {"8x8 over 16 x 64 x 1 (the two-way rule)", 8, 8, 1, 16, 64, 1, true},
      {"8x8 over 16 x 65 x 1 (the two-way rule)", 8, 8, 1, 16, 65, 1, false},
      {"8x8x1 over 16 x 33 x 2 (1056 atoms)", 8, 8, 1, 16, 33, 2, true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Values y(c.rows * c.nY), x(c.columns * c.nX), z(c.depth * c.nZ);
    Tarvex3BlockProblem p;
    p.dictionary = ThreeWayDictionaryView({y.data(), c.rows, c.nY}, {x.data(), c.columns, c.nX},
                                          {z.data(), c.depth, c.nZ});
    EXPECT_EQ(UsesLockStep(p), c.lockStep);
    if (c.depth == 1 && c.nZ == 1) {
      TarvexBlockProblem two;
      two.dictionary = SeparableDictionaryView({y.data(), c.rows, c.nY}, {x.data(), c.columns, c.nX});
      EXPECT_EQ(UsesLockStep(two), c.lockStep);
    }
    p.loop = TarvexBatchLoop::kPerBlock;
    EXPECT_FALSE(UsesLockStep(p));
    p.loop = TarvexBatchLoop::kLockStep;
    EXPECT_TRUE(UsesLockStep(p));
  }
}

// The order the atoms were taken in, which the sparse output does not show:
// the engine's record of each cube it ended against the pursuit of the cube
// alone.
TEST(ThreeWayLockStep, AtomsAreTakenInTheOrderOfThePursuitOfTheCubeAlone) {
  for (Problem& problem : Problems()) {
    SCOPED_TRACE(problem.name);
    BlockMasks masks;
    const Tarvex3BlockProblem p = DriverProblem(problem, masks);
    const Tarvex3LockStepDictionary d(p.dictionary);
    const LockStepData<double> data{p.mBlocks, nullptr};
    const ulng limit = AtomLimit(p.BlockSize(), d.Engine().nAtomsY, d.Engine().nAtomsX);
    LockStepWorkspace workspace;
    Tarvex3Workspace alone;
    Values approx(p.BlockSize());
    std::size_t nEnded = 0;
    for (std::size_t first = 0; first < p.nBlocks; first += kLockStepChunk) {
      std::vector<LockStepBlock> cubes;
      for (std::size_t b = first; b < std::min(p.nBlocks, first + kLockStepChunk); ++b)
        cubes.push_back(LockStepBlockOf(p, data, b, limit));
      RunLockStepChunk(
          d.Engine(), workspace, std::span<const LockStepBlock>(cubes), StopPoll{},
          [&](const LockStepEnd& end) {
            ++nEnded;
            const std::size_t b = end.block->iBlock;
            Omp3Problem one;
            one.cube = p.BlockOf(b, p.BlockSize());
            one.dictionary = p.dictionary;
            one.tolerance = p.Tolerance(b);
            one.budget = p.Budget(b);
            const Omp3Result result = SolveOmp3(one, approx.data(), alone);
            const AtomsView taken = result.Taken();
            ASSERT_EQ(end.atoms.Size(), taken.Size()) << "cube " << b;
            for (std::size_t k = 0; k < taken.Size(); ++k) {
              EXPECT_EQ(end.atoms.vIY[k], taken.vIY[k]) << "cube " << b;
              EXPECT_EQ(end.atoms.vIX[k], taken.vIX[k]) << "cube " << b;
            }
            EXPECT_EQ(end.stop, result.stop) << "cube " << b;
          },
          [](const LockStepBlock&, LockStepHandOver) {});
    }
    EXPECT_EQ(nEnded + workspace.counts.HandedOver(), p.nBlocks);
    // Taking every atom to tolerance 0 ends on decisions at rounding level,
    // handed over; every other problem ends most cubes in the engine.
    if (problem.tolerances[0] != 0) {
      EXPECT_GT(nEnded, p.nBlocks / 2);
    }
  }
}

// The two-way batch's outputs of the unfolded cubes over (Y, second), by
// the driver's own cost rule, with masks when the problem has them.
Output CodeTwoWay(Problem& problem, Values& second, std::size_t nWorkers) {
  TarvexBlockProblem p;
  const std::size_t szSecond = problem.columns * problem.depth;
  p.dictionary = SeparableDictionaryView({problem.Y.data(), problem.rows, problem.nY},
                                         {second.data(), szSecond, second.size() / szSecond});
  p.mBlocks = problem.cubes.data();
  p.nBlocks = problem.cubes.size() / p.BlockSize();
  p.vTolerance = problem.tolerances.data();
  p.tolerancePerBlock = problem.tolerances.size() > 1;
  if (problem.budgets.size() == 1) p.No = problem.budgets[0];
  if (problem.budgets.size() > 1) {
    p.vNo = problem.budgets.data();
    p.No = *std::max_element(problem.budgets.begin(), problem.budgets.end());
  }
  p.largestAtomNorm = 1e3;
  Output out;
  p.lockStepCounts = &out.counts;
  out.approx.assign(p.nBlocks * p.BlockSize(), std::nan(""));
  out.nAtoms.assign(p.nBlocks, std::nan(""));
  BlockColumns columns(p.nBlocks, nWorkers);
  const TarvexBlockResults results{out.approx.data(), out.nAtoms.data(), &columns};
  StopSource stop;
  if (!problem.masks.empty()) {
    BlockMasks masks;
    masks.logicals = problem.masks.data();
    masks.perBlock = true;
    out.report = MaskedTarvexBlocks(p, masks, results, nWorkers, stop);
  } else {
    out.report.stoppedShort = TarvexBlocks(p, results, nWorkers, stop);
  }
  WriteColumns(columns, p.nBlocks, out);
  return out;
}

// kron(z, x) of the columns given, the two-way batch's second factor.
Values Kron(const Values& z, std::size_t szZ, const Values& x, std::size_t szX) {
  const std::size_t nZ = z.size() / szZ, nX = x.size() / szX;
  Values k(szZ * szX * nZ * nX);
  for (std::size_t c = 0; c < nZ; ++c)
    for (std::size_t b = 0; b < nX; ++b)
      for (std::size_t l = 0; l < szZ; ++l)
        for (std::size_t j = 0; j < szX; ++j)
          k[(c * nX + b) * szZ * szX + l * szX + j] = z[c * szZ + l] * x[b * szX + j];
  return k;
}

std::vector<unsigned char> SomeMasked(std::size_t szCube, std::size_t nCubes, unsigned seed) {
  std::vector<unsigned char> masks(szCube * nCubes, 1);
  std::mt19937 generator(seed);
  std::bernoulli_distribution missing(0.3);
  for (std::size_t b = 0; b < nCubes; b += 3)
    for (std::size_t i = 0; i < szCube; ++i) masks[b * szCube + i] = missing(generator) ? 0 : 1;
  return masks;
}

TEST(ThreeWayLockStep, AThirdFactorOfOneIsTheTwoWayBatchBitForBit) {
  struct Case {
    const char* name;
    std::size_t rows, columns;
    bool masked;
  };
  const Case kCases[] = {{"8x8", 8, 8, false}, {"8x8 with masks", 8, 8, true}, {"5x9", 5, 9, false}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::size_t n = 100;
    Problem problem{"", c.rows, c.columns, 1, 2 * c.rows, 2 * c.columns, 1,
                    PhotoLikeCubes(c.rows, c.columns, 1, n, 20), Dct(c.rows),
                    RandomColumns(c.columns, 2 * c.columns, 21), {1.0},
                    {16.0 * double(c.rows * c.columns)},
                    {}, c.masked ? SomeMasked(c.rows * c.columns, n, 22) : std::vector<unsigned char>{}};
    BlockMasks masks;
    const Output three = Code(DriverProblem(problem, masks), TarvexBatchLoop::kByCost, 3);
    const Output two = CodeTwoWay(problem, problem.X, 3);
    EXPECT_EQ(three.approx, two.approx);
    EXPECT_EQ(three.pr, two.pr);
    EXPECT_EQ(three.ir, two.ir);
    EXPECT_EQ(three.jc, two.jc);
    EXPECT_EQ(three.nAtoms, two.nAtoms);
    EXPECT_EQ(three.counts.nBlocks, two.counts.nBlocks);
    EXPECT_GT(three.counts.nBlocks, 0u);
  }
}

TEST(ThreeWayLockStep, TakesTheTwoWayBatchAtomsOverYAndKronZX) {
  for (Problem& problem : Problems()) {
    SCOPED_TRACE(problem.name);
    Values zx = Kron(problem.Z, problem.depth, problem.X, problem.columns);
    BlockMasks masks;
    const Output three = Code(DriverProblem(problem, masks), TarvexBatchLoop::kByCost, 2);
    const Output two = CodeTwoWay(problem, zx, 2);
    ExpectSameAtomsAndCloseValues(three, two);
  }
}

// A cube's results are its own: the same bits on any number of workers,
// behind other cubes (in another slot of another chunk) and alone.
TEST(ThreeWayLockStep, EachCubeGetsTheSameBitsWhateverTheWorkersAndTheCubesAroundIt) {
  Problem problem = Problems()[0];
  BlockMasks masks;
  const Tarvex3BlockProblem p = DriverProblem(problem, masks);
  const Output reference = Code(p, TarvexBatchLoop::kByCost, 1);
  for (std::size_t nWorkers : {2, 7, 40}) {
    SCOPED_TRACE(testing::Message() << nWorkers << " workers");
    const Output out = Code(p, TarvexBatchLoop::kByCost, nWorkers);
    EXPECT_EQ(out.approx, reference.approx);
    EXPECT_EQ(out.pr, reference.pr);
    EXPECT_EQ(out.ir, reference.ir);
  }
  const std::size_t nBefore = 37, szCube = p.BlockSize();
  Problem shifted = problem;
  const Values before = PhotoLikeCubes(8, 8, 3, nBefore, 30);
  shifted.cubes.insert(shifted.cubes.begin(), before.begin(), before.end());
  BlockMasks noMasks;
  const Output behind = Code(DriverProblem(shifted, noMasks), TarvexBatchLoop::kByCost, 3);
  for (std::size_t b = 0; b < p.nBlocks; b += 7) {
    SCOPED_TRACE(testing::Message() << "cube " << b);
    Problem one = problem;
    one.cubes.assign(problem.cubes.begin() + b * szCube, problem.cubes.begin() + (b + 1) * szCube);
    const Output alone = Code(DriverProblem(one, noMasks), TarvexBatchLoop::kByCost, 1);
    const Values mine(reference.approx.begin() + b * szCube, reference.approx.begin() + (b + 1) * szCube);
    EXPECT_EQ(alone.approx, mine);
    EXPECT_EQ(Values(behind.approx.begin() + (b + nBefore) * szCube,
                     behind.approx.begin() + (b + nBefore + 1) * szCube), mine);
    const Values coefficients(reference.pr.begin() + reference.jc[b], reference.pr.begin() + reference.jc[b + 1]);
    EXPECT_EQ(alone.pr, coefficients);
    EXPECT_EQ(Values(behind.pr.begin() + behind.jc[b + nBefore], behind.pr.begin() + behind.jc[b + nBefore + 1]),
              coefficients);
  }
}

// c times atom (iY, iX, iZ) of (dct, dct, the colour transform).
Values Atom(const Values& dct, const Values& z, std::size_t iY, std::size_t iX, std::size_t iZ,
            double c) {
  Values cube(192);
  for (std::size_t l = 0; l < 3; ++l)
    for (std::size_t col = 0; col < 8; ++col)
      for (std::size_t r = 0; r < 8; ++r)
        cube[(l * 8 + col) * 8 + r] = c * dct[iY * 8 + r] * dct[iX * 8 + col] * z[iZ * 3 + l];
  return cube;
}

Values Sum(Values a, const Values& b) {
  for (std::size_t i = 0; i < a.size(); ++i) a[i] += b[i];
  return a;
}

Values Segment(const Values& v, std::size_t first, std::size_t end) {
  return Values(v.begin() + static_cast<long>(first), v.begin() + static_cast<long>(end));
}

// Each cube of these asks for a decision the engine leaves to the pursuit
// of one cube; it is counted by its reason, and its outputs are that
// pursuit's bits.
TEST(ThreeWayLockStep, HandsOverWhatItsDigitsCannotDecideAndThenGivesTheBitsOfOneCube) {
  const Values dct = Dct(8), z = ColourTransform();
  struct Case {
    const char* name;
    Values cube;
    double tolerance;
    LockStepHandOver reason;
  };
  const Case kCases[] = {
      {"two atoms of one coefficient, transposed (a tie)",
       Sum(Atom(dct, z, 1, 2, 1, 50), Atom(dct, z, 2, 1, 1, 50)), 1, LockStepHandOver::kNearTie},
      {"a cube of zeros (a tie of nothing)", Values(192, 0.0), 1, LockStepHandOver::kNearTie},
      {"an atom at the absolute floor of correlation",
       Atom(dct, z, 3, 5, 2, kSmallestUsableInnerProduct), 0, LockStepHandOver::kFloor},
      {"a residual at the tolerance", Sum(Atom(dct, z, 0, 0, 0, 30), Atom(dct, z, 2, 4, 1, 20)),
       400, LockStepHandOver::kResidule},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // The cube among ordinary ones, so that it shares its group; all coded
    // to the case's tolerance.
    const std::size_t nOrdinary = 11, szCube = 192, iCase = 5;
    Problem problem{"", 8, 8, 3, 16, 16, 3, PhotoLikeCubes(8, 8, 3, nOrdinary, 40), dct, dct, z,
                    {c.tolerance}, {}, {}};
    if (c.tolerance == 0) problem.budgets = {6};
    problem.cubes.insert(problem.cubes.begin() + iCase * szCube, c.cube.begin(), c.cube.end());
    BlockMasks masks;
    const Tarvex3BlockProblem p = DriverProblem(problem, masks);
    const Output lockStep = Code(p, TarvexBatchLoop::kLockStep, 2);
    const Output perCube = Code(p, TarvexBatchLoop::kPerBlock, 2);
    EXPECT_GE(lockStep.counts.nHandedOver[static_cast<int>(c.reason)], 1u);
    EXPECT_EQ(Segment(lockStep.approx, iCase * szCube, (iCase + 1) * szCube),
              Segment(perCube.approx, iCase * szCube, (iCase + 1) * szCube));
    EXPECT_EQ(Segment(lockStep.pr, lockStep.jc[iCase], lockStep.jc[iCase + 1]),
              Segment(perCube.pr, perCube.jc[iCase], perCube.jc[iCase + 1]));
    ExpectSameAtomsAndCloseValues(lockStep, perCube);
  }
}

// Cubes 70 and 71 of 150 (one chunk, whatever the chunk size) overflow:
// the call fails naming cube 70 for every worker count, after every
// worker has stopped.
TEST(ThreeWayLockStep, ACubeThatCannotBeCodedEndsTheCallNamingTheLowest) {
  Problem problem = Problems()[0];
  for (std::size_t b : {71, 70}) problem.cubes[b * 192 + 9] = 1e160;
  BlockMasks masks;
  const Tarvex3BlockProblem p = DriverProblem(problem, masks);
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

// With masks, the cubes whose mask is all ones get the bits of the call
// without masks, and the others those of the masked pursuit of one cube.
TEST(ThreeWayLockStep, MaskedBatchesCodeTheirFullyObservedCubesInLockStep) {
  Problem problem = Problems()[0];
  const std::size_t nCubes = problem.cubes.size() / 192;
  Problem masked = problem;
  masked.masks = SomeMasked(192, nCubes, 50);
  BlockMasks masks, none;
  const Tarvex3BlockProblem p = DriverProblem(masked, masks);
  const Output byCost = Code(p, TarvexBatchLoop::kByCost, 3);
  const Output maskedPerCube = Code(p, TarvexBatchLoop::kPerBlock, 3);
  const Output unmasked = Code(DriverProblem(problem, none), TarvexBatchLoop::kByCost, 3);
  EXPECT_EQ(byCost.counts.nBlocks, nCubes - (nCubes + 2) / 3);
  for (std::size_t b = 0; b < nCubes; ++b) {
    SCOPED_TRACE(testing::Message() << "cube " << b);
    const Output& expected = b % 3 == 0 ? maskedPerCube : unmasked;
    EXPECT_EQ(Segment(byCost.approx, b * 192, (b + 1) * 192),
              Segment(expected.approx, b * 192, (b + 1) * 192));
    EXPECT_EQ(Segment(byCost.pr, byCost.jc[b], byCost.jc[b + 1]),
              Segment(expected.pr, expected.jc[b], expected.jc[b + 1]));
  }
}

// The outputs of the cubes of p in single precision, NaN first: the cubes
// rounded to float and read from those only, the approximations widened
// back to double for the comparisons.
Output CodeSingle(Tarvex3BlockProblem p, std::size_t nWorkers,
                  TarvexBatchLoop loop = TarvexBatchLoop::kByCost) {
  const std::vector<float> cubes(p.mBlocks, p.mBlocks + p.nBlocks * p.BlockSize());
  std::vector<float> approx(cubes.size(), std::nanf(""));
  Output out;
  p.loop = loop;
  p.lockStepCounts = &out.counts;
  p.mBlocks = nullptr;
  out.nAtoms.assign(p.nBlocks, std::nan(""));
  BlockColumns columns(p.nBlocks, nWorkers);
  StopSource stop;
  out.report = Tarvex3Blocks(p, {nullptr, out.nAtoms.data(), &columns}, nWorkers, stop,
                             LockStepData<float>{cubes.data(), approx.data()});
  out.approx.assign(approx.begin(), approx.end());
  WriteColumns(columns, p.nBlocks, out);
  return out;
}

bool SameAtoms(const Output& a, const Output& b, std::size_t iCube) {
  return a.nAtoms[iCube] == b.nAtoms[iCube] &&
         a.jc[iCube + 1] - a.jc[iCube] == b.jc[iCube + 1] - b.jc[iCube] &&
         std::equal(a.ir.begin() + a.jc[iCube], a.ir.begin() + a.jc[iCube + 1],
                    b.ir.begin() + b.jc[iCube]);
}

void ExpectFinite(const Output& out) {
  for (double value : out.approx) ASSERT_TRUE(std::isfinite(value));
  for (double value : out.pr) ASSERT_TRUE(std::isfinite(value));
  for (double value : out.nAtoms) ASSERT_TRUE(std::isfinite(value));
}

TEST(ThreeWaySingle, TakesTheAtomsOfDoublePrecisionOnMostCubesWithFiniteOutputs) {
  for (Problem& problem : Problems()) {
    SCOPED_TRACE(problem.name);
    BlockMasks masks;
    const Tarvex3BlockProblem p = DriverProblem(problem, masks);
    const Output reference = Code(p, TarvexBatchLoop::kByCost, 3);
    const Output single = CodeSingle(p, 3);
    ExpectFinite(single);
    EXPECT_EQ(single.counts.nBlocks, p.nBlocks);
    const double pixels = LargestMagnitude(reference.approx);
    const std::size_t szCube = p.BlockSize();
    std::size_t nSame = 0;
    for (std::size_t b = 0; b < p.nBlocks; ++b) {
      if (!SameAtoms(single, reference, b)) continue;
      ++nSame;
      for (std::size_t i = b * szCube; i < (b + 1) * szCube; ++i)
        ASSERT_LE(std::fabs(single.approx[i] - reference.approx[i]), 1e-4 * pixels) << "element " << i;
    }
    std::printf("[ share    ] %s: the atoms of double precision on %zu of %zu cubes\n",
                problem.name.c_str(), nSame, p.nBlocks);
    if (problem.tolerances[0] != 0) {
      EXPECT_GE(nSame, p.nBlocks * 3 / 4);
    }
  }
}

// Over Z = [1] the three-way batch in single precision is the two-way one,
// bit for bit, with masks too.
TEST(ThreeWaySingle, AThirdFactorOfOneIsTheTwoWaySingleBatchBitForBit) {
  for (const bool masked : {false, true}) {
    SCOPED_TRACE(masked ? "with masks" : "without masks");
    const std::size_t n = 120;
    Problem problem{"", 8, 8, 1, 16, 16, 1, PhotoLikeCubes(8, 8, 1, n, 60), Dct(8), Dct(8), {1.0},
                    {64 * 16.0}, {}, masked ? SomeMasked(64, n, 61) : std::vector<unsigned char>{}};
    std::fill_n(problem.cubes.begin() + 64 * 7, 64, 0.0);  // handed over
    BlockMasks masks;
    Tarvex3BlockProblem p = DriverProblem(problem, masks);
    const Output three = CodeSingle(p, 3);
    TarvexBlockProblem two;
    two.dictionary = SeparableDictionaryView({problem.Y.data(), 8, 16}, {problem.X.data(), 8, 16});
    two.nBlocks = p.nBlocks;
    two.vTolerance = problem.tolerances.data();
    two.largestAtomNorm = p.largestAtomNorm;
    const std::vector<float> blocks(problem.cubes.begin(), problem.cubes.end());
    std::vector<float> approx(blocks.size(), std::nanf(""));
    Values nAtoms(p.nBlocks, std::nan(""));
    BlockColumns columns(p.nBlocks, 3);
    StopSource stop;
    const LockStepData<float> single{blocks.data(), approx.data()};
    const TarvexBlockResults results{nullptr, nAtoms.data(), &columns};
    if (masked)
      MaskedTarvexBlocks(two, masks, results, 3, stop, single);
    else
      TarvexBlocks(two, results, 3, stop, single);
    Output expected;
    WriteColumns(columns, p.nBlocks, expected);
    EXPECT_EQ(three.approx, Values(approx.begin(), approx.end()));
    EXPECT_EQ(three.pr, expected.pr);
    EXPECT_EQ(three.ir, expected.ir);
    EXPECT_EQ(three.nAtoms, nAtoms);
    EXPECT_GE(three.counts.HandedOver(), 1u);
  }
}

// A cube's results in single precision are its own whatever the workers, in
// lock step, with masks of gaps (coded alone in double) and by the cube-by-
// cube loop, whose cubes are widened to double one at a time: their
// coefficients those of double precision, their approximations its
// roundings to float.
TEST(ThreeWaySingle, EachCubeGetsTheSameBitsWhateverTheWorkersAndCubesCodedAloneAreDoubles) {
  Problem problem = Problems()[0];
  for (double& value : problem.cubes) value = static_cast<float>(value);
  Problem masked = problem;
  masked.masks = SomeMasked(192, problem.cubes.size() / 192, 62);
  for (Problem* given : {&problem, &masked}) {
    BlockMasks masks;
    const Tarvex3BlockProblem p = DriverProblem(*given, masks);
    for (TarvexBatchLoop loop : {TarvexBatchLoop::kByCost, TarvexBatchLoop::kPerBlock}) {
      const Output reference = CodeSingle(p, 1, loop);
      ExpectFinite(reference);
      for (std::size_t nWorkers : {2, 7, 40}) {
        SCOPED_TRACE(testing::Message() << nWorkers << " workers");
        const Output out = CodeSingle(p, nWorkers, loop);
        EXPECT_EQ(out.approx, reference.approx);
        EXPECT_EQ(out.pr, reference.pr);
        EXPECT_EQ(out.ir, reference.ir);
      }
      if (loop != TarvexBatchLoop::kPerBlock) continue;
      const Output doubles = Code(p, loop, 3);
      EXPECT_EQ(reference.ir, doubles.ir);
      EXPECT_EQ(reference.pr, doubles.pr);
      for (std::size_t i = 0; i < doubles.approx.size(); ++i)
        ASSERT_EQ(reference.approx[i], double(static_cast<float>(doubles.approx[i]))) << "element " << i;
    }
  }
}

// Atoms far smaller than a cube give coefficients beyond float: the call is
// refused naming the lowest such cube, in lock step and cube by cube.
TEST(ThreeWaySingle, CoefficientsBeyondFloatAreRefusedAsOverflow) {
  Problem problem = Problems()[0];
  for (double& value : problem.Y) value *= 1e-5;
  for (double& value : problem.X) value *= 1e-5;
  for (std::size_t i = 0; i < 192; ++i) problem.cubes[33 * 192 + i] *= 1e33;
  BlockMasks masks;
  Tarvex3BlockProblem p = DriverProblem(problem, masks);
  p.largestAtomNorm = 1e-10;
  for (TarvexBatchLoop loop : {TarvexBatchLoop::kByCost, TarvexBatchLoop::kPerBlock})
    for (std::size_t nWorkers : {1, 3}) {
      SCOPED_TRACE(testing::Message() << nWorkers << " workers");
      try {
        CodeSingle(p, nWorkers, loop);
        ADD_FAILURE() << "no failure raised";
      } catch (const BlockFailed& failure) {
        EXPECT_EQ(failure.Block(), 33u);
      }
    }
}

}  // namespace
