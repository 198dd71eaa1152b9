// Matching pursuit over a separable dictionary with interleaved projection
// passes, and the projection pass itself.
//
// Atom (i, j) is mDictColumns(:, i) * mDictRows(:, j)', used as supplied: the
// coefficient update is the matching-pursuit step for unit-norm atoms, so the
// caller normalises the dictionaries if that is what it wants. An atom chosen
// again accumulates into its single coefficient.
#ifndef QUENLO_SOURCE_QUENLO_H
#define QUENLO_SOURCE_QUENLO_H

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Conversions.h"
#include "MatrixOperations.h"
#include "PursuitFunctions.h"
#include "Scratch.h"
#include "mex.h"
#include "my_types.h"

// Below this magnitude a projection step has nothing left to remove.
constexpr double kProjectionFloor = 1e-11;
// Below this magnitude a free selection ends the matching-pursuit phase.
constexpr double kSelectionFloor = 1e-9;

// Matching-pursuit steps restricted to the nAtoms pairs of the compact
// dictionaries, accumulating into vCoefficients; mApproxImage follows the
// residual, so approximation plus residual is kept. The pass ends on the step
// limit, on a step below kProjectionFloor (not applied) or on a step below
// tolerance (applied). nSteps counts the steps, the last one included. With no
// pair there is nothing to select from: nothing changes and nSteps is 0.
inline void ProjMP2D(double* mResidule, double* mApproxImage, double* mDictColumns,
                     double* mDictRows, double* vCoefficients, double tolerance, ulng nIterations,
                     ulng nRows, ulng nColumns, ulng nAtoms, ulng& nSteps) {
  nSteps = 0;
  if (nAtoms == 0) return;
  const lng szImage = static_cast<lng>(Elements(nRows, nColumns));
  Scratch<double> mResiduleIn = NewScratch(static_cast<std::size_t>(szImage));
  CopyElements(mResidule, mResiduleIn.get(), szImage);
  for (ulng i = 0; i < nIterations; ++i) {
    ++nSteps;
    double value = 0.0;
    ulng k = 0;
    ChooseAtomProjMP2D(mDictColumns, mDictRows, mResidule, nRows, nColumns, nAtoms, value, k);
    if (std::fabs(value) < kProjectionFloor) break;
    vCoefficients[k] += value;
    Outer(mResidule, mDictColumns + Elements(k, nRows), mDictRows + Elements(k, nColumns), nRows,
          nColumns, -value);
    if (std::fabs(value) < tolerance) break;
  }
  // One update per pass rather than per step: approximation += residual lost.
  AddVectors(mApproxImage, mResiduleIn.get(), 1.0, szImage, 1, 1);
  AddVectors(mApproxImage, mResidule, -1.0, szImage, 1, 1);
}

// How projPeriod lays out the run: -1 one cycle of nIterations steps without
// projection, 0 the same followed by one pass, k > 0 nIterations / k cycles
// of k steps (the remainder dropped) each followed by a pass, and anything
// below -1 no cycle at all.
inline void DeriveProjectionSchedule(lng projPeriod, ulng nIterations, ulng& nStepsPerCycle,
                                     ulng& nCycles, bool& projectionOn) {
  nStepsPerCycle = 0;
  nCycles = 0;
  projectionOn = false;
  if (projPeriod < -1) return;
  projectionOn = projPeriod != -1;
  if (projPeriod <= 0) {
    nStepsPerCycle = nIterations;
    nCycles = 1;
  } else {
    nStepsPerCycle = static_cast<ulng>(projPeriod);
    nCycles = nIterations / nStepsPerCycle;
  }
}

