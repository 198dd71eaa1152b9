// The basis products of an orthogonal pursuit step, in slices of columns with
// a stop poll between slices.
//
// One step over a big block streams its whole basis several times (k columns
// of a 65536-element signal are half a gigabyte at k = 1000), and with every
// core busy one such pass takes long enough that a poll once per step leaves
// Ctrl-C waiting for seconds. A slice is at most kPolledSliceElements basis
// elements, so a stop is seen within the time of one slice however many atoms
// have been taken. Products within one slice are those of SmallProduct.h;
// the slices are fixed by the sizes alone, so results do not depend on
// whether anyone polls or how many threads run. A basis of one slice (every
// block up to 64x64 with up to 1024 atoms) is multiplied exactly as before.
#ifndef COMMON_PURSUIT_POLLED_PRODUCTS_H
#define COMMON_PURSUIT_POLLED_PRODUCTS_H

#include <algorithm>
#include <cstddef>

#include "../Interruption.h"
#include "../MatrixOperations.h"
#include "../SmallProduct.h"
#include "../my_types.h"

// 2^22 doubles (32 MiB): a few milliseconds of memory traffic per slice even
// when every core streams its own basis, and long enough that the slices add
// nothing measurable to a product.
inline constexpr std::size_t kPolledSliceElements = std::size_t{1} << 22;

// Columns per slice of an m-row matrix: at least one.
inline lng PolledSliceColumns(lng m) {
  return static_cast<lng>(
      std::max<std::size_t>(kPolledSliceElements / static_cast<std::size_t>(std::max<lng>(m, 1)), 1));
}

// Runs apply(j0, nColumns) over the slices of n columns, polling before every
// slice but the first.
template <class Apply>
void ForEachPolledSlice(lng m, lng n, const StopPoll& stop, const Apply& apply) {
  const lng width = PolledSliceColumns(m);
  for (lng j0 = 0; j0 < n; j0 += width) {
    if (j0 > 0) stop();
    apply(j0, std::min(width, n - j0));
  }
}

// vAlpha := M' * v, M m-by-n. Each entry is its column's inner product; the
// BLAS may sum a column in another order when it is given fewer columns, so
// an entry equals the whole product's to rounding.
inline void MultiplyTransposedPolled(double* M, double* v, double* vAlpha, lng m, lng n,
                                     const StopPoll& stop) {
  ForEachPolledSlice(m, n, stop, [&](lng j0, lng width) {
    MultiplyMatrixVectorSmallOrBlas(M + Elements(m, j0), v, vAlpha + j0, m, width, 'T');
  });
}

// vUpdated := vUpdated + alpha * M * v, M m-by-n, slice after slice.
inline void AddMatrixVectorPolled(double* vUpdated, double* M, double* v, double alpha, lng m,
                                  lng n, const StopPoll& stop) {
  ForEachPolledSlice(m, n, stop, [&](lng j0, lng width) {
    AddMatrixVectorSmallOrBlas(vUpdated, M + Elements(m, j0), v + j0, alpha, m, width, 'N');
  });
}

// M := M - u * vAlpha', M m-by-n. Every element is updated once, so the
// slices leave every element as the whole update computes it.
inline void OuterProductPolled(double* M, double* u, double* vAlpha, lng m, lng n,
                               const StopPoll& stop) {
  ForEachPolledSlice(m, n, stop, [&](lng j0, lng width) {
    OuterProduct(M + Elements(m, j0), u, vAlpha + j0, static_cast<ulng>(m),
                 static_cast<ulng>(width));
  });
}

#endif
