// The lock-step orthogonal pursuit's values and what one worker keeps
// (LockStepOMP.h has the steps): the blocks as the engine takes them, the
// dictionary data they share, how a block ends, and the workspace of a
// chunk, with the per-atom planes laid out eight blocks to a vector.
// Host-free.
#ifndef COMMON_PURSUIT_LOCK_STEP_WORKSPACE_H
#define COMMON_PURSUIT_LOCK_STEP_WORKSPACE_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

#include "../Core/Atoms.h"
#include "../Core/Stop.h"
#include "../MatrixOperations.h"
#include "../SmallProduct.h"
#include "../my_types.h"
#include "CholeskyOMP.h"

inline constexpr std::size_t kLockStepLanes = 8;
// Blocks per chunk: enough to keep the groups full while blocks end, few
// enough that a chunk's correlations (atoms x blocks doubles) stay in the
// core's second-level cache for ordinary dictionaries.
inline constexpr std::size_t kLockStepChunk = 64;

// The bounds of the hand-over rules (LockStepTarvexBlocks.h has them in
// words). A pivot below kLockStepPivotBound of the atom's squared norm (its
// part outside the span of the atoms before below a hundredth of its norm)
// would cost the coefficients more digits than the outputs may lose.
inline constexpr double kLockStepNearTieBand = 1e-11;
inline constexpr double kLockStepPivotBound = 1e-4;
inline constexpr double kLockStepResiduleBand = 1e-9;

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
// and column norms, and the largest atom's squared norm.
struct LockStepDictionary {
  double* mDictionaryY = nullptr;
  double* mDictionaryX = nullptr;
  ulng szSpaceY = 0, szSpaceX = 0, nAtomsY = 0, nAtomsX = 0;
  std::vector<double> mGramY, mGramX, vNormY, vNormX;
  double largestSquaredAtomNorm = 0;

  std::size_t Atoms() const { return Elements(nAtomsY, nAtomsX); }
  std::size_t BlockSize() const { return Elements(szSpaceY, szSpaceX); }
};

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
  double largestY = 0, largestX = 0;
  for (ulng a = 0; a < nAtomsY; ++a) {
    d.vNormY.push_back(Norm(mDictionaryY + Elements(szSpaceY, a), szSpaceY, 1));
    largestY = std::max(largestY, d.mGramY[Elements(nAtomsY, a) + a]);
  }
  for (ulng b = 0; b < nAtomsX; ++b) {
    d.vNormX.push_back(Norm(mDictionaryX + Elements(szSpaceX, b), szSpaceX, 1));
    largestX = std::max(largestX, d.mGramX[Elements(nAtomsX, b) + b]);
  }
  d.largestSquaredAtomNorm = largestY * largestX;
  return d;
}

// One block for the engine: its pixels, norm, tolerance, the most atoms it
// may take and why it ends when it takes them all; mApprox receives its
// approximation (BlockSize() elements) or is null.
struct LockStepBlock {
  const double* mImage = nullptr;
  double* mApprox = nullptr;
  std::size_t iBlock = 0;
  double imageNorm = 0;
  double tolerance = 0;
  ulng limit = 1;
  Stop outOfAtoms = Stop::kAtomLimit;
};

// How a block left the engine: the atoms it took (views into the
// workspace, valid until the engine's next block ends) and why it ended.
struct LockStepEnd {
  const LockStepBlock* block;
  AtomsView atoms;
  Stop stop;
  double ssResidule;
};

namespace lock_step {

typedef double Lanes __attribute__((vector_size(64)));
typedef std::int64_t LaneIndices __attribute__((vector_size(64)));

// Lanes, 64-byte aligned, as many as Resize last asked for; growing keeps
// the lanes there and zeroes the new ones.
class LaneArray {
 public:
  LaneArray() = default;
  LaneArray(const LaneArray&) = delete;
  LaneArray& operator=(const LaneArray&) = delete;
  ~LaneArray() { Free(data_); }

