// Common/Core: the value types every pursuit's driver speaks in (why a run
// ended, views of matrices, the atoms a run took). Host-free: these headers
// include the standard library only.
#ifndef COMMON_CORE_STOP_H
#define COMMON_CORE_STOP_H

// Why a pursuit ended: one list for every pursuit, so that gateways, batch
// reports and the Python module read one kind of value whichever pursuit ran.
// A pursuit uses the reasons that apply to it.
enum class Stop {
  kTolerance,         // the residual fell below the tolerance
  kBudget,            // the caller's atom budget was taken
  kAtomLimit,         // no budget, and every atom or every image dimension was used
  kLinearDependence,  // the best atom lies in the span of those taken
  kNoAtomCorrelates,  // no inner product above the floor or the rounding level
  kDuplicate,         // a prescribed atom repeats or lies in the span (refused)
  kSelectionFloor,    // the last cycle found no free pair above the selection floor
  kStepLimit,         // the matching-pursuit steps ran out above the tolerance
  kNoCycle,           // the projection mode leaves no cycle to run
  kNoObservedPixel,   // a mask observes no pixel of the block
  kOverflow,          // a coefficient or basis value is beyond the doubles (refused)
};

#endif
