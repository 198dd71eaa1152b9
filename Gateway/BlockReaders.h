// Readers of the batch plug-ins' own inputs (the array of blocks, a bound per
// block, the thread count), with the report of a block that failed. Their
// host outputs are made by BlockOutputs.h.
//
// Host-neutral like the other checks: a refusal is a Refusal, which the
// gateway's guard turns into the host error.
#ifndef GATEWAY_BLOCK_READERS_H
#define GATEWAY_BLOCK_READERS_H

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <exception>
#include <string>
#include <vector>

#include "Argument.h"
#include "ArgumentChecks.h"
#include "ArgumentTable.h"
#include "Batch/BlockColumns.h"
#include "Batch/BlockFailure.h"
#include "Batch/ThreadCount.h"
#include "FailureReport.h"
#include "Refusal.h"

// The first input of every batch call: the array of blocks.
inline constexpr ArgumentRow kBlocksInput{
    .position = 1, .name = "blocks", .keyword = "blocks", .shape = Shape::kBlocks};

// The thread count of a batch call, input number position: every core when
// absent (ReadThreadCount).
constexpr ArgumentRow ThreadCountInput(std::size_t position) {
  return {position, "nThreads", "n_threads", Fallback::kComputed, 0, "every core"};
}

// The blocks of a rows x columns x nBlocks array (a matrix is one block).
struct BlockShape {
  std::size_t rows = 0, columns = 0, nBlocks = 0;
};

inline BlockShape ShapeOfBlocks(const Argument& blocks) {
  BlockShape shape;
  shape.rows = blocks.rows;
  shape.nBlocks = blocks.pages;
  shape.columns = blocks.pages > 0 ? blocks.columns / blocks.pages : 0;
  return shape;
}

// The first block of the array, as the single-image checks read an image:
// its shape decides the dictionaries' lengths. An array with no block reads
// as an empty image.
inline Argument FirstBlock(const Argument& blocks) {
  Argument block = blocks;
  const BlockShape shape = ShapeOfBlocks(blocks);
  block.columns = shape.nBlocks > 0 ? shape.columns : 0;
  block.nDims = 2;
  block.pages = 1;
  return block;
}

inline constexpr Wording kBoundsPerBlock{kReasonPerBlock,
                                         "The tolerance should be a scalar or have one value per "
                                         "block",
                                         "The tolerance has %i rows and %i columns\n",
                                         "must be one number or a vector of one number per block"};

// A scalar bound for every block or a vector of one bound per block; absent
// or empty: none (values null). Finite, else refused in notFinite's words.
struct BlockBounds {
  const double* values = nullptr;
  bool perBlock = false;
};

// Runs check(bound), which refuses a bound by throwing a Refusal, on the
// bound of every block in order (once for a scalar bound); the refusal of a
// bound of one block names the block (or what unit counts).
template <class Check>
void CheckBlockBounds(const BlockBounds& bounds, std::size_t nBlocks, const Check& check,
                      const char* unit = "Block") {
  if (bounds.values == nullptr) return;
  if (!bounds.perBlock) return check(bounds.values[0]);
  for (std::size_t b = 0; b < nBlocks; ++b) {
    try {
      check(bounds.values[b]);
    } catch (const Refusal& refusal) {
      RefuseBlock(b, nBlocks, refusal, unit);
    }
  }
}

// given: the input, null when it is absent or empty.
inline BlockBounds ReadBlockBounds(const Argument* given, std::size_t nBlocks,
                                   const Wording& notFinite,
                                   const Wording& notPerBlock = kBoundsPerBlock,
                                   const char* unit = "Block") {
  BlockBounds bounds;
  if (given == nullptr) return bounds;
  const Argument& input = *given;
  if (!input.Scalar()) {
    const bool isVector = input.rows == 1 || input.columns == 1;
    if (!isVector || input.Elements() != nBlocks)
      Refuse(notPerBlock, input.position, input.rows, input.columns);
    bounds.perBlock = true;
  }
  bounds.values = input.data;
  CheckBlockBounds(
      bounds, nBlocks,
      [&](double bound) {
        if (!std::isfinite(bound)) Refuse(notFinite, input.position);
      },
      unit);
  return bounds;
}

