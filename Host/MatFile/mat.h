// MAT-file operations over libmatio, for hosts without a MAT-file C API
// (Octave) and for C++ callers. Files are written in the version 5 format,
// which both Octave and MATLAB load.
#ifndef HOST_MAT_H
#define HOST_MAT_H

#include "mex.h"

typedef struct MatFileHandle MATFile;

// Opens fileName; only mode "w" (create or truncate for writing) is offered.
// Returns null when the file cannot be created or the mode is not "w".
MATFile* matOpen(const char* fileName, const char* mode);

// Stores the real double matrix array under variableName; 0 on success, 1 when
// the array is not a real full double matrix or cannot be written.
int matPutVariable(MATFile* file, const char* variableName, const mxArray* array);

// Closes the file; 0 on success. A null handle is ignored.
int matClose(MATFile* file);

#endif
