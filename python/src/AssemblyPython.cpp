// Cutting images into blocks and putting blocks back, for Python:
//   cut_blocks(image, side, rowStarts, columnStarts, nThreads)
//     -> side x side x nBlocks, Fortran-ordered, float32 for a float32 image,
//        float64 otherwise
//   assemble_blocks(blocks, side, rowStarts, columnStarts, firstRow, nRows,
//                   firstColumn, nColumns, nThreads)
//     -> nRows x nColumns, Fortran-ordered, of the blocks' dtype
//   accumulate_blocks(blocks, side, rowStarts, columnStarts, firstRow,
//                     firstColumn, means, counts, nThreads)
//     continues in place the running means (Fortran-ordered, of the blocks'
//     dtype) and their counts (uint64) of the window at firstRow, firstColumn
// The pure-Python layer (pursuit2d/_assembly.py) checks the arguments and
// places the blocks (0-based starts, increasing); what is checked here only
// keeps every read inside the arrays. Arrays of any layout are read in place
// through their strides (in any byte order: Readable); the work runs without
// the GIL, and cut_blocks and assemble_blocks hear Ctrl-C between slices of
// columns (KeyboardInterrupt), as the pursuits do between steps.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "Assembly/AssembleBlocks.h"
#include "Assembly/BlockGrid.h"
#include "Assembly/CutBlocks.h"
#include "Bindings.h"
#include "Interruption.h"
#include "PythonStop.h"

namespace py = pybind11;

