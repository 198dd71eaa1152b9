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
// atom of F.
struct NormalSums {
  std::vector<double> mA, mG, vUsage;
  double squaredError = 0, patchEnergy = 0;

  void Reset(ulng szFree, ulng nFree) {
    mA.assign(Elements(szFree, nFree), 0.0);
    mG.assign(Elements(nFree, nFree), 0.0);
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

// What a worker keeps from patch to patch: the rows of W in use.
struct alignas(64) FactorPassWorker {
  std::vector<double> mW;            // nFree rows of szFixed, row a at a * szFixed
  std::vector<std::uint8_t> vInUse;  // nFree flags
  std::vector<ulng> vUsed;           // the rows in use, in the order met

  void Prepare(const FactorSide& side) {
    mW.resize(Elements(side.nFree, side.szFixed));
    vInUse.assign(side.nFree, 0);
    vUsed.reserve(side.nFree);
  }
};

// Adds patch iPatch to sums; returns its squared coding error.
inline double AddPatch(const FactorSide& side, const double* mPatch, const SparseCodes& codes,
                       std::size_t iPatch, FactorPassWorker& w, NormalSums& sums) {
  const std::size_t szFree = side.szFree, szFixed = side.szFixed;
  auto P = [&](std::size_t a, std::size_t b) {
    return mPatch[a * side.strideFree + b * side.strideFixed];
  };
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
  double squaredError = 0, energy = 0;
  for (std::size_t b = 0; b < szFixed; ++b)
    for (std::size_t i = 0; i < szFree; ++i) {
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
    chunks_.resize(nChunks);
    workers_.resize(nWorkers);
    for (FactorPassWorker& worker : workers_) worker.Prepare(side);
    vPatchError.resize(nPatches);
    RunBlocks(nChunks, nWorkers, stop, [&](std::size_t iWorker, std::size_t iChunk, const StopPoll&) {
      NormalSums& sums = chunks_[iChunk];
      sums.Reset(side.szFree, side.nFree);
      const std::size_t begin = iChunk * nPatches / nChunks, end = (iChunk + 1) * nPatches / nChunks;
      for (std::size_t p = begin; p < end; ++p)
        vPatchError[p] = AddPatch(side, problem.Patch(p), codes, p, workers_[iWorker], sums);
    });
    total_.Reset(side.szFree, side.nFree);
    for (const NormalSums& sums : chunks_) total_.Add(sums);
    return total_;
  }

 private:
  std::vector<NormalSums> chunks_;
  std::vector<FactorPassWorker> workers_;
  NormalSums total_;
};

#endif
