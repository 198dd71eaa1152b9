// The lock-step orthogonal pursuit's values and what one worker keeps
// (LockStepOMP.h has the steps): the blocks as the engine takes them, the
// dictionary data they share, how a block ends, and the workspace of a
// chunk, with the per-atom planes laid out one block to a lane of a 64-byte
// vector: eight blocks in double precision, sixteen in single precision.
// Everything is a template on the element type T (double or float) of the
// blocks, the dictionaries and the engine's arithmetic; the names without a
// suffix are the double ones. Host-free.
#ifndef COMMON_PURSUIT_LOCK_STEP_WORKSPACE_H
#define COMMON_PURSUIT_LOCK_STEP_WORKSPACE_H

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <vector>

#include "../Core/Atoms.h"
#include "../Core/Stop.h"
#include "../MatrixOperations.h"
#include "../SmallProduct.h"
#include "../my_types.h"
#include "CholeskyOMP.h"
#include "LinearDependence.h"

// Blocks per vector of T: eight doubles, sixteen floats.
template <class T>
inline constexpr std::size_t kLockStepLanesOf = 64 / sizeof(T);
inline constexpr std::size_t kLockStepLanes = kLockStepLanesOf<double>;
// Blocks per chunk: enough to keep the groups full while blocks end, few
// enough that a chunk's correlations (atoms x blocks doubles) stay in the
// core's second-level cache for ordinary dictionaries.
inline constexpr std::size_t kLockStepChunk = 64;
// In T: the chunk whose correlations take the bytes of kLockStepChunk
// doubles' (128 blocks of floats), so that its eight-times-as-many lanes
// stay full as long as the double chunk's.
template <class T>
inline constexpr std::size_t kLockStepChunkOf = kLockStepChunk * sizeof(double) / sizeof(T);

// The bounds of the hand-over rules (LockStepTarvexBlocks.h has them in
// words). A pivot below kLockStepPivotBound of the atom's squared norm (its
// part outside the span of the atoms before below a hundredth of its norm)
// would cost the coefficients more digits than the outputs may lose.
inline constexpr double kLockStepNearTieBand = 1e-11;
inline constexpr double kLockStepPivotBound = 1e-4;
inline constexpr double kLockStepResiduleBand = 1e-9;

// The bounds for arithmetic in T. In single precision there is no pursuit
// of the same digits to agree with: the engine decides on float's digits
// what they decide, as a pursuit in float would, and hands over, to the
// double pursuit of the block, only what float cannot decide at all:
//   1. exact ties (kNearTieBand 0: the best two correlations equal, as in a
//      block of zeros or of two transposed atoms of one coefficient), which
//      then get double precision's choice. Two correlations within float's
//      rounding of each other are taken in float's order, which may be the
//      other atom than in double precision.
//   2. none by the floor (band 0): the floor is rule 3 of LinearDependence.h
//      with float's rounding unit (NoAtomCorrelatesIn), decided on float's
//      digits.
//   3. pivots whose factor would cost the coefficients more than three of
//      float's seven digits (the new atom's part outside the span of those
//      taken below 3% of its norm).
//   4. none by the tolerance (kResiduleBand 0): the squared residual norm,
//      the squared norm minus the projections' (each summed in double),
//      carries about k float roundings of the squared norm after k atoms, so
//      a block whose residual ends within that of its tolerance may take one
//      atom more or fewer than in double precision.
// Measured on the photograph at 35 dB: the atoms of double precision on
// 99.9% of the 8x8 tiles, 8x8 patches and 16x16 blocks.
template <class T>
struct LockStepBounds;
template <>
struct LockStepBounds<double> {
  static constexpr double kNearTieBand = kLockStepNearTieBand;
  static constexpr double kPivotBound = kLockStepPivotBound;
  static constexpr double kResiduleBand = kLockStepResiduleBand;
  static constexpr double kRoundingNoise = kResidualRoundingNoise;
};
template <>
struct LockStepBounds<float> {
  static constexpr double kNearTieBand = 0;
  static constexpr double kPivotBound = 1e-3;
  static constexpr double kResiduleBand = 0;
  static constexpr double kRoundingNoise = 8 * static_cast<double>(FLT_EPSILON);
};

