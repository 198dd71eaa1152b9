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

typedef std::size_t mwSize;
typedef struct mxArray_tag mxArray;

typedef enum { mxREAL = 0, mxCOMPLEX = 1 } mxComplexity;

typedef enum {
  mxUNKNOWN_CLASS = 0,
  mxCHAR_CLASS,
  mxLOGICAL_CLASS,
  mxDOUBLE_CLASS,
  mxSINGLE_CLASS,
} mxClassID;

// The host error: what mexErrMsgTxt throws.
class HostError : public std::runtime_error {
 public:
  explicit HostError(const std::string& message) : std::runtime_error(message) {}
};

// Console and error channel.
int mexPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
[[noreturn]] void mexErrMsgTxt(const char* message);

// Construction and destruction.
mxArray* mxCreateDoubleMatrix(mwSize m, mwSize n, mxComplexity complexity);
mxArray* mxCreateNumericMatrix(mwSize m, mwSize n, mxClassID classId, mxComplexity complexity);
mxArray* mxCreateSparse(mwSize m, mwSize n, mwSize nzmax, mxComplexity complexity);
mxArray* mxCreateString(const char* text);
void mxDestroyArray(mxArray* array);

// Queries.
bool mxIsComplex(const mxArray* array);
bool mxIsChar(const mxArray* array);
bool mxIsDouble(const mxArray* array);
bool mxIsEmpty(const mxArray* array);
bool mxIsSparse(const mxArray* array);
bool mxIsClass(const mxArray* array, const char* name);
std::size_t mxGetM(const mxArray* array);
std::size_t mxGetN(const mxArray* array);
double* mxGetPr(const mxArray* array);

// The entry point every plug-in exports.
void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]);

#endif