namespace {

// The starts are read element by element through memcpy: an array that
// crossed a process boundary (a Dask task's argument, unpickled from a byte
// buffer) may start at any byte, where a load of an int64 is undefined.
std::vector<std::size_t> Starts(const py::array_t<std::int64_t, py::array::forcecast>& starts,
                                std::size_t side, std::size_t extent) {
  const py::buffer_info info = starts.request();
  const char* bytes = static_cast<const char*>(info.ptr);
  const py::ssize_t stride = info.ndim == 1 ? info.strides[0] : py::ssize_t{sizeof(std::int64_t)};
  std::vector<std::size_t> values(static_cast<std::size_t>(starts.size()));
  for (std::size_t k = 0; k < values.size(); ++k) {
    std::int64_t start;
    std::memcpy(&start, bytes + static_cast<py::ssize_t>(k) * stride, sizeof start);
    if (start < 0 || static_cast<std::size_t>(start) + side > extent ||
        (k > 0 && static_cast<std::size_t>(start) <= values[k - 1]))
      throw py::value_error("block starts must increase and keep every block inside the array");
    values[k] = static_cast<std::size_t>(start);
  }
  return values;
}

// The array itself, or a copy with the same values that can be read in
// place: in the machine's byte order (a big-endian '>f8' array, as FITS
// files and some TIFF readers give, would otherwise be read byte-swapped)
// and aligned (a view at an odd offset into a byte buffer, as an unpickled
// buffer can be, has elements that do not start on their type's boundary).
// Every array the functions here read goes through it.
py::array Readable(const py::array& array) {
  py::array native = array;
  if (!array.dtype().attr("isnative").cast<bool>())
    native = array.attr("astype")(array.dtype().attr("newbyteorder")("="));
  py::array aligned = py::array::ensure(native, py::detail::npy_api::NPY_ARRAY_ALIGNED_);
  if (!aligned) throw py::error_already_set();
  return aligned;
}

// Runs work(stop) without the GIL, stop heard from Python's Ctrl-C; a stop
// ends it as KeyboardInterrupt (the one Python raised).
template <class Work>
void RunInterruptible(const Work& work) {
  StopSource interrupt = PythonStopSource();
  try {
    const py::gil_scoped_release released;
    work(&interrupt);
  } catch (const PursuitInterrupted&) {
    if (PyErr_Occurred() == nullptr) PyErr_SetNone(PyExc_KeyboardInterrupt);
    throw py::error_already_set();
  }
}

// A typed view over the array's own memory, with no copy. Value must match the dtype, which
// callers settle first, and they also check the number of dimensions, since each one fills an
// entry of view.strides. The view holds only a pointer, so the array has to outlive it.
template <class Value>
StridedArray<Value> Strided(const py::array& array) {
  StridedArray<Value> view;
  view.data = static_cast<const Value*>(array.data());
  for (py::ssize_t d = 0; d < array.ndim(); ++d) {
    // numpy counts strides in bytes and the view in elements: a C-ordered float64 image of 4 x 6
    // has strides 48 and 8, which become 6 and 1. A float64 field inside 12-byte records has
    // stride 12, which no whole number of doubles can express, so it is refused.
    if (array.strides(d) % static_cast<py::ssize_t>(sizeof(Value)) != 0)
      throw py::value_error("array strides must be whole elements");
    // sizeof is cast to a signed type so that the stride of a reversed view, -8 for doubles, gives
    // -1; unsigned division would give a huge positive number.
    view.strides[d] = array.strides(d) / static_cast<py::ssize_t>(sizeof(Value));
  }
  return view;
}

template <class Pixel, class Value>
py::array CutAs(const py::array& image, const BlockGrid& grid, std::size_t nThreads) {
  const StridedArray<Pixel> pixels = Strided<Pixel>(image);
  const auto side = static_cast<py::ssize_t>(grid.side);
  py::array_t<Value, py::array::f_style> blocks(
      std::vector<py::ssize_t>{side, side, static_cast<py::ssize_t>(grid.Blocks())});
  Value* mBlocks = blocks.mutable_data();
  RunInterruptible([&](StopSource* stop) { CutBlocks(pixels, grid, mBlocks, nThreads, stop); });
  return std::move(blocks);
}

// Picks the stored type from numpy's kind and item size, so that CutAs reads the pixels in place
// instead of first converting the whole image. Half and extended precision floats match no case
// and reach the type error, as do complex and object arrays.
py::array CutByType(const py::array& image, const BlockGrid& grid, std::size_t nThreads) {
  const py::dtype type = image.dtype();
  const char kind = type.kind();
  const auto size = type.itemsize();
  if (kind == 'f' && size == 8) return CutAs<double, double>(image, grid, nThreads);
  if (kind == 'f' && size == 4) return CutAs<float, float>(image, grid, nThreads);
  // Booleans take one byte each in numpy, so they are read as uint8 and come out as 0.0 or 1.0.
  if (kind == 'b' || (kind == 'u' && size == 1)) return CutAs<std::uint8_t, double>(image, grid, nThreads);
  if (kind == 'u' && size == 2) return CutAs<std::uint16_t, double>(image, grid, nThreads);
  if (kind == 'u' && size == 4) return CutAs<std::uint32_t, double>(image, grid, nThreads);
  // A double holds 53 significant bits, so 64-bit values beyond 2^53 may be rounded in the blocks;
  // the same goes for int64 below.
  if (kind == 'u' && size == 8) return CutAs<std::uint64_t, double>(image, grid, nThreads);
  if (kind == 'i' && size == 1) return CutAs<std::int8_t, double>(image, grid, nThreads);
  if (kind == 'i' && size == 2) return CutAs<std::int16_t, double>(image, grid, nThreads);
  if (kind == 'i' && size == 4) return CutAs<std::int32_t, double>(image, grid, nThreads);
  if (kind == 'i' && size == 8) return CutAs<std::int64_t, double>(image, grid, nThreads);
  throw py::type_error("cut_blocks: the image must be of a float, integer or bool dtype");
}

py::array CutBlocksOf(const py::array& image, std::size_t side,
                      const py::array_t<std::int64_t, py::array::forcecast>& rowStarts,
                      const py::array_t<std::int64_t, py::array::forcecast>& columnStarts,
                      std::size_t nThreads) {
  if (image.ndim() != 2) throw py::value_error("cut_blocks: the image must be 2-d");
  const std::vector<std::size_t> rows = Starts(rowStarts, side, image.shape(0));
  const std::vector<std::size_t> columns = Starts(columnStarts, side, image.shape(1));
  const BlockGrid grid{side, rows.data(), rows.size(), columns.data(), columns.size()};
  return CutByType(Readable(image), grid, nThreads);
}

template <class Value>
py::array AssembleAs(const py::array& blocks, const BlockGrid& grid, const ImageWindow& window,
                     std::size_t nThreads) {
  const StridedArray<Value> values = Strided<Value>(blocks);
  py::array_t<Value, py::array::f_style> image(std::vector<py::ssize_t>{
      static_cast<py::ssize_t>(window.nRows), static_cast<py::ssize_t>(window.nColumns)});
  Value* mImage = image.mutable_data();
  RunInterruptible(
      [&](StopSource* stop) { AssembleBlocks(values, grid, window, mImage, nThreads, stop); });
  return std::move(image);
}

// Checks shared by assembling and accumulating. The caller supplies rows and columns because the
// returned grid points into them: they must outlive it and must not be resized while it is in use.
BlockGrid GridOf(const py::array& blocks, std::size_t side,
                 const py::array_t<std::int64_t, py::array::forcecast>& rowStarts,
                 const py::array_t<std::int64_t, py::array::forcecast>& columnStarts,
                 std::vector<std::size_t>& rows, std::vector<std::size_t>& columns) {
  // Blocks do not tell how large the full image is, so the starts are held only to a very large
  // limit here; the order and sign tests in Starts still apply.
  constexpr std::size_t kUnbounded = static_cast<std::size_t>(-1) / 4;
  rows = Starts(rowStarts, side, kUnbounded);
  columns = Starts(columnStarts, side, kUnbounded);
  const BlockGrid grid{side, rows.data(), rows.size(), columns.data(), columns.size()};
  if (blocks.ndim() != 3 || static_cast<std::size_t>(blocks.shape(0)) != side ||
      static_cast<std::size_t>(blocks.shape(1)) != side ||
      static_cast<std::size_t>(blocks.shape(2)) != grid.Blocks())
    throw py::value_error("assemble_blocks: the blocks must be side x side x (one per position)");
  return grid;
}

py::array AssembleBlocksOf(const py::array& blocks, std::size_t side,
                           const py::array_t<std::int64_t, py::array::forcecast>& rowStarts,
                           const py::array_t<std::int64_t, py::array::forcecast>& columnStarts,
                           const ImageWindow& window, std::size_t nThreads) {
  std::vector<std::size_t> rows, columns;
  const BlockGrid grid = GridOf(blocks, side, rowStarts, columnStarts, rows, columns);
  const py::dtype type = blocks.dtype();
  const py::array readable = Readable(blocks);
  if (type.kind() == 'f' && type.itemsize() == 8) return AssembleAs<double>(readable, grid, window, nThreads);
  if (type.kind() == 'f' && type.itemsize() == 4) return AssembleAs<float>(readable, grid, window, nThreads);
  throw py::type_error("assemble_blocks: the blocks must be float32 or float64");
}

// Updates the caller's arrays directly and returns nothing. The dtype test compares descriptor
// objects by identity and comes before the cast of the means' pointer, which would otherwise
// reinterpret, say, float32 means as doubles.
template <class Value>
void AccumulateAs(const py::array& blocks, const BlockGrid& grid, const ImageWindow& window,
                  py::array& means, py::array_t<std::uint64_t>& counts, std::size_t nThreads) {
  if (!means.dtype().is(py::dtype::of<Value>()))
    throw py::type_error("accumulate_blocks: the means must be of the blocks' dtype");
  const StridedArray<Value> values = Strided<Value>(blocks);
  Value* mImage = static_cast<Value*>(means.mutable_data());
  std::uint64_t* mCount = counts.mutable_data();
  // No inner scope is needed as in CutAs: nothing after this touches Python, and the GIL is taken
  // back when the function ends, also when an exception leaves it.
  const py::gil_scoped_release released;
  AccumulateBlocks(values, grid, window, mImage, mCount, nThreads);
}

void AccumulateBlocksOf(const py::array& blocks, std::size_t side,
                        const py::array_t<std::int64_t, py::array::forcecast>& rowStarts,
                        const py::array_t<std::int64_t, py::array::forcecast>& columnStarts,
                        std::size_t firstRow, std::size_t firstColumn, py::array& means,
                        py::array_t<std::uint64_t>& counts, std::size_t nThreads) {
  std::vector<std::size_t> rows, columns;
  const BlockGrid grid = GridOf(blocks, side, rowStarts, columnStarts, rows, columns);
  constexpr auto kFortran = py::array::f_style;
  if (means.ndim() != 2 || counts.ndim() != 2 || means.shape(0) != counts.shape(0) ||
      means.shape(1) != counts.shape(1) || !(means.flags() & kFortran) ||
      !(counts.flags() & kFortran) || !means.writeable() || !counts.writeable())
    throw py::value_error("accumulate_blocks: means and counts must be writable Fortran-ordered "
                          "2-d arrays of one shape");
  const ImageWindow window{firstRow, static_cast<std::size_t>(means.shape(0)), firstColumn,
                           static_cast<std::size_t>(means.shape(1))};
  const py::dtype type = blocks.dtype();
  const py::array readable = Readable(blocks);
  if (type.kind() == 'f' && type.itemsize() == 8)
    return AccumulateAs<double>(readable, grid, window, means, counts, nThreads);
  if (type.kind() == 'f' && type.itemsize() == 4)
    return AccumulateAs<float>(readable, grid, window, means, counts, nThreads);
  throw py::type_error("accumulate_blocks: the blocks must be float32 or float64");
}

}  // namespace

