// One pass over all training patches that gathers the normal equations of
// one factor (NormalEquations.h) with the other factor and the codes fixed,
// and measures how well the patches are coded meanwhile.
//
// A patch P ~ Y C X' (C the patch's sparse kY x kX code) reads, from either
// side, P ~ F W with a free factor F and W = C H' from the fixed factor H:
//   Y side:  F = Y, W = C X'   (kY x szSpaceX),  P as it is
//   X side:  F = X, W = C' Y'  (kX x szSpaceY),  P transposed
// so one pass serves both, reading P through strides.
//
// The patches are cut into chunks whose bounds depend on the number of
// patches only; each chunk's sums are kept apart and added up in chunk
// order at the end, so the sums have the same bits for every thread count.
#ifndef LEARN_SOURCE_FACTOR_PASS_H
#define LEARN_SOURCE_FACTOR_PASS_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Batch/RunBlocks.h"
#include "Batch/ThreadCount.h"
#include "Interruption.h"
#include "LearnProblem.h"
#include "SparseCodes.h"
#include "my_types.h"

// The factor being updated and the fixed one, as one side sees the patches.
//
//   mFree   szFree x nFree (Y or X);  mFixed  szFixed x nFixed (the other)
//   P(a, b) = patch[a * strideFree + b * strideFixed], a < szFree, b < szFixed
struct FactorSide {
  const double* mFree = nullptr;
  ulng szFree = 0, nFree = 0;
  const double* mFixed = nullptr;
  ulng szFixed = 0;
  std::size_t strideFree = 1, strideFixed = 1;
  bool freeIsY = true;

  static FactorSide OfY(const SeparableDictionary& d, ulng szSpaceY, ulng szSpaceX) {
    return {d.mY.data(), szSpaceY, d.nAtomsY, d.mX.data(), szSpaceX, 1, szSpaceY, true};
  }
  static FactorSide OfX(const SeparableDictionary& d, ulng szSpaceY, ulng szSpaceX) {
    return {d.mX.data(), szSpaceX, d.nAtomsX, d.mY.data(), szSpaceY, szSpaceY, 1, false};
  }
  ulng FreeIndex(const SparseCodes& codes, std::size_t e) const {
    return freeIsY ? codes.IndexY(e) : codes.IndexX(e);
  }
  ulng FixedIndex(const SparseCodes& codes, std::size_t e) const {
    return freeIsY ? codes.IndexX(e) : codes.IndexY(e);
  }
};

// The sums of some patches: A = sum P W' (szFree x nFree), G = sum W W'
// (nFree x nFree), sum ||P - F W||^2, sum ||P||^2, and the patches using each
// atom of F. With masks every sum runs over the known pixels, and G is one
// matrix per row of F (szFree of them, NormalEquations.h), gathered as a
// part shared by every row (after them) and each row's own part, which
// FoldSharedGram adds up once the pass is over.
struct NormalSums {
  std::vector<double> mA, mG, vUsage;
  double squaredError = 0, patchEnergy = 0;

  void Reset(ulng szFree, ulng nFree, bool masked) {
    mA.assign(Elements(szFree, nFree), 0.0);
    mG.assign(Elements(masked ? szFree + 1 : 1, Elements(nFree, nFree)), 0.0);
    vUsage.assign(nFree, 0.0);
    squaredError = patchEnergy = 0;
  }
  void Add(const NormalSums& other) {
    for (std::size_t i = 0; i < mA.size(); ++i) mA[i] += other.mA[i];
    for (std::size_t i = 0; i < mG.size(); ++i) mG[i] += other.mG[i];
    for (std::size_t i = 0; i < vUsage.size(); ++i) vUsage[i] += other.vUsage[i];
    squaredError += other.squaredError;
    patchEnergy += other.patchEnergy;
  }
};

// What a worker keeps from patch to patch: the rows of W in use, and the
// patch's mask.
struct alignas(64) FactorPassWorker {
  std::vector<double> mW;            // nFree rows of szFixed, row a at a * szFixed
  std::vector<std::uint8_t> vInUse;  // nFree flags
  std::vector<ulng> vUsed;           // the rows in use, in the order met
  std::vector<double> mMask;         // the patch's, as the patches are laid out
  std::vector<double> mPatch;        // a single-precision patch as doubles

  void Prepare(const FactorSide& side) {
    mMask.resize(Elements(side.szFree, side.szFixed));
    mPatch.resize(mMask.size());
    mW.resize(Elements(side.nFree, side.szFixed));
    vInUse.assign(side.nFree, 0);
    vUsed.reserve(side.nFree);
  }
};

