// The inputs of a call from Python as the checks see them (Argument.h), so
// that the module refuses what the Octave plug-ins refuse, with their words.
//
// Inputs come in the positions of the Octave call. None is the empty
// placeholder that stands for a default, as [] there. An array of real
// numbers (floating or integer dtype) is read as doubles: in place when it
// is an aligned Fortran-ordered (or one-dimensional) float64 array already, otherwise
// through one copy in Fortran order, which keeps every element at its index,
// so a C-ordered image is the same image; a float32 array for an input whose
// row reads single precision (ArgumentRow::readsSingle) is read as floats the
// same way, in place or through one float32 copy, never as doubles. Anything else (complex, boolean,
// object or string arrays, sparse matrices) is not a real full double array,
// which the type check refuses; a boolean array is read as logicals too, for
// the inputs that take them (masks). A 0-d array is 1 x 1 and a 1-d array of n
// elements a 1 x n row, as scipy.io.savemat writes them.
#ifndef PYTHON_SRC_ARRAY_ARGUMENTS_H
#define PYTHON_SRC_ARRAY_ARGUMENTS_H

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "Gateway/Argument.h"
#include "Gateway/ArgumentTable.h"

namespace py = pybind11;

// Aligned too: numpy copies an array whose elements do not start on a
// double's boundary (a float64 view at an odd offset into a byte buffer),
// which could not be read as doubles in place.
using FortranDoubles = py::array_t<double, py::array::f_style | py::array::forcecast |
                                               py::detail::npy_api::NPY_ARRAY_ALIGNED_>;
using FortranSingles = py::array_t<float, py::array::f_style | py::array::forcecast |
                                              py::detail::npy_api::NPY_ARRAY_ALIGNED_>;
using FortranBooleans = py::array_t<bool, py::array::f_style | py::array::forcecast |
                                               py::detail::npy_api::NPY_ARRAY_ALIGNED_>;

// Whether numpy's kind of a dtype holds real numbers the checks may read as
// doubles: floating point, signed and unsigned integers.
inline bool HoldsRealNumbers(const py::array& array) {
  const char kind = array.dtype().kind();
  return kind == 'f' || kind == 'i' || kind == 'u';
}

// The shape of an array as a host sees it: rows, the product of the other
// dimensions, and the dimensions counted without trailing ones beyond two.
inline void SetShape(Argument& input, const py::array& array) {
  const std::size_t nDims = static_cast<std::size_t>(array.ndim());
  if (nDims == 0) {
    input.rows = input.columns = 1;
    return;
  }
  if (nDims == 1) {
    input.rows = 1;
    input.columns = static_cast<std::size_t>(array.shape(0));
    return;
  }
  input.rows = static_cast<std::size_t>(array.shape(0));
  input.columns = 1;
  input.nDims = 2;
  for (std::size_t d = 1; d < nDims; ++d) {
    const std::size_t extent = static_cast<std::size_t>(array.shape(static_cast<py::ssize_t>(d)));
    input.columns *= extent;
    if (d >= 2) input.pages *= extent;
    if (d == 2) input.depth = extent;
    if (extent != 1) input.nDims = std::max<std::size_t>(input.nDims, d + 1);
  }
}

class ArrayArguments {
 public:
  // The inputs of a call, in their positions; with its table, those whose
  // row reads single precision are read as floats when they are float32.
  explicit ArrayArguments(std::initializer_list<py::handle> objects,
                          const ArgumentTable* table = nullptr) {
    held_.reserve(objects.size());
    for (const py::handle object : objects) {
      const std::size_t i = inputs_.size();
      const bool readsSingle =
          table != nullptr && i < table->arguments.size() && table->arguments[i].readsSingle;
      inputs_.push_back(Read(object, readsSingle));
      inputs_.back().position = inputs_.size();
    }
  }

  const std::vector<Argument>& Inputs() const { return inputs_; }

 private:
  Argument Read(py::handle object, bool readsSingle) {
    Argument input;
    if (object.is_none()) return input;  // 0 x 0 doubles: the default
    py::array array = py::array::ensure(object);
    if (!array) {  // not even an array (a ragged list, say)
      input.realFullDouble = false;
      input.rows = input.columns = 1;
      return input;
    }
    SetShape(input, array);
    if (!HoldsRealNumbers(array)) {
      input.realFullDouble = false;
      if (array.dtype().kind() == 'b') ReadLogicals(input, array);
      return input;
    }
    if (readsSingle && array.dtype().kind() == 'f' && array.dtype().itemsize() == 4) {
      FortranSingles singles = FortranSingles::ensure(array);
      if (!singles) throw py::error_already_set();
      if (!input.Empty()) input.singles = singles.data();
      held_.push_back(std::move(singles));
      return input;
    }
    FortranDoubles doubles = FortranDoubles::ensure(array);
    if (!doubles) throw py::error_already_set();
    if (!input.Empty()) input.data = doubles.data();
    held_.push_back(std::move(doubles));
    return input;
  }

  // A boolean array, for the inputs that take logicals (masks): its bytes,
  // 0 or 1, in Fortran order, copied there when it is not.
  void ReadLogicals(Argument& input, const py::array& array) {
    FortranBooleans booleans = FortranBooleans::ensure(array);
    if (!booleans) throw py::error_already_set();
    if (!input.Empty()) input.logicals = reinterpret_cast<const unsigned char*>(booleans.data());
    held_.push_back(std::move(booleans));
  }

  // The arrays the data pointers point into, alive as long as the views.
  std::vector<py::array> held_;
  std::vector<Argument> inputs_;
};

#endif
