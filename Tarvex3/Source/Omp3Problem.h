// What one three-way orthogonal pursuit is asked (Omp3Problem) and what it
// leaves (Omp3Result): a cube over the three factors of a
// ThreeWayDictionaryView (Core/ThreeWayDictionary.h). Host-free.
#ifndef TARVEX3_SOURCE_OMP3_PROBLEM_H
#define TARVEX3_SOURCE_OMP3_PROBLEM_H

#include <cstddef>
#include <span>

#include "Core/Atoms.h"
#include "Core/MatrixView.h"
#include "Core/Stop.h"
#include "Core/ThreeWayDictionary.h"

// The cube is approximated by atoms (i, j, l) of the dictionary. The caller
// has checked it (Tarvex3Arguments.h for the hosts): the budget within
// reach, a tolerance of at least 0, no squared norm that overflows (rule 4
// of LinearDependence.h). The mask, when given, holds 0.0 and 1.0 only.
// Stop::kDuplicate refuses it, as it does the two-way problem: an initial
// atom shares an index with the next or lies in the span of those before.
struct Omp3Problem {
  const double* cube = nullptr;  // SpaceY() x SpaceX() x SpaceZ() of the dictionary
  ThreeWayDictionaryView dictionary;
  double tolerance = 0;     // the squared residual norm to get below
  std::size_t budget = 0;   // atoms to take; 0: as many as can be reached
  const double* mask = nullptr;  // null: every element known
  // Atoms taken first, in this order, whatever their correlation (none with
  // a mask): 0-based pairs (iY, iXZ), iXZ the second index of
  // ThreeWayDictionaryView::RowAtom, entry k of each; in range and within
  // the budget, as the caller has checked.
  std::span<const std::size_t> vInitialY, vInitialX;
};

// How much of a cube its mask lets the pursuit see.
enum class MaskCoverage3 { kAll, kSome, kNone };

// What a pursuit leaves, as views into its workspace (valid until the
// workspace's next pursuit). atoms lists (iY, iXZ) pairs, iXZ the second
// index of ThreeWayDictionaryView::RowAtom, so that atoms.LinearIndex(k,
// AtomsY()) is the atom's linear index. A pursuit that took no atom lists
// the placeholder atom (0, 0) of coefficient 0; Taken() leaves it out.
struct Omp3Result {
  AtomsView atoms;
  std::size_t nTaken = 0;
  Stop stop = Stop::kTolerance;
  double ssResidule = 0;  // the squared residual norm at the end (on the known elements)
  MaskCoverage3 coverage = MaskCoverage3::kAll;

  AtomsView Taken() const {
    return {atoms.vIY.first(nTaken), atoms.vIX.first(nTaken),
            atoms.vCoefficients.first(nTaken)};
  }
};

#endif
