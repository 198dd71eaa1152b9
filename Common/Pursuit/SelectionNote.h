// What an atom selection has to tell its caller besides the pick, returned by
// value so that the selections stay host-free; the hosted forms of the
// library's interface (Hosted/OneDimensionalOMP.h, Hosted/OptimisedOMP.h) turn
// it into their console lines.
#ifndef COMMON_PURSUIT_SELECTION_NOTE_H
#define COMMON_PURSUIT_SELECTION_NOTE_H

struct SelectionNote {
  // Every candidate lay in the span of the chosen atoms (optimised selections).
  bool noUsableCandidate = false;
  // The best score was exactly zero: the pick is arbitrary.
  bool zeroScore = false;
};

#endif