// Gathers the rows of W = C H' that patch iPatch uses into w.
inline void GatherW(const FactorSide& side, const SparseCodes& codes, std::size_t iPatch,
                    FactorPassWorker& w) {
  const std::size_t szFixed = side.szFixed;
  w.vUsed.clear();
  for (std::size_t e = codes.vStart[iPatch]; e < codes.vStart[iPatch + 1]; ++e) {
    const ulng a = side.FreeIndex(codes, e);
    double* vW = w.mW.data() + a * szFixed;
    if (!w.vInUse[a]) {
      w.vInUse[a] = 1;
      w.vUsed.push_back(a);
      std::fill(vW, vW + szFixed, 0.0);
    }
    const double value = codes.vValue[e];
    const double* vH = side.mFixed + side.FixedIndex(codes, e) * szFixed;
    for (std::size_t b = 0; b < szFixed; ++b) vW[b] += value * vH[b];
  }
}

// sum ||P - F W||^2 and sum ||P||^2 of one patch into sums, over its known
// pixels when mMask is set; returns the former.
template <class Patch>
double AddPatchError(const FactorSide& side, const Patch& P, const double* mMask,
                     const FactorPassWorker& w, NormalSums& sums) {
  const std::size_t szFree = side.szFree, szFixed = side.szFixed;
  double squaredError = 0, energy = 0;
  for (std::size_t b = 0; b < szFixed; ++b)
    for (std::size_t i = 0; i < szFree; ++i) {
      if (mMask != nullptr && mMask[i * side.strideFree + b * side.strideFixed] == 0) continue;
      double approx = 0;
      for (const ulng a : w.vUsed) approx += side.mFree[i + a * szFree] * w.mW[a * szFixed + b];
      const double difference = P(i, b) - approx;
      squaredError += difference * difference;
      energy += P(i, b) * P(i, b);
    }
  sums.squaredError += squaredError;
  sums.patchEnergy += energy;
  return squaredError;
}

// Adds patch iPatch to sums; returns its squared coding error.
inline double AddPatch(const FactorSide& side, const double* mPatch, const SparseCodes& codes,
                       std::size_t iPatch, FactorPassWorker& w, NormalSums& sums) {
  const std::size_t szFree = side.szFree, szFixed = side.szFixed;
  auto P = [&](std::size_t a, std::size_t b) {
    return mPatch[a * side.strideFree + b * side.strideFixed];
  };
  GatherW(side, codes, iPatch, w);
  for (const ulng a : w.vUsed) {
    w.vInUse[a] = 0;
    sums.vUsage[a] += 1;
    const double* vW = w.mW.data() + a * szFixed;
    double* vA = sums.mA.data() + a * szFree;
    for (std::size_t b = 0; b < szFixed; ++b)
      for (std::size_t i = 0; i < szFree; ++i) vA[i] += P(i, b) * vW[b];
    for (const ulng a2 : w.vUsed) {
      const double* vW2 = w.mW.data() + a2 * szFixed;
      double product = 0;
      for (std::size_t b = 0; b < szFixed; ++b) product += vW[b] * vW2[b];
      sums.mG[a + a2 * side.nFree] += product;
    }
  }
  return AddPatchError(side, P, nullptr, w, sums);
}

// Adds the products of the rows of W in use at column b of the patch
// (sign +1 or -1) to the nFree x nFree matrix mG.
inline void AddColumnProducts(const FactorPassWorker& w, std::size_t szFixed, std::size_t nFree,
                              std::size_t b, double sign, double* mG) {
  for (const ulng a : w.vUsed) {
    const double wa = sign * w.mW[a * szFixed + b];
    for (const ulng a2 : w.vUsed) mG[a + a2 * nFree] += wa * w.mW[a2 * szFixed + b];
  }
}

