// What one three-way pursuit works in: the orthogonal pursuit's workspace
// for the unfolded cube (its bases, atoms, residual and grid), and the
// scratch of the three-factor selection and of the masked pursuit. Owned by
// the caller, so that the cubes of a batch (one workspace per worker)
// allocate nothing after the first.
#ifndef TARVEX3_SOURCE_TARVEX3_WORKSPACE_H
#define TARVEX3_SOURCE_TARVEX3_WORKSPACE_H

#include <cstddef>

#include "ColumnStore.h"
#include "Core/ThreeWayDictionary.h"
#include "Tarvex/Source/TarvexWorkspace.h"
#include "my_types.h"

struct Tarvex3Workspace {
  TarvexWorkspace omp;
  ScratchArray mGridScratch, vRowAtom;
  // The masked pursuit's: the mask, the squared factors, 1 / the squared
  // norms of the masked atoms, and its scratch grid.
  ScratchArray mMask, mSquared, mInverseSquaredNorms, mSquaredScratch;

  // Room for a pursuit over d: everything but what grows with the atoms.
  void Prepare(const ThreeWayDictionaryView& d) {
    omp.Prepare(static_cast<ulng>(d.SpaceY()), static_cast<ulng>(d.SpaceXZ()),
                static_cast<ulng>(d.AtomsY()), static_cast<ulng>(d.AtomsXZ()));
    omp.ForgetAtoms();
    mGridScratch.Ensure(d.GridScratchSize());
    vRowAtom.Ensure(d.SpaceXZ());
  }
  void PrepareMasked(const ThreeWayDictionaryView& d) {
    mSquared.Ensure(d.SquaredSize());
    mInverseSquaredNorms.Ensure(d.Atoms());
  }
};

#endif
