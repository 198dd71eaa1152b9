// The host interface for C++ callers and unit tests: a small standalone
// implementation of the MEX and array operations the plug-ins use.
//
// Arrays live on the heap and are freed with mxDestroyArray (or owned by the
// caller of mexFunction once stored in plhs). mexPrintf writes to standard
// output unless a ConsoleCapture is active (HostConsole.h). mexErrMsgTxt ends
// the call by throwing HostError, which carries the message, so every owning
// object on the way out is released.
#ifndef HOST_MEX_H
#define HOST_MEX_H

#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

typedef std::size_t mwSize;
typedef std::size_t mwIndex;
typedef struct mxArray_tag mxArray;

typedef enum { mxREAL = 0, mxCOMPLEX = 1 } mxComplexity;
typedef bool mxLogical;

typedef enum {
  mxUNKNOWN_CLASS = 0,
  mxCHAR_CLASS,
  mxLOGICAL_CLASS,
  mxDOUBLE_CLASS,
  mxSINGLE_CLASS,
} mxClassID;

// Marks our own host layer, for code that must tell the hosts apart.
#define PURSUIT_OWN_HOST 1

// The host error: what mexErrMsgTxt and mexErrMsgIdAndTxt throw; the
// identifier is empty for mexErrMsgTxt.
class HostError : public std::runtime_error {
 public:
  explicit HostError(const std::string& message, std::string id = {})
      : std::runtime_error(message), id_(std::move(id)) {}
  const std::string& Identifier() const { return id_; }

 private:
  std::string id_;
};

// How a call ends when the host's interrupt (Ctrl-C) is honoured: what our
// layer throws where the real hosts return to their prompt.
class HostInterrupt : public std::exception {
 public:
  const char* what() const noexcept override { return "interrupted"; }
};

// Console, error and warning channels. Warnings go to the innermost
// ConsoleCapture (HostConsole.h) or to standard error.
int mexPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
[[noreturn]] void mexErrMsgTxt(const char* message);
[[noreturn]] void mexErrMsgIdAndTxt(const char* id, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
void mexWarnMsgIdAndTxt(const char* id, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

// The interrupt state, under the name MATLAB gives it. SimulateInterrupt
// makes it report a pending interrupt from the nPolls-th question on (1: the
// next one); ClearInterrupt ends that. Simulated interrupts are seen by every
// thread; the plug-ins ask only on the host's thread.
extern "C" bool utIsInterruptPending(void);
void SimulateInterrupt(unsigned long nPolls);
void ClearInterrupt();
// Ends the call the way an interrupted built-in ends: throws HostInterrupt.
[[noreturn]] void EndInterruptedCall();

// Memory the host tracks: freed with mxFree, or handed to an array with
// mxSetPr, which then owns it. Counts of live blocks, for leak tests.
void* mxMalloc(std::size_t n);
void* mxCalloc(std::size_t n, std::size_t size);
void* mxRealloc(void* data, std::size_t n);
void mxFree(void* data);
std::size_t HostLiveAllocations();

// Construction and destruction.
mxArray* mxCreateDoubleMatrix(mwSize m, mwSize n, mxComplexity complexity);
mxArray* mxCreateNumericMatrix(mwSize m, mwSize n, mxClassID classId, mxComplexity complexity);
mxArray* mxCreateSparse(mwSize m, mwSize n, mwSize nzmax, mxComplexity complexity);
mxArray* mxCreateString(const char* text);
mxArray* mxCreateLogicalArray(mwSize nDims, const mwSize* dims);  // every element false
void mxDestroyArray(mxArray* array);

// Queries.
bool mxIsComplex(const mxArray* array);
bool mxIsChar(const mxArray* array);
bool mxIsDouble(const mxArray* array);
bool mxIsEmpty(const mxArray* array);
bool mxIsSparse(const mxArray* array);
bool mxIsLogical(const mxArray* array);
bool mxIsClass(const mxArray* array, const char* name);
std::size_t mxGetM(const mxArray* array);
std::size_t mxGetN(const mxArray* array);
double* mxGetPr(const mxArray* array);
mxLogical* mxGetLogicals(const mxArray* array);  // null unless logical
bool mxIsSingle(const mxArray* array);
void* mxGetData(const mxArray* array);  // a single array's floats, else mxGetPr
mwSize mxGetNumberOfDimensions(const mxArray* array);
const mwSize* mxGetDimensions(const mxArray* array);

// N-d arrays: mxGetN of one is the product of its dimensions after the first.
mxArray* mxCreateNumericArray(mwSize nDims, const mwSize* dims, mxClassID classId,
                              mxComplexity complexity);
// As mxCreateNumericArray, the contents left to the caller: here every
// element is NaN, so that an output element never written shows.
mxArray* mxCreateUninitNumericArray(mwSize nDims, const mwSize* dims, mxClassID classId,
                                    mxComplexity complexity);

// Changing an array: mxSetPr hands it memory from mxMalloc (its old data is
// freed), mxSetM and mxSetN set its size, which must fit the data.
void mxSetPr(mxArray* array, double* data);
void mxSetM(mxArray* array, mwSize m);
void mxSetN(mxArray* array, mwSize n);

// Sparse arrays, compressed by column: mxGetPr and mxGetIr hold room for
// mxGetNzmax entries, mxGetJc the n + 1 offsets of the columns' entries.
// Null for a full array.
mwIndex* mxGetIr(const mxArray* array);
mwIndex* mxGetJc(const mxArray* array);
mwSize mxGetNzmax(const mxArray* array);

// The entry point every plug-in exports.
void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]);

#endif
