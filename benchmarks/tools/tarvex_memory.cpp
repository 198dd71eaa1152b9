// The memory Tarvex_Mex itself needs beyond what it returns, measured through
// our host layer, which keeps the outputs where the plug-in leaves them
// (Octave copies them once more when a call ends; see bench_memory.m).
//
//   tarvex_memory SIDE BUDGET...   e.g. tarvex_memory 256 300 500
//
// For each budget: a SIDE x SIDE image over 2x redundant DCT-like
// dictionaries, tolerance 0, and the growth of the resident high-water mark
// (VmHWM) since the inputs were made, beside the size of the outputs. The
// high-water mark never falls, so give the budgets in ascending order.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "mex.h"

namespace {

long PeakResidentKb() {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  char line[256];
  long kb = -1;
  while (status != nullptr && std::fgets(line, sizeof line, status) != nullptr)
    if (std::strncmp(line, "VmHWM:", 6) == 0) kb = std::atol(line + 6);
  if (status != nullptr) std::fclose(status);
  return kb;
}

mxArray* Dictionary(std::size_t n) {
  mxArray* d = mxCreateDoubleMatrix(n, 2 * n, mxREAL);
  double* data = mxGetPr(d);
  for (std::size_t f = 0; f < 2 * n; ++f) {
    double sum = 0;
    for (std::size_t s = 0; s < n; ++s) {
      const double value = std::cos(M_PI * (2.0 * s + 1) * f / (4.0 * n));
      data[s + f * n] = value;
      sum += value * value;
    }
    for (std::size_t s = 0; s < n; ++s) data[s + f * n] /= std::sqrt(sum);
  }
  return d;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s SIDE BUDGET...\n", argv[0]);
    return 2;
  }
  const std::size_t side = std::strtoul(argv[1], nullptr, 10);
  mxArray* image = mxCreateDoubleMatrix(side, side, mxREAL);
  for (std::size_t i = 0; i < side * side; ++i)
    mxGetPr(image)[i] = 128 + 100 * std::sin(0.05 * (i % side)) * std::cos(0.03 * (i / side)) +
                        (static_cast<double>((i * 2654435761u) % 1000) / 50.0);
  mxArray* dictionary = Dictionary(side);
  mxArray* tolerance = mxCreateDoubleMatrix(1, 1, mxREAL);
  const long start = PeakResidentKb();
  std::printf("%-8s %7s %12s %16s %9s\n", "side", "atoms", "outputs MiB", "peak growth MiB",
              "peak/out");
  for (int a = 2; a < argc; ++a) {
    mxArray* budget = mxCreateDoubleMatrix(1, 1, mxREAL);
    mxGetPr(budget)[0] = std::atof(argv[a]);
    const mxArray* inputs[] = {image, dictionary, dictionary, tolerance, budget};
    mxArray* outputs[6] = {};
    const long before = start;
    mexFunction(6, outputs, 5, inputs);
    const long after = PeakResidentKb();
    double bytes = 0;
    for (mxArray* output : outputs) bytes += 8.0 * mxGetM(output) * mxGetN(output);
    std::printf("%-8zu %7zu %12.0f %16.0f %9.2f\n", side, mxGetN(outputs[1]), bytes / 1048576,
                (after - before) / 1024.0, (after - before) * 1024.0 / bytes);
    for (mxArray* output : outputs) mxDestroyArray(output);
    mxDestroyArray(budget);
  }
  return 0;
}
