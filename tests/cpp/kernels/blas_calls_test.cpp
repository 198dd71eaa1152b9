// The BLAS and LAPACK calls the kernels make, observed by standing in front of
// dgemm_, dgemv_ and dgesvd_: each stand-in records its arguments while a
// recorder is active and always forwards to the linked library. This shows
// what the values alone cannot: which association order a three-factor
// product takes, which branch a bilinear form takes, the leading dimensions
// of a product and the workspace of the decomposition.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "MatrixOperations.h"

namespace {

struct GemmCall {
  char transa, transb;
  blas_int m, n, k, lda, ldb, ldc;
  bool operator==(const GemmCall&) const = default;
};

struct GemvCall {
  char trans;
  blas_int m, n, lda;
  bool operator==(const GemvCall&) const = default;
};

struct GesvdCall {
  char jobu, jobvt;
  blas_int m, n, lda, ldu, ldvt, lwork;
  bool operator==(const GesvdCall&) const = default;
};

void PrintTo(const GemmCall& c, std::ostream* os) {
  *os << "dgemm(" << c.transa << c.transb << " m " << c.m << " n " << c.n << " k " << c.k << " lda "
      << c.lda << " ldb " << c.ldb << " ldc " << c.ldc << ")";
}
void PrintTo(const GemvCall& c, std::ostream* os) {
  *os << "dgemv(" << c.trans << " m " << c.m << " n " << c.n << " lda " << c.lda << ")";
}
void PrintTo(const GesvdCall& c, std::ostream* os) {
  *os << "dgesvd(" << c.jobu << c.jobvt << " m " << c.m << " n " << c.n << " lda " << c.lda
      << " ldu " << c.ldu << " ldvt " << c.ldvt << " lwork " << c.lwork << ")";
}

std::vector<GemmCall>* gemmCalls = nullptr;
std::vector<GemvCall>* gemvCalls = nullptr;
std::vector<GesvdCall>* gesvdCalls = nullptr;
blas_int forcedGesvdInfo = 0;  // when not 0, the stand-in reports this status

// Records the calls of one kind while it lives.
template <typename Call>
class Recorder {
 public:
  explicit Recorder(std::vector<Call>*& slot) : slot_(slot) { slot_ = &calls_; }
  ~Recorder() { slot_ = nullptr; }
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;
  const std::vector<Call>& Calls() const { return calls_; }

 private:
  std::vector<Call>*& slot_;
  std::vector<Call> calls_;
};

template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

void dgemm_(const char* transa, const char* transb, const blas_int* m, const blas_int* n,
            const blas_int* k, const double* alpha, const double* a, const blas_int* lda,
            const double* b, const blas_int* ldb, const double* beta, double* c,
            const blas_int* ldc) {
  static const auto next = Next<decltype(&dgemm_)>("dgemm_");
  if (gemmCalls != nullptr) gemmCalls->push_back({*transa, *transb, *m, *n, *k, *lda, *ldb, *ldc});
  next(transa, transb, m, n, k, alpha, a, lda, b, ldb, beta, c, ldc);
}

void dgemv_(const char* trans, const blas_int* m, const blas_int* n, const double* alpha,
            const double* a, const blas_int* lda, const double* x, const blas_int* incx,
            const double* beta, double* y, const blas_int* incy) {
  static const auto next = Next<decltype(&dgemv_)>("dgemv_");
  if (gemvCalls != nullptr) gemvCalls->push_back({*trans, *m, *n, *lda});
  next(trans, m, n, alpha, a, lda, x, incx, beta, y, incy);
}

void dgesvd_(const char* jobu, const char* jobvt, const blas_int* m, const blas_int* n, double* a,
             const blas_int* lda, double* s, double* u, const blas_int* ldu, double* vt,
             const blas_int* ldvt, double* work, const blas_int* lwork, blas_int* info) {
  static const auto next = Next<decltype(&dgesvd_)>("dgesvd_");
  if (gesvdCalls != nullptr)
    gesvdCalls->push_back({*jobu, *jobvt, *m, *n, *lda, *ldu, *ldvt, *lwork});
  next(jobu, jobvt, m, n, a, lda, s, u, ldu, vt, ldvt, work, lwork, info);
  if (forcedGesvdInfo != 0) *info = forcedGesvdInfo;
}

}  // extern "C"

