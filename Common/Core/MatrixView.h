// A column-major matrix that someone else owns: its first element, its shape
// and the distance between its columns (at least its rows). New code passes
// these instead of pointer-and-size pairs.
#ifndef COMMON_CORE_MATRIX_VIEW_H
#define COMMON_CORE_MATRIX_VIEW_H

#include <cstddef>
#include <span>

template <class T>
struct MatrixViewOf {
  T* data = nullptr;
  std::size_t rows = 0, columns = 0;
  std::size_t stride = 0;  // elements from one column's start to the next's

  MatrixViewOf() = default;
  MatrixViewOf(T* first, std::size_t nRows, std::size_t nColumns)
      : data(first), rows(nRows), columns(nColumns), stride(nRows) {}
  MatrixViewOf(T* first, std::size_t nRows, std::size_t nColumns, std::size_t nStride)
      : data(first), rows(nRows), columns(nColumns), stride(nStride) {}
  // A view of mutable elements reads as a view of constant ones.
  operator MatrixViewOf<const T>() const { return {data, rows, columns, stride}; }

  T& operator()(std::size_t i, std::size_t j) const { return data[j * stride + i]; }
  T* Column(std::size_t j) const { return data + j * stride; }
  std::size_t Elements() const { return rows * columns; }
  // Whether the columns follow one another, so the whole is one span.
  bool IsContiguous() const { return stride == rows || columns <= 1; }
  std::span<T> Span() const { return {data, Elements()}; }
};

using MatrixView = MatrixViewOf<double>;
using ConstMatrixView = MatrixViewOf<const double>;

#endif
