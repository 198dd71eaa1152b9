// The orthogonal pursuit's own refusal texts, as the library has always
// printed them: the gateways (TarvexArguments.h) and the library's entry
// (Tarvex.h) word the statuses the driver reports (Stop::kDuplicate) and the
// arguments they refuse with these. Standard library only.
#ifndef TARVEX_SOURCE_TARVEX_MESSAGES_H
#define TARVEX_SOURCE_TARVEX_MESSAGES_H

#include <cmath>
#include <cstdio>
#include <string>

#include "my_types.h"

// The line printed when the budget, as given and truncated toward zero, is
// negative or exceeds what the call may take, or when the tolerance is
// negative (the budget is judged first); empty when both pass. The budget is
// printed as given (-0.5, 4294967299).
inline std::string BudgetOrToleranceRefusal(double No, ulng nIterations, double tolerance1) {
  char line[160];
  if (!(No >= 0 && std::trunc(No) <= nIterations)) {
    std::snprintf(line, sizeof line,
                  "The minimum number of atoms %.15g must be greater than 0 and less than %i!\n",
                  No, static_cast<lng>(nIterations));
    return line;
  }
  if (tolerance1 < 0) {
    std::snprintf(line, sizeof line, "Tol is %g is should be positive!\n", tolerance1);
    return line;
  }
  return {};
}

inline constexpr const char* kDuplicateInitialAtom = "Duplicate entry in initial subspace indices!\n";

#endif
