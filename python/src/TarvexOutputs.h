// The arrays of an orthogonal pursuit's result for Python: the indices
// 0-based, the coefficients, and the workspace's bases handed to numpy
// without a copy.
#ifndef PYTHON_SRC_TARVEX_OUTPUTS_H
#define PYTHON_SRC_TARVEX_OUTPUTS_H

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include "ArrayOutputs.h"
#include "OmpProblem.h"
#include "TarvexWorkspace.h"

struct TarvexArrays {
  py::array iy, ix;
  py::object beta;  // None when not taken
  py::array coef;
  py::object orthogonal;  // None when not taken
};

// result is the last pursuit of workspace, whose bases are taken: None
// unless bases is set and the pursuit formed them.
inline TarvexArrays TarvexArraysOf(const OmpResult& result, TarvexWorkspace& workspace,
                                   bool bases = true) {
  const std::size_t nChosen = result.atoms.Size();
  const bool taken = bases && workspace.basesFormed;
  return {IndexArray(result.atoms.vIFirst), IndexArray(result.atoms.vISecond),
          taken ? py::object(TakeColumns(workspace.mBeta, nChosen)) : py::object(py::none()),
          TakeColumns(workspace.vCn, nChosen, true),
          taken ? py::object(TakeColumns(workspace.mOrthogonal, nChosen)) : py::object(py::none())};
}

#endif
