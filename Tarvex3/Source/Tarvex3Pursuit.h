// Orthogonal matching pursuit of a cube over a dictionary of three factors,
// SolveOmp3: the orthogonal pursuit's Gram-Schmidt steps (TarvexSteps.h:
// orthogonalisation, re-orthogonalisation, the biorthogonal update, the
// coefficients) on the unfolded cube, with the selection and the atoms of
// the three factors (Core/ThreeWayDictionary.h). Its atoms are those of the
// two-way pursuit over (Y, kron(Z, X)) on the unfolded cube; with Z = [1]
// its results are the two-way Gram-Schmidt loop's, bit for bit.
//
// The Gram-Schmidt loop alone: the two-way cost rule keeps it for blocks of
// fewer than 256 elements, and the cubes this pursuit is for (colour
// patches of 8x8x3, short 3-D patches of video) are of that size.
//
// Host-free: it computes only (it may run on a worker thread). Its caller
// has validated the problem (Tarvex3Arguments.h).
#ifndef TARVEX3_SOURCE_TARVEX3_PURSUIT_H
#define TARVEX3_SOURCE_TARVEX3_PURSUIT_H

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "Interruption.h"
#include "MatrixOperations.h"
#include "Omp3Problem.h"
#include "Pursuit/LinearDependence.h"
#include "Pursuit/SeparableOMP.h"
#include "Tarvex/Source/TarvexSteps.h"
#include "Tarvex3Workspace.h"
#include "my_types.h"

// The most atoms a pursuit of problem takes, and why it ends when it takes
// them: its budget, or every atom or element.
inline std::size_t Omp3Iterations(const Omp3Problem& problem, std::size_t nLimit, Stop& outOfAtoms) {
  outOfAtoms = problem.budget != 0 && problem.budget <= nLimit ? Stop::kBudget : Stop::kAtomLimit;
  return problem.budget != 0 ? std::min(problem.budget, nLimit) : nLimit;
}

// The atoms within reach of a cube of szSignal known elements.
inline std::size_t ReachableAtoms3(const ThreeWayDictionaryView& d, std::size_t szSignal) {
  return std::min(szSignal, d.Atoms());
}

// The greedy atom of step k from the grid of inner products of the
// residual with every atom (w.omp.mInnerProducts): the largest magnitude
// among the atoms not yet taken, as the two-way selection picks it.
inline void ChooseGreedyAtom3(Tarvex3Workspace& w, const ThreeWayDictionaryView& d, ulng k,
                              double& maxValue, ulng& iY, ulng& iXZ) {
  double* grid = w.omp.mInnerProducts.Data();
  d.FormGrid(w.omp.mResidule.Data(), grid, w.mGridScratch.Data());
  const ulng iBest = MaxAbs(grid, static_cast<ulng>(d.Atoms()));
  maxValue = std::fabs(grid[iBest]);
  CalcIndexYAndX(iBest, static_cast<ulng>(d.AtomsY()), static_cast<ulng>(d.AtomsXZ()), iY, iXZ);
  SkipTakenAtoms(w.omp, static_cast<ulng>(d.AtomsY()), static_cast<ulng>(d.AtomsXZ()), k, maxValue,
                 iY, iXZ);
}

// The Gram-Schmidt loop of SolveOmp3 over every element of the cube.
inline Stop RunGramSchmidt3(const Omp3Problem& problem, double* mApprox, Tarvex3Workspace& w3,
                            const StopPoll& stop) {
  const ThreeWayDictionaryView& d = problem.dictionary;
  TarvexWorkspace& w = w3.omp;
  double* mCube = const_cast<double*>(problem.cube);
  const ulng szSignal = static_cast<ulng>(d.Space());
  Stop reason = Stop::kAtomLimit;
  const ulng nIterations =
      static_cast<ulng>(Omp3Iterations(problem, ReachableAtoms3(d, szSignal), reason));
  CopyElements(mCube, w.mResidule.Data(), static_cast<lng>(szSignal));
  const double normCube = Norm(mCube, szSignal, 1);
  w.ssResidule = normCube * normCube;
  ulng k = 0;
  while (k < nIterations) {
    stop();
    double maxValue = 0;
    ulng iY = 0, iXZ = 0;
    ChooseGreedyAtom3(w3, d, k, maxValue, iY, iXZ);
    const double normAtom = d.AtomNorm(iY, iXZ);
    if (NoAtomCorrelates(maxValue, normCube, normAtom, szSignal)) {
      reason = Stop::kNoAtomCorrelates;
      break;
    }
    w.ReserveAtom(k, nIterations);
    w.vIY.Data()[k] = iY;
    w.vIX.Data()[k] = iXZ;
    d.FormAtom(iY, iXZ, w.vAtom.Data(), w3.vRowAtom.Data());
    const double normKthAtom = OrthogonalizeAtom(w, szSignal, k, stop);
    if (LiesInSpanOfEarlierAtoms(normKthAtom, normAtom)) {
      reason = Stop::kLinearDependence;
      break;
    }
    w.ssResidule = TakeAtom(w, mCube, normKthAtom, szSignal, k, stop);
    w.nChosen = ++k;
    if (w.ssResidule < problem.tolerance) {
      reason = Stop::kTolerance;
      break;
    }
  }
  if (k >= 1)
    WriteCoefficientsAndApproximation(w, mApprox, mCube, szSignal, k);
  else
    WritePlaceholderAtom(w, mApprox, szSignal);
  return reason;
}

// The result in w, as views.
inline Omp3Result Omp3ResultOf(const Tarvex3Workspace& w, Stop reason, MaskCoverage3 coverage) {
  const OmpResult omp = w.omp.Result();
  return {omp.atoms, omp.nTaken, reason, w.omp.ssResidule, coverage};
}

#endif