// AddPatch over the known pixels of patch iPatch (masks): row i of F gets
// sum_b M(i, b) P(i, b) W(:, b)' in A and sum_b M(i, b) W(:, b) W(:, b)' in
// its own G_i. A patch missing fewer pixels than it knows gives its whole
// W W' to the part every row shares and takes the missing pixels' products
// off the rows' own parts: the same sums, in fewer products.
inline double AddMaskedPatch(const FactorSide& side, const double* mPatch, const BlockMasks& masks,
                             const SparseCodes& codes, std::size_t iPatch, FactorPassWorker& w,
                             NormalSums& sums) {
  const std::size_t szFree = side.szFree, szFixed = side.szFixed, nFree = side.nFree;
  const auto at = [&](std::size_t i, std::size_t b) {
    return i * side.strideFree + b * side.strideFixed;
  };
  auto P = [&](std::size_t i, std::size_t b) { return mPatch[at(i, b)]; };
  const std::size_t szPatch = Elements(side.szFree, side.szFixed);
  masks.CopyBlock(iPatch, szPatch, w.mMask.data());
  GatherW(side, codes, iPatch, w);
  for (const ulng a : w.vUsed) {
    w.vInUse[a] = 0;
    sums.vUsage[a] += 1;
  }
  std::size_t nKnown = 0;
  for (std::size_t k = 0; k < szPatch; ++k) nKnown += w.mMask[k] != 0;
  const bool mostlyKnown = 2 * nKnown > szPatch;
  const std::size_t szGram = Elements(nFree, nFree);
  if (mostlyKnown)
    for (std::size_t b = 0; b < szFixed; ++b)
      AddColumnProducts(w, szFixed, nFree, b, 1, sums.mG.data() + szFree * szGram);
  for (std::size_t i = 0; i < szFree; ++i) {
    double* mGi = sums.mG.data() + i * szGram;
    for (std::size_t b = 0; b < szFixed; ++b) {
      const bool isKnown = w.mMask[at(i, b)] != 0;
      if (isKnown) {
        const double p = P(i, b);
        for (const ulng a : w.vUsed) sums.mA[i + a * szFree] += p * w.mW[a * szFixed + b];
      }
      if (isKnown != mostlyKnown) AddColumnProducts(w, szFixed, nFree, b, isKnown ? 1 : -1, mGi);
    }
  }
  return AddPatchError(side, P, w.mMask.data(), w, sums);
}

// Adds the shared part of the masked sums' G to every row's own part.
inline void FoldSharedGram(NormalSums& sums, std::size_t szFree, std::size_t nFree) {
  const std::size_t szGram = Elements(nFree, nFree);
  const double* mShared = sums.mG.data() + szFree * szGram;
  for (std::size_t i = 0; i < szFree; ++i)
    for (std::size_t k = 0; k < szGram; ++k) sums.mG[i * szGram + k] += mShared[k];
}

// The chunks of a pass: as many as keep every core busy on a large training
// set, few enough that their sums cost little memory; fixed by the number of
// patches alone.
inline constexpr std::size_t kPatchesPerChunk = 256;
inline constexpr std::size_t kMostChunks = 256;

// The memory of the passes over one side, kept from iteration to iteration.
class FactorPass {
 public:
  // Gathers the sums of every patch over nThreads workers; vPatchError gets
  // each patch's squared coding error. Throws as RunBlocks does.
  const NormalSums& Run(const LearnProblem& problem, const SparseCodes& codes,
                        const FactorSide& side, std::size_t nThreads, StopSource& stop,
                        std::vector<double>& vPatchError) {
    const std::size_t nPatches = problem.nPatches;
    const std::size_t nChunks =
        std::clamp<std::size_t>((nPatches + kPatchesPerChunk - 1) / kPatchesPerChunk, 1,
                                kMostChunks);
    const std::size_t nWorkers = WorkerCount(nThreads, nChunks);
    const bool masked = problem.masks.Given();
    chunks_.resize(nChunks);
    workers_.resize(nWorkers);
    for (FactorPassWorker& worker : workers_) worker.Prepare(side);
    vPatchError.resize(nPatches);
    RunBlocks(nChunks, nWorkers, stop, [&](std::size_t iWorker, std::size_t iChunk, const StopPoll&) {
      NormalSums& sums = chunks_[iChunk];
      sums.Reset(side.szFree, side.nFree, masked);
      const std::size_t begin = iChunk * nPatches / nChunks, end = (iChunk + 1) * nPatches / nChunks;
      FactorPassWorker& worker = workers_[iWorker];
      for (std::size_t p = begin; p < end; ++p) {
        const double* mPatch = problem.PatchIn(p, worker.mPatch.data());
        vPatchError[p] = masked ? AddMaskedPatch(side, mPatch, problem.masks, codes, p, worker, sums)
                                : AddPatch(side, mPatch, codes, p, worker, sums);
      }
    });
    total_.Reset(side.szFree, side.nFree, masked);
    for (const NormalSums& sums : chunks_) total_.Add(sums);
    if (masked) FoldSharedGram(total_, side.szFree, side.nFree);
    return total_;
  }

 private:
  std::vector<NormalSums> chunks_;
  std::vector<FactorPassWorker> workers_;
  NormalSums total_;
};

#endif
