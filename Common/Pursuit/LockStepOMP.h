// Orthogonal matching pursuit of many blocks of one shape at once, in lock
// step: the blocks of a chunk (at most kLockStepChunkOf<T>) take their k-th
// atom together, eight blocks to a group whose arithmetic runs in the eight
// lanes of one vector (sixteen in single precision: the engine is a template
// on the element type T, double or float, of its blocks, dictionaries and
// arithmetic; LockStepWorkspace.h has what single precision changes). A
// block that ends leaves a gap in its lane, which the steps skip; once the
// gaps add up to a group, the group with the fewest blocks left moves them
// into gaps of the others and is dropped. The chunk then runs on as few
// groups as when every gap was closed at once, with a fraction of the
// moves (a block's planes, moved lane by lane, cost about as much as its
// share of a step).
//
// A step works in coefficient space, as CholeskyOMP.h does for one block:
// the correlations of every atom with the residual are the image's
// correlations minus (Y'Y)(:, S) diag(c) (X'X)(:, S)' for the chosen atoms S
// and their coefficients c, the chosen atoms' Gram matrix is kept as its
// Cholesky factor (one column per step, from a triangular solve), and the
// coefficients come from the factor. No residual is formed, and no block
// runs a product of its own: every operation is one vector operation for
// eight blocks.
//
// Every lane computes the same sequence of separate multiplications and
// additions on its own block's data whatever the other lanes hold, the
// vector width the processor offers or the block's place in its chunk, so a
// block's results depend on the block alone: they are the same for every
// chunking, thread count and machine.
//
// The engine decides what is safely decided from its digits and hands the
// rest to its caller (LockStepHandOver), which codes such a block by the
// pursuit of one block; see the rules of the caller for which decisions
// these are and why.
#ifndef COMMON_PURSUIT_LOCK_STEP_OMP_H
#define COMMON_PURSUIT_LOCK_STEP_OMP_H

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>

#include "../Interruption.h"
#include "../my_types.h"
#include "CholeskyOMP.h"
#include "LinearDependence.h"
#include "LockStepWorkspace.h"

// The vector steps of one group, the same code for every vector width.
template <class T>
struct LockStepStepsOf {
  using Lanes = lock_step::LanesOf<T>;
  using LaneIndices = lock_step::LaneIndicesOf<T>;
  using Dictionary = LockStepDictionaryFor<T>;
  using Workspace = LockStepWorkspaceFor<T>;

  // The image's correlations of group g: Y' * pixels * X, pixels (szBlock
  // Lanes) the group's blocks side by side.
  [[gnu::always_inline]] static inline void ImageCorrelations(const Dictionary& d,
                                                              Workspace& w,
                                                              std::size_t g) {
    const ulng szY = d.szSpaceY, szX = d.szSpaceX, nAY = d.nAtomsY, nAX = d.nAtomsX;
    const Lanes* pixels = w.pixels_.data();
    Lanes* halfway = w.halfway_.data();  // nAtomsY x szSpaceX
    for (ulng col = 0; col < szX; ++col)
      for (ulng a = 0; a < nAY; ++a) {
        const T* y = d.mDictionaryY + Elements(szY, a);
        const Lanes* p = pixels + Elements(szY, col);
        Lanes s = {};
        for (ulng i = 0; i < szY; ++i) s += p[i] * y[i];
        halfway[a + Elements(nAY, col)] = s;
      }
    Lanes* c0 = w.c0_.data() + g * w.nAtoms_;
    for (ulng b = 0; b < nAX; ++b) {
      const T* x = d.mDictionaryX + Elements(szX, b);
      for (ulng a = 0; a < nAY; ++a) {
        Lanes s = {};
        for (ulng col = 0; col < szX; ++col) s += halfway[a + Elements(nAY, col)] * x[col];
        c0[a + Elements(nAY, b)] = s;
      }
    }
  }