// The pair of the next step. While an initial pair is pending (the one at
// position nChosen) it is taken whatever its inner product; otherwise the
// best free pair is, unless its inner product is negligible, in which case
// false is returned and nothing should change.
inline bool ChooseNextPair(double* mDictColumns, double* mDictRows, double* mResidule,
                           double* vIndDictColumn, double* vIndDictRow, ulng nChosen, ulng numInd,
                           ulng nRows, ulng nColumns, ulng nAtomsColumn, ulng nAtomsRow,
                           double& value, ulng& iAtomColumn, ulng& iAtomRow, ulng& key) {
  value = 0.0;
  if (nChosen < numInd) {
    // The indices were validated into 1..atom count, so the conversion is exact.
    iAtomColumn = static_cast<ulng>(TruncateToLong(vIndDictColumn[nChosen]) - 1);
    iAtomRow = static_cast<ulng>(TruncateToLong(vIndDictRow[nChosen]) - 1);
    key = iAtomColumn + nAtomsColumn * iAtomRow;
    value = VectorMatrixVector(mDictColumns + Elements(iAtomColumn, nRows), mResidule,
                               mDictRows + Elements(iAtomRow, nColumns), nRows, nColumns);
    return true;
  }
  ChooseAtomQuenlo(mDictColumns, mDictRows, mResidule, nRows, nColumns, nAtomsColumn, nAtomsRow,
                   value, iAtomColumn, iAtomRow, key);
  return !(std::fabs(value) < kSelectionFloor);
}

// Credits value to the pair: a pair seen before (vAtomPosition holds its
// 1-based place, 0 for none) accumulates; a new one becomes distinct atom
// nChosen, with its 1-based indices and a copy of its two columns in the
// compact dictionaries.
inline void RecordAtom(double* mDictColumns, double* mDictRows, double* vAtomPosition,
                       double* mChosenColumns, double* mChosenRows, double* vIAtomColumn,
                       double* vIAtomRow, double* vCoefficients, double value, ulng iAtomColumn,
                       ulng iAtomRow, ulng key, ulng nRows, ulng nColumns, ulng& nChosen) {
  if (vAtomPosition[key] != 0.0) {
    vCoefficients[static_cast<std::size_t>(vAtomPosition[key]) - 1] += value;
    return;
  }
  const ulng p = nChosen;
  vCoefficients[p] = value;
  vIAtomColumn[p] = static_cast<double>(iAtomColumn) + 1.0;
  vIAtomRow[p] = static_cast<double>(iAtomRow) + 1.0;
  CopyElements(mDictColumns + Elements(iAtomColumn, nRows), mChosenColumns + Elements(p, nRows),
               static_cast<lng>(nRows));
  CopyElements(mDictRows + Elements(iAtomRow, nColumns), mChosenRows + Elements(p, nColumns),
               static_cast<lng>(nColumns));
  vAtomPosition[key] = static_cast<double>(p) + 1.0;
  nChosen = p + 1;
}

// Up to nSteps matching-pursuit steps of one cycle, each removing its pair
// from the residual; the phase ends early on a negligible free selection, on
// the atom budget or on the residual norm falling below tolerance. Returns
// the last residual norm computed, 0 when no step was applied.
inline double RunMatchingPursuitPhase(double* mDictColumns, double* mDictRows, double* mResidule,
                                      double* vIndDictColumn, double* vIndDictRow,
                                      double* vAtomPosition, double* mChosenColumns,
                                      double* mChosenRows, double* vIAtomColumn, double* vIAtomRow,
                                      double* vCoefficients, double tolerance, ulng nMaxAtoms,
                                      ulng nSteps, ulng numInd, ulng nRows, ulng nColumns,
                                      ulng nAtomsColumn, ulng nAtomsRow, ulng& nChosen) {
  const ulng szImage = static_cast<ulng>(Elements(nRows, nColumns));
  double normResidule = 0.0;
  for (ulng step = 0; step < nSteps; ++step) {
    double value = 0.0;
    ulng iAtomColumn = 0, iAtomRow = 0, key = 0;
    if (!ChooseNextPair(mDictColumns, mDictRows, mResidule, vIndDictColumn, vIndDictRow, nChosen,
                        numInd, nRows, nColumns, nAtomsColumn, nAtomsRow, value, iAtomColumn,
                        iAtomRow, key))
      break;
    RecordAtom(mDictColumns, mDictRows, vAtomPosition, mChosenColumns, mChosenRows, vIAtomColumn,
               vIAtomRow, vCoefficients, value, iAtomColumn, iAtomRow, key, nRows, nColumns,
               nChosen);
    Outer(mResidule, mDictColumns + Elements(iAtomColumn, nRows),
          mDictRows + Elements(iAtomRow, nColumns), nRows, nColumns, -value);
    normResidule = Norm(mResidule, szImage, 1);
    if (nChosen >= nMaxAtoms || normResidule < tolerance) break;
  }
  return normResidule;
}

