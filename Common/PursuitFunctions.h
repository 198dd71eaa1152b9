// The pursuit building blocks, in one include.
//
// Every routine is a stateless free function over plain column-major arrays:
// - SeparableOMP: the steps of orthogonal matching pursuit over a separable
//   (image) dictionary, and index validation;
// - SeparableSelection: atom selection with signed inner products for the
//   projected pursuit;
// - OneDimensionalOMP, OptimisedOMP, BackwardRemoval, BasisDowndating,
//   Residuals: building blocks of pursuits over vectors and over several
//   signals at once, in chosen-first order;
// - Helpers: small numeric helpers;
// - Hosted/: the forms that call the host: the selections above under their
//   interface names (ChooseAtomOMP*, ChooseAtomOOMP*), which print their
//   notes, ValidateIndex, which raises the host error, and the MAT-file dump
//   SaveToMat. Everything else here is host-free.
//
// How the vector blocks make a complete pursuit: orthogonal matching pursuit
// of a signal f (m doubles) over a dictionary D (m by n), with backward steps.
// D is kept in chosen-first order, W starts as a copy of D and holds the
// basis vectors of the k chosen atoms followed by every candidate's component
// orthogonal to them, and B (m by n) holds the biorthogonal vectors.
//
//   // forward: take the best candidate and bring it to column k
//   int i = ChooseAtomOMPSwapping(D, r, m, n, k);   // or ChooseAtomOOMPSwapping(W, f, m, n, k)
//   SwapElements(D + i * m, D + k * m, m);
//   SwapElements(W + i * m, W + k * m, m);
//   Reorthognalize(W, m, k, 2);
//   double normAtom = Normalize(W + k * m, m, 0.0);
//   CalcBiorthogonal(B, D + k * m, W + k * m, normAtom, m, k);
//   OrthogonalizeOOMP(W, m, k, n);                   // candidates lose the new direction
//   CalcResiduleOMP(r, f, W + k * m, m);
//   ++k;
//
//   // backward: drop the atom whose removal raises ||r||^2 least
//   MultiplyMatrixVector(B, f, c, m, k, 'T');        // coefficients c = B' f
//   ulng j;
//   AtomToRemoveBOOMP(B, c, dd, m, k, j);            // cost c[j]^2 / dd[j]
//   UpdateBetas(B, j, m, k);
//   UpdateQjTokb(W, D, m, j, k);
//   MoveColumnToEnd(D, m, n, j);                     // the dropped atom becomes the last candidate
//   UpdateQkbTok(W, D, k - 1, m, n);
//   --k;
//   CalcResiduleSwapping(f, W, r, m, k);
//
// A caller repeats the forward step until ||r|| is small enough and the
// backward step while the cheapest cost is negligible; it tracks which
// original atom sits in each column of D through the same swaps and moves.
#ifndef COMMON_PURSUIT_FUNCTIONS_H
#define COMMON_PURSUIT_FUNCTIONS_H

#include "Pursuit/SeparableOMP.h"
#include "Pursuit/SeparableSelection.h"
#include "Pursuit/OneDimensionalOMP.h"
#include "Pursuit/OptimisedOMP.h"
#include "Pursuit/BackwardRemoval.h"
#include "Pursuit/BasisDowndating.h"
#include "Pursuit/Residuals.h"
#include "Pursuit/Helpers.h"
#include "Hosted/OneDimensionalOMP.h"
#include "Hosted/OptimisedOMP.h"
#include "Hosted/ValidateIndex.h"
#include "Hosted/SaveToMat.h"

#endif
