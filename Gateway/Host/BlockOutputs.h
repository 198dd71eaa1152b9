// The batch plug-ins' host outputs: the coefficient matrix and the
// approximations, as host arrays. Hosted; the readers (BlockReaders.h) are not.
#ifndef GATEWAY_BLOCK_OUTPUTS_H
#define GATEWAY_BLOCK_OUTPUTS_H

#include <cstddef>

#include "Batch/BlockColumns.h"
#include "Gateway/BlockReaders.h"
#include "mex.h"

// The coefficients as a sparse output of exactly their number of entries.
inline void StoreColumns(mxArray*& slot, const BlockColumns& columns, std::size_t nRows) {
  const std::size_t nEntries = columns.Entries();
  slot = mxCreateSparse(nRows, columns.Blocks(), nEntries, mxREAL);
  columns.Write(mxGetJc(slot), mxGetIr(slot), mxGetPr(slot));
}

// The approximations: an output of the blocks' shape, as the blocks array
// has it (a matrix for one block). Not filled here: each block's worker
// writes all of its block, so the pages are first touched by the workers, at
// once, rather than zeroed by the calling thread beforehand.
inline double* MakeBlockOutput(mxArray*& slot, const BlockShape& shape,
                               mxClassID kind = mxDOUBLE_CLASS) {
  const mwSize dims[3] = {static_cast<mwSize>(shape.rows), static_cast<mwSize>(shape.columns),
                          static_cast<mwSize>(shape.nBlocks)};
  slot = mxCreateUninitNumericArray(shape.nBlocks == 1 ? 2 : 3, dims, kind, mxREAL);
  return kind == mxDOUBLE_CLASS ? mxGetPr(slot) : nullptr;  // single: its data by mxGetData
}

#endif
