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
// (BlockMatching.h); the pure-Python layer (pursuit2d/_denoise.py) checks
// its arguments, and what is checked here only keeps every read inside the
// image.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "ArrayArguments.h"
#include "BatchOutputs.h"
#include "BlockMatching.h"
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

using Int64Array = py::array_t<std::int64_t, py::array::c_style | py::array::forcecast>;

py::tuple RunMatchBlocks(const FortranDoubles& image, std::size_t side, const Int64Array& rowStarts,
                         const Int64Array& columnStarts, std::size_t window, std::size_t nMatches,
                         std::size_t nThreads) {
  if (image.ndim() != 2 && image.ndim() != 3)
    throw py::value_error("the image must be a matrix, or a matrix per channel");
  BlockMatchProblem p;
  p.image = image.data();
  p.rows = static_cast<std::size_t>(image.shape(0));
  p.columns = static_cast<std::size_t>(image.shape(1));
  p.channels = image.ndim() == 3 ? static_cast<std::size_t>(image.shape(2)) : 1;
  if (p.channels == 0) throw py::value_error("match_blocks: an image without a channel");
  p.side = side;
  p.vRefRows = rowStarts.data();
  p.vRefColumns = columnStarts.data();
  p.nRefs = static_cast<std::size_t>(rowStarts.size());
  p.window = window;
  p.nMatches = nMatches;
  if (side == 0 || side > p.rows || side > p.columns || nMatches == 0 ||
      static_cast<std::size_t>(columnStarts.size()) != p.nRefs)
    throw py::value_error("match_blocks: patches, references or groups that do not fit the image");
  for (std::size_t i = 0; i < p.nRefs; ++i)
    if (p.vRefRows[i] < 0 || p.vRefColumns[i] < 0 ||
        static_cast<std::size_t>(p.vRefRows[i]) + side > p.rows ||
        static_cast<std::size_t>(p.vRefColumns[i]) + side > p.columns)
      throw py::value_error("match_blocks: a reference patch outside the image");
  py::array_t<std::int64_t, py::array::f_style> positions(
      {static_cast<py::ssize_t>(nMatches), static_cast<py::ssize_t>(p.nRefs)});
  py::array_t<double, py::array::f_style> distances(
      {static_cast<py::ssize_t>(nMatches), static_cast<py::ssize_t>(p.nRefs)});
  std::int64_t* mPositions = positions.mutable_data();
  double* mDistances = distances.mutable_data();
  RunWithoutGil(p.nRefs, [&](StopSource& stop) {
    MatchBlocks(p, mPositions, mDistances, WorkerCount(nThreads, p.nRefs), stop);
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
  module.def("match_blocks", &RunMatchBlocks, py::arg("image"), py::arg("side"),
             py::arg("row_starts"), py::arg("col_starts"), py::arg("window"),
             py::arg("n_matches"), py::arg("n_threads"),
             "match_blocks(image, side, row_starts, col_starts, window, n_matches, n_threads); "
             "returns (positions, distances), n_matches x nRefs each, positions column-major "
             "top-left pixels");
}
