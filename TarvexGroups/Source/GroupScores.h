// The scores of a group's atoms from its blocks' grids of inner products:
// score(a) = sum over the blocks j of grid_j(a)^2, the blocks in order.
//
// After each atom every grid loses alpha_j times the grid of the new
// direction, and the scores are summed anew; both are one pass over the
// grids here, eight atoms to a vector. Every element is computed with the
// separate multiplications and additions of the plain loops (the grid as
// grid + (-alpha_j) * direction, the score from 0 in block order), whatever
// the vector width, so the scores are the same bits on every machine.
// Host-free.
#ifndef TARVEX_GROUPS_SOURCE_GROUP_SCORES_H
#define TARVEX_GROUPS_SOURCE_GROUP_SCORES_H

#include <cstddef>
#include <cstring>

#include "GroupLanes.h"

namespace group_scores {

typedef double Lanes __attribute__((vector_size(64)));  // 8 doubles
inline constexpr std::size_t kLanes = sizeof(Lanes) / sizeof(double);

// mGrids (nGrid x nMembers, a grid per column) less vDirection (nGrid) times
// vAlpha[j] in column j when update, and mScores := the sums of squares of
// the rows.
[[gnu::always_inline]] inline void Pass(double* mGrids, const double* vDirection,
                                        const double* vAlpha, std::size_t nMembers,
                                        std::size_t nGrid, double* mScores, bool update) {
  constexpr std::size_t w = sizeof(Lanes);
  std::size_t i = 0;
  for (; i + kLanes <= nGrid; i += kLanes) {
    Lanes direction{}, score{};
    if (update) std::memcpy(&direction, vDirection + i, w);
    for (std::size_t j = 0; j < nMembers; ++j) {
      double* grid = mGrids + j * nGrid + i;
      Lanes value;
      std::memcpy(&value, grid, w);
      if (update) {
        value = value + (-vAlpha[j]) * direction;
        std::memcpy(grid, &value, w);
      }
      score = score + value * value;
    }
    std::memcpy(mScores + i, &score, w);
  }
  for (; i < nGrid; ++i) {
    double score = 0;
    for (std::size_t j = 0; j < nMembers; ++j) {
      double& value = mGrids[j * nGrid + i];
      if (update) value = value + (-vAlpha[j]) * vDirection[i];
      score = score + value * value;
    }
    mScores[i] = score;
  }
}

#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("avx512f"), optimize("fp-contract=off"))) inline void Pass512(
    double* mGrids, const double* vDirection, const double* vAlpha, std::size_t nMembers,
    std::size_t nGrid, double* mScores, bool update) {
  Pass(mGrids, vDirection, vAlpha, nMembers, nGrid, mScores, update);
}
__attribute__((target("avx2"), optimize("fp-contract=off"))) inline void Pass256(
    double* mGrids, const double* vDirection, const double* vAlpha, std::size_t nMembers,
    std::size_t nGrid, double* mScores, bool update) {
  Pass(mGrids, vDirection, vAlpha, nMembers, nGrid, mScores, update);
}
#endif

__attribute__((optimize("fp-contract=off"))) inline void PassNarrow(
    double* mGrids, const double* vDirection, const double* vAlpha, std::size_t nMembers,
    std::size_t nGrid, double* mScores, bool update) {
  Pass(mGrids, vDirection, vAlpha, nMembers, nGrid, mScores, update);
}

inline void Dispatch(double* mGrids, const double* vDirection, const double* vAlpha,
                     std::size_t nMembers, std::size_t nGrid, double* mScores, bool update) {
#if defined(__x86_64__) && defined(__GNUC__)
  if (GroupVectorWidth() == 512)
    return Pass512(mGrids, vDirection, vAlpha, nMembers, nGrid, mScores, update);
  if (GroupVectorWidth() == 256)
    return Pass256(mGrids, vDirection, vAlpha, nMembers, nGrid, mScores, update);
#endif
  PassNarrow(mGrids, vDirection, vAlpha, nMembers, nGrid, mScores, update);
}

}  // namespace group_scores

// mScores (nGrid) := the sums over the nMembers grids of mGrids (nGrid x
// nMembers) of their squares.
inline void SumGroupScores(double* mGrids, std::size_t nMembers, std::size_t nGrid,
                           double* mScores) {
  group_scores::Dispatch(mGrids, nullptr, nullptr, nMembers, nGrid, mScores, false);
}

// Grid j of mGrids loses vAlpha[j] times vDirection, and mScores becomes the
// sums of the new grids' squares, as SumGroupScores would sum them.
inline void UpdateGroupScores(double* mGrids, const double* vDirection, const double* vAlpha,
                              std::size_t nMembers, std::size_t nGrid, double* mScores) {
  group_scores::Dispatch(mGrids, vDirection, vAlpha, nMembers, nGrid, mScores, true);
}

#endif
