// How many outputs a host call asks for, judged by the call's reader where
// its plug-in has always judged them: the single-image plug-ins between
// reading their inputs and judging them against each other, the batch ones
// once every input is read. The Python functions return every output and
// pass none, so their reader judges no count.
#ifndef GATEWAY_OUTPUT_CHECK_H
#define GATEWAY_OUTPUT_CHECK_H

#include "ArgumentChecks.h"

struct OutputCheck {
  int nOutputs = 0;
  int fewest = 0;
  int most = -1;  // below fewest: nothing to judge
  Wording refusal{};

  void operator()() const {
    if (most >= fewest && (nOutputs < fewest || nOutputs > most)) Refuse(refusal, 0);
  }
};

// The outputs [C, A, nAtoms] of a batch call: nOutputs of them at most,
// refused in the plug-in's message.
inline OutputCheck BatchOutputCount(int nOutputs, const char* message) {
  return {nOutputs, 0, 3, Wording{kReasonNargout, message}};
}

#endif
