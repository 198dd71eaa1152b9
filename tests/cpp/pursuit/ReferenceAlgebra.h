// Plain-loop linear algebra for checking the pursuit building blocks against
// results computed without them: column-major matrices as std::vector, random
// data from a fixed seed, Gram-Schmidt and least-squares refits.
#ifndef TESTS_PURSUIT_REFERENCE_ALGEBRA_H
#define TESTS_PURSUIT_REFERENCE_ALGEBRA_H

#include <cmath>
#include <cstddef>
#include <random>
#include <utility>
#include <algorithm>
#include <vector>

namespace reference {

using Vector = std::vector<double>;

// A column-major matrix of `rows` rows.
struct Matrix {
  std::size_t rows = 0, cols = 0;
  Vector data;

  Matrix() = default;
  Matrix(std::size_t r, std::size_t c, double value = 0.0) : rows(r), cols(c), data(r * c, value) {}
  double& operator()(std::size_t i, std::size_t j) { return data[i + j * rows]; }
  double operator()(std::size_t i, std::size_t j) const { return data[i + j * rows]; }
  double* Column(std::size_t j) { return data.data() + j * rows; }
  const double* Column(std::size_t j) const { return data.data() + j * rows; }
  Vector ColumnVector(std::size_t j) const { return Vector(Column(j), Column(j) + rows); }
  double* Ptr() { return data.data(); }
};

inline Matrix RandomMatrix(std::size_t rows, std::size_t cols, unsigned seed) {
  std::mt19937 engine(seed);
  std::normal_distribution<double> normal(0.0, 1.0);
  Matrix a(rows, cols);
  for (double& x : a.data) x = normal(engine);
  return a;
}

inline Vector RandomVector(std::size_t n, unsigned seed) { return RandomMatrix(n, 1, seed).data; }

inline double Dot(const double* a, const double* b, std::size_t n) {
  double sum = 0.0;
  for (std::size_t i = 0; i < n; ++i) sum += a[i] * b[i];
  return sum;
}
inline double Dot(const Vector& a, const Vector& b) { return Dot(a.data(), b.data(), a.size()); }
inline double NormOf(const double* a, std::size_t n) { return std::sqrt(Dot(a, a, n)); }
inline double NormOf(const Vector& a) { return NormOf(a.data(), a.size()); }

// The matrix made of the given columns of a, in that order.
inline Matrix SelectColumns(const Matrix& a, const std::vector<std::size_t>& columns) {
  Matrix s(a.rows, columns.size());
  for (std::size_t j = 0; j < columns.size(); ++j)
    for (std::size_t i = 0; i < a.rows; ++i) s(i, j) = a(i, columns[j]);
  return s;
}

// Row s of an nRows-by-n matrix stored column-major.
inline Vector Row(const Matrix& a, std::size_t s) {
  Vector row(a.cols);
  for (std::size_t t = 0; t < a.cols; ++t) row[t] = a(s, t);
  return row;
}

// Orthonormal basis of the columns of a (modified Gram-Schmidt, applied twice
// for accuracy), in column order.
inline Matrix OrthonormalBasis(const Matrix& a) {
  Matrix q = a;
  for (std::size_t j = 0; j < q.cols; ++j) {
    for (int pass = 0; pass < 2; ++pass)
      for (std::size_t i = 0; i < j; ++i) {
        const double alpha = Dot(q.Column(i), q.Column(j), q.rows);
        for (std::size_t r = 0; r < q.rows; ++r) q(r, j) -= alpha * q(r, i);
      }
    const double norm = NormOf(q.Column(j), q.rows);
    for (std::size_t r = 0; r < q.rows; ++r) q(r, j) /= norm;
  }
  return q;
}

// v minus its orthogonal projection on the span of the columns of a.
inline Vector ProjectOut(const Matrix& a, const Vector& v) {
  const Matrix q = OrthonormalBasis(a);
  Vector r = v;
  for (int pass = 0; pass < 2; ++pass)
    for (std::size_t i = 0; i < q.cols; ++i) {
      const double alpha = Dot(q.Column(i), r.data(), q.rows);
      for (std::size_t t = 0; t < q.rows; ++t) r[t] -= alpha * q(t, i);
    }
  return r;
}

// The solution x of the square system a * x = b, by Gaussian elimination
// with partial pivoting.
inline Vector Solve(const Matrix& a, const Vector& b) {
  const std::size_t n = a.cols;
  Matrix g(n, n + 1);
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = 0; j < n; ++j) g(i, j) = a(i, j);
    g(i, n) = b[i];
  }
  for (std::size_t p = 0; p < n; ++p) {
    std::size_t best = p;
    for (std::size_t i = p + 1; i < n; ++i)
      if (std::fabs(g(i, p)) > std::fabs(g(best, p))) best = i;
    for (std::size_t j = 0; j <= n; ++j) std::swap(g(p, j), g(best, j));
    for (std::size_t i = p + 1; i < n; ++i) {
      const double factor = g(i, p) / g(p, p);
      for (std::size_t j = p; j <= n; ++j) g(i, j) -= factor * g(p, j);
    }
  }
  Vector x(n);
  for (std::size_t p = n; p-- > 0;) {
    double sum = g(p, n);
    for (std::size_t j = p + 1; j < n; ++j) sum -= g(p, j) * x[j];
    x[p] = sum / g(p, p);
  }
  return x;
}

