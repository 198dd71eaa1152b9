// What one three-way pursuit works in: the Gram-Schmidt loop's workspace
// for the unfolded cube (its bases, atoms, residual, grid and the scratch
// of the three-factor selection), and the masked pursuit's. Owned by
// the caller, so that the cubes of a batch (one workspace per worker)
// allocate nothing after the first.
#ifndef TARVEX3_SOURCE_TARVEX3_WORKSPACE_H
#define TARVEX3_SOURCE_TARVEX3_WORKSPACE_H

#include <cstddef>

#include "ColumnStore.h"
#include "Core/ThreeWayDictionary.h"
#include "Pursuit/GramSchmidtWorkspace.h"
#include "my_types.h"

struct Tarvex3Workspace {
  GramSchmidtWorkspace omp;
  // The masked pursuit's: the mask, the squared factors and 1 / the squared
  // norms of the masked atoms.
  ScratchArray mMask, mSquared, mInverseSquaredNorms;

  // Room for a pursuit over d: everything but what grows with the atoms.
  void Prepare(const ThreeWayDictionaryView& d) {
    omp.Prepare(d);
    omp.ForgetAtoms();
  }
  void PrepareMasked(const ThreeWayDictionaryView& d) {
    mSquared.Ensure(d.SquaredSize());
    mInverseSquaredNorms.Ensure(d.Atoms());
  }
};

#endif