inline constexpr Wording kBudgetsPerBlock{kReasonPerBlock,
                                          "The atom budget should be a scalar or have one value "
                                          "per block",
                                          "The atom budget has %i rows and %i columns\n",
                                          "must be one number or a vector of one number per block"};

// Atom budgets: one for every block or one per block, each judged and read
// as the single-image plug-ins judge and read a budget. Absent or empty:
// none given (values empty).
struct BlockBudgets {
  std::vector<ulng> values;
  bool perBlock = false;

  bool Given() const { return !values.empty(); }
  ulng Largest() const { return *std::max_element(values.begin(), values.end()); }
  // One per block, or null for a single budget (or none).
  const ulng* PerBlock() const { return perBlock ? values.data() : nullptr; }
};

// count(budget) is the plug-in's own reading of one budget as given: the
// count, or a Refusal (a negative budget, one beyond reach); the refusal of
// one block's budget names the block.
template <class Count>
BlockBudgets ReadBlockBudgets(const Argument* given, std::size_t nBlocks, const Wording& notFinite,
                              const Count& count) {
  BlockBudgets budgets;
  const BlockBounds bounds = ReadBlockBounds(given, nBlocks, notFinite, kBudgetsPerBlock);
  if (bounds.values == nullptr) return budgets;
  budgets.perBlock = bounds.perBlock;
  budgets.values.reserve(bounds.perBlock ? nBlocks : 1);
  CheckBlockBounds(bounds, nBlocks,
                   [&](double budget) { budgets.values.push_back(count(budget)); });
  return budgets;
}

inline constexpr Wording kThreadCount{kReasonThreadCount,
                                      "The number of threads must be a positive integer", nullptr,
                                      "must be a positive whole number"};
inline constexpr CountWording kThreadCountWording{
    kThreadCount, kThreadCount,
    {kReasonTooLarge, "The number of threads must be less than 2^32", nullptr,
     "must be less than 2^32"}};

// The number of threads asked for: absent or empty, every core the process
// may use; otherwise a positive integer below 2^32. The workers started are
// fewer (WorkerCount), so a huge count costs no more than a large one.
inline std::size_t ReadThreadCount(const Argument* given) {
  if (given == nullptr) return UsableCores();
  const Argument& input = *given;
  if (!input.Scalar() || !std::isfinite(input.data[0])) Refuse(kThreadCount, input.position);
  const ulng nThreads = ReadCount(input.data[0], input.position, kThreadCountWording);
  if (nThreads == 0) Refuse(kThreadCount, input.position);
  return nThreads;
}

// The same, 0 where the input is not a thread count (ReadThreadCount refuses
// it when it is read in turn).
inline std::size_t ThreadCountOf(const Argument* given) {
  try {
    return ReadThreadCount(given);
  } catch (const Refusal&) {
    return 0;
  }
}

// The workers that check the blocks before the thread count is read (and
// refused, when it is not one): as many as it asks for, or one.
inline std::size_t CheckWorkers(const Argument* given) {
  return std::max<std::size_t>(1, ThreadCountOf(given));
}

// The refusal that reports a failed block (1-based, as the user counts): the
// report its cause would give on its own, with the block (or unit) named first.
[[noreturn]] inline void RefuseFailedBlock(const BlockFailed& failure, std::size_t nBlocks,
                                           const char* unit = "Block") {
  FailureReport report{"internal", "Internal error!!", "", 0, {}};
  try {
    failure.RethrowCause();
  } catch (const std::exception& cause) {
    report = ReportFailure(cause);
  } catch (...) {
  }
  RefuseBlock(failure.Block(), nBlocks, Refusal(report.reason, report.message, report.detail),
              unit);
}

#endif