// Rule 3 of LinearDependence.h (NoAtomCorrelates) with the rounding unit of
// T (a residual of floats carries float's rounding of the image), its bound
// in two factors: imageNoise, the block's (ImageNoiseIn, once a block), times
// the atom's norm. The same products in the same order as NoAtomCorrelates,
// so the same decisions in double precision.
template <class T>
inline double ImageNoiseIn(double normImage, ulng szSignal) {
  return LockStepBounds<T>::kRoundingNoise * std::sqrt(static_cast<double>(szSignal)) * normImage;
}
inline bool NoAtomCorrelatesIn(double maxValue, double imageNoise, double normAtom) {
  return maxValue < kSmallestUsableInnerProduct || maxValue <= imageNoise * normAtom;
}
// Why a block was handed over, numbered as the rules of the caller.
enum class LockStepHandOver { kNearTie = 1, kFloor = 2, kPivot = 3, kResidule = 4, kCount = 5 };

// How many blocks went through the engine and why some were handed over.
struct LockStepCounts {
  std::uint64_t nBlocks = 0;
  std::uint64_t nHandedOver[static_cast<int>(LockStepHandOver::kCount)] = {};

  std::uint64_t HandedOver() const {
    std::uint64_t total = 0;
    for (std::uint64_t n : nHandedOver) total += n;
    return total;
  }
  void Add(const LockStepCounts& other) {
    nBlocks += other.nBlocks;
    for (int i = 0; i < static_cast<int>(LockStepHandOver::kCount); ++i)
      nHandedOver[i] += other.nHandedOver[i];
  }
};

// What every block of a batch shares: the dictionaries, their Gram matrices
// and column norms, and the largest atom's squared norm. In single
// precision the dictionaries are the float roundings of the double ones,
// kept here, and their Gram matrices and norms are those of the roundings,
// summed in double and rounded once.
template <class T>
struct LockStepDictionaryFor {
  const T* mDictionaryY = nullptr;
  const T* mDictionaryX = nullptr;
  ulng szSpaceY = 0, szSpaceX = 0, nAtomsY = 0, nAtomsX = 0;
  std::vector<T> mGramY, mGramX;
  std::vector<double> vNormY, vNormX;
  double largestSquaredAtomNorm = 0;
  std::vector<T> vRoundedY, vRoundedX;  // single precision: the dictionaries' roundings

  std::size_t Atoms() const { return Elements(nAtomsY, nAtomsX); }
  std::size_t BlockSize() const { return Elements(szSpaceY, szSpaceX); }
};
using LockStepDictionary = LockStepDictionaryFor<double>;

namespace lock_step {

// The Gram matrix of the n columns of length m of a (column-major), summed
// in double, and the columns' norms.
template <class T>
void GramOf(const T* a, ulng m, ulng n, std::vector<T>& gram, std::vector<double>& norms) {
  gram.resize(Elements(n, n));
  norms.clear();
  for (ulng i = 0; i < n; ++i)
    for (ulng j = 0; j < n; ++j) {
      double s = 0;
      for (ulng r = 0; r < m; ++r)
        s += static_cast<double>(a[Elements(m, i) + r]) * static_cast<double>(a[Elements(m, j) + r]);
      gram[Elements(n, j) + i] = static_cast<T>(s);
    }
  for (ulng i = 0; i < n; ++i) {
    double s = 0;
    for (ulng r = 0; r < m; ++r) s += static_cast<double>(a[Elements(m, i) + r]) * a[Elements(m, i) + r];
    norms.push_back(std::sqrt(s));
  }
}

template <class T>
double LargestDiagonal(const std::vector<T>& gram, ulng n) {
  double largest = 0;
  for (ulng a = 0; a < n; ++a) largest = std::max(largest, static_cast<double>(gram[Elements(n, a) + a]));
  return largest;
}

}  // namespace lock_step

