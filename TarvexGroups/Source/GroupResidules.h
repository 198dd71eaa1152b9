// The blocks' share of a group's step: block j's coefficient of the new
// direction q, alpha_j = <q, block j>, its residual less alpha_j q and the
// residual's squared norm, for every block of the group.
//
// For blocks of up to kSmallVector elements the three are the operations of
// small_vector's Dot, AddScaled and Norm, in their order (four interleaved
// partial sums over the elements, the leftover elements added to the first,
// then (s0 + s1) + (s2 + s3)), written with vectors of four and eight
// lanes: the plain loops' bits, faster. Larger blocks, and a squared norm
// outside the range small_vector::Norm takes, go where those take them.
// Host-free.
#ifndef TARVEX_GROUPS_SOURCE_GROUP_RESIDULES_H
#define TARVEX_GROUPS_SOURCE_GROUP_RESIDULES_H

#include <cmath>
#include <cstddef>
#include <cstring>
#include <span>

#include "GroupLanes.h"
#include "MatrixOperations.h"
#include "my_types.h"

namespace group_residules {

typedef double Quad __attribute__((vector_size(32)));  // the four partial sums
typedef double Lanes __attribute__((vector_size(64)));

// small_vector::Dot's sum.
[[gnu::always_inline]] inline double Dot(const double* x, const double* y, std::size_t n) {
  constexpr std::size_t w = sizeof(Quad);
  Quad s{};
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    Quad a, b;
    std::memcpy(&a, x + i, w);
    std::memcpy(&b, y + i, w);
    s = s + a * b;
  }
  double s0 = s[0];
  for (; i < n; ++i) s0 += x[i] * y[i];
  return (s0 + s[1]) + (s[2] + s[3]);
}

// y := y + alpha * x, as small_vector::AddScaled.
[[gnu::always_inline]] inline void AddScaled(double* y, const double* x, double alpha,
                                             std::size_t n) {
  constexpr std::size_t w = sizeof(Lanes);
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    Lanes a, b;
    std::memcpy(&a, y + i, w);
    std::memcpy(&b, x + i, w);
    a = a + alpha * b;
    std::memcpy(y + i, &a, w);
  }
  for (; i < n; ++i) y[i] += alpha * x[i];
}

// The squared norms' sum over the blocks; vAlpha[j] := <q, block j>.
[[gnu::always_inline]] inline double Take(const double* columnK,
                                          std::span<double* const> vBlocks, double* mResidules,
                                          std::size_t szBlock, double* vAlpha) {
  double ssResidule = 0;
  for (std::size_t j = 0; j < vBlocks.size(); ++j) {
    double* vResidule = mResidules + j * szBlock;
    vAlpha[j] = Dot(columnK, vBlocks[j], szBlock);
    AddScaled(vResidule, columnK, -vAlpha[j], szBlock);
    const double squared = Dot(vResidule, vResidule, szBlock);
    const double norm = squared >= 1e-280 && squared <= 1e300
                            ? std::sqrt(squared)
                            : Norm(vResidule, static_cast<ulng>(szBlock), 1);
    ssResidule += norm * norm;
  }
  return ssResidule;
}

#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("avx512f"), optimize("fp-contract=off"))) inline double Take512(
    const double* columnK, std::span<double* const> vBlocks, double* mResidules,
    std::size_t szBlock, double* vAlpha) {
  return Take(columnK, vBlocks, mResidules, szBlock, vAlpha);
}
__attribute__((target("avx2"), optimize("fp-contract=off"))) inline double Take256(
    const double* columnK, std::span<double* const> vBlocks, double* mResidules,
    std::size_t szBlock, double* vAlpha) {
  return Take(columnK, vBlocks, mResidules, szBlock, vAlpha);
}
#endif

__attribute__((optimize("fp-contract=off"))) inline double TakeNarrow(
    const double* columnK, std::span<double* const> vBlocks, double* mResidules,
    std::size_t szBlock, double* vAlpha) {
  return Take(columnK, vBlocks, mResidules, szBlock, vAlpha);
}

}  // namespace group_residules

// Takes direction columnK (szBlock elements, unit norm) out of every
// block's residual (block j's in mResidules at j * szBlock), its
// coefficient against the block into vAlpha[j]; returns the group's summed
// squared residual norm.
inline double TakeDirectionFromResidules(double* columnK, std::span<double* const> vBlocks,
                                         double* mResidules, std::size_t szBlock,
                                         double* vAlpha) {
  if (szBlock <= kSmallVector) {
#if defined(__x86_64__) && defined(__GNUC__)
    if (GroupVectorWidth() == 512)
      return group_residules::Take512(columnK, vBlocks, mResidules, szBlock, vAlpha);
    if (GroupVectorWidth() == 256)
      return group_residules::Take256(columnK, vBlocks, mResidules, szBlock, vAlpha);
#endif
    return group_residules::TakeNarrow(columnK, vBlocks, mResidules, szBlock, vAlpha);
  }
  double ssResidule = 0;
  for (std::size_t j = 0; j < vBlocks.size(); ++j) {
    double* vResidule = mResidules + j * szBlock;
    vAlpha[j] = RealInnerProduct(columnK, vBlocks[j], static_cast<ulng>(szBlock), 1, 1);
    AddVectors(vResidule, columnK, -vAlpha[j], static_cast<lng>(szBlock), 1, 1);
    const double norm = Norm(vResidule, static_cast<ulng>(szBlock), 1);
    ssResidule += norm * norm;
  }
  return ssResidule;
}

#endif