  // The correlations of group g's residuals after k >= 1 atoms, into
  // w.current_: the coefficients from the factor, then the image's
  // correlations minus the chosen atoms' Gram columns times them.
  [[gnu::always_inline]] static inline void Correlations(Workspace& w, std::size_t g,
                                                         std::size_t k) {
    const std::size_t G = w.nGroups_;
    const std::size_t nAY = w.nAtomsY_, nAX = w.nAtomsX_;
    Lanes* c = w.coefficients_.data();
    const Lanes* R = w.packedR_.data();
    for (std::size_t j = 0; j < k; ++j) c[j] = w.projections_[j * G + g];
    for (std::size_t j = k; j-- > 0;) {
      const std::size_t start = PackedColumnStart(j);
      c[j] /= R[(start + j) * G + g];
      for (std::size_t i = 0; i < j; ++i) c[i] -= R[(start + i) * G + g] * c[j];
    }
    Lanes* scaled = w.scaled_.data();
    for (std::size_t j = 0; j < k; ++j) {
      const Lanes* column = w.gramYChosen_.data() + (j * G + g) * nAY;
      for (std::size_t a = 0; a < nAY; ++a) scaled[j * nAY + a] = column[a] * c[j];
    }
    const Lanes* c0 = w.c0_.data() + g * w.nAtoms_;
    Lanes* current = w.current_.data();
    const Lanes* gramX = w.gramXChosen_.data();
    std::size_t b = 0;
    // Four columns of atoms by four rows at a time: sixteen sums that do
    // not wait on each other, four loads of each operand per atom taken.
    for (; b + 4 <= nAX; b += 4) {
      std::size_t a = 0;
      for (; a + 4 <= nAY; a += 4) {
        Lanes t[4][4] = {};
        for (std::size_t j = 0; j < k; ++j) {
          const Lanes* gx = gramX + (j * G + g) * nAX + b;
          const Lanes* s = scaled + j * nAY + a;
          const Lanes s0 = s[0], s1 = s[1], s2 = s[2], s3 = s[3];
#pragma GCC unroll 4
          for (std::size_t q = 0; q < 4; ++q) {
            const Lanes x = gx[q];
            t[q][0] += s0 * x, t[q][1] += s1 * x, t[q][2] += s2 * x, t[q][3] += s3 * x;
          }
        }
#pragma GCC unroll 4
        for (std::size_t q = 0; q < 4; ++q) {
          Lanes* out = current + (b + q) * nAY + a;
          const Lanes* start = c0 + (b + q) * nAY + a;
          out[0] = start[0] - t[q][0], out[1] = start[1] - t[q][1];
          out[2] = start[2] - t[q][2], out[3] = start[3] - t[q][3];
        }
      }
      for (; a < nAY; ++a)
        for (std::size_t q = 0; q < 4; ++q) CorrelationOf(w, g, k, a, b + q);
    }
    for (; b < nAX; ++b)
      for (std::size_t a = 0; a < nAY; ++a) CorrelationOf(w, g, k, a, b);
  }

  // current(a, b) alone, summed in the order of the blocked loop above.
  [[gnu::always_inline]] static inline void CorrelationOf(Workspace& w, std::size_t g,
                                                          std::size_t k, std::size_t a,
                                                          std::size_t b) {
    const std::size_t G = w.nGroups_;
    const std::size_t nAY = w.nAtomsY_, nAX = w.nAtomsX_;
    Lanes t = {};
    for (std::size_t j = 0; j < k; ++j)
      t += w.scaled_[j * nAY + a] * w.gramXChosen_[(j * G + g) * nAX + b];
    w.current_[b * nAY + a] = w.c0_[g * w.nAtoms_ + b * nAY + a] - t;
  }

