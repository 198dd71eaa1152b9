// What a batch coded on masks has to say beyond its outputs: how many blocks
// had no observed pixel and which ended above their tolerance. The two-way
// and three-way masked batches report the same things, so they share this.
#ifndef COMMON_BATCH_MASKED_BATCH_REPORT_H
#define COMMON_BATCH_MASKED_BATCH_REPORT_H

#include <cstddef>

#include "Pursuit/LinearDependence.h"

struct MaskedBatchReport {
  std::size_t nUnobserved = 0;      // blocks without an observed pixel
  StoppedShortCounts stoppedShort;  // blocks that ended above their tolerance

  void Add(const MaskedBatchReport& other) {
    nUnobserved += other.nUnobserved;
    stoppedShort.Add(other.stoppedShort);
  }
};

#endif
