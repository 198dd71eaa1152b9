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
// - Helpers: small numeric helpers and the MAT-file dump.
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

#endif