inline LockStepDictionary LockStepDictionaryOf(double* mDictionaryY, double* mDictionaryX,
                                               ulng szSpaceY, ulng szSpaceX, ulng nAtomsY,
                                               ulng nAtomsX) {
  LockStepDictionary d;
  d.mDictionaryY = mDictionaryY;
  d.mDictionaryX = mDictionaryX;
  d.szSpaceY = szSpaceY;
  d.szSpaceX = szSpaceX;
  d.nAtomsY = nAtomsY;
  d.nAtomsX = nAtomsX;
  d.mGramY.resize(Elements(nAtomsY, nAtomsY));
  d.mGramX.resize(Elements(nAtomsX, nAtomsX));
  MultiplySmallOrBlas(mDictionaryY, mDictionaryY, d.mGramY.data(), static_cast<int>(szSpaceY),
                      static_cast<int>(nAtomsY), static_cast<int>(nAtomsY), 'T', 'N');
  MultiplySmallOrBlas(mDictionaryX, mDictionaryX, d.mGramX.data(), static_cast<int>(szSpaceX),
                      static_cast<int>(nAtomsX), static_cast<int>(nAtomsX), 'T', 'N');
  for (ulng a = 0; a < nAtomsY; ++a)
    d.vNormY.push_back(Norm(mDictionaryY + Elements(szSpaceY, a), szSpaceY, 1));
  for (ulng b = 0; b < nAtomsX; ++b)
    d.vNormX.push_back(Norm(mDictionaryX + Elements(szSpaceX, b), szSpaceX, 1));
  d.largestSquaredAtomNorm =
      lock_step::LargestDiagonal(d.mGramY, nAtomsY) * lock_step::LargestDiagonal(d.mGramX, nAtomsX);
  return d;
}

// The single-precision dictionary of the double dictionaries Y and X.
inline LockStepDictionaryFor<float> SingleLockStepDictionaryOf(const double* mDictionaryY,
                                                              const double* mDictionaryX,
                                                              ulng szSpaceY, ulng szSpaceX,
                                                              ulng nAtomsY, ulng nAtomsX) {
  LockStepDictionaryFor<float> d;
  d.szSpaceY = szSpaceY;
  d.szSpaceX = szSpaceX;
  d.nAtomsY = nAtomsY;
  d.nAtomsX = nAtomsX;
  d.vRoundedY.assign(mDictionaryY, mDictionaryY + Elements(szSpaceY, nAtomsY));
  d.vRoundedX.assign(mDictionaryX, mDictionaryX + Elements(szSpaceX, nAtomsX));
  d.mDictionaryY = d.vRoundedY.data();
  d.mDictionaryX = d.vRoundedX.data();
  lock_step::GramOf(d.mDictionaryY, szSpaceY, nAtomsY, d.mGramY, d.vNormY);
  lock_step::GramOf(d.mDictionaryX, szSpaceX, nAtomsX, d.mGramX, d.vNormX);
  d.largestSquaredAtomNorm =
      lock_step::LargestDiagonal(d.mGramY, nAtomsY) * lock_step::LargestDiagonal(d.mGramX, nAtomsX);
  return d;
}

// One block for the engine: its pixels, norm, tolerance, the most atoms it
// may take and why it ends when it takes them all; mApprox receives its
// approximation (BlockSize() elements) or is null.
template <class T>
struct LockStepBlockFor {
  const T* mImage = nullptr;
  T* mApprox = nullptr;
  std::size_t iBlock = 0;
  double imageNorm = 0;
  double tolerance = 0;
  ulng limit = 1;
  Stop outOfAtoms = Stop::kAtomLimit;
};
using LockStepBlock = LockStepBlockFor<double>;

