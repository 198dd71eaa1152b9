// What block matching (BlockMatching.h) is given: its own header, so that
// the hosts' reader of its arguments (MatchBlocks/Source/MatchBlocksArguments.h)
// includes no driver. Host-free.
#ifndef TARVEX_GROUPS_SOURCE_BLOCK_MATCH_PROBLEM_H
#define TARVEX_GROUPS_SOURCE_BLOCK_MATCH_PROBLEM_H

#include <cstddef>
#include <cstdint>

// The image (rows x columns, column-major; with channels > 1, its channels
// one after the other, a patch's distance summed over them all), the
// patches' side, the references' top-left pixels (0-based) and what each
// group may hold.
struct BlockMatchProblem {
  const double* image = nullptr;
  std::size_t rows = 0, columns = 0, side = 0;
  std::size_t channels = 1;
  const std::int64_t* vRefRows = nullptr;
  const std::int64_t* vRefColumns = nullptr;
  std::size_t nRefs = 0;
  std::size_t window = 0;  // largest offset of a candidate, in rows and in columns
  std::size_t nMatches = 0;  // members of a group, the reference among them
};

#endif
