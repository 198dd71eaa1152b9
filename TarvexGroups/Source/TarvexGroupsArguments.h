// The checks of the simultaneous pursuit's arguments, for every host: the
// Octave/MATLAB plug-in and the Python module read their inputs through
// these, as Arguments, so that each refuses what the others refuse with the
// same message.
//
//   blocks, Y, X, tol, No, groups, nThreads   (TarvexGroups_Mex's inputs)
//
// The blocks, dictionaries and budget are judged as TarvexBlocks_Mex judges
// them, the tolerance per group instead of per block.
#ifndef TARVEX_GROUPS_SOURCE_TARVEX_GROUPS_ARGUMENTS_H
#define TARVEX_GROUPS_SOURCE_TARVEX_GROUPS_ARGUMENTS_H

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "Gateway/ArgumentTable.h"
#include "Gateway/BlockReaders.h"
#include "Gateway/OutputCheck.h"
#include "Tarvex/Source/TarvexArguments.h"
#include "TarvexGroupProblem.h"

inline constexpr Wording kTarvexGroupsNargin{kReasonNargin, "Wrong number of input arguments",
                                             nullptr, "TarvexGroups_Mex takes 3 to 7 inputs"};
inline constexpr Wording kTarvexGroupsNargout{kReasonNargout, "Wrong number of output arguments!"};
inline constexpr Wording kGroupTolerancePerGroup{
    kReasonPerBlock, "The tolerance should be a scalar or have one value per group",
    "The tolerance has %i rows and %i columns\n",
    "must be one number or a vector of one number per group"};
inline constexpr Wording kGroupBlockOutOfRange{
    kReasonIndexOutOfRange,
    "Every group must list block numbers from 1 to the number of blocks, then zeros only",
    "There are %i blocks\n", "must list block numbers from 1 to %i down each column, then zeros only"};
inline constexpr Wording kGroupWithoutBlock{kReasonEmptyInput,
                                            "Every group must have at least one block", nullptr,
                                            "must have a block number at the top of every column"};

// TarvexGroups_Mex's inputs: TarvexBlocks_Mex's blocks, dictionaries,
// tolerance and budget at their positions, then the groups (every block a
// group of its own when absent) and the thread count.
inline constexpr ArgumentRow kTarvexGroupsGroups{.position = 6,
                                                 .name = "groups",
                                                 .keyword = "groups",
                                                 .fallback = Fallback::kComputed,
                                                 .stated = "every block alone"};
inline constexpr ArgumentRow kTarvexGroupsThreads = ThreadCountInput(7);
inline constexpr ArgumentRow kTarvexGroupsArguments[] = {
    kBlocksInput,  kTarvexY,            kTarvexX,            kTarvexTolerance,
    kTarvexBudget, kTarvexGroupsGroups, kTarvexGroupsThreads};
inline constexpr ArgumentTable kTarvexGroupsTable{"TarvexGroups_Mex", "tarvex_groups",
                                                  kTarvexGroupsArguments, &kTarvexGroupsNargin,
                                                  kTarvexTypeMessage};

// The groups as the pursuit reads them (TarvexGroupProblem's vMembers and
// vGroupStart, 0-based).
struct BlockGroups {
  std::vector<std::size_t> vMembers, vGroupStart;

  std::size_t Groups() const { return vGroupStart.size() - 1; }
};

