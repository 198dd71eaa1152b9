// Vector and matrix operations on column-major arrays of doubles.
//
// Element (i, j) of an m-by-n matrix is at i + j*m, and m is the leading
// dimension; a run of consecutive columns is itself a matrix. Transpose flags
// are 'N' (as stored) and 'T' (transposed). Apart from the three-factor
// products, the bilinear form, the column moves and Norm2, which need one
// scratch array, nothing here allocates, and nothing checks its arguments.
//
// Counts are the library's std::size_t (my_types.h). The routines that count
// in lng or int, as they always have (a negative count is an empty one for
// some), keep that form and gain a std::size_t overload that narrows the
// counts once (SeedCount) and calls them. Data only read is taken as const.
#ifndef COMMON_MATRIX_OPERATIONS_H
#define COMMON_MATRIX_OPERATIONS_H

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>

#include "MyBLAS.h"
#include "MyLapack.h"
#include "Scratch.h"
#include "SmallVector.h"
#include "my_types.h"

// ---------------------------------------------------------------- vectors

// Copies nElements doubles from array1 (the source) to array2; no overlap.
inline void CopyElements(const double* array1, double* array2, std::size_t nElements) {
  if (nElements > 0) std::memcpy(array2, array1, nElements * sizeof(double));
}
inline void CopyElements(const double* array1, double* array2, lng nElements) {
  if (nElements > 0) CopyElements(array1, array2, static_cast<std::size_t>(nElements));
}

// Sets every byte of the n doubles at v to the low byte of alpha; with alpha 0
// the doubles become +0.0. Allocates nothing. An empty host array may have no
// data at all, and memset must not be given a null pointer even for 0 bytes.
inline void AllocateElements(double* v, int alpha, std::size_t n) {
  if (n > 0) std::memset(v, alpha, n * sizeof(double));
}

// Euclidean norm of szSignal elements taken every incx elements.
inline double Norm(const double* atom, std::size_t szSignal, std::size_t incx) {
  double norm = 0;
  if (incx == 1 && szSignal <= kSmallVector && small_vector::Norm(atom, szSignal, norm))
    return norm;
  return CalculateNormBLAS(atom, szSignal, incx);
}

inline void ScaleVector(double* v1, double alpha, std::size_t szVector) {
  if (szVector <= kSmallVector) {
    small_vector::Scale(v1, alpha, szVector);
    return;
  }
  ScaleVectorBLAS(v1, alpha, szVector);
}
// The seed's form. A negative count scales nothing: a BLAS of 32-bit
// integers did nothing with it, and one of 64-bit integers must not be
// handed it wrapped to 2^32 - 1 elements.
inline void ScaleVector(double* v1, double alpha, lng szVector) {
  if (szVector > 0) ScaleVector(v1, alpha, static_cast<std::size_t>(szVector));
}

// Scales atom to unit norm and returns the norm used; a normAtom of exactly 0
// asks for the norm to be computed. A zero vector is not guarded against.
inline double Normalize(double* atom, lng szSignal, double normAtom) {
  if (normAtom == 0.0) normAtom = Norm(atom, static_cast<ulng>(szSignal), 1);
  ScaleVector(atom, 1.0 / normAtom, szSignal);
  return normAtom;
}
inline double Normalize(double* atom, std::size_t szSignal, double normAtom) {
  return Normalize(atom, SeedCount(szSignal), normAtom);
}

// v1 := v1 + alpha * v2, v1 stepped by incx and v2 by incy.
inline void AddVectors(double* v1, const double* v2, double alpha, std::size_t szVector,
                       std::size_t incx, std::size_t incy) {
  if (incx == 1 && incy == 1 && szVector <= kSmallVector) {
    small_vector::AddScaled(v1, v2, alpha, szVector);
    return;
  }
  AddVectorsBLAS(v2, v1, alpha, szVector, incy, incx);
}
// The seed's form; a negative count as for ScaleVector.
inline void AddVectors(double* v1, const double* v2, double alpha, lng szVector, ulng incx,
                       ulng incy) {
  if (szVector > 0)
    AddVectors(v1, v2, alpha, static_cast<std::size_t>(szVector), std::size_t{incx},
               std::size_t{incy});
}

