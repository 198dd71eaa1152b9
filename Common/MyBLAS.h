// Thin wrappers of the BLAS routines the library uses.
//
// BLAS is called through its reference interface: the routine name with a
// trailing underscore, every argument by address, no hidden string lengths.
// Each wrapper takes its sizes and increments as std::size_t, the library's
// one index type, and copies them and the scalars into locals of the BLAS
// types: the one place a count is narrowed to blas_int. Data only read is
// taken as const, as the BLAS declares it. Each makes exactly one BLAS call.
#ifndef COMMON_MY_BLAS_H
#define COMMON_MY_BLAS_H

#include <cstddef>

#include "my_types.h"

extern "C" {
double dnrm2_(const blas_int* n, const double* x, const blas_int* incx);
void dscal_(const blas_int* n, const double* alpha, double* x, const blas_int* incx);
void daxpy_(const blas_int* n, const double* alpha, const double* x, const blas_int* incx,
            double* y, const blas_int* incy);
double ddot_(const blas_int* n, const double* x, const blas_int* incx, const double* y,
             const blas_int* incy);
void dgemv_(const char* trans, const blas_int* m, const blas_int* n, const double* alpha,
            const double* a, const blas_int* lda, const double* x, const blas_int* incx,
            const double* beta, double* y, const blas_int* incy);
void dgemm_(const char* transa, const char* transb, const blas_int* m, const blas_int* n,
            const blas_int* k, const double* alpha, const double* a, const blas_int* lda,
            const double* b, const blas_int* ldb, const double* beta, double* c,
            const blas_int* ldc);
void dger_(const blas_int* m, const blas_int* n, const double* alpha, const double* x,
           const blas_int* incx, const double* y, const blas_int* incy, double* a,
           const blas_int* lda);
blas_int idamax_(const blas_int* n, const double* x, const blas_int* incx);
void dswap_(const blas_int* n, double* x, const blas_int* incx, double* y, const blas_int* incy);
void drotg_(double* a, double* b, double* c, double* s);
void drot_(const blas_int* n, double* x, const blas_int* incx, double* y, const blas_int* incy,
           const double* c, const double* s);
void dtpsv_(const char* uplo, const char* trans, const char* diag, const blas_int* n,
            const double* ap, double* x, const blas_int* incx);
void dtrsm_(const char* side, const char* uplo, const char* transa, const char* diag,
            const blas_int* m, const blas_int* n, const double* alpha, const double* a,
            const blas_int* lda, double* b, const blas_int* ldb);
void dtrmm_(const char* side, const char* uplo, const char* transa, const char* diag,
            const blas_int* m, const blas_int* n, const double* alpha, const double* a,
            const blas_int* lda, double* b, const blas_int* ldb);
void dsyrk_(const char* uplo, const char* trans, const blas_int* n, const blas_int* k,
            const double* alpha, const double* a, const blas_int* lda, const double* beta,
            double* c, const blas_int* ldc);
}

inline double CalculateNormBLAS(const double* atom, std::size_t szVector, std::size_t incx) {
  const blas_int n = szVector, inc = incx;
  return dnrm2_(&n, atom, &inc);
}

inline void ScaleVectorBLAS(double* v1, double alpha, std::size_t szVector) {
  const blas_int n = szVector, one = 1;
  const double a = alpha;
  dscal_(&n, &a, v1, &one);
}

// v2 := v2 + alpha * v1: the second vector is the one updated.
inline void AddVectorsBLAS(const double* v1, double* v2, double alpha, std::size_t m,
                           std::size_t incx, std::size_t incy) {
  const blas_int n = m, ix = incx, iy = incy;
  const double a = alpha;
  daxpy_(&n, &a, v1, &ix, v2, &iy);
}

inline double InnerProductBLAS(const double* v1, const double* v2, std::size_t m, std::size_t incx,
                               std::size_t incy) {
  const blas_int n = m, ix = incx, iy = incy;
  return ddot_(&n, v1, &ix, v2, &iy);
}

inline void MatrixVectorBLAS(const double* matrix, const double* vector, double* returnVector,
                             std::size_t m, std::size_t n, char chn) {
  const blas_int rows = m, columns = n, one = 1;
  const double alpha = 1.0, beta = 0.0;
  dgemv_(&chn, &rows, &columns, &alpha, matrix, &rows, vector, &one, &beta, returnVector, &one);
}

// returnVector := returnVector + alpha * op(matrix) * vector, matrix m-by-n.
inline void MatrixVectorUpdateBLAS(const double* matrix, const double* vector, double* returnVector,
                                   std::size_t m, std::size_t n, char chn, double alpha) {
  const blas_int rows = m, columns = n, one = 1;
  const double a = alpha, beta = 1.0;
  dgemv_(&chn, &rows, &columns, &a, matrix, &rows, vector, &one, &beta, returnVector, &one);
}

