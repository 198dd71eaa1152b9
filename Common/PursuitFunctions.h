// The pursuit building blocks, in one include.
//
// Separable pursuit over image dictionaries (the steps of the two plug-ins)
// and small helpers. Every routine is a stateless free function over plain
// column-major arrays.
#ifndef COMMON_PURSUIT_FUNCTIONS_H
#define COMMON_PURSUIT_FUNCTIONS_H

#include "Pursuit/SeparableOMP.h"
#include "Pursuit/Helpers.h"

#endif