  // In each lane of grid (n Lanes): a position of largest magnitude, that
  // magnitude, and the largest at any other position. Four running pairs,
  // merged at the end, so that the comparisons do not wait on each other;
  // among equal magnitudes any may win (the caller hands such a tie over).
  [[gnu::always_inline]] static inline void TopTwo(const Lanes* grid, std::size_t n,
                                                   Lanes& first, Lanes& second,
                                                   LaneIndices& iFirst) {
    constexpr std::size_t kPairs = 4;
    using Index = typename lock_step::VectorsOf<T>::Index;
    const LaneIndices kMagnitude = LaneIndices{} + lock_step::VectorsOf<T>::kMagnitude;
    const Lanes below = Lanes{} - 1;  // below every magnitude
    Lanes f[kPairs], s[kPairs];
    LaneIndices i[kPairs];
    for (std::size_t q = 0; q < kPairs; ++q) f[q] = s[q] = below, i[q] = LaneIndices{};
    const auto add = [&](std::size_t q, std::size_t e) {
      const Lanes m = reinterpret_cast<Lanes>(reinterpret_cast<LaneIndices>(grid[e]) & kMagnitude);
      const LaneIndices above = m > f[q];
      s[q] = above ? f[q] : (m > s[q] ? m : s[q]);
      f[q] = above ? m : f[q];
      i[q] = above ? LaneIndices{} + static_cast<Index>(e) : i[q];
    };
    // Every pair indexed by a constant, so that the pairs live in registers
    // (an index known only at run time kept them in memory, each comparison
    // waiting on the store of the one before).
    std::size_t e = 0;
    for (; e + kPairs <= n; e += kPairs) {
#pragma GCC unroll 4
      for (std::size_t q = 0; q < kPairs; ++q) add(q, e + q);
    }
#pragma GCC unroll 4
    for (std::size_t q = 0; q + 1 < kPairs; ++q)
      if (e + q < n) add(q, e + q);
    for (std::size_t q = 1; q < kPairs; ++q) {
      const LaneIndices above = f[q] > f[0];
      const Lanes lower = above ? f[0] : f[q];
      s[0] = s[q] > s[0] ? s[q] : s[0];
      s[0] = lower > s[0] ? lower : s[0];
      f[0] = above ? f[q] : f[0];
      i[0] = above ? i[q] : i[0];
    }
    first = f[0];
    second = s[0];
    iFirst = i[0];
  }

  // The new atoms' column of the factor: row (their Gram rows with the k
  // atoms before) solved against R' in place, the pivot and the projection.
  [[gnu::always_inline]] static inline void FactorColumn(Workspace& w, std::size_t g,
                                                         std::size_t k,
                                                         const Lanes& squaredNorm,
                                                         const Lanes& correlation, Lanes& pivot,
                                                         Lanes& projection) {
    const std::size_t G = w.nGroups_;
    const Lanes* R = w.packedR_.data();
    Lanes* row = w.row_.data();
    Lanes sum = {}, projected = {};
    for (std::size_t j = 0; j < k; ++j) {
      const std::size_t start = PackedColumnStart(j);
      Lanes s = {};
      for (std::size_t i = 0; i < j; ++i) s += R[(start + i) * G + g] * row[i];
      row[j] = (row[j] - s) / R[(start + j) * G + g];
      sum += row[j] * row[j];
      projected += row[j] * w.projections_[j * G + g];
    }
    pivot = squaredNorm - sum;
    projection = correlation - projected;
  }
};

// One step of the blocks of a chunk, group by group, and what the chunk does
// around the steps: filling the slots, ending blocks, closing up.
template <class T>
struct LockStepChunkOf {
  using Lanes = lock_step::LanesOf<T>;
  using LaneIndices = lock_step::LaneIndicesOf<T>;
  using Dictionary = LockStepDictionaryFor<T>;
  using Workspace = LockStepWorkspaceFor<T>;
  using Block = LockStepBlockFor<T>;
  using End = LockStepEndFor<T>;
  using Steps = LockStepStepsOf<T>;
  using Bounds = LockStepBounds<T>;
  using Decision = typename Workspace::Decision;
  using Slot = typename Workspace::Slot;
  static constexpr std::size_t C = kLockStepChunkOf<T>;
  static constexpr std::size_t L = kLockStepLanesOf<T>;