// op1(A) * op2(B), where A is stored m-by-n and the result has k columns; the
// other sizes follow from the flags (only 'T' transposes).
inline void MatrixMultiplyBLAS(const double* m1, const double* m2, double* mReturn, std::size_t m,
                               std::size_t n, std::size_t k, char chn1, char chn2) {
  const blas_int lda = m, nT = k;
  const blas_int mT = (chn1 == 'T') ? n : m;
  const blas_int kT = (chn1 == 'T') ? m : n;
  const blas_int ldb = (chn2 == 'T') ? nT : kT;
  const blas_int ldc = mT;
  const double alpha = 1.0, beta = 0.0;
  dgemm_(&chn1, &chn2, &mT, &nT, &kT, &alpha, m1, &lda, m2, &ldb, &beta, mReturn, &ldc);
}

// m1 := m1 + alpha * v1 * v2', m1 being m-by-n.
inline void OuterBLAS(double* m1, const double* v1, const double* v2, double alpha, std::size_t m,
                      std::size_t n) {
  const blas_int rows = m, columns = n, one = 1;
  const double a = alpha;
  dger_(&rows, &columns, &a, v1, &one, v2, &one, m1, &rows);
}

// 1-based position of the first element of largest magnitude.
inline std::size_t MaxAbsBLAS(const double* v, std::size_t m) {
  const blas_int n = m, one = 1;
  return static_cast<std::size_t>(idamax_(&n, v, &one));
}

// 1-based position k of the first diagonal element (k, k) of largest magnitude
// of a square nRows-by-nRows matrix.
inline std::size_t MaxAbsDiagBLAS(const double* v, std::size_t nRows) {
  const blas_int n = nRows, step = static_cast<blas_int>(nRows) + 1;
  return static_cast<std::size_t>(idamax_(&n, v, &step));
}

inline void SwapElementsBLAS(double* swapA, double* swapB, std::size_t nRows) {
  const blas_int n = nRows, one = 1;
  dswap_(&n, swapA, &one, swapB, &one);
}

inline void PlaneRotateBLAS(double* DA, double* DB, double* DC, double* DS) {
  drotg_(DA, DB, DC, DS);
}

inline void ApplyPlaneRotateBLAS(double* v1, double* v2, std::size_t n, const double* DC,
                                 const double* DS) {
  const blas_int count = n, one = 1;
  drot_(&count, v1, &one, v2, &one, DC, DS);
}

// C := alpha * op1(A) * op2(B) + beta * C, op1(A) m-by-k and op2(B) k-by-n,
// every matrix with its own leading dimension.
inline void MatrixMultiplyAddBLAS(char chn1, char chn2, std::size_t m, std::size_t n, std::size_t k,
                                  double alpha, const double* a, std::size_t lda, const double* b,
                                  std::size_t ldb, double beta, double* c, std::size_t ldc) {
  const blas_int mT = m, nT = n, kT = k, la = lda, lb = ldb, lc = ldc;
  const double al = alpha, be = beta;
  dgemm_(&chn1, &chn2, &mT, &nT, &kT, &al, a, &la, b, &lb, &be, c, &lc);
}

// x := op(U)^-1 * x for the upper triangle U of order n packed column by
// column (column j holds its j + 1 elements from the diagonal up).
inline void PackedTriangularSolveBLAS(const double* packedU, double* x, std::size_t n, char chn) {
  const blas_int order = n, one = 1;
  const char uplo = 'U', diag = 'N';
  dtpsv_(&uplo, &chn, &diag, &order, packedU, x, &one);
}

// B (m-by-n) := B * op(U)^-1 for the upper triangular U of order n.
inline void RightTriangularSolveBLAS(const double* mUpper, std::size_t ldu, double* mB,
                                     std::size_t m, std::size_t n, char chn) {
  const blas_int rows = m, columns = n, lu = ldu, lb = m;
  const char side = 'R', uplo = 'U', diag = 'N';
  const double one = 1.0;
  dtrsm_(&side, &uplo, &chn, &diag, &rows, &columns, &one, mUpper, &lu, mB, &lb);
}

// B (n-by-n) := U * B for the upper triangular U of order n.
inline void LeftTriangularMultiplyBLAS(const double* mUpper, double* mB, std::size_t n) {
  const blas_int order = n;
  const char side = 'L', uplo = 'U', trans = 'N', diag = 'N';
  const double one = 1.0;
  dtrmm_(&side, &uplo, &trans, &diag, &order, &order, &one, mUpper, &order, mB, &order);
}

// The upper triangle of C (n-by-n) := A' * A for the m-by-n matrix A.
inline void GramUpperBLAS(const double* mA, std::size_t m, std::size_t n, double* mC) {
  const blas_int order = n, rows = m;
  const char uplo = 'U', trans = 'T';
  const double one = 1.0, zero = 0.0;
  dsyrk_(&uplo, &trans, &order, &rows, &one, mA, &rows, &zero, mC, &order);
}

#endif