namespace {

TEST(MatrixMultiplyCall, LeadingDimensionsFollowTheStoredShapes) {
  struct Case {
    char chn1, chn2;
    int m, n, k;
    GemmCall expected;
  };
  const Case cases[] = {
      {'T', 'N', 4, 3, 2, {'T', 'N', 3, 2, 4, 4, 4, 3}},
      {'N', 'T', 2, 3, 4, {'N', 'T', 2, 4, 3, 2, 4, 2}},
      {'N', 'N', 2, 3, 4, {'N', 'N', 2, 4, 3, 2, 3, 2}},
      {'T', 'T', 3, 2, 5, {'T', 'T', 2, 5, 3, 3, 5, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.chn1 << c.chn2);
    std::vector<double> a(c.m * c.n, 1.0), b(c.expected.k * c.k, 1.0), result(c.expected.m * c.k);
    Recorder<GemmCall> recorder(gemmCalls);
    MatrixMultiply(a.data(), b.data(), result.data(), c.m, c.n, c.k, c.chn1, c.chn2);
    EXPECT_EQ(recorder.Calls(), std::vector<GemmCall>{c.expected});
  }
}

// The first product fills the scratch matrix: p x r for (AB)C, q x s for A(BC).
TEST(MatrixMultiplyABCCall, TakesTheCheaperOrderAndAbOnATie) {
  struct Case {
    const char* name;
    char chn1, chn2, chn3;
    ulng rowsM1, columnsM1, rowsM3, columnsM3;
    std::vector<GemmCall> expected;
  };
  const Case cases[] = {
      {"64 vs 90: (AB)C with a 2x4 scratch", 'T', 'N', 'N', 3, 2, 4, 5,
       {{'T', 'N', 2, 4, 3, 3, 3, 2}, {'N', 'N', 2, 5, 4, 2, 4, 2}}},
      {"32 vs 18: A(BC) with a 3x1 scratch", 'T', 'N', 'N', 3, 2, 4, 1,
       {{'N', 'N', 3, 1, 4, 3, 4, 3}, {'T', 'N', 2, 1, 3, 3, 3, 2}}},
      {"6 vs 6: (AB)C", 'T', 'N', 'N', 2, 1, 2, 1,
       {{'T', 'N', 1, 2, 2, 2, 2, 1}, {'N', 'N', 1, 1, 2, 1, 2, 1}}},
      {"B transposed, A(BC)", 'N', 'T', 'N', 2, 3, 4, 1,
       {{'T', 'N', 3, 1, 4, 4, 4, 3}, {'N', 'N', 2, 1, 3, 2, 3, 2}}},
      {"C transposed, A(BC)", 'N', 'N', 'T', 2, 3, 1, 4,
       {{'N', 'T', 3, 1, 4, 3, 1, 3}, {'N', 'N', 2, 1, 3, 2, 3, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<double> a(c.rowsM1 * c.columnsM1, 1.0), b(64, 1.0), cm(c.rowsM3 * c.columnsM3, 1.0);
    std::vector<double> result(64);
    Recorder<GemmCall> recorder(gemmCalls);
    MatrixMultiplyABC(a.data(), b.data(), cm.data(), result.data(), c.rowsM1, c.columnsM1, c.rowsM3,
                      c.columnsM3, c.chn1, c.chn2, c.chn3);
    EXPECT_EQ(recorder.Calls(), c.expected);
  }
}

// The intermediate vector is M * vRows when the matrix is at least as wide as
// it is tall, and M' * vColumns otherwise.
TEST(VectorMatrixVectorCall, TakesTheShorterIntermediate) {
  struct Case {
    ulng nRows, nColumns;
    char expected;
  };
  const Case cases[] = {{2, 3, 'N'}, {3, 2, 'T'}, {2, 2, 'N'}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.nRows << "x" << c.nColumns);
    std::vector<double> m(c.nRows * c.nColumns, 1.0), vColumns(c.nRows, 1.0), vRows(c.nColumns, 1.0);
    Recorder<GemvCall> recorder(gemvCalls);
    EXPECT_EQ(VectorMatrixVector(vColumns.data(), m.data(), vRows.data(), c.nRows, c.nColumns),
              static_cast<double>(c.nRows * c.nColumns));
    const GemvCall expected{c.expected, static_cast<blas_int>(c.nRows), static_cast<blas_int>(c.nColumns),
                            static_cast<blas_int>(c.nRows)};
    EXPECT_EQ(recorder.Calls(), std::vector<GemvCall>{expected});
  }
}

// Singular values only, with the documented minimum workspace and 10 more.
TEST(SVDLapackCall, AsksForValuesOnlyWithTheMinimumWorkspacePlusTen) {
  struct Case {
    ulng m, n;
    blas_int lwork;
  };
  const Case cases[] = {{3, 2, 20}, {2, 3, 20}, {1, 1, 15}, {6, 2, 22}, {4, 4, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.m << "x" << c.n);
    std::vector<double> mIn(c.m * c.n, 1.0), mSingular(std::min(c.m, c.n));
    Recorder<GesvdCall> recorder(gesvdCalls);
    SVDLapack(mIn.data(), mSingular.data(), c.m, c.n);
    const GesvdCall expected{'N', 'N', static_cast<blas_int>(c.m), static_cast<blas_int>(c.n),
                             static_cast<blas_int>(c.m), 1, 1, c.lwork};
    EXPECT_EQ(recorder.Calls(), std::vector<GesvdCall>{expected});
  }
}

// LAPACK's status comes back, and a failed decomposition makes the spectral
// norm NaN rather than whatever the singular values held.
TEST(SVDLapackCall, ReportsLapackStatusAndNorm2FailsAsNaN) {
  std::vector<double> mIn = {3, 0, 0, 4}, mSingular(2);
  std::vector<double> overwritten = mIn;
  EXPECT_EQ(SVDLapack(overwritten.data(), mSingular.data(), 2, 2), 0);
  EXPECT_EQ(Norm2(mIn.data(), 2, 2), 4.0);
  for (blas_int info : {1, -4}) {
    forcedGesvdInfo = info;
    std::vector<double> copy = {3, 0, 0, 4};
    EXPECT_EQ(SVDLapack(copy.data(), mSingular.data(), 2, 2), info);
    EXPECT_TRUE(std::isnan(Norm2(mIn.data(), 2, 2)));
    forcedGesvdInfo = 0;
  }
}

}  // namespace