  // Step k of group g (its lanes w.live_ marks hold blocks): the choice of
  // each block's next atom and its column of the factor, or the block's
  // end or hand-over, into w.decisions_.
  [[gnu::always_inline]] static inline void StepGroup(const Dictionary& d,
                                                      Workspace& w, std::size_t g,
                                                      std::size_t k) {
    const std::size_t G = w.nGroups_;
    const std::size_t nAY = d.nAtomsY, nAX = d.nAtomsX;
    const Lanes* grid = w.c0_.data() + g * w.nAtoms_;
    if (k > 0) {
      Steps::Correlations(w, g, k);
      grid = w.current_.data();
    }
    // Rule 1 of LinearDependence.h: the atoms taken are out of the choice.
    // Their image correlations are NaN (TakeAtom), so are their current
    // ones, which no comparison of TopTwo lets in; the 0 they would have as
    // ExcludeTakenAtoms sets them joins the second largest magnitude, so
    // that the choice and the near-tie rule see what they see there.
    Lanes first, second;
    lock_step::LaneIndicesOf<T> iFirst;
    Steps::TopTwo(grid, w.nAtoms_, first, second, iFirst);
    if (k > 0) second = second > Lanes{} ? second : Lanes{};
    Lanes squaredNorm = Lanes{} + 1, correlation = {};
    for (std::size_t j = 0; j < k; ++j) w.row_[j] = Lanes{};
    bool anyTaken = false;
    for (std::size_t l = 0; l < L; ++l) {
      const std::size_t s = g * L + l;
      if (!w.live_[s]) continue;
      const Slot& slot = w.slots_[s];
      Decision& decision = w.decisions_[s];
      decision = Decision{};
      const double band = Bounds::kNearTieBand * slot.scale;
      if (first[l] - second[l] <= band) {
        decision.kind = Decision::kHandOver;
        decision.reason = LockStepHandOver::kNearTie;
        continue;
      }
      const std::size_t iXY = static_cast<std::size_t>(iFirst[l]);
      const std::size_t iX = iXY / nAY, iY = iXY - iX * nAY;
      const double normAtom = d.vNormY[iY] * d.vNormX[iX];
      const auto uncorrelated = [&](double value) {
        return NoAtomCorrelatesIn(value, slot.noise, normAtom);
      };
      // (No band in single precision: the floor is decided on float's digits.)
      if (Bounds::kNearTieBand > 0 &&
          uncorrelated(first[l] - band) != uncorrelated(first[l] + band)) {
        decision.kind = Decision::kHandOver;
        decision.reason = LockStepHandOver::kFloor;
        continue;
      }
      if (uncorrelated(first[l])) {
        decision = {Decision::kEnd, Stop::kNoAtomCorrelates, LockStepHandOver::kNearTie, k};
        continue;
      }
      anyTaken = true;
      w.iY_[k * C + s] = iY;
      w.iX_[k * C + s] = iX;
      // The new atom's Gram row with the atoms taken, from the Gram
      // matrices (a few kilobytes) rather than the planes of their columns
      // (a cache line per atom and lane): the same elements.
      const T* gramY = d.mGramY.data() + iY;
      const T* gramX = d.mGramX.data() + iX;
      for (std::size_t j = 0; j < k; ++j)
        w.row_[j][l] = gramY[w.iY_[j * C + s] * nAY] * gramX[w.iX_[j * C + s] * nAX];
      squaredNorm[l] = d.mGramY[iY * nAY + iY] * d.mGramX[iX * nAX + iX];
      correlation[l] = w.c0_[g * w.nAtoms_ + iXY][l];
      decision.nTaken = k + 1;
    }
    if (!anyTaken) return;
    Lanes pivot, projection;
    Steps::FactorColumn(w, g, k, squaredNorm, correlation, pivot, projection);
    // The new column of the factor above its diagonal, for every lane at
    // once: a lane that takes no atom leaves the chunk or holds no block,
    // and what its lane gets is never read.
    for (std::size_t j = 0; j < k; ++j) w.packedR_[(PackedColumnStart(k) + j) * G + g] = w.row_[j];
    for (std::size_t l = 0; l < L; ++l) {
      const std::size_t s = g * L + l;
      Decision& decision = w.decisions_[s];
      if (!w.live_[s] || decision.kind != Decision::kGoOn) continue;
      if (!(pivot[l] >= Bounds::kPivotBound * squaredNorm[l]) || !(squaredNorm[l] > 0)) {
        decision.kind = Decision::kHandOver;
        decision.reason = LockStepHandOver::kPivot;
        continue;
      }
      TakeAtom(d, w, g, l, k, std::sqrt(pivot[l]), projection[l]);
      Slot& slot = w.slots_[s];
      const double ssResidule = slot.squaredNorm - slot.squaredProjections;
      const double tolerance = slot.block->tolerance;
      if (std::fabs(ssResidule - tolerance) <= Bounds::kResiduleBand * slot.squaredNorm) {
        decision.kind = Decision::kHandOver;
        decision.reason = LockStepHandOver::kResidule;
      } else if (ssResidule < tolerance) {
        decision.kind = Decision::kEnd;
        decision.stop = Stop::kTolerance;
      } else if (k + 1 >= slot.block->limit) {
        decision.kind = Decision::kEnd;
        decision.stop = slot.block->outOfAtoms;
      }
    }
  }