// v1 := alpha * v1 + v2: here the scaled operand is v1 itself. With alpha -1
// it turns a projection held in v1 into the residual v2 - v1.
inline void AddVectors1(double* v1, const double* v2, double alpha, lng szVector) {
  for (lng i = 0; i < szVector; ++i) v1[i] = alpha * v1[i] + v2[i];
}
inline void AddVectors1(double* v1, const double* v2, double alpha, std::size_t szVector) {
  AddVectors1(v1, v2, alpha, SeedCount(szVector));
}

inline double RealInnerProduct(const double* v1, const double* v2, std::size_t szVector,
                               std::size_t incx, std::size_t incy) {
  if (incx == 1 && incy == 1 && szVector <= kSmallVector)
    return small_vector::Dot(v1, v2, szVector);
  return InnerProductBLAS(v1, v2, szVector, incx, incy);
}

// Index (0-based) of the first element of largest magnitude; m >= 1.
inline std::size_t MaxAbs(const double* v, std::size_t m) {
  if (m >= 1 && m <= kSmallVector) return small_vector::MaxAbs(v, m);
  return MaxAbsBLAS(v, m) - 1;
}

// In place |v|: elements below 0 are negated; -0.0 and NaN are left as they are.
inline void VABS(double* v, std::size_t nElements) {
  for (std::size_t i = 0; i < nElements; ++i)
    if (v[i] < 0) v[i] = -v[i];
}

// ---------------------------------------------------------------- products

// returnVector := op(M) * v1 for the m-by-n matrix M at m1. A product over
// no terms is zero: BLAS would leave the output unwritten instead.
inline void MultiplyMatrixVector(const double* m1, const double* v1, double* returnVector, lng m,
                                 lng n, char chn) {
  const lng nTerms = (chn == 'T') ? m : n;
  const lng nResults = (chn == 'T') ? n : m;
  if (nTerms <= 0) {
    std::fill_n(returnVector, std::max<lng>(nResults, 0), 0.0);
    return;
  }
  MatrixVectorBLAS(m1, v1, returnVector, static_cast<ulng>(m), static_cast<ulng>(n), chn);
}
inline void MultiplyMatrixVector(const double* m1, const double* v1, double* returnVector,
                                 std::size_t m, std::size_t n, char chn) {
  MultiplyMatrixVector(m1, v1, returnVector, SeedCount(m), SeedCount(n), chn);
}

// vUpdated := vUpdated + alpha * op(M) * v1 for the m-by-n matrix M at m1:
// a combination of many columns in one pass over the matrix.
inline void AddMatrixVector(double* vUpdated, const double* m1, const double* v1, double alpha,
                            lng m, lng n, char chn) {
  if (m <= 0 || n <= 0) return;
  MatrixVectorUpdateBLAS(m1, v1, vUpdated, static_cast<ulng>(m), static_cast<ulng>(n), chn, alpha);
}
inline void AddMatrixVector(double* vUpdated, const double* m1, const double* v1, double alpha,
                            std::size_t m, std::size_t n, char chn) {
  AddMatrixVector(vUpdated, m1, v1, alpha, SeedCount(m), SeedCount(n), chn);
}

// mReturn := op1(A) * op2(B), A stored m-by-n, the result having k columns.
inline void MatrixMultiply(const double* m1, const double* m2, double* mReturn, int m, int n, int k,
                           char chn1, char chn2) {
  MatrixMultiplyBLAS(m1, m2, mReturn, static_cast<ulng>(m), static_cast<ulng>(n),
                     static_cast<ulng>(k), chn1, chn2);
}
inline void MatrixMultiply(const double* m1, const double* m2, double* mReturn, std::size_t m,
                           std::size_t n, std::size_t k, char chn1, char chn2) {
  MatrixMultiply(m1, m2, mReturn, SeedCount(m), SeedCount(n), SeedCount(k), chn1, chn2);
}

// matrix := matrix + scale * v1 * v2' (m-by-n).
inline void Outer(double* matrix, const double* v1, const double* v2, std::size_t m, std::size_t n,
                  double scale) {
  if (Elements(m, n) <= kSmallVector * 16) {
    small_vector::AddOuter(matrix, v1, v2, scale, m, n);
    return;
  }
  OuterBLAS(matrix, v1, v2, scale, m, n);
}

