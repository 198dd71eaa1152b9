// Hosted: the MAT-file dump of a matrix (a debugging aid). It calls the host's
// MAT-file and console functions, so only hosted code includes it; the
// numerics under Common/ never do.
#ifndef COMMON_HOSTED_SAVE_TO_MAT_H
#define COMMON_HOSTED_SAVE_TO_MAT_H

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "../MatrixOperations.h"
#include "../my_types.h"
#include "mat.h"
#include "mex.h"

// The fewest bytes a MAT-file holding an m-by-n double matrix written
// uncompressed (as the host layer writes it) can have: the 128-byte header
// and the values. A write that failed part way (a full disk) leaves fewer,
// even where the MAT-file layer reported nothing.
inline std::uintmax_t SmallestMatFileBytes(lng m, lng n) {
  return 128 + 8 * static_cast<std::uintmax_t>(Elements(m, n));
}

// Writes the m-by-n matrix into the open MAT-file as variable varName and
// closes it; whether the file at path holds it all.
inline bool WriteAndClose(MATFile* file, const std::string& path, double* mArray, lng m, lng n,
                          const char* varName) {
  mxArray* array = mxCreateDoubleMatrix(static_cast<mwSize>(m), static_cast<mwSize>(n), mxREAL);
  CopyElements(mArray, mxGetPr(array), static_cast<lng>(Elements(m, n)));
  const bool put = matPutVariable(file, varName, array) == 0;
  mxDestroyArray(array);
  const bool closed = matClose(file) == 0;
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  return put && closed && !error && size >= SmallestMatFileBytes(m, n);
}

// Writes the m-by-n matrix as a real double variable varName of a new MAT-file
// fileName. It is written to a temporary file beside it first, which replaces
// fileName only once it is complete, so an existing file is never lost to a
// write that fails. Every failure (a file that cannot be created, written or
// put in place) is reported on the console and the temporary file removed;
// no invalid handle is used.
inline void SaveToMat(double* mArray, lng m, lng n, const char* fileName, const char* varName) {
  const std::string temporary = std::string(fileName) + ".saving";
  MATFile* file = matOpen(temporary.c_str(), "w");
  if (file == nullptr) {
    mexPrintf("SaveToMat: cannot open %s for writing\n", fileName);
    return;
  }
  std::error_code error;
  if (!WriteAndClose(file, temporary, mArray, m, n, varName)) {
    mexPrintf("SaveToMat: cannot write variable %s to %s (is the disk full?); %s is left as it "
              "was\n",
              varName, fileName, fileName);
    std::filesystem::remove(temporary, error);
    return;
  }
  std::filesystem::rename(temporary, fileName, error);
  if (error) {
    mexPrintf("SaveToMat: cannot replace %s: %s\n", fileName, error.message().c_str());
    std::filesystem::remove(temporary, error);
  }
}

#endif