  // Keeps lane l's chosen atom as atom k: the diagonal element rkk of its
  // factor column (StepGroup wrote the rest), its projection and Gram
  // columns, and its image correlation as NaN (rule 1, StepGroup).
  static void TakeAtom(const Dictionary& d, Workspace& w, std::size_t g,
                       std::size_t l, std::size_t k, T rkk, T correlation) {
    const std::size_t G = w.nGroups_;
    const std::size_t nAY = d.nAtomsY, nAX = d.nAtomsX;
    const std::size_t s = g * L + l;
    const std::size_t iY = w.iY_[k * C + s], iX = w.iX_[k * C + s];
    w.c0_[g * w.nAtoms_ + iX * nAY + iY][l] = std::numeric_limits<T>::quiet_NaN();
    w.packedR_[(PackedColumnStart(k) + k) * G + g][l] = rkk;
    const T projection = correlation / rkk;
    w.projections_[k * G + g][l] = projection;
    w.slots_[s].squaredProjections +=
        static_cast<double>(projection) * static_cast<double>(projection);
    const T* gramY = d.mGramY.data() + iY * nAY;
    const T* gramX = d.mGramX.data() + iX * nAX;
    Lanes* chosenY = w.gramYChosen_.data() + (k * G + g) * nAY;
    Lanes* chosenX = w.gramXChosen_.data() + (k * G + g) * nAX;
    for (std::size_t a = 0; a < nAY; ++a) chosenY[a][l] = gramY[a];
    for (std::size_t b = 0; b < nAX; ++b) chosenX[b][l] = gramX[b];
  }

  // The steps of the groups in use, and the image correlations of a new
  // chunk: the same code compiled for three vector widths, whose results
  // are the same.
  [[gnu::always_inline]] static inline void StepGroups(const Dictionary& d,
                                                       Workspace& w, std::size_t k) {
    for (std::size_t g : w.groups_) StepGroup(d, w, g, k);
  }
  [[gnu::always_inline]] static inline void FillGroups(const Dictionary& d,
                                                       Workspace& w,
                                                       std::span<const Block> blocks) {
    const std::size_t szBlock = d.BlockSize();
    for (std::size_t g = 0; g * L < blocks.size(); ++g) {
      for (std::size_t l = 0; l < L; ++l) {
        const std::size_t s = g * L + l;
        const T* image = s < blocks.size() ? blocks[s].mImage : nullptr;
        for (std::size_t i = 0; i < szBlock; ++i) w.pixels_[i][l] = image ? image[i] : T{0};
      }
      Steps::ImageCorrelations(d, w, g);
    }
  }

#if defined(__x86_64__) && defined(__GNUC__)
  __attribute__((target("avx512f"), optimize("fp-contract=off"))) static void StepGroups512(
      const Dictionary& d, Workspace& w, std::size_t k) {
    StepGroups(d, w, k);
  }
  __attribute__((target("avx2"), optimize("fp-contract=off"))) static void StepGroups256(
      const Dictionary& d, Workspace& w, std::size_t k) {
    StepGroups(d, w, k);
  }
  __attribute__((target("avx512f"), optimize("fp-contract=off"))) static void FillGroups512(
      const Dictionary& d, Workspace& w, std::span<const Block> blocks) {
    FillGroups(d, w, blocks);
  }
  __attribute__((target("avx2"), optimize("fp-contract=off"))) static void FillGroups256(
      const Dictionary& d, Workspace& w, std::span<const Block> blocks) {
    FillGroups(d, w, blocks);
  }
  static int Width() {
    static const int width = __builtin_cpu_supports("avx512f") ? 512
                             : __builtin_cpu_supports("avx2") ? 256
                                                              : 128;
    return width;
  }
#endif
  static void StepGroupsNarrow(const Dictionary& d, Workspace& w, std::size_t k) {
    StepGroups(d, w, k);
  }
  static void FillGroupsNarrow(const Dictionary& d, Workspace& w,
                               std::span<const Block> blocks) {
    FillGroups(d, w, blocks);
  }
  static void Step(const Dictionary& d, Workspace& w, std::size_t k) {
#if defined(__x86_64__) && defined(__GNUC__)
    if (Width() == 512) return StepGroups512(d, w, k);
    if (Width() == 256) return StepGroups256(d, w, k);
#endif
    StepGroupsNarrow(d, w, k);
  }
  static void Fill(const Dictionary& d, Workspace& w,
                   std::span<const Block> blocks) {
#if defined(__x86_64__) && defined(__GNUC__)
    if (Width() == 512) return FillGroups512(d, w, blocks);
    if (Width() == 256) return FillGroups256(d, w, blocks);
#endif
    FillGroupsNarrow(d, w, blocks);
  }