// How a block left the engine: the atoms it took (views into the
// workspace, valid until the engine's next block ends) and why it ended.
template <class T>
struct LockStepEndFor {
  const LockStepBlockFor<T>* block;
  AtomsView atoms;
  Stop stop;
  double ssResidule;
};
using LockStepEnd = LockStepEndFor<double>;

namespace lock_step {

// The vector types of T: a 64-byte vector of T and the integers of its width.
template <class T>
struct VectorsOf;
template <>
struct VectorsOf<double> {
  typedef double Lanes __attribute__((vector_size(64)));
  typedef std::int64_t Indices __attribute__((vector_size(64)));
  typedef std::int64_t Index;
  static constexpr Index kMagnitude = INT64_MAX;  // every bit but the sign
};
template <>
struct VectorsOf<float> {
  typedef float Lanes __attribute__((vector_size(64)));
  typedef std::int32_t Indices __attribute__((vector_size(64)));
  typedef std::int32_t Index;
  static constexpr Index kMagnitude = INT32_MAX;
};
template <class T>
using LanesOf = typename VectorsOf<T>::Lanes;
template <class T>
using LaneIndicesOf = typename VectorsOf<T>::Indices;
using Lanes = LanesOf<double>;
using LaneIndices = LaneIndicesOf<double>;

// Vectors, 64-byte aligned, as many as Resize last asked for; growing keeps
// the vectors there and zeroes the new ones.
template <class V>
class VectorArray {
 public:
  VectorArray() = default;
  VectorArray(const VectorArray&) = delete;
  VectorArray& operator=(const VectorArray&) = delete;
  ~VectorArray() { Free(data_); }

  void resize(std::size_t n) {
    if (n <= capacity_) {
      size_ = n;
      return;
    }
    V* grown = static_cast<V*>(::operator new(n * sizeof(V), std::align_val_t{64}));
    std::copy(data_, data_ + size_, grown);
    std::fill(grown + size_, grown + n, V{});
    Free(data_);
    data_ = grown;
    size_ = capacity_ = n;
  }
  std::size_t size() const { return size_; }
  V* data() { return data_; }
  const V* data() const { return data_; }
  V& operator[](std::size_t i) { return data_[i]; }
  const V& operator[](std::size_t i) const { return data_[i]; }

 private:
  static void Free(V* data) {
    if (data != nullptr) ::operator delete(data, std::align_val_t{64});
  }
  V* data_ = nullptr;
  std::size_t size_ = 0, capacity_ = 0;
};
using LaneArray = VectorArray<Lanes>;

}  // namespace lock_step

template <class T>
struct LockStepChunkOf;
template <class T>
struct LockStepStepsOf;

// What one worker keeps from chunk to chunk: the chunk's blocks in slots
// (slot s is lane s % L of group s / L, L = kLockStepLanesOf<T>), the
// per-atom planes growing with the steps, and the scratch of one group.
template <class T>
class LockStepWorkspaceFor {
 public:
  using Lanes = lock_step::LanesOf<T>;
  static constexpr std::size_t L = kLockStepLanesOf<T>;

  // Room for a chunk of nBlocks blocks over d: only the groups they fill,
  // so that a call of one block sets up one group. The planes keep their
  // room and are laid out again for a new number of groups.
  void Prepare(const LockStepDictionaryFor<T>& d, std::size_t nBlocks) {
    nAtomsY_ = d.nAtomsY;
    nAtomsX_ = d.nAtomsX;
    nAtoms_ = d.Atoms();
    szBlock_ = d.BlockSize();
    const std::size_t nGroups = (nBlocks + L - 1) / L;
    if (nGroups != nGroups_) nPlanes_ = 0;
    nGroups_ = nGroups;
    c0_.resize(nGroups_ * nAtoms_);
    current_.resize(nAtoms_);
    pixels_.resize(szBlock_);
    halfway_.resize(Elements(d.nAtomsY, d.szSpaceX));
    slots_.resize(kLockStepChunkOf<T>);
    vCoefficients_.resize(nAtoms_ < szBlock_ ? nAtoms_ : szBlock_);
    vIY_.resize(vCoefficients_.size());
    vIX_.resize(vCoefficients_.size());
    decisions_.resize(kLockStepChunkOf<T>);
    live_.resize(kLockStepChunkOf<T>);
    liveIn_.resize(nGroups_);
    groups_.reserve(nGroups_);
  }

