// Standalone implementation of the host's MEX and array operations.
#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "HostConsole.h"
#include "mex.h"

// Keeps host arrays in ordinary C++ memory and provides the MEX calls that gateways make on them.
// The creation functions build on NewArray and then adjust its buffers for sparse, logical or
// many-dimensional arrays, while the accessors return pointers straight into those buffers. Errors
// and interrupts leave as C++ exceptions, and printed text and warnings go to the thread's
// innermost ConsoleCapture if there is one. Blocks from the mxMalloc family are counted across all
// threads, and a shared countdown stands in for Ctrl-C.
struct mxArray_tag {
  mxClassID classId = mxDOUBLE_CLASS;
  bool complex = false;
  bool sparse = false;
  std::size_t m = 0, n = 0;   // n: the product of every dimension after the first
  std::vector<mwSize> dims;   // at least two
  std::vector<double> real;   // m*n doubles, column-major (also holds characters)
  std::vector<double> imag;   // m*n doubles when complex
  std::vector<float> singles;  // m*n floats of a single array (mxGetData; real holds doubles too)
  std::unique_ptr<mxLogical[]> logicals;  // m*n values of a logical array (real is then empty)
  std::vector<mwIndex> ir, jc;  // sparse: nzmax row indices (real holds nzmax values), n + 1 column starts
  double* handed = nullptr;   // memory from mxMalloc given with mxSetPr, owned
  // Goes through mxFree so that the live allocation count drops as well. The unique_ptr member
  // makes the struct non-copyable, so two arrays cannot end up freeing the same block through a
  // copy.
  ~mxArray_tag() {
    if (handed != nullptr) mxFree(handed);
  }
};

namespace {

// Each thread has its own capture: text printed on another thread does not reach a capture opened
// on this one.
thread_local ConsoleCapture* activeCapture = nullptr;
// A value of 1 means an interrupt is pending; a larger value counts down by one with each poll.
std::atomic<unsigned long> pollsUntilInterrupt{0};  // 0: no interrupt simulated
// Counts blocks, not bytes. The vectors inside an mxArray are not included.
std::atomic<std::size_t> liveAllocations{0};

mxArray* NewArray(mxClassID classId, std::size_t m, std::size_t n, bool complex) {
  mxArray* array = new mxArray_tag;
  array->classId = classId;
  array->complex = complex;
  array->m = m;
  array->n = n;
  array->dims = {m, n};
  // The doubles are allocated for every class; characters are stored in them, and a single array
  // gets its floats in addition.
  array->real.assign(m * n, 0.0);
  if (complex) array->imag.assign(m * n, 0.0);
  if (classId == mxSINGLE_CLASS) array->singles.assign(m * n, 0.0f);
  return array;
}

std::string Format(const char* format, va_list args) {
  // The first vsnprintf only measures, and it uses up the argument list it is given, so it works
  // on a copy and leaves args for the second.
  va_list copy;
  va_copy(copy, args);
  const int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
  // The extra byte is for the terminator, which lands on the string's own closing null. A
  // formatting error or an empty result skips this and returns an empty string.
  if (length > 0) std::vsnprintf(text.data(), text.size() + 1, format, args);
  return text;
}

}  // namespace

// The captures form a stack linked through outer_, so they must be destroyed in reverse order of
// creation, on the thread that created them.
ConsoleCapture::ConsoleCapture() : outer_(activeCapture) { activeCapture = this; }
ConsoleCapture::~ConsoleCapture() { activeCapture = outer_; }

int mexPrintf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const std::string text = Format(format, args);
  va_end(args);
  if (activeCapture != nullptr) {
    activeCapture->Append(text);
  } else {
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
  }
  return static_cast<int>(text.size());
}

void mexErrMsgTxt(const char* message) { throw HostError(message); }

void mexErrMsgIdAndTxt(const char* id, const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string message = Format(format, args);
  va_end(args);
  throw HostError(message, id);
}

void mexWarnMsgIdAndTxt(const char* id, const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string message = Format(format, args);
  va_end(args);
  // The identifier is kept only in a capture; the standard error line shows just the message.
  if (activeCapture != nullptr)
    activeCapture->AppendWarning(id, message);
  else
    std::fprintf(stderr, "warning: %s\n", message.c_str());
}