// Largest number of distinct atoms a run can hold: the smaller of the image
// size and the number of pairs, in 64 bits so neither product wraps.
inline std::uint64_t AtomBound(ulng nRows, ulng nColumns, ulng nAtomsColumn, ulng nAtomsRow) {
  return std::min(std::uint64_t{nRows} * nColumns, std::uint64_t{nAtomsColumn} * nAtomsRow);
}

// Matching pursuit over the separable dictionary, with projection passes as
// projPeriod says (DeriveProjectionSchedule). The numInd initial pairs
// (1-based) are taken first, in order; afterwards the best free pair is. The
// run stops on the atom budget nMaxAtoms (0 meaning the largest possible), on
// the residual norm falling below tolerance, or when its steps are used up.
// Outputs hold nChosen distinct atoms in the order of first choice; the
// caller gives them room for nMaxAtoms entries. A budget above the bound, or
// an initial index outside its dictionary, ends the call with the host error.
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

  const lng szImage = static_cast<lng>(Elements(nRows, nColumns));
  Scratch<double> mResidule = NewScratch(static_cast<std::size_t>(szImage));
  CopyElements(mImage, mResidule.get(), szImage);
  ulng nStepsPerCycle = 0, nCycles = 0;
  bool projectionOn = false;
  DeriveProjectionSchedule(projPeriod, nIterations, nStepsPerCycle, nCycles, projectionOn);
  nChosen = 0;
  if (numInd > 0) {
    ValidateIndex(vIndDictColumn, nAtomsColumn, numInd);
    ValidateIndex(vIndDictRow, nAtomsRow, numInd);
  }
  const std::size_t nPairs = Elements(nAtomsColumn, nAtomsRow);
  Scratch<double> vAtomPosition = NewScratch(nPairs);
  AllocateElements(vAtomPosition.get(), 0, static_cast<ulng>(nPairs));
  Scratch<double> mChosenColumns = NewScratch(Elements(nRows, nMaxAtoms));
  Scratch<double> mChosenRows = NewScratch(Elements(nColumns, nMaxAtoms));
  nProjSteps = 0;

  for (ulng cycle = 0; cycle < nCycles; ++cycle) {
    double normResidule = RunMatchingPursuitPhase(
        mDictColumns, mDictRows, mResidule.get(), vIndDictColumn, vIndDictRow, vAtomPosition.get(),
        mChosenColumns.get(), mChosenRows.get(), vIAtomColumn, vIAtomRow, vCoefficients, tolerance,
        nMaxAtoms, nStepsPerCycle, numInd, nRows, nColumns, nAtomsColumn, nAtomsRow, nChosen);
    CopyElements(mImage, mApproxImage, szImage);
    AddVectors(mApproxImage, mResidule.get(), -1.0, szImage, 1, 1);
    if (projectionOn) {
      ulng nSteps = 0;
      ProjMP2D(mResidule.get(), mApproxImage, mChosenColumns.get(), mChosenRows.get(),
               vCoefficients, toleranceProj, nIterationsProj, nRows, nColumns, nChosen, nSteps);
      nProjSteps += nSteps;
      normResidule = Norm(mResidule.get(), static_cast<ulng>(szImage), 1);
    }
    if (nChosen >= nMaxAtoms || normResidule < tolerance) break;
  }
}

#endif