  // The approximation of an ended block from its nTaken atoms and their
  // coefficients (w.vIY_, w.vIX_, w.vCoefficients_), into approx, summed in
  // T as the engine's pixels: each pixel the same sequence of separate
  // multiplications and additions for every vector width.
  // Columns of 8 and 16 pixels as one vector each, summed in registers
  // over the atoms in their order (the loops of unknown length gave each
  // pixel the same sums through shuffles and memory).
  [[gnu::always_inline]] static inline void Approximation(const Dictionary& d, Workspace& w,
                                                          std::size_t nTaken, T* approx) {
    if (d.szSpaceY == 8) return ApproximationByColumns<8>(d, w, nTaken, approx);
    if (d.szSpaceY == 16) return ApproximationByColumns<16>(d, w, nTaken, approx);
    const std::size_t szY = d.szSpaceY, szX = d.szSpaceX;
    const double* c = w.vCoefficients_.data();
    std::fill(approx, approx + d.BlockSize(), T{0});
    for (std::size_t j = 0; j < nTaken; ++j) {
      const T* y = d.mDictionaryY + w.vIY_[j] * szY;
      const T* x = d.mDictionaryX + w.vIX_[j] * szX;
      for (std::size_t col = 0; col < szX; ++col) {
        const T t = static_cast<T>(c[j]) * x[col];
        for (std::size_t i = 0; i < szY; ++i) approx[col * szY + i] += t * y[i];
      }
    }
  }
  template <std::size_t kRows>
  [[gnu::always_inline]] static inline void ApproximationByColumns(const Dictionary& d,
                                                                   Workspace& w,
                                                                   std::size_t nTaken, T* approx) {
    typedef T Column __attribute__((vector_size(kRows * sizeof(T))));
    const std::size_t szX = d.szSpaceX;
    const double* c = w.vCoefficients_.data();
    for (std::size_t col = 0; col < szX; ++col) {
      Column sum = {};
      for (std::size_t j = 0; j < nTaken; ++j) {
        Column y;
        std::memcpy(&y, d.mDictionaryY + w.vIY_[j] * kRows, sizeof(Column));
        const T t = static_cast<T>(c[j]) * d.mDictionaryX[w.vIX_[j] * szX + col];
        sum += t * y;
      }
      std::memcpy(approx + col * kRows, &sum, sizeof(Column));
    }
  }
#if defined(__x86_64__) && defined(__GNUC__)
  __attribute__((target("avx512f"), optimize("fp-contract=off"))) static void Approximation512(
      const Dictionary& d, Workspace& w, std::size_t nTaken, T* approx) {
    Approximation(d, w, nTaken, approx);
  }
  __attribute__((target("avx2"), optimize("fp-contract=off"))) static void Approximation256(
      const Dictionary& d, Workspace& w, std::size_t nTaken, T* approx) {
    Approximation(d, w, nTaken, approx);
  }
#endif
  static void ApproximationNarrow(const Dictionary& d, Workspace& w, std::size_t nTaken,
                                  T* approx) {
    Approximation(d, w, nTaken, approx);
  }
  static void Approximate(const Dictionary& d, Workspace& w, std::size_t nTaken, T* approx) {
#if defined(__x86_64__) && defined(__GNUC__)
    if (Width() == 512) return Approximation512(d, w, nTaken, approx);
    if (Width() == 256) return Approximation256(d, w, nTaken, approx);
#endif
    ApproximationNarrow(d, w, nTaken, approx);
  }

