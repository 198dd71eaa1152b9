// Block matching: for each reference patch of an image, the patches most
// like it within a search window around it, by the sum of squared
// differences. The groups of similar patches that the simultaneous pursuit
// codes together (TarvexGroups.h) are made so.
//
// Every patch position within window pixels of the reference (rows and
// columns, clipped to the image) is a candidate; the reference itself is
// always its group's first member, then the nearest others in increasing
// distance, ties broken by the lower position, so the groups are the same
// for every number of workers. Host-free.
#ifndef TARVEX_GROUPS_SOURCE_BLOCK_MATCHING_H
#define TARVEX_GROUPS_SOURCE_BLOCK_MATCHING_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "BlockMatchProblem.h"
#include "Batch/RunBlocks.h"
#include "Interruption.h"


// The squared difference of the patches at column-major top-left positions
// a and b, over every channel in turn.
inline double PatchDistance(const BlockMatchProblem& p, std::size_t a, std::size_t b) {
  double sum = 0;
  for (std::size_t k = 0; k < p.channels; ++k) {
    const double* channel = p.image + k * p.rows * p.columns;
    for (std::size_t j = 0; j < p.side; ++j) {
      const double* x = channel + a + j * p.rows;
      const double* y = channel + b + j * p.rows;
      for (std::size_t i = 0; i < p.side; ++i) {
        const double d = x[i] - y[i];
        sum += d * d;
      }
    }
  }
  return sum;
}

struct PatchMatch {
  double distance;
  std::size_t position;
  bool operator<(const PatchMatch& other) const {
    return distance < other.distance || (distance == other.distance && position < other.position);
  }
};

// Reference iRef's group into vPositions and vDistances (nMatches each; a
// window with fewer candidates repeats its last one, or the reference when
// it holds no other patch), candidates as scratch.
inline void MatchReference(const BlockMatchProblem& p, std::size_t iRef,
                           std::vector<PatchMatch>& candidates, std::int64_t* vPositions,
                           double* vDistances) {
  const std::size_t r0 = static_cast<std::size_t>(p.vRefRows[iRef]);
  const std::size_t c0 = static_cast<std::size_t>(p.vRefColumns[iRef]);
  const std::size_t reference = r0 + c0 * p.rows;
  const std::size_t lastRow = p.rows - p.side, lastColumn = p.columns - p.side;
  candidates.clear();
  for (std::size_t c = c0 > p.window ? c0 - p.window : 0; c <= std::min(lastColumn, c0 + p.window);
       ++c)
    for (std::size_t r = r0 > p.window ? r0 - p.window : 0; r <= std::min(lastRow, r0 + p.window);
         ++r) {
      const std::size_t position = r + c * p.rows;
      if (position != reference) candidates.push_back({PatchDistance(p, reference, position), position});
    }
  const std::size_t nOthers = std::min(candidates.size(), p.nMatches - 1);
  std::partial_sort(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(nOthers),
                    candidates.end());
  const PatchMatch self{0, reference};
  vPositions[0] = static_cast<std::int64_t>(reference);
  vDistances[0] = 0;
  for (std::size_t m = 1; m < p.nMatches; ++m) {
    const PatchMatch& match = m <= nOthers ? candidates[m - 1]
                              : nOthers > 0 ? candidates[nOthers - 1]
                                            : self;
    vPositions[m] = static_cast<std::int64_t>(match.position);
    vDistances[m] = match.distance;
  }
}

// Every reference's group on nWorkers workers: group iRef's positions
// (column-major top-left pixels, row + column * rows) and squared distances
// to its reference in column iRef of the nMatches x nRefs arrays. The
// caller has checked that every reference patch lies in the image and that
// nMatches is at least 1.
inline void MatchBlocks(const BlockMatchProblem& p, std::int64_t* mPositions, double* mDistances,
                        std::size_t nWorkers, StopSource& stop) {
  const std::size_t side = 2 * p.window + 1;
  std::vector<std::vector<PatchMatch>> scratch(nWorkers);
  RunBlocks(p.nRefs, nWorkers, stop, [&](std::size_t iWorker, std::size_t iRef, const StopPoll&) {
    std::vector<PatchMatch>& candidates = scratch[iWorker];
    candidates.reserve(side * side);
    MatchReference(p, iRef, candidates, mPositions + iRef * p.nMatches,
                   mDistances + iRef * p.nMatches);
  });
}

#endif
