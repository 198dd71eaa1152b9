// Stops for pursuits that run off the main thread, for Python:
//   ThreadStop()               a stop, not requested
//   stop.request()             asks the pursuits of the threads it is bound to
//                              to stop (their calls raise KeyboardInterrupt)
//   stop.requested             whether it was
//   bind_thread_stop(stop)     binds stop (or None) to this thread, returns
//                              the stop bound before
// The pursuit2d.dask tasks bind one each while they run; a Ctrl-C of their
// caller requests them (PythonStop.h).
#include <pybind11/pybind11.h>

#include <memory>
#include <utility>

#include "Bindings.h"
#include "PythonStop.h"

namespace py = pybind11;

void BindStop(py::module_& module) {
  py::class_<ThreadStop, std::shared_ptr<ThreadStop>>(
      module, "ThreadStop", "A stop for the pursuits of the threads it is bound to")
      .def(py::init<>())
      .def("request", &ThreadStop::Request, "Stops the pursuits of the threads it is bound to")
      .def_property_readonly("requested", &ThreadStop::Requested);
  module.def(
      "bind_thread_stop",
      [](std::shared_ptr<ThreadStop> stop) { return std::exchange(tBoundStop, std::move(stop)); },
      py::arg("stop").none(true), "Binds stop (or None) to this thread; returns the one bound before");
}
