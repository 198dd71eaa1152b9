// The failure policy of the Octave plug-ins (Gateway/FailureReport.h) as
// Python exceptions.
//
// A refusal becomes pursuit2d.PursuitError (a ValueError), or
// pursuit2d.PursuitTypeError (also a TypeError) for an input of the wrong
// type, carrying the reason, message, detail line and identifier
// "<plug-in>:<reason>" the plug-in would give, with the position of the input
// refused and the rule it broke in plain words (the Python layer names the
// argument with them); its text is the detail line, then the message. A failed allocation becomes MemoryError with the same
// two lines, an interrupt KeyboardInterrupt (the one Python raised, when it
// was Ctrl-C), anything else RuntimeError. Python's own errors pass.
#ifndef PYTHON_SRC_PYTHON_GUARD_H
#define PYTHON_SRC_PYTHON_GUARD_H

#include <pybind11/pybind11.h>

#include <exception>
#include <new>
#include <string>

#include "Gateway/FailureReport.h"
#include "Interruption.h"

namespace py = pybind11;

// The report's text: the detail line, then the message, without the line
// ends that the host's console needs.
inline std::string ReportText(const FailureReport& report) {
  auto trimmed = [](std::string line) {
    while (!line.empty() && line.back() == '\n') line.pop_back();
    return line;
  };
  const std::string detail = trimmed(report.detail), message = trimmed(report.message);
  return detail.empty() ? message : detail + "\n" + message;
}

// A failed allocation is a MemoryError, anything else that is not a refusal
// a RuntimeError, whether it came on its own or as the failure of one block
// of a batch (reported as a refusal that names the block).
[[noreturn]] inline void RaiseReport(const char* plugIn, const FailureReport& report,
                                     bool refusal) {
  const std::string text = ReportText(report);
  if (!refusal || report.reason == "outOfMemory" || report.reason == "internal") {
    PyErr_SetString(report.reason == "outOfMemory" ? PyExc_MemoryError : PyExc_RuntimeError,
                    text.c_str());
    throw py::error_already_set();
  }
  const py::module_ errors = py::module_::import("pursuit2d._errors");
  const py::object type =
      errors.attr(report.reason == "inputType" ? "PursuitTypeError" : "PursuitError");
  const py::object error =
      type(text, py::arg("reason") = report.reason, py::arg("message") = report.message,
           py::arg("detail") = report.detail,
           py::arg("identifier") = std::string(plugIn) + ":" + report.reason,
           py::arg("position") = report.position, py::arg("rule") = report.rule);
  PyErr_SetObject(type.ptr(), error.ptr());
  throw py::error_already_set();
}

// Runs body, which holds the GIL when it returns or throws, and turns what
// it throws into the Python exception.
template <typename Body>
auto RunGuarded(const char* plugIn, Body&& body) -> decltype(body()) {
  FailureReport report;
  bool refusal = false;
  try {
    return body();
  } catch (const py::error_already_set&) {
    throw;
  } catch (const PursuitInterrupted&) {
    if (PyErr_Occurred() == nullptr) PyErr_SetNone(PyExc_KeyboardInterrupt);
    throw py::error_already_set();
  } catch (const std::exception& failure) {
    // A block's fault is worded as a refusal (FaultWords.h), wherever it ends up.
    refusal = dynamic_cast<const Refusal*>(&failure) != nullptr ||
              dynamic_cast<const BlockFaulted*>(&failure) != nullptr;
    report = ReportFailure(failure);
  }
  RaiseReport(plugIn, report, refusal);
}

#endif