// The starts are declared with forcecast, so lists and other dtypes are converted to int64 before
// the functions run; a start of 2.7 arrives as 2.
void BindAssembly(py::module_& module) {
  module.def("cut_blocks", &CutBlocksOf, py::arg("image"), py::arg("side"), py::arg("row_starts"),
             py::arg("column_starts"), py::arg("n_threads"),
             "The blocks of image at the given 0-based starts, side x side x n (Fortran order)");
  module.def(
      "assemble_blocks",
      [](const py::array& blocks, std::size_t side,
         const py::array_t<std::int64_t, py::array::forcecast>& rowStarts,
         const py::array_t<std::int64_t, py::array::forcecast>& columnStarts, std::size_t firstRow,
         std::size_t nRows, std::size_t firstColumn, std::size_t nColumns, std::size_t nThreads) {
        // Python passes four plain integers, packed here in the field order of ImageWindow: row
        // start and count, then column start and count.
        return AssembleBlocksOf(blocks, side, rowStarts, columnStarts,
                                ImageWindow{firstRow, nRows, firstColumn, nColumns}, nThreads);
      },
      py::arg("blocks"), py::arg("side"), py::arg("row_starts"), py::arg("column_starts"),
      py::arg("first_row"), py::arg("n_rows"), py::arg("first_column"), py::arg("n_columns"),
      py::arg("n_threads"),
      "The window of the image the blocks at the given starts make, each pixel the running mean "
      "of the blocks covering it (Fortran order)");
  // noconvert matters for the two arrays updated in place: counts of another dtype would otherwise
  // be converted to a temporary, and the updates would be lost with it. Such a call is refused
  // instead.
  module.def("accumulate_blocks", &AccumulateBlocksOf, py::arg("blocks"), py::arg("side"),
             py::arg("row_starts"), py::arg("column_starts"), py::arg("first_row"),
             py::arg("first_column"), py::arg("means").noconvert(), py::arg("counts").noconvert(),
             py::arg("n_threads"),
             "Continues in place the running means and counts of the window at first_row, "
             "first_column with the blocks at the given starts (larger column starts first)");
}
