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
  py::array iy, ix, beta, coef, orthogonal;
};

// result is the last pursuit of workspace, whose bases are taken.
inline TarvexArrays TarvexArraysOf(const OmpResult& result, TarvexWorkspace& workspace) {
  const std::size_t nChosen = result.atoms.Size();
  return {IndexArray(result.atoms.vIY), IndexArray(result.atoms.vIX),
          TakeColumns(workspace.mBeta, nChosen), TakeColumns(workspace.vCn, nChosen, true),
          TakeColumns(workspace.mOrthogonal, nChosen)};
}

#endif
