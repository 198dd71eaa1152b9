// Standalone implementation of the host's MEX and array operations.
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "HostConsole.h"
#include "mex.h"

struct mxArray_tag {
  mxClassID classId = mxDOUBLE_CLASS;
  bool complex = false;
  bool sparse = false;
  std::size_t m = 0, n = 0;
  std::vector<double> real;  // m*n doubles, column-major (also holds characters)
  std::vector<double> imag;  // m*n doubles when complex
};

namespace {

thread_local ConsoleCapture* activeCapture = nullptr;

mxArray* NewArray(mxClassID classId, std::size_t m, std::size_t n, bool complex) {
  mxArray* array = new mxArray_tag;
  array->classId = classId;
  array->complex = complex;
  array->m = m;
  array->n = n;
  array->real.assign(m * n, 0.0);
  if (complex) array->imag.assign(m * n, 0.0);
  return array;
}

}  // namespace

ConsoleCapture::ConsoleCapture() : outer_(activeCapture) { activeCapture = this; }
ConsoleCapture::~ConsoleCapture() { activeCapture = outer_; }

int mexPrintf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  const int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
  if (length > 0) std::vsnprintf(text.data(), text.size() + 1, format, args);
  va_end(args);
  if (activeCapture != nullptr) {
    activeCapture->Append(text);
  } else {
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
  }
  return length;
}

void mexErrMsgTxt(const char* message) { throw HostError(message); }

mxArray* mxCreateDoubleMatrix(mwSize m, mwSize n, mxComplexity complexity) {
  return NewArray(mxDOUBLE_CLASS, m, n, complexity == mxCOMPLEX);
}

mxArray* mxCreateNumericMatrix(mwSize m, mwSize n, mxClassID classId, mxComplexity complexity) {
  return NewArray(classId, m, n, complexity == mxCOMPLEX);
}

mxArray* mxCreateSparse(mwSize m, mwSize n, mwSize /*nzmax*/, mxComplexity complexity) {
  mxArray* array = NewArray(mxDOUBLE_CLASS, m, n, complexity == mxCOMPLEX);
  array->sparse = true;
  return array;
}

mxArray* mxCreateString(const char* text) {
  const std::size_t length = std::strlen(text);
  mxArray* array = NewArray(mxCHAR_CLASS, length > 0 ? 1 : 0, length, false);
  for (std::size_t i = 0; i < length; ++i) array->real[i] = static_cast<unsigned char>(text[i]);
  return array;
}

void mxDestroyArray(mxArray* array) { delete array; }

bool mxIsComplex(const mxArray* array) { return array->complex; }
bool mxIsChar(const mxArray* array) { return array->classId == mxCHAR_CLASS; }
bool mxIsDouble(const mxArray* array) { return array->classId == mxDOUBLE_CLASS; }
bool mxIsEmpty(const mxArray* array) { return array->m == 0 || array->n == 0; }
bool mxIsSparse(const mxArray* array) { return array->sparse; }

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
  return array->real.empty() ? nullptr : const_cast<double*>(array->real.data());
}
