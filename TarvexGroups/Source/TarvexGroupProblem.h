// What an orthogonal pursuit of groups of blocks is asked
// (TarvexGroupProblem): the value type the call's reader
// (TarvexGroupsArguments.h) fills and the driver (TarvexGroups.h) codes,
// apart from both. Host-free.
#ifndef TARVEX_GROUPS_SOURCE_TARVEX_GROUP_PROBLEM_H
#define TARVEX_GROUPS_SOURCE_TARVEX_GROUP_PROBLEM_H

#include <cstddef>

#include "Core/SeparableDictionary.h"
#include "my_types.h"

// The blocks, the groups over them and what every group's pursuit shares.
//
//   mBlocks       szSpaceY x szSpaceX x nBlocks, block after block
//   vMembers      the 0-based blocks of every group, group after group
//   vGroupStart   nGroups + 1 offsets into vMembers: group g is
//                 vMembers[vGroupStart[g] .. vGroupStart[g + 1] - 1]
//   dictionary    Y szSpaceY x nAtomsY, X szSpaceX x nAtomsX, as a single
//                 image's pursuit reads them (OmpProblem::dictionary)
//   vTolerance    bounds of the groups' summed squared residual norms:
//                 one for every group, or nGroups
//   No            atom budget of every group, 0 for none
//   largestAtomNorm  the largest norm of a separable atom, for the check of
//                 every group's norm (rule 4 of LinearDependence.h)
struct TarvexGroupProblem {
  double* mBlocks = nullptr;
  std::size_t nBlocks = 0;
  const std::size_t* vMembers = nullptr;
  const std::size_t* vGroupStart = nullptr;
  std::size_t nGroups = 0;
  SeparableDictionaryView dictionary;
  const double* vTolerance = nullptr;
  bool tolerancePerGroup = false;
  ulng No = 0;
  double largestAtomNorm = 0;

  std::size_t BlockSize() const { return dictionary.Space(); }
  std::size_t Memberships() const { return vGroupStart[nGroups]; }
  std::size_t GroupSize(std::size_t g) const { return vGroupStart[g + 1] - vGroupStart[g]; }
  double Tolerance(std::size_t g) const { return vTolerance[tolerancePerGroup ? g : 0]; }
};

#endif
