// Calling a gateway as the host would, from C++ tests.
#ifndef TESTS_SUPPORT_HOST_CALL_H
#define TESTS_SUPPORT_HOST_CALL_H

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "HostConsole.h"
#include "mex.h"

struct ArrayDeleter {
  void operator()(mxArray* array) const { mxDestroyArray(array); }
};
using Array = std::unique_ptr<mxArray, ArrayDeleter>;

// A real double matrix of m rows holding values column by column.
inline Array MakeMatrix(std::size_t m, std::size_t n, const std::vector<double>& values = {}) {
  Array array(mxCreateDoubleMatrix(m, n, mxREAL));
  for (std::size_t i = 0; i < values.size() && i < m * n; ++i) mxGetPr(array.get())[i] = values[i];
  return array;
}
inline Array MakeScalar(double value) { return MakeMatrix(1, 1, {value}); }
inline Array MakeEmpty() { return MakeMatrix(0, 0); }
inline Array MakeRow(const std::vector<double>& values) { return MakeMatrix(1, values.size(), values); }

// The outcome of one host call: the outputs the gateway stored, what it
// printed, and the message of the host error if it raised one.
struct CallResult {
  std::vector<Array> outputs;
  std::string console;
  bool failed = false;
  bool interrupted = false;  // ended as an interrupted call (failed too)
  std::string error;
  std::string id;  // the error's identifier
  std::vector<std::pair<std::string, std::string>> warnings;  // (identifier, message)

  const mxArray* operator[](std::size_t i) const { return outputs.at(i).get(); }
};

// Calls mexFunction with nlhs outputs and the given inputs. Outputs stored
// before a host error are released, as the host would.
inline CallResult CallGateway(int nlhs, const std::vector<const mxArray*>& inputs) {
  CallResult result;
  std::vector<mxArray*> plhs(static_cast<std::size_t>(nlhs > 0 ? nlhs : 1), nullptr);
  ConsoleCapture capture;
  try {
    mexFunction(nlhs, plhs.data(), static_cast<int>(inputs.size()),
                const_cast<const mxArray**>(inputs.data()));
  } catch (const HostError& error) {
    result.failed = true;
    result.error = error.what();
    result.id = error.Identifier();
  } catch (const HostInterrupt&) {
    result.failed = result.interrupted = true;
  }
  for (mxArray* output : plhs) result.outputs.emplace_back(output);
  if (result.failed) result.outputs.clear();
  result.console = capture.Text();
  result.warnings = capture.Warnings();
  return result;
}

#endif