inline Matrix Gram(const Matrix& a) {
  Matrix gram(a.cols, a.cols);
  for (std::size_t i = 0; i < a.cols; ++i)
    for (std::size_t j = 0; j < a.cols; ++j) gram(i, j) = Dot(a.Column(i), a.Column(j), a.rows);
  return gram;
}

// Least-squares coefficients of f on the columns of a (normal equations).
inline Vector LeastSquares(const Matrix& a, const Vector& f) {
  Vector rhs(a.cols);
  for (std::size_t i = 0; i < a.cols; ++i) rhs[i] = Dot(a.Column(i), f.data(), a.rows);
  return Solve(Gram(a), rhs);
}

// a * c.
inline Vector Combine(const Matrix& a, const Vector& c) {
  Vector out(a.rows, 0.0);
  for (std::size_t j = 0; j < a.cols; ++j)
    for (std::size_t i = 0; i < a.rows; ++i) out[i] += a(i, j) * c[j];
  return out;
}

// f minus its least-squares fit on the columns of a.
inline Vector LeastSquaresResidule(const Matrix& a, const Vector& f) {
  const Vector fit = a.cols > 0 ? Combine(a, LeastSquares(a, f)) : Vector(f.size(), 0.0);
  Vector r = f;
  for (std::size_t i = 0; i < r.size(); ++i) r[i] -= fit[i];
  return r;
}

// The biorthogonal vectors of the columns of a, a * (a' a)^-1: column i is
// dual to atom i and lies in the span of the atoms.
inline Matrix Biorthogonal(const Matrix& a) {
  const Matrix gram = Gram(a);
  Matrix b(a.rows, a.cols);
  for (std::size_t i = 0; i < a.cols; ++i) {
    Vector e(a.cols, 0.0);
    e[i] = 1.0;
    const Vector beta = Combine(a, Solve(gram, e));
    for (std::size_t t = 0; t < a.rows; ++t) b(t, i) = beta[t];
  }
  return b;
}

// Largest |element| of a - b.
inline double MaxDifference(const double* a, const double* b, std::size_t n) {
  double worst = 0.0;
  for (std::size_t i = 0; i < n; ++i) worst = std::max(worst, std::fabs(a[i] - b[i]));
  return worst;
}
inline double MaxDifference(const Vector& a, const Vector& b) {
  return MaxDifference(a.data(), b.data(), a.size());
}

// The optimised-OMP working matrix with atoms 0..nChosen-1 of d chosen:
// their Gram-Schmidt basis, then each candidate's component orthogonal to
// them.
inline Matrix WorkingMatrix(const Matrix& d, std::size_t nChosen) {
  std::vector<std::size_t> chosen;
  for (std::size_t i = 0; i < nChosen; ++i) chosen.push_back(i);
  const Matrix chosenAtoms = SelectColumns(d, chosen);
  const Matrix basis = OrthonormalBasis(chosenAtoms);
  Matrix w(d.rows, d.cols);
  for (std::size_t j = 0; j < d.cols; ++j) {
    const Vector column = j < nChosen ? basis.ColumnVector(j) : ProjectOut(chosenAtoms, d.ColumnVector(j));
    for (std::size_t i = 0; i < d.rows; ++i) w(i, j) = column[i];
  }
  return w;
}

}  // namespace reference

#endif