// matrix := matrix - vector * vAlpha' (m-by-n).
inline void OuterProduct(double* matrix, const double* vector, const double* vAlpha, std::size_t m,
                         std::size_t n) {
  Outer(matrix, vector, vAlpha, m, n, -1.0);
}

// vXY := vX (x) vY: read as a szSpaceY-by-szSpaceX matrix it is vY * vX', the
// image of the separable atom with column factor vY and row factor vX.
inline void KronAtom(const double* vX, const double* vY, std::size_t szSpaceX, std::size_t szSpaceY,
                     double* vXY) {
  std::size_t iXY = 0;
  for (std::size_t iX = 0; iX < szSpaceX; ++iX) {
    CopyElements(vY, vXY + iXY, szSpaceY);
    ScaleVector(vXY + iXY, vX[iX], szSpaceY);
    iXY += szSpaceY;
  }
}

// Whether the product of a p-by-q, a q-by-r and an r-by-s matrix costs no
// more multiplications as (AB)C than as A(BC). Costs are counted in 64 bits:
// they only steer the order, and must not wrap.
inline bool MultipliesLeftFirst(std::size_t p, std::size_t q, std::size_t r, std::size_t s) {
  const std::uint64_t nABopC = std::uint64_t{p} * q * r + std::uint64_t{p} * r * s;
  const std::uint64_t nAopBC = (std::uint64_t{q} * r + std::uint64_t{p} * q) * s;
  return nABopC <= nAopBC;
}

// mReturn := op1(A) * op2(B) * op3(C) in the association order with fewer
// multiplications; a tie goes to (AB)C. A is stored rowsM1-by-columnsM1, C is
// stored rowsM3-by-columnsM3 and op2(B) must be q-by-r.
inline void MatrixMultiplyABC(const double* m1, const double* m2, const double* m3, double* mReturn,
                              std::size_t rowsM1, std::size_t columnsM1, std::size_t rowsM3,
                              std::size_t columnsM3, char chn1, char chn2, char chn3) {
  const std::size_t p = (chn1 == 'T') ? columnsM1 : rowsM1;
  const std::size_t q = (chn1 == 'T') ? rowsM1 : columnsM1;
  const std::size_t r = (chn3 == 'T') ? columnsM3 : rowsM3;
  const std::size_t s = (chn3 == 'T') ? rowsM3 : columnsM3;
  if (MultipliesLeftFirst(p, q, r, s)) {
    Scratch<double> mTemp = NewScratch(Elements(p, r));
    MatrixMultiply(m1, m2, mTemp.get(), rowsM1, columnsM1, r, chn1, chn2);
    MatrixMultiply(mTemp.get(), m3, mReturn, p, r, s, 'N', chn3);
  } else {
    const std::size_t b1 = (chn2 == 'T') ? r : q;
    const std::size_t b2 = (chn2 == 'T') ? q : r;
    Scratch<double> mTemp = NewScratch(Elements(q, s));
    MatrixMultiply(m2, m3, mTemp.get(), b1, b2, s, chn2, chn3);
    MatrixMultiply(m1, mTemp.get(), mReturn, rowsM1, columnsM1, s, chn1, 'N');
  }
}

// vColumns' * M * vRows for the nRows-by-nColumns matrix M, through the
// shorter intermediate vector.
inline double VectorMatrixVector(const double* vColumns, const double* m, const double* vRows,
                                 std::size_t nRows, std::size_t nColumns) {
  if (nColumns >= nRows) {
    Scratch<double> vTemp = NewScratch(nRows);
    MultiplyMatrixVector(m, vRows, vTemp.get(), nRows, nColumns, 'N');
    return RealInnerProduct(vColumns, vTemp.get(), nRows, 1, 1);
  }
  Scratch<double> vTemp = NewScratch(nColumns);
  MultiplyMatrixVector(m, vColumns, vTemp.get(), nRows, nColumns, 'T');
  return RealInnerProduct(vRows, vTemp.get(), nColumns, 1, 1);
}

