// A plug-in's warning as Python's: pursuit2d.PursuitWarning (a
// RuntimeWarning) with the plug-in's identifier, attributed to the caller of
// the pursuit2d function that called the module. Needs the GIL; when the
// warning filters make it an error, that error propagates.
#ifndef PYTHON_SRC_PYTHON_WARNING_H
#define PYTHON_SRC_PYTHON_WARNING_H

#include <pybind11/pybind11.h>

#include <string>

namespace py = pybind11;

inline void WarnPursuit(const std::string& identifier, const std::string& text) {
  const py::object type = py::module_::import("pursuit2d._errors").attr("PursuitWarning");
  py::module_::import("warnings")
      .attr("warn")(type(text, py::arg("identifier") = identifier), py::arg("stacklevel") = 2);
}

#endif
