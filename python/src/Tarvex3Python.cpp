// The three-way orthogonal pursuit for Python:
//   tarvex3_blocks(blocks, Y, X, Z, tol, max_atoms, n_threads, masks, want_approx)
//     -> ((data, indices, indptr), nRows, approx or None, nAtoms, warning)
//   tarvex3(cube, Y, X, Z, tol, max_atoms, n_threads, masks, iy, ix, iz)
//     -> (approx, iy, ix, iz, coef)   0-based, in the order taken; the
//        initial atoms iy, ix, iz 1-based, as the Octave hosts count
// The arguments are those of Tarvex3Blocks_Mex, in its positions or by the
// keywords of its table (None for []), checked by its checks; the cubes are
// coded by the same host-free driver without the GIL; float32 cubes of
// tarvex3_blocks are coded in single precision, their coefficients and
// approximations float32 (tarvex3 reads its cube as doubles). approx comes back as
// the unfolded cubes (rows x columns * depth x nCubes), which the Python
// layer gives the cubes' shape; warning counts the cubes without a known
// element (empty when there is none). Cubes that stopped short of their
// tolerance are told here, in one pursuit2d.PursuitWarning per call.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <string>
#include <vector>

#include "ArrayArguments.h"
#include "ArrayOutputs.h"
#include "BatchOutputs.h"
#include "Bindings.h"
#include "PythonStop.h"
#include "PythonWarning.h"
#include "TableKeywords.h"
#include "Tarvex3Arguments.h"
#include "MaskedTarvex3.h"
#include "Tarvex3Blocks.h"

namespace {

py::tuple RunTarvex3Blocks(const ArrayArguments& arguments, bool wantApprox) {
  const Tarvex3Call call = ReadTarvex3Call(arguments.Inputs());
  const Tarvex3BlockProblem& p = call.problem;

  // float32 cubes are coded, and come back, in single precision.
  const float* singles = InputOf(arguments.Inputs(), kTarvex3BatchCubes).singles;
  BlockOutputs<BatchResults> out(call.shape.Unfolded(), wantApprox, call.nThreads, p.nBlocks,
                                 singles != nullptr, p.dictionary.Atoms());
  const LockStepData<float> single{singles, out.mSingleApprox};
  Tarvex3Report report;
  RunWithoutGil(p.nBlocks, [&](StopSource& stop) {
    report = singles != nullptr ? Tarvex3Blocks(p, out.results, out.nWorkers, stop, single)
                                : Tarvex3Blocks(p, out.results, out.nWorkers, stop);
  });
  if (report.stoppedShort.Total() > 0)
    WarnPursuit("Tarvex3Blocks_Mex:toleranceNotReached",
                StoppedShortMessage(report.stoppedShort, p.nBlocks));
  const std::string unobserved =
      report.nUnobserved > 0 ? NoObservedPixelMessage(report.nUnobserved, p.nBlocks) : "";
  return out.Tuple(p.dictionary.Atoms(), unobserved);
}

// One cube on the calling thread: its atoms in the order taken.
py::tuple RunTarvex3(const ArrayArguments& arguments) {
  const Tarvex3CubeCall cube = ReadTarvex3CubeCall(arguments.Inputs());
  const Tarvex3Call& call = cube.call;
  const Tarvex3BlockProblem& p = call.problem;
  const double tolerance = p.vTolerance[0];
  const std::size_t szCube = p.BlockSize();
  py::array_t<double, py::array::f_style> approx =
      ZeroArray({call.shape.rows, call.shape.columns, call.shape.depth});
  Tarvex3Workspace workspace;
  const BlockMasks& masks = p.masks;
  Omp3Problem problem = Omp3ProblemOf(cube);
  if (masks.Given()) {
    masks.CopyBlock(0, szCube, workspace.mMask.Ensure(szCube));
    problem.mask = workspace.mMask.Data();
  }
  const double norm = Norm(p.mBlocks, static_cast<ulng>(szCube), 1);
  RequireSquaredNormFinite(norm, p.largestAtomNorm, kTarvex3Cubes.position);
  StopSource interrupt = PythonStopSource();
  Omp3Result result;
  {
    const py::gil_scoped_release released;
    result = SolveOmp3(problem, approx.mutable_data(), workspace, StopPoll{&interrupt, true});
  }
  if (result.stop == Stop::kDuplicate) RefuseTarvex3Duplicate();
  if (result.stop == Stop::kOverflow) Refuse(kResultOverflowWords, kTarvex3Cubes.position);
  if (result.coverage != MaskCoverage3::kNone &&
      StoppedShort(result.stop, result.ssResidule, tolerance))
    WarnPursuit("Tarvex3Blocks_Mex:toleranceNotReached",
                StoppedShortMessage(result.stop, result.ssResidule, tolerance));
  const AtomsView taken = result.Taken();
  const ThreeWayDictionaryView& d = p.dictionary;
  std::vector<std::size_t> iX(taken.Size()), iZ(taken.Size());
  for (std::size_t k = 0; k < taken.Size(); ++k) {
    iX[k] = d.AtomX(taken.vIX[k]);
    iZ[k] = d.AtomZ(taken.vIX[k]);
  }
  return py::make_tuple(approx, IndexArray(taken.vIY), IndexArray(iX), IndexArray(iZ),
                        VectorOf(taken.vCoefficients.data(), taken.Size()));
}

}  // namespace

void BindTarvex3(py::module_& module) {
  DefineFromTable<kTarvex3Table, kTarvex3Table.MaxInputs(), bool>(
      module, &RunTarvex3Blocks,
      "Tarvex3Blocks_Mex(cubes, Y, X, Z, tol, No, nThreads, masks); returns ((data, indices, "
      "indptr), nRows, approx or None, nAtoms, warning)",
      py::arg("want_approx") = false);
  DefineFromTable<kTarvex3CubeTable, kTarvex3CubeTable.MaxInputs()>(
      module, &RunTarvex3,
      "Tarvex3Blocks_Mex(cube, Y, X, Z, tol, No, nThreads, masks) of one cube on the calling "
      "thread (nThreads unused), then its initial atoms (indY, indX, indZ), 1-based; returns "
      "(approx, iy, ix, iz, coef), 0-based, in the order taken");
}
