// What the coefficient-space run of the orthogonal pursuit
// (CoefficientSpaceSteps.h, Tarvex/Source/TarvexCholesky.h) needs besides the
// workspace of the Gram-Schmidt loop, kept between pursuits of one shape.
#ifndef COMMON_PURSUIT_CHOLESKY_WORKSPACE_H
#define COMMON_PURSUIT_CHOLESKY_WORKSPACE_H

#include <cstddef>
#include <cstdint>

#include "../ColumnStore.h"
#include "../my_types.h"
#include "CholeskyOMP.h"

// The cases of Tarvex/Source/TarvexCholesky.h that hand a run to the Gram-Schmidt loop,
// numbered as there.
enum class HandOverReason {
  kNone = 0,
  kPivot = 2,
  kNearTie = 3,
  kResidule = 4,
  kFloor = 5,
  kSharedIndex = 6,
  kBases = 7,
  kCount = 8
};

struct CholeskyWorkspace {
  ScratchArray mGramY, mGramX;  // Y'Y, X'X
  ScratchArray mCorrelations0;  // Y' * image * X
  ScratchArray mScaled;         // the chosen columns times their coefficients
  ScratchArray mR, mR2;         // the factors, unpacked, at the end
  // Per chosen atom: its columns of Y, X, Y'Y and X'X, and its factor column.
  ColumnStore mChosenY, mChosenX, mGramYChosen, mGramXChosen;
  ColumnStore vPackedR{1}, vProjections{1}, vCoefficients{1};
  // How many runs were made here and why they were handed over, for the
  // tests and benchmarks; lastHandOver is the last run's reason.
  std::uint64_t nRuns = 0;
  std::uint64_t nHandedOver[static_cast<int>(HandOverReason::kCount)] = {};
  HandOverReason lastHandOver = HandOverReason::kNone;

  void Prepare(std::size_t szSpaceY, std::size_t szSpaceX, std::size_t nAtomsY,
               std::size_t nAtomsX) {
    mGramY.Ensure(Elements(nAtomsY, nAtomsY));
    mGramX.Ensure(Elements(nAtomsX, nAtomsX));
    mCorrelations0.Ensure(Elements(nAtomsY, nAtomsX));
    mChosenY.SetRows(szSpaceY);
    mChosenX.SetRows(szSpaceX);
    mGramYChosen.SetRows(nAtomsY);
    mGramXChosen.SetRows(nAtomsX);
  }

  // Room for atom k (0-based) of at most nLimit.
  void ReserveAtom(std::size_t k, std::size_t nLimit) {
    const std::size_t n = std::size_t{k} + 1;
    mChosenY.Reserve(n, nLimit);
    mChosenX.Reserve(n, nLimit);
    mGramYChosen.Reserve(n, nLimit);
    mGramXChosen.Reserve(n, nLimit);
    vPackedR.Reserve(PackedColumnStart(n), PackedColumnStart(nLimit));
    vProjections.Reserve(n, nLimit);
    vCoefficients.Reserve(n, nLimit);
  }
};

#endif
