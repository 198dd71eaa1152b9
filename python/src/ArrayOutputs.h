// Outputs of the module as numpy arrays that Python owns: new zero-filled
// Fortran-ordered arrays, and memory the pursuits grew (a workspace's
// columns) handed to numpy without a copy, freed with std::free when the
// array goes.
#ifndef PYTHON_SRC_ARRAY_OUTPUTS_H
#define PYTHON_SRC_ARRAY_OUTPUTS_H

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

#include "ColumnStore.h"
#include "Scratch.h"

namespace py = pybind11;

// A zero-filled array of doubles in Fortran order (1 to 3 dimensions).
inline py::array_t<double, py::array::f_style> ZeroArray(const std::vector<std::size_t>& extents) {
  const std::vector<py::ssize_t> shape(extents.begin(), extents.end());
  py::array_t<double, py::array::f_style> array(shape);
  std::fill(array.mutable_data(), array.mutable_data() + array.size(), 0.0);
  return array;
}

// The first nColumns columns of store (nRows each) as an nRows x nColumns
// Fortran-ordered array, or a vector when asked, owning the store's memory.
inline py::array TakeColumns(ColumnStore& store, std::size_t nColumns, bool asVector = false) {
  const std::size_t nRows = store.Rows();
  std::unique_ptr<double, FreeScratch> data(store.Release(nColumns));
  py::capsule owner(data.get(), [](void* memory) { std::free(memory); });
  double* values = data.release();
  if (asVector)
    return py::array_t<double>({static_cast<py::ssize_t>(nRows * nColumns)}, values, owner);
  const std::vector<py::ssize_t> shape{static_cast<py::ssize_t>(nRows),
                                       static_cast<py::ssize_t>(nColumns)};
  const std::vector<py::ssize_t> strides{static_cast<py::ssize_t>(sizeof(double)),
                                         static_cast<py::ssize_t>(nRows * sizeof(double))};
  return py::array_t<double>(shape, strides, values, owner);
}

// 1-based indices, held as doubles, as 0-based integers.
inline py::array_t<std::int64_t> ZeroBasedIndices(const double* oneBased, std::size_t n) {
  py::array_t<std::int64_t> indices(static_cast<py::ssize_t>(n));
  std::int64_t* values = indices.mutable_data();
  for (std::size_t k = 0; k < n; ++k) values[k] = static_cast<std::int64_t>(oneBased[k]) - 1;
  return indices;
}

// 0-based indices as integers.
inline py::array_t<std::int64_t> IndexArray(std::span<const std::size_t> indices) {
  py::array_t<std::int64_t> array(static_cast<py::ssize_t>(indices.size()));
  std::int64_t* values = array.mutable_data();
  for (std::size_t k = 0; k < indices.size(); ++k) values[k] = static_cast<std::int64_t>(indices[k]);
  return array;
}

// Doubles copied into a new vector.
inline py::array_t<double> VectorOf(const double* values, std::size_t n) {
  py::array_t<double> vector(static_cast<py::ssize_t>(n));
  std::copy(values, values + n, vector.mutable_data());
  return vector;
}

#endif