  // Slot s's block with its nTaken atoms: coefficients from the factor
  // (R c = projections), approximation, atoms, squared residual norm.
  static End EndBlock(const Dictionary& d, Workspace& w, std::size_t s,
                              std::size_t nTaken, Stop stop) {
    const std::size_t G = w.nGroups_;
    const std::size_t g = s / L, l = s % L;
    const Slot& slot = w.slots_[s];
    double* c = w.vCoefficients_.data();
    for (std::size_t j = 0; j < nTaken; ++j) {
      c[j] = w.projections_[j * G + g][l];
      w.vIY_[j] = w.iY_[j * C + s];
      w.vIX_[j] = w.iX_[j * C + s];
    }
    for (std::size_t j = nTaken; j-- > 0;) {
      const std::size_t start = PackedColumnStart(j);
      c[j] /= w.packedR_[(start + j) * G + g][l];
      for (std::size_t i = 0; i < j; ++i) c[i] -= w.packedR_[(start + i) * G + g][l] * c[j];
    }
    if (slot.block->mApprox != nullptr) Approximate(d, w, nTaken, slot.block->mApprox);
    const double ssResidule = nTaken > 0 ? slot.squaredNorm - slot.squaredProjections
                                         : slot.squaredNorm;
    return {slot.block,
            {{w.vIY_.data(), nTaken}, {w.vIX_.data(), nTaken}, {c, nTaken}},
            stop,
            ssResidule};
  }

  // The planes (k atoms') of group from's lanes into lanes of group to:
  // lane l of to takes lane pick[l] - L of from where pick[l] >= L, and
  // keeps its own (pick[l] = l) elsewhere. One shuffle of two vectors per
  // plane for every lane moved, where lane by lane each would cost a load
  // and a store.
  [[gnu::always_inline]] static inline void ShufflePlanes(Workspace& w, std::size_t from,
                                                          std::size_t to, const LaneIndices& pick,
                                                          std::size_t k) {
    const std::size_t G = w.nGroups_;
    const std::size_t nAY = w.nAtomsY_, nAX = w.nAtomsX_;
    const auto shuffle = [&](lock_step::VectorArray<Lanes>& planes, std::size_t iTo,
                             std::size_t iFrom, std::size_t n) {
      for (std::size_t e = 0; e < n; ++e)
        planes[iTo + e] = __builtin_shuffle(planes[iTo + e], planes[iFrom + e], pick);
    };
    shuffle(w.c0_, to * w.nAtoms_, from * w.nAtoms_, w.nAtoms_);
    for (std::size_t j = 0; j < k; ++j) {
      shuffle(w.gramYChosen_, (j * G + to) * nAY, (j * G + from) * nAY, nAY);
      shuffle(w.gramXChosen_, (j * G + to) * nAX, (j * G + from) * nAX, nAX);
      shuffle(w.projections_, j * G + to, j * G + from, 1);
    }
    for (std::size_t p = 0; p < PackedColumnStart(k); ++p)
      shuffle(w.packedR_, p * G + to, p * G + from, 1);
  }
#if defined(__x86_64__) && defined(__GNUC__)
  __attribute__((target("avx512f"))) static void ShufflePlanes512(
      Workspace& w, std::size_t from, std::size_t to, const LaneIndices& pick, std::size_t k) {
    ShufflePlanes(w, from, to, pick, k);
  }
  __attribute__((target("avx2"))) static void ShufflePlanes256(
      Workspace& w, std::size_t from, std::size_t to, const LaneIndices& pick, std::size_t k) {
    ShufflePlanes(w, from, to, pick, k);
  }
#endif
  static void ShufflePlanesNarrow(Workspace& w, std::size_t from, std::size_t to,
                                  const LaneIndices& pick, std::size_t k) {
    ShufflePlanes(w, from, to, pick, k);
  }

  // The blocks of group from (with k atoms' planes) into gaps of group to,
  // as many as to has gaps for.
  static void MoveBlocks(Workspace& w, std::size_t from, std::size_t to, std::size_t k) {
    LaneIndices pick;
    for (std::size_t l = 0; l < L; ++l) pick[l] = static_cast<typename lock_step::VectorsOf<T>::Index>(l);
    std::size_t moves[L][2], nMoves = 0;
    for (std::size_t lFrom = 0, lTo = 0; lFrom < L; ++lFrom) {
      if (!w.live_[from * L + lFrom]) continue;
      while (lTo < L && w.live_[to * L + lTo]) ++lTo;
      if (lTo == L) break;
      pick[lTo] = static_cast<typename lock_step::VectorsOf<T>::Index>(L + lFrom);
      moves[nMoves][0] = from * L + lFrom, moves[nMoves][1] = to * L + lTo, ++nMoves, ++lTo;
    }
#if defined(__x86_64__) && defined(__GNUC__)
    if (Width() == 512)
      ShufflePlanes512(w, from, to, pick, k);
    else if (Width() == 256)
      ShufflePlanes256(w, from, to, pick, k);
    else
#endif
      ShufflePlanesNarrow(w, from, to, pick, k);
    for (std::size_t m = 0; m < nMoves; ++m) {
      const std::size_t src = moves[m][0], dst = moves[m][1];
      for (std::size_t j = 0; j < k; ++j) {
        w.iY_[j * C + dst] = w.iY_[j * C + src];
        w.iX_[j * C + dst] = w.iX_[j * C + src];
      }
      w.slots_[dst] = w.slots_[src];
      w.decisions_[dst] = w.decisions_[src];
      w.live_[dst] = true;
      w.live_[src] = false;
    }
    w.liveIn_[from] -= nMoves;
    w.liveIn_[to] += nMoves;
  }

