// The simultaneous pursuit and block matching for Python:
//   tarvex_groups(blocks, Y, X, tol, max_atoms, groups, n_threads, want_approx)
//     -> ((data, indices, indptr), nRows, approx or None, nAtoms, warning)
//   match_blocks(image, side, row_starts, col_starts, window, n_matches, n_threads)
//     (image rows x cols, or rows x cols x channels: distances over them all)
//     -> (positions, distances), n_matches x nRefs each
// tarvex_groups takes TarvexGroups_Mex's arguments, in their positions or by
// the keywords of its table (None for []), checked by its checks (groups
// 1-based, as the plug-in takes them: the pure-Python layer converts), and
// codes the groups with the same host-free driver without the GIL.
// match_blocks finds each reference patch's most similar patches
// (BlockMatching.h) with MatchBlocks_Mex's arguments, checked by its reader
// (MatchBlocksArguments.h), its references and positions 0-based.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "ArrayArguments.h"
#include "BatchOutputs.h"
#include "BlockMatching.h"
#include "MatchBlocksArguments.h"
#include "Bindings.h"
#include "PythonWarning.h"
#include "TableKeywords.h"
#include "TarvexGroups.h"
#include "TarvexGroupsArguments.h"

namespace {

py::tuple RunTarvexGroups(const ArrayArguments& arguments, bool wantApprox) {
  const TarvexGroupCall call = ReadTarvexGroupCall(arguments.Inputs());
  const TarvexGroupProblem& p = call.problem;
  BlockOutputs<TarvexGroupResults> out(call.OutputShape(), wantApprox, call.nThreads, p.nGroups);
  StoppedShortCounts report;
  RunWithoutGil(
      p.nGroups, [&](StopSource& stop) { report = TarvexGroups(p, out.results, out.nWorkers, stop); },
      "Group");
  if (report.Total() > 0)
    WarnPursuit("TarvexGroups_Mex:toleranceNotReached",
                GroupsStoppedShortMessage(report, p.nGroups));
  return out.Tuple(p.dictionary.Pairs(), "");
}

py::tuple RunMatchBlocks(const ArrayArguments& arguments) {
  const MatchBlocksCall call = ReadMatchBlocksCall(arguments.Inputs(), 0);
  const BlockMatchProblem& p = call.problem;
  py::array_t<std::int64_t, py::array::f_style> positions(
      {static_cast<py::ssize_t>(p.nMatches), static_cast<py::ssize_t>(p.nRefs)});
  py::array_t<double, py::array::f_style> distances(
      {static_cast<py::ssize_t>(p.nMatches), static_cast<py::ssize_t>(p.nRefs)});
  std::int64_t* mPositions = positions.mutable_data();
  double* mDistances = distances.mutable_data();
  RunWithoutGil(p.nRefs, [&](StopSource& stop) {
    MatchBlocks(p, mPositions, mDistances, WorkerCount(call.nThreads, p.nRefs), stop);
  });
  return py::make_tuple(positions, distances);
}

}  // namespace

void BindGroups(py::module_& module) {
  DefineFromTable<kTarvexGroupsTable, kTarvexGroupsTable.MaxInputs(), bool>(
      module, &RunTarvexGroups,
      "TarvexGroups_Mex(blocks, Y, X, tol, No, groups, nThreads); returns ((data, indices, "
      "indptr), nRows, approx or None, nAtoms, warning)",
      py::arg("want_approx") = false);
  DefineFromTable<kMatchBlocksTable, kMatchBlocksTable.MaxInputs()>(
      module, &RunMatchBlocks,
      "MatchBlocks_Mex(image, side, refRows, refColumns, window, nMatches, nThreads), "
      "references 0-based; returns (positions, distances), n_matches x nRefs each, positions "
      "column-major 0-based top-left pixels");
}
