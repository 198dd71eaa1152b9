// MAT-file operations written through libmatio.
#include <matio.h>

#include <cstring>

#include "mat.h"

// Writes matrices to a MAT-file through a heap-allocated handle that matOpen creates,
// matPutVariable writes through and matClose deletes, so a handle must not be used after matClose.
struct MatFileHandle {
  mat_t* file;
};

MATFile* matOpen(const char* fileName, const char* mode) {
  if (fileName == nullptr || mode == nullptr || std::strcmp(mode, "w") != 0) return nullptr;
  mat_t* file = Mat_CreateVer(fileName, nullptr, MAT_FT_MAT5);
  if (file == nullptr) return nullptr;
  return new MatFileHandle{file};
}

int matPutVariable(MATFile* file, const char* variableName, const mxArray* array) {
  if (file == nullptr || variableName == nullptr || array == nullptr) return 1;
  if (!mxIsDouble(array) || mxIsComplex(array) || mxIsSparse(array)) return 1;
  // Higher dimensions are folded into the columns: a 4x3x2 array is stored as 4x6.
  size_t dims[2] = {mxGetM(array), mxGetN(array)};
  double empty = 0.0;
  double* data = mxGetPr(array);
  // The variable borrows the array's data, so Mat_VarFree leaves that memory alone. An array
  // without elements passes the address of a local instead of null.
  matvar_t* variable = Mat_VarCreate(variableName, MAT_C_DOUBLE, MAT_T_DOUBLE, 2, dims,
                                     data != nullptr ? data : &empty, MAT_F_DONT_COPY_DATA);
  if (variable == nullptr) return 1;
  const int status = Mat_VarWrite(file->file, variable, MAT_COMPRESSION_NONE);
  Mat_VarFree(variable);
  return status == 0 ? 0 : 1;
}

int matClose(MATFile* file) {
  if (file == nullptr) return 0;
  const int status = Mat_Close(file->file);
  delete file;
  return status == 0 ? 0 : 1;
}