  LockStepCounts counts;

 private:
  friend struct LockStepChunkOf<T>;
  friend struct LockStepStepsOf<T>;


  // What a slot holds besides its planes; noise: the part of rule 3's bound
  // of LinearDependence.h that is the block's (NoAtomCorrelatesIn).
  struct Slot {
    const LockStepBlockFor<T>* block = nullptr;
    double squaredNorm = 0, squaredProjections = 0, scale = 0, noise = 0;
  };

  // Every group in use, its lanes holding blocks 0 .. nBlocks-1.
  void StartGroups(std::size_t nBlocks) {
    groups_.clear();
    for (std::size_t g = 0; g < nGroups_; ++g) {
      groups_.push_back(g);
      liveIn_[g] = std::min(L, nBlocks - g * L);
    }
    for (std::size_t s = 0; s < live_.size(); ++s) live_[s] = s < nBlocks;
  }

  // Room for atom k (0-based) in every plane, grown eight atoms at a time:
  // the packed factor grows with the square of the atoms, so doubling would
  // hold up to four times what the longest block of a chunk needs (2 MiB a
  // worker at 8x8), and a worker grows its planes a few times per call only.
  void ReserveAtom(std::size_t k) {
    if (k < nPlanes_) return;
    const std::size_t n = (k + 8) / 8 * 8;
    gramYChosen_.resize(n * nGroups_ * nAtomsY_);
    gramXChosen_.resize(n * nGroups_ * nAtomsX_);
    packedR_.resize(PackedColumnStart(n) * nGroups_);
    projections_.resize(n * nGroups_);
    coefficients_.resize(n);
    scaled_.resize(n * nAtomsY_);
    row_.resize(n);
    iY_.resize(n * kLockStepChunkOf<T>);
    iX_.resize(n * kLockStepChunkOf<T>);
    nPlanes_ = n;
  }

  ulng nAtomsY_ = 0, nAtomsX_ = 0;
  std::size_t nAtoms_ = 0, szBlock_ = 0, nPlanes_ = 0, nGroups_ = 0;
  // Per group: the image's correlations, atom after atom.
  lock_step::VectorArray<Lanes> c0_;
  // Per atom j, group after group: column iy_j of Y'Y and ix_j of X'X, the
  // packed factor's elements (plane PackedColumnStart(j) + i is R(i, j)),
  // the projections R^-T (the chosen atoms' correlations).
  lock_step::VectorArray<Lanes> gramYChosen_, gramXChosen_, packedR_, projections_;
  // Per atom j, slot after slot: the atom's indices.
  std::vector<std::size_t> iY_, iX_;
  std::vector<Slot> slots_;
  // One group's scratch: coefficients, the scaled Gram columns, the current
  // correlations, the new atom's Gram row, the pixels and Y' * pixels.
  lock_step::VectorArray<Lanes> coefficients_, scaled_, current_, row_, pixels_, halfway_;
  // One ended block's atoms, for its LockStepEnd.
  std::vector<double> vCoefficients_;
  std::vector<std::size_t> vIY_, vIX_;

  // What each slot's block does after the step.
  struct Decision {
    enum Kind { kGoOn, kEnd, kHandOver } kind = kGoOn;
    Stop stop = Stop::kTolerance;
    LockStepHandOver reason = LockStepHandOver::kNearTie;
    std::size_t nTaken = 0;
  };
  std::vector<Decision> decisions_;
  // Which slots hold a block, how many each group holds, and the groups
  // the steps run on (the others emptied).
  std::vector<char> live_;
  std::vector<std::size_t> liveIn_, groups_;
};
using LockStepWorkspace = LockStepWorkspaceFor<double>;

#endif
