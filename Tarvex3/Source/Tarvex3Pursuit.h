// Orthogonal matching pursuit of a cube over a dictionary of three factors,
// SolveOmp3: the Gram-Schmidt loop of every orthogonal pursuit
// (Common/Pursuit/GramSchmidtPursuit.h) on the unfolded cube, with the
// selection and the atoms of the three factors (Core/ThreeWayDictionary.h). Its atoms are those of the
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
#include "Pursuit/CoefficientSettling.h"
#include "Pursuit/GramSchmidtPursuit.h"
#include "Pursuit/LinearDependence.h"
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

// The Gram-Schmidt loop of SolveOmp3 over every element of the cube: the
// loop of every orthogonal pursuit (Common/Pursuit/GramSchmidtPursuit.h)
// over the three factors, the coefficients settled against the atoms' sum
// as the two-way pursuit's are.
inline Stop RunGramSchmidt3(const Omp3Problem& problem, double* mApprox, Tarvex3Workspace& w3,
                            const StopPoll& stop) {
  const ThreeWayDictionaryView& d = problem.dictionary;
  Stop outOfAtoms = Stop::kAtomLimit;
  const std::size_t nIterations =
      Omp3Iterations(problem, ReachableAtoms3(d, d.Space()), outOfAtoms);
  return RunGramSchmidtLoop<ThreeWayDictionaryView>(
      {d, problem.cube, problem.tolerance, problem.vInitialY, problem.vInitialX, nIterations,
       outOfAtoms},
      mApprox, w3.omp, stop);
}

// The result in w, as views.
inline Omp3Result Omp3ResultOf(const Tarvex3Workspace& w, Stop reason, MaskCoverage3 coverage) {
  const GramSchmidtWorkspace& omp = w.omp;
  return {TakenAtoms(omp, omp.nChosen), omp.placeholder ? 0 : omp.nChosen, reason,
          omp.ssResidule, coverage};
}

#endif