  // Drops groups while the gaps add up to a group: the one with the
  // fewest blocks, its blocks (with k atoms' planes) moved into the gaps
  // of the others, those with the most gaps first (mostly one group takes
  // them all).
  static void CloseUp(Workspace& w, std::size_t nActive, std::size_t k) {
    std::vector<std::size_t>& groups = w.groups_;
    while (!groups.empty() && groups.size() * L - nActive >= L) {
      std::size_t emptiest = groups.size() - 1;
      for (std::size_t i = groups.size() - 1; i-- > 0;)
        if (w.liveIn_[groups[i]] < w.liveIn_[groups[emptiest]]) emptiest = i;
      const std::size_t from = groups[emptiest];
      groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(emptiest));
      while (w.liveIn_[from] > 0) {
        std::size_t to = groups[0];
        for (std::size_t g : groups)
          if (w.liveIn_[g] < w.liveIn_[to]) to = g;
        MoveBlocks(w, from, to, k);
      }
    }
  }

  // RunLockStepChunk.
  template <class Ended, class HandOver>
  static void Run(const Dictionary& d, Workspace& w,
                  std::span<const Block> blocks, const StopPoll& poll, const Ended& ended,
                  const HandOver& handOver) {
    w.Prepare(d, blocks.size());
    const double atomScale = std::sqrt(d.largestSquaredAtomNorm);
    const ulng szBlock = static_cast<ulng>(d.BlockSize());
    for (std::size_t s = 0; s < blocks.size(); ++s)
      w.slots_[s] = {&blocks[s], blocks[s].imageNorm * blocks[s].imageNorm, 0,
                     blocks[s].imageNorm * atomScale, ImageNoiseIn<T>(blocks[s].imageNorm, szBlock)};
    w.counts.nBlocks += blocks.size();
    Fill(d, w, blocks);
    w.StartGroups(blocks.size());
    std::size_t nActive = blocks.size();
    for (std::size_t k = 0; nActive > 0; ++k) {
      poll();
      w.ReserveAtom(k);
      Step(d, w, k);
      for (std::size_t g : w.groups_)
        for (std::size_t s = g * L; s < (g + 1) * L; ++s) {
          const Decision decision = w.decisions_[s];
          if (!w.live_[s] || decision.kind == Decision::kGoOn) continue;
          if (decision.kind == Decision::kEnd) {
            ended(EndBlock(d, w, s, decision.nTaken, decision.stop));
          } else {
            ++w.counts.nHandedOver[static_cast<int>(decision.reason)];
            handOver(*w.slots_[s].block, decision.reason);
          }
          w.live_[s] = false;
          --w.liveIn_[g];
          --nActive;
        }
      CloseUp(w, nActive, k + 1);
    }
  }
};


// Codes blocks (at most kLockStepChunkOf<T>, each checked by the caller as for
// SolveOmp) in lock step: ended(const LockStepEndFor<T>&) for each block the
// engine finishes, handOver(const LockStepBlockFor<T>&, LockStepHandOver)
// for each it leaves to the caller, in no fixed order. poll is polled once a
// step.
template <class T, class Ended, class HandOver>
void RunLockStepChunk(const LockStepDictionaryFor<T>& d, LockStepWorkspaceFor<T>& w,
                      std::span<const LockStepBlockFor<T>> blocks, const StopPoll& poll,
                      const Ended& ended, const HandOver& handOver) {
  LockStepChunkOf<T>::Run(d, w, blocks, poll, ended, handOver);
}

#endif