// Position k (0-based) of the first diagonal element (k, k) of largest
// magnitude of the square nRows-by-nRows matrix at v.
inline std::size_t MaxAbsDiag(const double* v, std::size_t nRows) {
  return MaxAbsDiagBLAS(v, nRows) - 1;
}

// Spectral norm (largest singular value) of the m-by-n matrix; mIn is kept.
// NaN when the decomposition fails, never a number that merely looks right.
inline double Norm2(const double* mIn, std::size_t m, std::size_t n) {
  Scratch<double> mInCopy = NewScratch(Elements(m, n));
  Scratch<double> mSingular = NewScratch(std::max(m, n));
  CopyElements(mIn, mInCopy.get(), Elements(m, n));
  if (SVDLapack(mInCopy.get(), mSingular.get(), m, n) != 0)
    return std::numeric_limits<double>::quiet_NaN();
  return mSingular[0];
}

// ---------------------------------------------------------------- rearrangement

// In each of the nColumns columns of a square matrix of order nColumns, moves
// the element at array2 to the last of the nRows rows below it and moves
// those rows up by one (array1 = array2 + 1).
inline void MoveRowToEnd(double* array1, double* array2, lng nRows, lng nColumns) {
  for (lng j = 0; j < nColumns; ++j) {
    const std::size_t b = static_cast<std::size_t>(j) * static_cast<std::size_t>(nColumns);
    const double tmp = array2[b];
    for (lng i = 0; i < nRows; ++i) array2[b + i] = array1[b + i];
    if (nRows > 0) array1[b + nRows - 1] = tmp;
  }
}

// Moves column iMove of the m-by-n matrix to the end; the columns after it
// move one place left.
inline void MoveColumnToEnd(double* m1, lng m, lng n, lng iMove) {
  const std::size_t column = static_cast<std::size_t>(m);
  const std::size_t nCopy = column * static_cast<std::size_t>(n - iMove);
  double* first = m1 + column * static_cast<std::size_t>(iMove);
  Scratch<double> mTemp = NewScratch(nCopy);
  std::copy(first, first + nCopy, mTemp.get());
  std::copy(mTemp.get() + column, mTemp.get() + nCopy, first);
  std::copy(mTemp.get(), mTemp.get() + column, m1 + column * static_cast<std::size_t>(n - 1));
}

// Removes column iRemove of the m-by-n matrix: the columns after it move one
// place left; the storage of the old last column keeps its contents.
inline void RemoveColumn(double* m1, lng iRemove, lng m, lng n) {
  if (iRemove + 1 == n) return;
  const std::size_t column = static_cast<std::size_t>(m);
  const std::size_t nCopy = column * static_cast<std::size_t>(n - iRemove - 1);
  double* gap = m1 + column * static_cast<std::size_t>(iRemove);
  Scratch<double> mTemp = NewScratch(nCopy);
  std::copy(gap + column, gap + column + nCopy, mTemp.get());
  std::copy(mTemp.get(), mTemp.get() + nCopy, gap);
}

inline void SwapElements(double* swapA, double* swapB, lng nRows) {
  SwapElementsBLAS(swapA, swapB, nRows);
}

// The plane rotation that zeroes *DB against *DA, as drotg defines it: *DC and
// *DS receive c and s, *DA receives r and *DB the reconstruction value z.
inline void PlaneRotate(double* DA, double* DB, double* DC, double* DS) { drotg_(DA, DB, DC, DS); }

// (v1, v2) := (DC*v1 + DS*v2, DC*v2 - DS*v1), element by element.
inline void ApplyPlaneRotate(double* v1, double* v2, lng n, double DC, double DS) {
  ApplyPlaneRotateBLAS(v1, v2, static_cast<ulng>(n), &DC, &DS);
}

// ---------------------------------------------------------------- index sets

// Whether the two index vectors of n elements are equal position by position.
// Unless sorted is true, both are first sorted ascending in place, so the
// answer says whether they hold the same values with the same multiplicities.
inline bool vectorsEqual(ulng* v1, ulng* v2, ulng n, bool sorted) {
  if (!sorted) {
    std::sort(v1, v1 + n);
    std::sort(v2, v2 + n);
  }
  bool equal = true;
  for (ulng i = 0; i < n; ++i)
    if (v1[i] != v2[i]) equal = false;
  return equal;
}

#endif