extern "C" bool utIsInterruptPending(void) {
  unsigned long polls = pollsUntilInterrupt.load();
  // A failed exchange reloads polls, so concurrent polls each take their own step. After
  // SimulateInterrupt(3) the first two polls move the counter to 2 and then 1 and return false;
  // the third returns true, as does each later one until the counter is reset.
  while (polls > 1 && !pollsUntilInterrupt.compare_exchange_weak(polls, polls - 1)) {
  }
  return polls == 1;
}

// Zero polls becomes 1, an interrupt pending at once, because a stored 0 would mean none.
void SimulateInterrupt(unsigned long nPolls) { pollsUntilInterrupt = nPolls > 0 ? nPolls : 1; }
void ClearInterrupt() { pollsUntilInterrupt = 0; }
void EndInterruptedCall() {
  // Cleared before the throw, so the next call does not start out interrupted.
  ClearInterrupt();
  throw HostInterrupt();
}

void* mxMalloc(std::size_t n) { return mxRealloc(nullptr, n); }

void* mxCalloc(std::size_t n, std::size_t size) {
  // Zero counts and sizes are raised to 1, so a null result means failure and not an empty
  // request.
  void* data = std::calloc(n > 0 ? n : 1, size > 0 ? size : 1);
  if (data != nullptr) ++liveAllocations;
  return data;
}

void* mxRealloc(void* data, std::size_t n) {
  // Asking for at least one byte keeps a resize to 0 from freeing the block, which would leave the
  // count wrong.
  void* moved = std::realloc(data, n > 0 ? n : 1);
  // Only a new block raises the count. Resizing keeps it, and a failed resize leaves the old block
  // valid and still counted.
  if (moved != nullptr && data == nullptr) ++liveAllocations;
  return moved;
}

void mxFree(void* data) {
  // Returning early keeps a null pointer from lowering the count.
  if (data == nullptr) return;
  std::free(data);
  --liveAllocations;
}

std::size_t HostLiveAllocations() { return liveAllocations.load(); }

mxArray* mxCreateDoubleMatrix(mwSize m, mwSize n, mxComplexity complexity) {
  return NewArray(mxDOUBLE_CLASS, m, n, complexity == mxCOMPLEX);
}

mxArray* mxCreateNumericMatrix(mwSize m, mwSize n, mxClassID classId, mxComplexity complexity) {
  return NewArray(classId, m, n, complexity == mxCOMPLEX);
}

mxArray* mxCreateNumericArray(mwSize nDims, const mwSize* dims, mxClassID classId,
                              mxComplexity complexity) {
  // The shape is padded to two dimensions: {5} becomes 5x1.
  std::vector<mwSize> shape(dims, dims + nDims);
  while (shape.size() < 2) shape.push_back(shape.empty() ? 0 : 1);
  std::size_t n = 1;
  // Dimensions after the first are folded into n, so 4x5x3 is stored with m = 4 and n = 15.
  for (std::size_t d = 1; d < shape.size(); ++d) n *= shape[d];
  mxArray* array = NewArray(classId, shape[0], n, complexity == mxCOMPLEX);
  // NewArray recorded the folded 4x15; this restores the real 4x5x3.
  array->dims = shape;
  return array;
}

mxArray* mxCreateUninitNumericArray(mwSize nDims, const mwSize* dims, mxClassID classId,
                                    mxComplexity complexity) {
  mxArray* array = mxCreateNumericArray(nDims, dims, classId, complexity);
  // Elements that the caller never writes read as NaN and not as a plausible zero.
  std::fill(array->real.begin(), array->real.end(), std::numeric_limits<double>::quiet_NaN());
  std::fill(array->imag.begin(), array->imag.end(), std::numeric_limits<double>::quiet_NaN());
  std::fill(array->singles.begin(), array->singles.end(), std::numeric_limits<float>::quiet_NaN());
  return array;
}

// Room for at least one entry, as in the real hosts; every column empty.
mxArray* mxCreateSparse(mwSize m, mwSize n, mwSize nzmax, mxComplexity complexity) {
  // Starts at 0x0 so that no dense m*n buffer is allocated; the true size is set afterwards.
  mxArray* array = NewArray(mxDOUBLE_CLASS, 0, 0, false);
  array->m = m;
  array->n = n;
  array->dims = {m, n};
  array->complex = complexity == mxCOMPLEX;
  array->sparse = true;
  const std::size_t room = nzmax > 0 ? nzmax : 1;
  array->real.assign(room, 0.0);
  if (array->complex) array->imag.assign(room, 0.0);
  array->ir.assign(room, 0);
  // Column j occupies entries jc[j] up to jc[j + 1], so all zeros means no stored entries.
  array->jc.assign(n + 1, 0);
  return array;
}

