// What one orthogonal pursuit over a separable dictionary is asked
// (OmpProblem) and what it leaves (OmpResult): the value types of its one
// entry, SolveOmp (TarvexPursuit.h), and of the masked pursuit's
// (MaskedTarvex.h). Host-free.
#ifndef TARVEX_SOURCE_OMP_PROBLEM_H
#define TARVEX_SOURCE_OMP_PROBLEM_H

#include <cstddef>
#include <span>

#include "Core/Atoms.h"
#include "Core/MatrixView.h"
#include "Core/SeparableDictionary.h"
#include "Core/Stop.h"
#include "my_types.h"

// Which loop a pursuit runs: the one the cost rule picks for its size
// (TarvexCholesky.h), or one of the two always (the tests and benchmarks
// that compare them).
enum class TarvexEngine { kBySize, kGramSchmidt, kCoefficientSpace };

// The image is approximated by atoms Y(:, iY) * X(:, iX)' of the dictionary
// (Core/SeparableDictionary.h), read only. The caller has checked it
// (TarvexArguments.h for the hosts): the budget within AtomLimit, a
// tolerance of at least 0, the initial atoms in range, no squared norm that
// overflows (rule 4 of LinearDependence.h). The matrices are contiguous.
struct OmpProblem {
  ConstMatrixView image;              // szSpaceY x szSpaceX
  SeparableDictionaryView dictionary; // Y: szSpaceY x nAtomsY, X: szSpaceX x nAtomsX
  double tolerance = 0;               // the squared residual norm to get below
  std::size_t budget = 0;             // atoms to take; 0: as many as AtomLimit
  // Atoms taken first, in this order, whatever their correlation: 0-based
  // pairs, entry k of each.
  std::span<const std::size_t> vInitialY, vInitialX;
  TarvexEngine engine = TarvexEngine::kBySize;
  // false: the caller does not read the bases, and the coefficient-space
  // loop leaves them unformed where it can (TarvexCholesky.h).
  bool formBases = true;
};

// What a pursuit leaves, as views into its workspace (valid until the
// workspace's next pursuit). A pursuit that took no atom lists the
// placeholder atom (0, 0) of coefficient 0 with zero bases, as the hosts'
// outputs always hold one atom; Taken() leaves it out.
struct OmpResult {
  AtomsView atoms;
  std::size_t nTaken = 0;  // atoms.Size(), or 0 for the placeholder
  // The orthonormal basis of the atoms' span and the basis biorthogonal to
  // the atoms, szSpaceY * szSpaceX x atoms.Size() each, or no column each
  // when the pursuit was asked not to form them and did not.
  ConstMatrixView orthogonal, beta;
  Stop stop = Stop::kTolerance;
  double ssResidule = 0;  // the squared residual norm at the end

  AtomsView Taken() const {
    return {atoms.vIY.first(nTaken), atoms.vIX.first(nTaken),
            atoms.vCoefficients.first(nTaken)};
  }
};

// The kernels take the data they only read as const double*; the group
// pursuit's steps (TarvexGroups) still take it as double*, and this is the
// one place a view's constant data is passed so.
inline double* ReadOnlyData(const ConstMatrixView& matrix) {
  return const_cast<double*>(matrix.data);
}

#endif
