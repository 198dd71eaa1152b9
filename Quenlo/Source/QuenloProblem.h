// What one run of the projected pursuit is asked (QuenloProblem) and what it
// gives back (QuenloResult), in the library's own terms: views, 0-based
// indices, the one Stop list of every pursuit. The hosts' 1-based doubles and
// positional arguments are made into these, and back, at the gateways.
//
// Host-free.
#ifndef QUENLO_SOURCE_QUENLO_PROBLEM_H
#define QUENLO_SOURCE_QUENLO_PROBLEM_H

#include <cstddef>
#include <span>

#include "Core/Atoms.h"
#include "Core/MatrixView.h"
#include "Core/SeparableDictionary.h"
#include "Core/Stop.h"
#include "my_types.h"

// One image over one separable dictionary, and how the pursuit may run.
// Checked by the caller (QuenloArguments.h): 1 <= nMaxAtoms <= AtomBound(...),
// every initial index within its dictionary, no initial pair repeated.
struct QuenloProblem {
  MatrixView image;                // nRows x nColumns, read only
  SeparableDictionaryView dictionary;  // Y nRows x nAtomsColumn, X nColumns x nAtomsRow
  double tolerance = 0.0;          // on the residual norm (not squared)
  std::size_t nMaxAtoms = 0;       // distinct atoms at most
  double toleranceProj = 0.0;      // a pass ends on a step below it
  lng projPeriod = 0;              // the cycles and passes (DeriveProjectionSchedule)
  std::size_t nIterations = 0;     // matching-pursuit steps of all cycles
  std::size_t nIterationsProj = 0;  // steps of each pass
  // Pairs taken first, in order, whatever their inner products: pair k is
  // (vInitialY[k], vInitialX[k]) into (Y, X), 0-based.
  std::span<const std::size_t> vInitialY, vInitialX;

  std::size_t Rows() const { return image.rows; }
  std::size_t Columns() const { return image.columns; }
  std::size_t InitialPairs() const { return vInitialY.size(); }
};

// How a run ended. atoms are the distinct atoms in the order of first choice
// (an atom chosen again accumulates into its coefficient), views into the
// workspace valid until its next run; the approximation was written whatever
// the reason, zero when no cycle ran.
struct QuenloResult {
  // kTolerance, kBudget (nMaxAtoms distinct atoms taken), kSelectionFloor
  // (the last cycle found no free pair above kSelectionFloor), kStepLimit
  // (the steps ran out above the tolerance) or kNoCycle (the projection mode
  // leaves no cycle to run).
  Stop stop = Stop::kNoCycle;
  AtomsView atoms;
  std::size_t nProjSteps = 0;  // projection steps of every pass
  double normResidule = 0.0;  // of image minus approximation
};

#endif
