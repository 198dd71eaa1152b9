// The orthogonal pursuit's one entry and its value types: 0-based atoms in
// and out, the hosts' 1-based forms made from them, the placeholder of a
// pursuit that found nothing, and a workspace reused across such pursuits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <random>
#include <vector>

#include "Tarvex/Source/MaskedTarvex.h"
#include "Tarvex/Source/OmpProblem.h"
#include "Tarvex/Source/TarvexHostForms.h"
#include "Tarvex/Source/TarvexPursuit.h"

namespace {

using Matrix = std::vector<double>;  // column-major
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// A 4 x 3 image over dictionaries of 5 and 4 random atoms.
struct Fixture {
  static constexpr ulng kRows = 4, kColumns = 3, kAtomsY = 5, kAtomsX = 4;
  Matrix Y, X, image = Matrix(kRows * kColumns, 0.0), approx = Matrix(kRows * kColumns, kNaN);

  Fixture() {
    std::mt19937 generator(5);
    std::normal_distribution<double> normal;
    for (std::size_t i = 0; i < kRows * kAtomsY; ++i) Y.push_back(normal(generator));
    for (std::size_t i = 0; i < kColumns * kAtomsX; ++i) X.push_back(normal(generator));
  }
  // image += c * Y(:, iY) * X(:, iX)', 0-based.
  void AddAtom(double c, std::size_t iY, std::size_t iX) {
    for (std::size_t j = 0; j < kColumns; ++j)
      for (std::size_t i = 0; i < kRows; ++i)
        image[i + j * kRows] += c * Y[i + iY * kRows] * X[j + iX * kColumns];
  }
  OmpProblem Problem(double tolerance, ulng No, const InitialAtoms* initial = nullptr) const {
    return OmpProblemOf(image.data(), Y.data(), X.data(), kRows, kColumns, kAtomsY, kAtomsX,
                        tolerance, No, initial);
  }
  MatrixView Approx() { return {approx.data(), kRows, kColumns}; }
};

// The hosts' initial atoms (1-based Y, X) are taken as those atoms, and the
// hosts' outputs name them as given; the batch's rows are the linear
// indices less one.
TEST(SolveOmp, AtomsAreZeroBasedInsideAndOneBasedInTheHostsForms) {
  Fixture f;
  f.AddAtom(3, 2, 0);
  f.AddAtom(-2, 0, 3);
  const std::vector<double> indY{3, 1}, indX{1, 4};
  const InitialAtoms initial = ZeroBasedInitialAtoms(indY.data(), indX.data(), 2);
  TarvexWorkspace w;
  const OmpResult result = SolveOmp(f.Problem(1e-20, 0, &initial), f.Approx(), w);
  ASSERT_EQ(result.stop, Stop::kTolerance);
  ASSERT_EQ(result.atoms.Size(), 2u);
  EXPECT_EQ(result.nTaken, 2u);
  EXPECT_EQ(std::vector<std::size_t>(result.atoms.vIY.begin(), result.atoms.vIY.end()),
            (std::vector<std::size_t>{2, 0}));
  EXPECT_EQ(std::vector<std::size_t>(result.atoms.vIX.begin(), result.atoms.vIX.end()),
            (std::vector<std::size_t>{0, 3}));
  EXPECT_NEAR(result.atoms.vCoefficients[0], 3, 1e-12);
  EXPECT_NEAR(result.atoms.vCoefficients[1], -2, 1e-12);
  for (std::size_t i = 0; i < f.image.size(); ++i) EXPECT_NEAR(f.approx[i], f.image[i], 1e-12);
  EXPECT_EQ(result.orthogonal.rows, 12u);
  EXPECT_EQ(result.orthogonal.columns, 2u);

  std::vector<double> vIY(2), vIX(2), vIXY(2);
  WriteOneBasedAtoms(result.atoms, Fixture::kAtomsY, vIY.data(), vIX.data(), vIXY.data());
  EXPECT_EQ(vIY, indY);
  EXPECT_EQ(vIX, indX);
  EXPECT_EQ(vIXY, (std::vector<double>{0 * 5 + 3, 3 * 5 + 1}));
  for (std::size_t k = 0; k < 2; ++k)
    EXPECT_EQ(static_cast<double>(result.atoms.LinearIndex(k, Fixture::kAtomsY)), vIXY[k] - 1);
}

// Nothing to find: the placeholder is listed but not taken, the
// approximation is written, and the workspace's next pursuit takes atoms
// again (the placeholder does not stay).
TEST(SolveOmp, PlaceholderIsListedNotTakenAndDoesNotOutliveItsPursuit) {
  Fixture f;
  TarvexWorkspace w;
  const OmpResult none = SolveOmp(f.Problem(1, 0), f.Approx(), w);
  EXPECT_EQ(none.stop, Stop::kNoAtomCorrelates);
  ASSERT_EQ(none.atoms.Size(), 1u);
  EXPECT_EQ(none.nTaken, 0u);
  EXPECT_EQ(none.Taken().Size(), 0u);
  EXPECT_EQ(none.atoms.vIY[0], 0u);
  EXPECT_EQ(none.atoms.vIX[0], 0u);
  EXPECT_EQ(none.atoms.vCoefficients[0], 0.0);
  for (double value : f.approx) EXPECT_EQ(value, 0.0);
  for (std::size_t i = 0; i < none.orthogonal.Elements(); ++i) {
    EXPECT_EQ(none.orthogonal.data[i], 0.0);
    EXPECT_EQ(none.beta.data[i], 0.0);
  }

  f.AddAtom(1, 1, 1);
  f.AddAtom(1, 3, 2);
  const OmpResult one = SolveOmp(f.Problem(0, 1), f.Approx(), w);
  EXPECT_EQ(one.stop, Stop::kBudget);
  EXPECT_EQ(one.nTaken, 1u);
  EXPECT_EQ(one.Taken().Size(), 1u);
  EXPECT_NE(one.Taken().vCoefficients[0], 0.0);
}

// The masked entry: a mask of all ones is the unmasked pursuit bit for bit;
// one without an observed pixel takes nothing and writes zeros.
TEST(SolveMaskedOmp, AllOnesIsTheUnmaskedPursuitAndNoPixelTakesNothing) {
  Fixture f;
  f.AddAtom(2, 4, 1);
  f.AddAtom(0.5, 1, 2);
  TarvexWorkspace w, wMasked;
  const OmpResult alone = SolveOmp(f.Problem(0, 0), f.Approx(), w);
  const Matrix approxAlone = f.approx;
  MaskedTarvexWorkspace masked;
  double* mMask = masked.Prepare(Fixture::kRows, Fixture::kColumns, Fixture::kAtomsY,
                                 Fixture::kAtomsX);
  const ConstMatrixView mask(mMask, Fixture::kRows, Fixture::kColumns);
  struct Case {
    double value;
    MaskCoverage coverage;
  };
  for (const Case c : {Case{1.0, MaskCoverage::kAll}, Case{0.0, MaskCoverage::kNone}}) {
    SCOPED_TRACE(c.value);
    std::fill(mMask, mMask + mask.Elements(), c.value);
    std::fill(f.approx.begin(), f.approx.end(), kNaN);
    const MaskedOmpResult result =
        SolveMaskedOmp({f.Problem(0, 0), mask}, f.Approx(), wMasked, masked);
    EXPECT_EQ(result.coverage, c.coverage);
    if (c.coverage == MaskCoverage::kNone) {
      EXPECT_EQ(result.omp.Taken().Size(), 0u);
      for (double value : f.approx) EXPECT_EQ(value, 0.0);
      continue;
    }
    ASSERT_EQ(result.omp.atoms.Size(), alone.atoms.Size());
    EXPECT_EQ(result.omp.stop, alone.stop);
    EXPECT_EQ(f.approx, approxAlone);
    for (std::size_t k = 0; k < alone.atoms.Size(); ++k) {
      EXPECT_EQ(result.omp.atoms.vIY[k], alone.atoms.vIY[k]);
      EXPECT_EQ(result.omp.atoms.vIX[k], alone.atoms.vIX[k]);
      EXPECT_EQ(result.omp.atoms.vCoefficients[k], alone.atoms.vCoefficients[k]);
    }
  }
}

}  // namespace
