// The host's entry to the projected pursuit:
//   [approx, iColumn, iRow, coefficients(, nProjSteps)] = Quenlo_Mex(image,
//     dictColumns, dictRows, tolerance, nMaxAtoms, toleranceProj, projPeriod,
//     nIterations, nIterationsProj, indDictColumn, indDictRow)
// Every argument is checked before any work is done; inputs 4 to 9 take
// their default when absent or empty, so [] holds the place of a default.
#include "Gateway/MexReaders.h"
#include "MatrixOperations.h"
#include "Quenlo.h"
#include "mex.h"
#include "my_types.h"

namespace {

constexpr double kToleranceShare = 0.0005;  // of the image's norm
constexpr double kDefaultToleranceProj = 0.001;
constexpr lng kDefaultProjPeriod = 0;
constexpr ulng kDefaultIterations = 7000;

double ReadDouble(int nrhs, const mxArray* prhs[], int k, double fallback) {
  return IsGiven(nrhs, prhs, k) ? GetDouble(prhs[k - 1]) : fallback;
}

ulng ReadUlng(int nrhs, const mxArray* prhs[], int k, ulng fallback) {
  return IsGiven(nrhs, prhs, k) ? Getulng(prhs[k - 1]) : fallback;
}

}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  // Unsigned, so that a negative count is refused as well.
  if (static_cast<unsigned>(nrhs) - 3u > 8u) RaiseHostError("Wrong number of input arguments");
  for (int i = 0; i < nrhs; ++i)
    if (!IsRealFullDouble(prhs[i])) RaiseHostError("Input must be double, real, full");

  ulng nRows = 0, nColumns = 0, nAtomsColumn = 0, nAtomsRow = 0;
  double* mImage = GetImage(prhs[0], nRows, nColumns);
  double* mDictColumns = GetDict(prhs[1], nRows, nAtomsColumn);
  double* mDictRows = GetDict(prhs[2], nColumns, nAtomsRow);
  const ulng szImage = static_cast<ulng>(Elements(nRows, nColumns));

  // The image's norm is only worth computing when it is needed.
  const double tolerance =
      IsGiven(nrhs, prhs, 4) ? GetDouble(prhs[3]) : Norm(mImage, szImage, 1) * kToleranceShare;
  const ulng nMaxAtoms = ReadUlng(nrhs, prhs, 5, szImage);
  const double toleranceProj = ReadDouble(nrhs, prhs, 6, kDefaultToleranceProj);
  const lng projPeriod = IsGiven(nrhs, prhs, 7) ? GetLong(prhs[6]) : kDefaultProjPeriod;
  const ulng nIterations = ReadUlng(nrhs, prhs, 8, kDefaultIterations);
  const ulng nIterationsProj = ReadUlng(nrhs, prhs, 9, kDefaultIterations);

  if (nrhs == 10) RaiseHostError("Initial indexes should be provided for both dictionaries!\n");
  ulng numInd = 0;
  double* vIndDictColumn = nullptr;
  double* vIndDictRow = nullptr;
  if (nrhs == 11) {
    vIndDictColumn = GetVIndDictColumn(prhs[9], nAtomsColumn, numInd);
    vIndDictRow = GetVIndDictRow(prhs[10], numInd);
  }
  if (static_cast<unsigned>(nlhs) - 4u > 1u) RaiseHostError("Wrong number of output arguments");

  double* mApproxImage = SetVar(plhs[0], nRows, nColumns);
  // Room for the largest budget the driver accepts: never more than the image size.
  Scratch<double> vIAtomColumn = NewWorkingBuffer(nRows, nColumns);
  Scratch<double> vIAtomRow = NewWorkingBuffer(nRows, nColumns);
  Scratch<double> vCoefficients = NewWorkingBuffer(nRows, nColumns);
  ulng nChosen = 0, nProjSteps = 0;
  Quenlo(mImage, mDictColumns, mDictRows, tolerance, nMaxAtoms, toleranceProj, projPeriod,
         nIterations, nIterationsProj, vIndDictColumn, vIndDictRow, mApproxImage,
         vIAtomColumn.get(), vIAtomRow.get(), vCoefficients.get(), nChosen, numInd, nRows, nColumns,
         nAtomsColumn, nAtomsRow, nProjSteps);

  SetVarFrom(plhs[1], vIAtomColumn.get(), 1, nChosen);
  SetVarFrom(plhs[2], vIAtomRow.get(), 1, nChosen);
  SetVarFrom(plhs[3], vCoefficients.get(), 1, nChosen);
  if (nlhs == 5) SetVar(plhs[4], 1, 1)[0] = static_cast<double>(nProjSteps);
}
