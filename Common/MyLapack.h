// Wrappers of the LAPACK routines the library uses: sizes come as
// std::size_t and are narrowed to blas_int here, as in MyBLAS.h.
#ifndef COMMON_MY_LAPACK_H
#define COMMON_MY_LAPACK_H

#include <algorithm>
#include <cstddef>

#include "Scratch.h"
#include "my_types.h"

extern "C" void dgesvd_(const char* jobu, const char* jobvt, const blas_int* m, const blas_int* n,
                        double* a, const blas_int* lda, double* s, double* u, const blas_int* ldu,
                        double* vt, const blas_int* ldvt, double* work, const blas_int* lwork,
                        blas_int* info);

extern "C" void dpotrf_(const char* uplo, const blas_int* n, double* a, const blas_int* lda,
                        blas_int* info);

// Overwrites the upper triangle of the symmetric positive definite matrix of
// order n with its Cholesky factor U (A = U' * U). Returns LAPACK's info: 0 on
// success, j > 0 when the leading minor of order j is not positive definite.
inline blas_int CholeskyUpperLapack(double* mA, std::size_t n) {
  const blas_int order = static_cast<blas_int>(n);
  const char uplo = 'U';
  blas_int info = 0;
  dpotrf_(&uplo, &order, mA, &order, &info);
  return info;
}

// Writes the min(m, n) singular values of the m-by-n matrix mIn into
// mSingular, largest first. mIn is overwritten. Returns LAPACK's info: 0 on
// success, above 0 when the decomposition did not converge (mSingular then
// holds what LAPACK left), below 0 for an argument LAPACK refused.
inline blas_int SVDLapack(double* mIn, double* mSingular, std::size_t m, std::size_t n) {
  const blas_int rows = static_cast<blas_int>(m), columns = static_cast<blas_int>(n);
  const blas_int small = std::min(rows, columns), large = std::max(rows, columns);
  // The documented minimum workspace, and a few spare elements.
  const blas_int lwork = std::max<blas_int>(1, std::max(3 * small + large, 5 * small)) + 10;
  Scratch<double> work = NewScratch(static_cast<std::size_t>(lwork));
  double u[1], v[1];  // singular vectors are not computed
  const blas_int dummy = 1;
  const char jobu = 'N', jobvt = 'N';
  blas_int info = 0;
  dgesvd_(&jobu, &jobvt, &rows, &columns, mIn, &rows, mSingular, u, &dummy, v, &dummy, work.get(),
          &lwork, &info);
  return info;
}

#endif