  void resize(std::size_t n) {
    if (n <= capacity_) {
      size_ = n;
      return;
    }
    Lanes* grown = static_cast<Lanes*>(::operator new(n * sizeof(Lanes), std::align_val_t{64}));
    std::copy(data_, data_ + size_, grown);
    std::fill(grown + size_, grown + n, Lanes{});
    Free(data_);
    data_ = grown;
    size_ = capacity_ = n;
  }
  std::size_t size() const { return size_; }
  Lanes* data() { return data_; }
  const Lanes* data() const { return data_; }
  Lanes& operator[](std::size_t i) { return data_[i]; }
  const Lanes& operator[](std::size_t i) const { return data_[i]; }

 private:
  static void Free(Lanes* data) {
    if (data != nullptr) ::operator delete(data, std::align_val_t{64});
  }
  Lanes* data_ = nullptr;
  std::size_t size_ = 0, capacity_ = 0;
};

}  // namespace lock_step

// What one worker keeps from chunk to chunk: the chunk's blocks in slots
// (slot s is lane s % 8 of group s / 8), the per-atom planes growing with
// the steps, and the scratch of one group.
class LockStepWorkspace {
 public:
  using Lanes = lock_step::Lanes;

  // Room for a chunk of nBlocks blocks over d: only the groups they fill,
  // so that a call of one block sets up one group. The planes keep their
  // room and are laid out again for a new number of groups.
  void Prepare(const LockStepDictionary& d, std::size_t nBlocks) {
    nAtomsY_ = d.nAtomsY;
    nAtomsX_ = d.nAtomsX;
    nAtoms_ = d.Atoms();
    szBlock_ = d.BlockSize();
    const std::size_t nGroups = (nBlocks + kLockStepLanes - 1) / kLockStepLanes;
    if (nGroups != nGroups_) nPlanes_ = 0;
    nGroups_ = nGroups;
    c0_.resize(nGroups_ * nAtoms_);
    current_.resize(nAtoms_);
    pixels_.resize(szBlock_);
    halfway_.resize(Elements(d.nAtomsY, d.szSpaceX));
    slots_.resize(kLockStepChunk);
    vCoefficients_.resize(nAtoms_ < szBlock_ ? nAtoms_ : szBlock_);
    vIY_.resize(vCoefficients_.size());
    vIX_.resize(vCoefficients_.size());
    decisions_.resize(kLockStepChunk);
  }

  LockStepCounts counts;

 private:
  friend struct LockStepChunk;
  friend struct LockStepSteps;


  // What a slot holds besides its planes.
  struct Slot {
    const LockStepBlock* block = nullptr;
    double squaredNorm = 0, squaredProjections = 0, scale = 0;
  };

  // Room for atom k (0-based) in every plane.
  void ReserveAtom(std::size_t k) {
    if (k < nPlanes_) return;
    const std::size_t n = std::max<std::size_t>({2 * nPlanes_, k + 1, 8});
    gramYChosen_.resize(n * nGroups_ * nAtomsY_);
    gramXChosen_.resize(n * nGroups_ * nAtomsX_);
    packedR_.resize(PackedColumnStart(n) * nGroups_);
    projections_.resize(n * nGroups_);
    coefficients_.resize(n);
    scaled_.resize(n * nAtomsY_);
    row_.resize(n);
    iY_.resize(n * kLockStepChunk);
    iX_.resize(n * kLockStepChunk);
    nPlanes_ = n;
  }

  ulng nAtomsY_ = 0, nAtomsX_ = 0;
  std::size_t nAtoms_ = 0, szBlock_ = 0, nPlanes_ = 0, nGroups_ = 0;
  // Per group: the image's correlations, atom after atom.
  lock_step::LaneArray c0_;
  // Per atom j, group after group: column iy_j of Y'Y and ix_j of X'X, the
  // packed factor's elements (plane PackedColumnStart(j) + i is R(i, j)),
  // the projections R^-T (the chosen atoms' correlations).
  lock_step::LaneArray gramYChosen_, gramXChosen_, packedR_, projections_;
  // Per atom j, slot after slot: the atom's indices.
  std::vector<std::size_t> iY_, iX_;
  std::vector<Slot> slots_;
  // One group's scratch: coefficients, the scaled Gram columns, the current
  // correlations, the new atom's Gram row, the pixels and Y' * pixels.
  lock_step::LaneArray coefficients_, scaled_, current_, row_, pixels_, halfway_;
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
};

#endif
