// Hosted: what every batch plug-in does once its call is read and checked.
// The outputs asked for are made on the host's thread, the blocks coded by
// the batch engine (BatchSolve.h) with the host's thread as worker 0 and the
// BLAS on one thread, a failed block refused by its number, and the
// coefficients stored at their exact size at the end; the plug-in's own part
// is reading its call and wording its warnings.
#ifndef GATEWAY_BATCH_GATEWAY_H
#define GATEWAY_BATCH_GATEWAY_H

#include <cstddef>
#include <string>
#include <utility>

#include "Batch/BatchSolve.h"
#include "Batch/BlasThreads.h"
#include "Batch/BlockColumns.h"
#include "Batch/BlockFailure.h"
#include "Batch/ThreadCount.h"
#include "BlockOutputs.h"
#include "Gateway/BlockReaders.h"
#include "GatewayGuard.h"
#include "GatewaySupport.h"
#include "mex.h"

// The outputs of a batch call [C, A, nAtoms] = plugIn(blocks, ...) as nlhs
// asks, for a call whose work comes in nUnits units (blocks, or groups of
// them, as unit names them) that fill the columns of C and pages of A (of
// shape) and have one atom count each: solve(results, nWorkers, stop) codes
// them on up to nThreads workers into results; C gets nCoefficientRows rows.
// A failed unit is refused by its number. Returns solve's report, for the
// plug-in's warnings. With singleApprox, A is single (results.mApprox null:
// solve writes A's data itself).
template <class Solve>
auto SolveUnitsMex(int nlhs, mxArray* plhs[], const BlockShape& shape, std::size_t nUnits,
                   std::size_t nThreads, std::size_t nCoefficientRows, const Solve& solve,
                   const char* unit = "Block", bool singleApprox = false) {
  BatchResults results;
  if (nlhs >= 2)
    results.mApprox =
        MakeBlockOutput(plhs[1], shape, singleApprox ? mxSINGLE_CLASS : mxDOUBLE_CLASS);
  if (nlhs >= 3) results.vNAtoms = SetVar(plhs[2], 1, static_cast<ulng>(nUnits));
  const std::size_t nWorkers = WorkerCount(nThreads, nUnits);
  BlockColumns columns(shape.nBlocks, nWorkers, false, nCoefficientRows);
  results.columns = &columns;
  decltype(solve(results, nWorkers, std::declval<StopSource&>())) report{};
  {
    const SingleThreadedBlas singleThreadedBlas;
    StopSource stop = HostStopSource();
    try {
      report = solve(results, nWorkers, stop);
    } catch (const BlockFailed& failure) {
      RefuseFailedBlock(failure, nUnits, unit);
    }
  }
  StoreColumns(plhs[0], columns, nCoefficientRows);
  return report;
}

// The same for a batch of nBlocks blocks of shape, each coded on its own.
template <class Solve>
auto SolveBatchMex(int nlhs, mxArray* plhs[], const BlockShape& shape, std::size_t nBlocks,
                   std::size_t nThreads, std::size_t nCoefficientRows, const Solve& solve,
                   bool singleApprox = false) {
  return SolveUnitsMex(nlhs, plhs, shape, nBlocks, nThreads, nCoefficientRows, solve, "Block",
                       singleApprox);
}

// One warning plugIn:what for the whole call, however many blocks it concerns.
inline void WarnBatch(const char* plugIn, const char* what, const std::string& message) {
  const std::string id = std::string(plugIn) + ":" + what;
  mexWarnMsgIdAndTxt(id.c_str(), "%s", message.c_str());
}

#endif