// groups: a matrix of 1-based block numbers, one group per column, padded
// with zeros below its last block; absent, every block a group of its own.
inline BlockGroups ReadBlockGroups(const Argument* groups, std::size_t nBlocks) {
  BlockGroups read;
  if (groups == nullptr) {
    for (std::size_t b = 0; b < nBlocks; ++b) {
      read.vGroupStart.push_back(b);
      read.vMembers.push_back(b);
    }
    read.vGroupStart.push_back(nBlocks);
    return read;
  }
  const std::size_t nRows = groups->rows;
  read.vMembers.reserve(groups->Elements());
  for (std::size_t g = 0; g < groups->columns; ++g) {
    read.vGroupStart.push_back(read.vMembers.size());
    const double* column = groups->data + g * nRows;
    bool ended = false;
    for (std::size_t i = 0; i < nRows; ++i) {
      const double entry = column[i];
      const bool block = entry >= 1 && entry <= static_cast<double>(nBlocks) &&
                         std::trunc(entry) == entry;
      if (entry == 0) {
        ended = true;
        continue;
      }
      if (!block || ended) Refuse(kGroupBlockOutOfRange, groups->position, nBlocks);
      read.vMembers.push_back(static_cast<std::size_t>(entry) - 1);
    }
    if (read.vMembers.size() == read.vGroupStart.back())
      Refuse(kGroupWithoutBlock, groups->position);
  }
  read.vGroupStart.push_back(read.vMembers.size());
  return read;
}

struct TarvexGroupCall {
  TarvexGroupProblem problem;
  BlockShape shape;  // of the blocks given
  BlockGroups groups;
  std::size_t nThreads = 0;

  // The outputs' shape: a page per membership.
  BlockShape OutputShape() const {
    return {shape.rows, shape.columns, problem.Memberships()};
  }
};

// TarvexGroups_Mex's call: the input count, every input's type and shape,
// then the blocks and dictionaries with TarvexBlocks_Mex's checks and words,
// the groups, the budget, the tolerances, the thread count, then the
// outputs. The problem points into the groups' heap buffers, which move
// with the call.
inline TarvexGroupCall ReadTarvexGroupCall(const std::vector<Argument>& inputs,
                                           const OutputCheck& outputs = {}) {
  CheckInputs(inputs, kTarvexGroupsTable);
  TarvexGroupCall call;
  const Argument& blocks = InputOf(inputs, kBlocksInput);
  const Argument* nThreads = GivenInput(inputs, kTarvexGroupsThreads);
  const TarvexSizes sizes = ReadTarvexShapes(FirstBlock(blocks), InputOf(inputs, kTarvexY),
                                             InputOf(inputs, kTarvexX), &blocks,
                                             CheckWorkers(nThreads));
  call.shape = ShapeOfBlocks(blocks);
  call.groups = ReadBlockGroups(GivenInput(inputs, kTarvexGroupsGroups), call.shape.nBlocks);
  TarvexGroupProblem& p = call.problem;
  p.mBlocks = blocks.Data();
  p.nBlocks = call.shape.nBlocks;
  p.vMembers = call.groups.vMembers.data();
  p.vGroupStart = call.groups.vGroupStart.data();
  p.nGroups = call.groups.Groups();
  p.dictionary = ReadOnlySeparableDictionary(
      {InputOf(inputs, kTarvexY).Data(), sizes.szSpaceY, sizes.nAtomsY},
      {InputOf(inputs, kTarvexX).Data(), sizes.szSpaceX, sizes.nAtomsX});
  p.largestAtomNorm = sizes.largestAtomNorm;
  const BlockBounds tolerances =
      ReadBlockBounds(GivenInput(inputs, kTarvexTolerance), p.nGroups,
                      *kTarvexTolerance.words.notFinite, kGroupTolerancePerGroup, "Group");
  p.No = CheckTarvexBudget(sizes, ReadTarvexBudget(inputs));
  CheckBlockBounds(tolerances, p.nGroups, &CheckTarvexTolerance, "Group");
  p.vTolerance = tolerances.values != nullptr ? tolerances.values : &kTarvexTolerance.value;
  p.tolerancePerGroup = tolerances.perBlock;
  call.nThreads = ReadThreadCount(nThreads);
  outputs();
  return call;
}

// The text of the one warning of a call of nGroups groups: the batch's,
// of groups instead of blocks.
inline std::string GroupsStoppedShortMessage(const StoppedShortCounts& counts,
                                             std::size_t nGroups) {
  std::string message = StoppedShortMessage(counts, nGroups);
  const std::size_t at = message.find(" blocks:");
  if (at != std::string::npos) message.replace(at, 7, " groups");
  return message;
}

#endif