mxArray* mxCreateString(const char* text) {
  const std::size_t length = std::strlen(text);
  mxArray* array = NewArray(mxCHAR_CLASS, length > 0 ? 1 : 0, length, false);
  // Going through unsigned char keeps bytes above 127 positive.
  for (std::size_t i = 0; i < length; ++i) array->real[i] = static_cast<unsigned char>(text[i]);
  return array;
}

mxArray* mxCreateLogicalArray(mwSize nDims, const mwSize* dims) {
  mxArray* array = mxCreateNumericArray(nDims, dims, mxLOGICAL_CLASS, mxREAL);
  // The element count is taken from real, so this must come before real is cleared.
  array->logicals = std::make_unique<mxLogical[]>(array->real.size());  // all false
  array->real.clear();
  return array;
}

void mxDestroyArray(mxArray* array) { delete array; }

bool mxIsComplex(const mxArray* array) { return array->complex; }
bool mxIsChar(const mxArray* array) { return array->classId == mxCHAR_CLASS; }
bool mxIsDouble(const mxArray* array) { return array->classId == mxDOUBLE_CLASS; }
bool mxIsEmpty(const mxArray* array) { return array->m == 0 || array->n == 0; }
bool mxIsSparse(const mxArray* array) { return array->sparse; }
bool mxIsLogical(const mxArray* array) { return array->classId == mxLOGICAL_CLASS; }

// Class names as the host reports them; "sparse" is not a class name, so a
// sparse double is of class "double" (use mxIsSparse to tell).
bool mxIsClass(const mxArray* array, const char* name) {
  const char* className = "unknown";
  switch (array->classId) {
    case mxCHAR_CLASS: className = "char"; break;
    case mxLOGICAL_CLASS: className = "logical"; break;
    case mxDOUBLE_CLASS: className = "double"; break;
    case mxSINGLE_CLASS: className = "single"; break;
    default: break;
  }
  return std::strcmp(className, name) == 0;
}

std::size_t mxGetM(const mxArray* array) { return array->m; }
std::size_t mxGetN(const mxArray* array) { return array->n; }
double* mxGetPr(const mxArray* array) {
  // Handed-over memory takes precedence, since mxSetPr has emptied real.
  if (array->handed != nullptr) return array->handed;
  return array->real.empty() ? nullptr : const_cast<double*>(array->real.data());
}
mxLogical* mxGetLogicals(const mxArray* array) {
  return array->logicals.get();
}
bool mxIsSingle(const mxArray* array) { return array->classId == mxSINGLE_CLASS; }
void* mxGetData(const mxArray* array) {
  if (array->classId == mxSINGLE_CLASS)
    return array->singles.empty() ? nullptr : const_cast<float*>(array->singles.data());
  return mxGetPr(array);
}
mwSize mxGetNumberOfDimensions(const mxArray* array) { return array->dims.size(); }
const mwSize* mxGetDimensions(const mxArray* array) { return array->dims.data(); }

void mxSetPr(mxArray* array, double* data) {
  // Setting the same pointer again must not free it. The array owns data from here on, so it must
  // come from the mxMalloc family.
  if (array->handed != nullptr && array->handed != data) mxFree(array->handed);
  array->handed = data;
  array->real.clear();
  array->real.shrink_to_fit();
}

// The size is the caller's promise about the data, as in the real hosts.
void mxSetM(mxArray* array, mwSize m) {
  // No buffer is resized, and the shape falls back to two dimensions: a 4x5x3 array set to 2 rows
  // becomes 2x15.
  array->m = m;
  array->dims = {m, array->n};
}

void mxSetN(mxArray* array, mwSize n) {
  array->n = n;
  array->dims = {array->m, n};
}

mwIndex* mxGetIr(const mxArray* array) {
  return array->sparse ? const_cast<mwIndex*>(array->ir.data()) : nullptr;
}
mwIndex* mxGetJc(const mxArray* array) {
  return array->sparse ? const_cast<mwIndex*>(array->jc.data()) : nullptr;
}
// This is the room reserved, at least 1, and not the number of entries in use.
mwSize mxGetNzmax(const mxArray* array) { return array->sparse ? array->ir.size() : 0; }
