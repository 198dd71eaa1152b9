// The words of the warnings of a pursuit that stopped short of its
// tolerance (rule 5 of LinearDependence.h): the drivers report the Stop and
// the counts, the gateways of every host word them with these.
#ifndef GATEWAY_STOP_WORDS_H
#define GATEWAY_STOP_WORDS_H

#include <cstddef>
#include <cstdio>
#include <string>

#include "Core/Stop.h"
#include "Pursuit/LinearDependence.h"

// The reason of rule 5, in words.
inline const char* StopReasonText(Stop stop) {
  switch (stop) {
    case Stop::kAtomLimit:
      return "every atom of the dictionary or dimension of the image is used";
    case Stop::kLinearDependence:
      return "the remaining atoms lie in the span of those taken (linear dependence)";
    case Stop::kNoAtomCorrelates:
      return "no atom correlates with the residual beyond rounding";
    default:
      return "";
  }
}

// The text of the warning of a pursuit that stopped short.
inline std::string StoppedShortMessage(Stop stop, double ssResidule, double tolerance) {
  char line[256];
  std::snprintf(line, sizeof line,
                "Tolerance not reached: %s; squared residual norm %g, tolerance %g (%g above it)",
                StopReasonText(stop), ssResidule, tolerance, ssResidule - tolerance);
  return line;
}

// The text of the one warning of a batch of nBlocks blocks.
inline std::string StoppedShortMessage(const StoppedShortCounts& counts, std::size_t nBlocks) {
  char line[320];
  std::snprintf(line, sizeof line,
                "Tolerance not reached in %zu of %zu blocks: %zu by linear dependence, %zu with "
                "no atom correlating beyond rounding, %zu with every atom or dimension used",
                counts.Total(), nBlocks, counts.nLinearDependence, counts.nNoAtomCorrelates,
                counts.nAtomLimit);
  return line;
}

#endif
