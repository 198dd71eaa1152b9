// The dictionary learner for Python:
//   learn_separable(patches, Y, X, tol, max_atoms, n_iter, n_threads, verbose, masks, progress)
//     -> (Y, X, history)
// The arguments are those of LearnSeparable_Mex, in its positions or by the
// keywords of its table (None for []), checked by its checks (verbose is
// read and checked, but the lines are the wrapper's to print, from
// progress); the learner runs without the GIL, and
// progress, a callable or None, is called on the calling thread with the GIL
// after every iteration as progress(iIteration, mseCoded, atomsPerPatch,
// mseAfterY, mseAfterX, nReplaced). An exception it raises ends the call
// and reaches the caller. history is nIterations x 5, the plug-in's.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <cstddef>
#include <vector>

#include "ArrayArguments.h"
#include "ArrayOutputs.h"
#include "Batch/BlasThreads.h"
#include "Bindings.h"
#include "Gateway/BlockReaders.h"
#include "LearnSeparable.h"
#include "LearnSeparableArguments.h"
#include "PythonGuard.h"
#include "PythonStop.h"
#include "TableKeywords.h"

namespace {

py::array_t<double, py::array::f_style> MatrixOf(const std::vector<double>& values,
                                                 std::size_t rows, std::size_t columns) {
  py::array_t<double, py::array::f_style> matrix = ZeroArray({rows, columns});
  std::copy(values.begin(), values.end(), matrix.mutable_data());
  return matrix;
}

py::array_t<double, py::array::f_style> HistoryOf(const std::vector<LearnIteration>& history) {
  const std::size_t n = history.size();
  py::array_t<double, py::array::f_style> matrix = ZeroArray({n, 5});
  double* values = matrix.mutable_data();
  for (std::size_t i = 0; i < n; ++i) {
    const LearnIteration& r = history[i];
    const double row[5] = {r.mseCoded, r.atomsPerPatch, r.mseAfterY, r.mseAfterX,
                           static_cast<double>(r.nReplaced)};
    for (std::size_t j = 0; j < 5; ++j) values[i + j * n] = row[j];
  }
  return matrix;
}

// The callback as the learner's progress: with the GIL, on the calling
// thread; its exception is left set for the guard and ends the run as a stop.
LearnProgress ProgressOf(py::handle callback) {
  if (callback.is_none()) return {};
  return [callback](ulng iIteration, const LearnIteration& r) {
    const py::gil_scoped_acquire gil;
    try {
      callback(iIteration, r.mseCoded, r.atomsPerPatch, r.mseAfterY, r.mseAfterX, r.nReplaced);
    } catch (py::error_already_set& error) {
      error.restore();
      throw PursuitInterrupted();
    }
  };
}

py::tuple RunLearnSeparable(const ArrayArguments& arguments, py::handle callback) {
  LearnCall call = ReadLearnCall(arguments.Inputs());
  LearnProblem& p = call.problem;
  SeparableDictionary& d = call.start;
  std::vector<LearnIteration> history;
  const LearnProgress progress = ProgressOf(callback);
  {
    const SingleThreadedBlas singleThreadedBlas;
    StopSource stop = PythonStopSource();
    const py::gil_scoped_release released;
    try {
      LearnSeparable(p, d, call.nThreads, stop, history, progress);
    } catch (const BlockFailed& failure) {
      RefuseFailedBlock(failure, p.nPatches);
    }
  }
  return py::make_tuple(MatrixOf(d.mY, p.szSpaceY, d.nAtomsY), MatrixOf(d.mX, p.szSpaceX, d.nAtomsX),
                        HistoryOf(history));
}

}  // namespace

void BindLearn(py::module_& module) {
  DefineFromTable<kLearnTable, kLearnTable.MaxInputs(), py::handle>(
      module, &RunLearnSeparable,
      "LearnSeparable_Mex(patches, Y, X, tol, No, nIterations, nThreads, verbose, masks) with a "
      "progress callable or None; returns (Y, X, history)",
      py::arg("progress") = py::none());
}
