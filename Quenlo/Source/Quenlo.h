// Matching pursuit over a separable dictionary with interleaved projection
// passes: the library's entries in the pointer-and-size form, over the
// host-free driver SolveQuenlo (QuenloPursuit.h). One runs on any thread on
// checked arguments; the other checks the budget and the initial indices
// through the host first. Both take and give 1-based indices as doubles and
// leave the approximation untouched when no cycle runs.
#ifndef QUENLO_SOURCE_QUENLO_H
#define QUENLO_SOURCE_QUENLO_H

#include <algorithm>
#include <cstdint>
#include <vector>

#include "Core/OneBased.h"
#include "PursuitFunctions.h"
#include "QuenloPursuit.h"
#include "QuenloWorkspace.h"
#include "mex.h"
#include "my_types.h"

// Why a run of these entries ended: the reasons of Stop that the projected
// pursuit gives, under the names these entries have always returned.
enum class QuenloStop {
  kTolerance,       // the residual norm fell below the tolerance
  kAtomBudget,      // nMaxAtoms distinct atoms were taken
  kSelectionFloor,  // the last cycle found no free pair above kSelectionFloor
  kStepLimit,       // the matching-pursuit steps ran out, norm still >= tolerance
  kNoCycle,         // the projection mode leaves no cycle to run
};

inline QuenloStop QuenloStopOf(Stop stop) {
  switch (stop) {
    case Stop::kTolerance: return QuenloStop::kTolerance;
    case Stop::kBudget: return QuenloStop::kAtomBudget;
    case Stop::kSelectionFloor: return QuenloStop::kSelectionFloor;
    case Stop::kStepLimit: return QuenloStop::kStepLimit;
    default: return QuenloStop::kNoCycle;
  }
}

// SolveQuenlo on arguments checked as for it (QuenloProblem's
// preconditions), the outputs in the caller's arrays. Parameters, and the
// room the outputs need, as for Quenlo below. Returns why the run ended.
inline QuenloStop Quenlo(double* mImage, double* mDictColumns, double* mDictRows, double tolerance,
                         ulng nMaxAtoms, double toleranceProj, lng projPeriod, ulng nIterations,
                         ulng nIterationsProj, double* vIndDictColumn, double* vIndDictRow,
                         double* mApproxImage, double* vIAtomColumn, double* vIAtomRow,
                         double* vCoefficients, ulng& nChosen, ulng numInd, ulng nRows,
                         ulng nColumns, ulng nAtomsColumn, ulng nAtomsRow, ulng& nProjSteps,
                         QuenloWorkspace& workspace, const StopPoll& stop = StopPoll{}) {
  nChosen = 0;
  nProjSteps = 0;
  std::size_t nStepsPerCycle = 0, nCycles = 0;
  bool projectionOn = false;
  DeriveProjectionSchedule(projPeriod, nIterations, nStepsPerCycle, nCycles, projectionOn);
  if (nCycles == 0) {
    workspace.statistics = {};
    return QuenloStop::kNoCycle;
  }
  std::vector<std::size_t> vIY, vIX;
  ReadOneBased(vIndDictColumn, numInd, vIY);
  ReadOneBased(vIndDictRow, numInd, vIX);
  const QuenloProblem problem{
      .image = {mImage, nRows, nColumns},
      .dictionary = SeparableDictionaryView({mDictColumns, nRows, nAtomsColumn},
                                        {mDictRows, nColumns, nAtomsRow}),
      .tolerance = tolerance,
      .nMaxAtoms = nMaxAtoms,
      .toleranceProj = toleranceProj,
      .projPeriod = projPeriod,
      .nIterations = nIterations,
      .nIterationsProj = nIterationsProj,
      .vInitialY = vIY,
      .vInitialX = vIX};
  const QuenloResult result =
      SolveQuenlo(problem, {mApproxImage, nRows, nColumns}, workspace, stop);
  nChosen = static_cast<ulng>(result.atoms.Size());
  nProjSteps = result.nProjSteps;
  WriteOneBased(result.atoms.vIY, vIAtomColumn);
  WriteOneBased(result.atoms.vIX, vIAtomRow);
  std::copy(result.atoms.vCoefficients.begin(), result.atoms.vCoefficients.end(), vCoefficients);
  return QuenloStopOf(result.stop);
}

// Matching pursuit over the separable dictionary, with projection passes as
// projPeriod says (DeriveProjectionSchedule). The numInd initial pairs
// (1-based) are taken first, in order; afterwards the best free pair is. The
// run stops on the atom budget nMaxAtoms (0 meaning the largest possible), on
// the residual norm falling below tolerance, or when its steps are used up.
// Outputs hold nChosen distinct atoms in the order of first choice; the
// caller gives them room for min(nMaxAtoms, nIterations) entries (every
// matching-pursuit step adds one atom at most, and the cycles never take more
// than nIterations steps together; a pass adds none). A budget above the bound, or
// an initial index outside its dictionary, ends the call with the host error.
//
//   mImage          nRows x nColumns
//   mDictColumns    nRows x nAtomsColumn, column i the column factor of atoms (i, .)
//   mDictRows       nColumns x nAtomsRow, column j the row factor of atoms (., j)
//   vIndDictColumn, vIndDictRow   numInd initial pairs, 1-based, as doubles
//   mApproxImage    out, nRows x nColumns: image - residual after the last cycle
//                   (untouched when no cycle runs)
//   vIAtomColumn, vIAtomRow, vCoefficients   out, nChosen entries
inline void Quenlo(double* mImage, double* mDictColumns, double* mDictRows, double tolerance,
                   ulng nMaxAtoms, double toleranceProj, lng projPeriod, ulng nIterations,
                   ulng nIterationsProj, double* vIndDictColumn, double* vIndDictRow,
                   double* mApproxImage, double* vIAtomColumn, double* vIAtomRow,
                   double* vCoefficients, ulng& nChosen, ulng numInd, ulng nRows, ulng nColumns,
                   ulng nAtomsColumn, ulng nAtomsRow, ulng& nProjSteps) {
  const std::uint64_t minimum = AtomBound(nRows, nColumns, nAtomsColumn, nAtomsRow);
  if (nMaxAtoms > minimum) {
    // Reached only when minimum < nMaxAtoms, so it fits in 32 bits.
    mexPrintf("The minimum number of atoms %i must be greater than 0 and less than %i!\n",
              static_cast<int>(nMaxAtoms), static_cast<int>(static_cast<ulng>(minimum)));
    mexErrMsgTxt("Error!");
  }
  // A budget of 0 would leave the compact dictionaries without a column for
  // the first atom; it is read as the largest budget instead.
  if (nMaxAtoms == 0) nMaxAtoms = static_cast<ulng>(std::min<std::uint64_t>(minimum, UINT32_MAX));
  nChosen = 0;
  if (numInd > 0) {
    ValidateIndex(vIndDictColumn, nAtomsColumn, numInd);
    ValidateIndex(vIndDictRow, nAtomsRow, numInd);
  }
  QuenloWorkspace workspace;
  Quenlo(mImage, mDictColumns, mDictRows, tolerance, nMaxAtoms, toleranceProj, projPeriod,
         nIterations, nIterationsProj, vIndDictColumn, vIndDictRow, mApproxImage, vIAtomColumn,
         vIAtomRow, vCoefficients, nChosen, numInd, nRows, nColumns, nAtomsColumn, nAtomsRow,
         nProjSteps, workspace);
}

#endif
