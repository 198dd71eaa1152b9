// The batch pursuits for Python:
//   tarvex_blocks(blocks, Y, X, tol, max_atoms, n_threads, masks, want_approx)
//   quenlo_blocks(blocks, Cd, Rd, tol, max_atoms, proj_tol, mode, steps, proj_steps,
//                 n_threads, want_approx)
//     -> (data, indices, indptr, nRows, approx or None, nAtoms, warning)
// float32 blocks of tarvex_blocks are coded in single precision, and their
// coefficients and approximations are float32.
// The arguments are those of TarvexBlocks_Mex and QuenloBlocks_Mex, in their
// positions or by the keywords of their tables (None for []), checked by their
// checks; want_approx stands for the plug-ins' second output; the blocks are coded by
// the same host-free drivers on nThreads workers without the GIL. The
// coefficients come back as the parts of a compressed-column matrix, block b
// being column b, with indices as narrow as they can be (so scipy takes
// them without a copy); warning is the step-limit warning of the projected
// pursuit or the count of blocks without an observed pixel (empty when
// there is none). Blocks that stopped short of their tolerance are told
// here, in one pursuit2d.PursuitWarning per call.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "ArrayArguments.h"
#include "ArrayOutputs.h"
#include "BatchOutputs.h"
#include "Batch/BlasThreads.h"
#include "Batch/BlockColumns.h"
#include "Batch/ThreadCount.h"
#include "Bindings.h"
#include "Gateway/BlockReaders.h"
#include "MaskedTarvexBlocks.h"
#include "PythonGuard.h"
#include "PythonStop.h"
#include "PythonWarning.h"
#include "QuenloBlocks.h"
#include "QuenloBlocksArguments.h"
#include "TableKeywords.h"
#include "TarvexBlocks.h"
#include "TarvexBlocksArguments.h"

namespace {

py::tuple RunTarvexBlocks(const ArrayArguments& arguments, bool wantApprox) {
  const TarvexBlockCall call = ReadTarvexBlockCall(arguments.Inputs());
  const TarvexBlockProblem& p = call.problem;

  // float32 blocks are coded, and come back, in single precision.
  const float* singles = InputOf(arguments.Inputs(), kTarvexBlocksInput).singles;
  BlockOutputs<TarvexBlockResults> out(call.shape, wantApprox, call.nThreads, p.nBlocks,
                                       singles != nullptr, p.dictionary.Pairs());
  const LockStepData<float> single{singles, out.mSingleApprox};
  MaskedTarvexReport report;
  RunWithoutGil(p.nBlocks, [&](StopSource& stop) {
    if (singles != nullptr && call.masks.Given())
      report = MaskedTarvexBlocks(p, call.masks, out.results, out.nWorkers, stop, single);
    else if (singles != nullptr)
      report.stoppedShort = TarvexBlocks(p, out.results, out.nWorkers, stop, single);
    else if (call.masks.Given())
      report = MaskedTarvexBlocks(p, call.masks, out.results, out.nWorkers, stop);
    else
      report.stoppedShort = TarvexBlocks(p, out.results, out.nWorkers, stop);
  });
  if (report.stoppedShort.Total() > 0)
    WarnPursuit("TarvexBlocks_Mex:toleranceNotReached",
                StoppedShortMessage(report.stoppedShort, p.nBlocks));
  const std::string unobserved =
      report.nUnobserved > 0 ? NoObservedPixelMessage(report.nUnobserved, p.nBlocks) : "";
  return out.Tuple(p.dictionary.Pairs(), unobserved);
}

py::tuple RunQuenloBlocks(const ArrayArguments& arguments, bool wantApprox) {
  const QuenloBlockCall call = ReadQuenloBlockCall(arguments.Inputs());
  const QuenloBlockProblem& p = call.problem;

  BlockOutputs<QuenloBlockResults> out(call.shape, wantApprox, call.nThreads, p.nBlocks, false,
                                       p.shared.dictionary.Pairs());
  QuenloBlocksReport report;
  RunWithoutGil(p.nBlocks, [&](StopSource& stop) {
    report = QuenloBlocks(p, out.results, out.nWorkers, stop);
  });
  if (report.nStoppedShort > 0)
    WarnPursuit("QuenloBlocks_Mex:toleranceNotReached",
                QuenloBlocksStoppedShortMessage(report.nStoppedShort, p));
  const std::string warning = report.nStepLimited > 0
                                  ? QuenloBlocksStepLimitMessage(report.nStepLimited, p)
                                  : std::string();
  return out.Tuple(p.shared.dictionary.Pairs(), warning);
}

}  // namespace

void BindBlocks(py::module_& module) {
  DefineFromTable<kTarvexBlocksTable, kTarvexBlocksTable.MaxInputs(), bool>(
      module, &RunTarvexBlocks,
      "TarvexBlocks_Mex(blocks, Y, X, tol, No, nThreads, masks); returns ((data, indices, "
      "indptr), nRows, approx or None, nAtoms, warning)",
      py::arg("want_approx") = false);
  DefineFromTable<kQuenloBlocksTable, kQuenloBlocksTable.MaxInputs(), bool>(
      module, &RunQuenloBlocks,
      "QuenloBlocks_Mex(blocks, Cd, Rd, tol, No, projTol, mode, steps, projSteps, nThreads); "
      "returns ((data, indices, indptr), nRows, approx or None, nAtoms, warning)",
      py::arg("want_approx") = false);
}
