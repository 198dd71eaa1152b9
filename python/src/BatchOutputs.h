// What every batch function of the module does around its driver: the
// outputs it returns (the coefficients as the parts of a compressed-column
// matrix, the approximations when asked for, the atom counts) and the run
// of the driver without the GIL, with a failed block refused as the
// plug-ins refuse it.
#ifndef PYTHON_SRC_BATCH_OUTPUTS_H
#define PYTHON_SRC_BATCH_OUTPUTS_H

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "ArrayOutputs.h"
#include "Batch/BatchSolve.h"
#include "Batch/BlasThreads.h"
#include "Batch/BlockColumns.h"
#include "Batch/ThreadCount.h"
#include "Gateway/BlockReaders.h"
#include "PythonStop.h"

namespace py = pybind11;

template <class Index>
py::tuple CompressedParts(const BlockColumns& columns) {
  const std::size_t nEntries = columns.Entries();
  py::array_t<double> data(static_cast<py::ssize_t>(nEntries));
  py::array_t<Index> indices(static_cast<py::ssize_t>(nEntries));
  py::array_t<Index> indptr(static_cast<py::ssize_t>(columns.Blocks() + 1));
  columns.Write(indptr.mutable_data(), indices.mutable_data(), data.mutable_data());
  return py::make_tuple(data, indices, indptr);
}

// (data, indices, indptr) of the coefficients, nRows rows.
inline py::tuple CompressedColumns(const BlockColumns& columns, std::size_t nRows) {
  const std::size_t largest = std::max(nRows, columns.Entries());
  if (largest <= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
    return CompressedParts<std::int32_t>(columns);
  return CompressedParts<std::int64_t>(columns);
}

// Room for the approximations when they are wanted (the drivers write every
// element), else None.
inline py::object ApproxOutput(const BlockShape& shape, bool wantApprox, double*& mApprox) {
  if (!wantApprox) return py::none();
  py::array_t<double, py::array::f_style> approx(
      std::vector<py::ssize_t>{static_cast<py::ssize_t>(shape.rows),
                               static_cast<py::ssize_t>(shape.columns),
                               static_cast<py::ssize_t>(shape.nBlocks)});
  mApprox = approx.mutable_data();
  return approx;
}

// Runs codeBlocks(stop) without the GIL, with the BLAS on one thread per
// call (the workers are the threads), reporting a failed block as the
// plug-in does.
template <class CodeBlocks>
void RunWithoutGil(std::size_t nBlocks, const CodeBlocks& codeBlocks) {
  const SingleThreadedBlas singleThreadedBlas;
  StopSource stop = PythonStopSource();
  const py::gil_scoped_release released;
  try {
    codeBlocks(stop);
  } catch (const BlockFailed& failure) {
    RefuseFailedBlock(failure, nBlocks);
  }
}

// The outputs of a batch call, and where the drivers write them: the
// approximations (when asked for), the atom counts, and each worker's
// coefficient columns, on as many workers as the call may use.
template <class Results>
struct BlockOutputs {
  Results results;
  py::object approx;
  py::array_t<double> nAtoms;
  std::size_t nWorkers;
  BlockColumns columns;

  BlockOutputs(const BlockShape& shape, bool wantApprox, std::size_t nThreads,
               std::size_t nBlocks)
      : approx(ApproxOutput(shape, wantApprox, results.mApprox)),
        nAtoms(ZeroArray({nBlocks})),
        nWorkers(WorkerCount(nThreads, nBlocks)),
        columns(nBlocks, nWorkers) {
    results.vNAtoms = nAtoms.mutable_data();
    results.columns = &columns;
  }

  py::tuple Tuple(std::size_t nRows, const std::string& warning) const {
    return py::make_tuple(CompressedColumns(columns, nRows), nRows, approx, nAtoms, warning);
  }
};

#endif
