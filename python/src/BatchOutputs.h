// What the batch functions of pursuit2d._core share: their outputs (the
// coefficients as the parts of a compressed-column matrix, the
// approximations, the atom counts) and the run of their drivers without the
// GIL.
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
#include "Batch/BlasThreads.h"
#include "Batch/BlockColumns.h"
#include "Batch/ThreadCount.h"
#include "Gateway/BlockReaders.h"
#include "PythonGuard.h"
#include "PythonStop.h"

namespace py = pybind11;

template <class Index, class Value>
inline py::tuple CompressedParts(const BlockColumns& columns) {
  const std::size_t nEntries = columns.Entries();
  py::array_t<Value> data(static_cast<py::ssize_t>(nEntries));
  py::array_t<Index> indices(static_cast<py::ssize_t>(nEntries));
  py::array_t<Index> indptr(static_cast<py::ssize_t>(columns.Blocks() + 1));
  columns.Write(indptr.mutable_data(), indices.mutable_data(), data.mutable_data());
  return py::make_tuple(data, indices, indptr);
}

// (data, indices, indptr) of the coefficients, nRows rows, data in Value.
template <class Value = double>
inline py::tuple CompressedColumns(const BlockColumns& columns, std::size_t nRows) {
  const std::size_t largest = std::max(nRows, columns.Entries());
  if (largest <= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
    return CompressedParts<std::int32_t, Value>(columns);
  return CompressedParts<std::int64_t, Value>(columns);
}

// Room for the approximations when they are wanted (the drivers write every
// element), else None.
template <class Value = double>
inline py::object ApproxOutput(const BlockShape& shape, bool wantApprox, Value*& mApprox) {
  if (!wantApprox) return py::none();
  py::array_t<Value, py::array::f_style> approx(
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
void RunWithoutGil(std::size_t nBlocks, const CodeBlocks& codeBlocks, const char* unit = "Block") {
  const SingleThreadedBlas singleThreadedBlas;
  StopSource stop = PythonStopSource();
  const py::gil_scoped_release released;
  try {
    codeBlocks(stop);
  } catch (const BlockFailed& failure) {
    RefuseFailedBlock(failure, nBlocks, unit);
  }
}

// The outputs of a batch call, and where the drivers write them: the
// approximations (when asked for), the atom counts, and each worker's
// coefficient columns, on as many workers as the call may use. The work
// comes in nUnits units (blocks, or groups of them), one atom count each,
// which fill the shape.nBlocks columns and pages. In single precision
// (single) the approximations and the coefficients are float32, the
// approximations written at mSingleApprox, not results.mApprox, and the
// workers keep the coefficients as floats (half the store) when the nRows
// rows of the coefficients allow it; doubles keep 32-bit rows when they
// allow that (nRows not given: 64-bit rows).
template <class Results>
struct BlockOutputs {
  Results results;
  float* mSingleApprox = nullptr;
  bool single;
  py::object approx;
  py::array_t<double> nAtoms;
  std::size_t nWorkers;
  BlockColumns columns;

  BlockOutputs(const BlockShape& shape, bool wantApprox, std::size_t nThreads,
               std::size_t nUnits, bool single_ = false,
               std::size_t nRows = std::numeric_limits<std::size_t>::max())
      : single(single_),
        approx(single ? ApproxOutput(shape, wantApprox, mSingleApprox)
                      : ApproxOutput(shape, wantApprox, results.mApprox)),
        nAtoms(ZeroArray({nUnits})),
        nWorkers(WorkerCount(nThreads, nUnits)),
        columns(shape.nBlocks, nWorkers, single && BlockColumns::NarrowFits(nRows), nRows) {
    results.vNAtoms = nAtoms.mutable_data();
    results.columns = &columns;
  }

  py::tuple Tuple(std::size_t nRows, const std::string& warning) const {
    return py::make_tuple(single ? CompressedColumns<float>(columns, nRows)
                                 : CompressedColumns(columns, nRows),
                          nRows, approx, nAtoms, warning);
  }
};

#endif
