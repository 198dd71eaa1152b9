// The host entry point of the orthogonal pursuit plug-in:
//   [mApproxImage, vIYBig, vIXBig, mBetaBig, vCoefficientsBig, mOrthogonalBig, vIXYBig] =
//       Tarvex_Mex(mImage, mDictionaryY, mDictionaryX, tolerance1, No, indX, indY)
// Every argument is checked here, in a fixed order, so that a misuse is always
// reported by the same message; the pursuit itself runs in Tarvex.
#include <cstddef>
#include <new>

#include "Gateway/GatewaySupport.h"
#include "Tarvex.h"
#include "mex.h"

namespace {

struct ImageSizes {
  ulng szSpaceY = 0, szSpaceX = 0, szSpaceYX = 0, nAtomsY = 0, nAtomsX = 0;
};

struct InitialSubspace {
  double* indX = nullptr;
  double* indY = nullptr;
  ulng numInd = 0;
};

bool IsScalar(const mxArray* array) { return mxGetM(array) == 1 && mxGetN(array) == 1; }

void CheckInputs(int nrhs, const mxArray* prhs[]) {
  if (nrhs < 3 || nrhs > 8) RaiseHostError("Wrong number of input arguments");
  for (int i = 0; i < nrhs; ++i)
    if (!IsRealFullDouble(prhs[i]))
      RaiseHostError("Input must be double, real, full,and nonstring");
}

// lengthMessage names the dictionary; it gets the dictionary's atom length and
// the one wanted. An empty dictionary is refused here too.
void CheckDictionary(const mxArray* dictionary, ulng szSpace, const char* lengthMessage) {
  if (mxGetM(dictionary) != szSpace || mxIsEmpty(dictionary)) {
    mexPrintf(lengthMessage, static_cast<int>(mxGetM(dictionary)), static_cast<int>(szSpace));
    RaiseHostError("Error!!\n");
  }
}

ImageSizes ReadSizes(const mxArray* prhs[]) {
  if (mxIsEmpty(prhs[0])) RaiseHostError("The image matrix is empty!!\n");
  ImageSizes sizes;
  sizes.szSpaceY = static_cast<ulng>(mxGetM(prhs[0]));
  sizes.szSpaceX = static_cast<ulng>(mxGetN(prhs[0]));
  sizes.szSpaceYX = static_cast<ulng>(Elements(sizes.szSpaceY, sizes.szSpaceX));
  CheckDictionary(
      prhs[1], sizes.szSpaceY,
      "The atoms in the dictionary dictionary Y are of length %i and should be of length %i\n");
  CheckDictionary(
      prhs[2], sizes.szSpaceX,
      "The atoms in the dictionary dictionary X are of length %i and should be of length %i\n");
  sizes.nAtomsY = static_cast<ulng>(mxGetN(prhs[1]));
  sizes.nAtomsX = static_cast<ulng>(mxGetN(prhs[2]));
  if (std::size_t{sizes.nAtomsY} + sizes.nAtomsX <= 2) {
    mexPrintf("Dictionary Y has %i atoms and dictionary X has %i atoms\n!",
              static_cast<int>(sizes.nAtomsY), static_cast<int>(sizes.nAtomsX));
    RaiseHostError(
        "One dictionary should have more than 1 atom and the other should have at least one!!");
  }
  return sizes;
}

double ReadTolerance(int nrhs, const mxArray* prhs[]) {
  if (!IsGiven(nrhs, prhs, 4)) return 6.5;
  if (!IsScalar(prhs[3])) RaiseHostError("The tolerance should be a scalar");
  return mxGetPr(prhs[3])[0];
}

// 0 means no budget. A negative or non-finite budget wraps to a huge count,
// which the pursuit refuses with its bound message.
ulng ReadBudget(int nrhs, const mxArray* prhs[]) {
  if (!IsGiven(nrhs, prhs, 5)) return 0;
  if (!IsScalar(prhs[4])) RaiseHostError("The maximum number of atoms should be a scalar");
  return TruncateToUlngModular(mxGetPr(prhs[4])[0]);
}

// A 1-by-1 array counts as a row. Lengths are compared before they are
// narrowed, so a huge vector cannot wrap to an acceptable length.
ulng IndexVectorLength(const mxArray* indices, ulng szSpaceYX) {
  std::size_t length = 0;
  if (mxGetM(indices) == 1)
    length = mxGetN(indices);
  else if (mxGetN(indices) == 1)
    length = mxGetM(indices);
  else
    RaiseHostError("The index's of the initial subspace should be a vector");
  if (length > szSpaceYX) RaiseHostError("The initial subspace is too large");
  return static_cast<ulng>(length);
}

InitialSubspace ReadInitialSubspace(int nrhs, const mxArray* prhs[], ulng szSpaceYX) {
  if (nrhs == 6)
    RaiseHostError(
        "Index's from dictionaries X and Y for the initial subspace need to be provided!!");
  InitialSubspace initial;
  if (IsGiven(nrhs, prhs, 6)) {
    initial.numInd = IndexVectorLength(prhs[5], szSpaceYX);
    initial.indX = mxGetPr(prhs[5]);
  }
  if (nrhs > 6) {
    if (IsGiven(nrhs, prhs, 7)) {
      if (IndexVectorLength(prhs[6], szSpaceYX) != initial.numInd)
        RaiseHostError("The index of the initial subspace for X does not agree with Y!");
      initial.indY = mxGetPr(prhs[6]);
    } else if (initial.numInd > 0) {
      RaiseHostError("Index's for the initial subspace were given for dictionary X only!!");
    }
  }
  return initial;
}

struct PursuitOutcome {
  int fail = 1;
  ulng nChosen = 0;
};

// The buffers hold the most atoms the pursuit may take: the budget when it
// is one the pursuit accepts, else the dimension limit.
ulng BufferAtoms(ulng No, ulng maxDimensions) {
  return (No >= 1 && No <= maxDimensions) ? No : maxDimensions;
}

// Runs the pursuit into working buffers and stores outputs 2 to 7 (output 1
// is written by the pursuit directly). The buffers are released on return,
// before the caller reports a failed pursuit.
PursuitOutcome RunPursuit(int nlhs, mxArray* plhs[], const mxArray* prhs[], const ImageSizes& sizes,
                          double tolerance1, ulng No, const InitialSubspace& initial) {
  const ulng maxDimensions = AtomLimit(sizes.szSpaceYX, sizes.nAtomsY, sizes.nAtomsX);
  double* mApproxImage = SetVar(plhs[0], sizes.szSpaceY, sizes.szSpaceX);
  const ulng nAtoms = BufferAtoms(No, maxDimensions);
  Scratch<double> vIYBig = NewWorkingBuffer(nAtoms, 1);
  Scratch<double> vIXBig = NewWorkingBuffer(nAtoms, 1);
  Scratch<double> vCoefficientsBig = NewWorkingBuffer(nAtoms, 1);
  Scratch<double> mBetaBig = NewWorkingBuffer(sizes.szSpaceYX, nAtoms);
  Scratch<double> mOrthogonalBig = NewWorkingBuffer(sizes.szSpaceYX, nAtoms);
  const bool bigIndex = nlhs == 7;
  Scratch<double> vIXYBig = bigIndex ? NewWorkingBuffer(nAtoms, 1) : nullptr;

  PursuitOutcome outcome;
  try {
    outcome.fail = Tarvex(mApproxImage, mxGetPr(prhs[0]), mxGetPr(prhs[1]), mxGetPr(prhs[2]),
                          tolerance1, sizes.szSpaceX, sizes.szSpaceY, sizes.nAtomsX, sizes.nAtomsY,
                          vIYBig.get(), vIXBig.get(), vIXYBig.get(), bigIndex, mBetaBig.get(),
                          vCoefficientsBig.get(), mOrthogonalBig.get(), No, initial.indY,
                          initial.indX, initial.numInd, outcome.nChosen);
  } catch (const std::bad_alloc&) {
    mexPrintf("Cannot allocate the scratch of the pursuit\n");
    RaiseHostError("Out of memory!!");
  }

  const ulng nChosen = outcome.nChosen;
  if (nChosen <= maxDimensions) {
    SetVarFrom(plhs[1], vIYBig.get(), 1, nChosen);
    SetVarFrom(plhs[2], vIXBig.get(), 1, nChosen);
    SetVarFrom(plhs[3], mBetaBig.get(), sizes.szSpaceYX, nChosen);
    SetVarFrom(plhs[4], vCoefficientsBig.get(), 1, nChosen);
    SetVarFrom(plhs[5], mOrthogonalBig.get(), sizes.szSpaceYX, nChosen);
    if (bigIndex) SetVarFrom(plhs[6], vIXYBig.get(), 1, nChosen);
  }
  return outcome;
}

}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  CheckInputs(nrhs, prhs);
  const ImageSizes sizes = ReadSizes(prhs);
  const double tolerance1 = ReadTolerance(nrhs, prhs);
  const ulng No = ReadBudget(nrhs, prhs);
  const InitialSubspace initial = ReadInitialSubspace(nrhs, prhs, sizes.szSpaceYX);
  if (nlhs <= 5) RaiseHostError("Wrong number of output arguments!");

  const PursuitOutcome outcome = RunPursuit(nlhs, plhs, prhs, sizes, tolerance1, No, initial);
  if (outcome.fail != 0 ||
      outcome.nChosen > AtomLimit(sizes.szSpaceYX, sizes.nAtomsY, sizes.nAtomsX))
    RaiseHostError("Error Tarvex exited early see message above!!\n");
}
