// The extension module pursuit2d._core: the pursuits' checks and drivers as
// the Octave plug-ins run them, for the pure-Python layer (pursuit2d/) that
// documents them and prepares their arguments.
#include <pybind11/pybind11.h>

#include "Bindings.h"

#ifndef PURSUIT2D_VERSION
#error "PURSUIT2D_VERSION is set by setup.py from the file VERSION"
#endif

PYBIND11_MODULE(_core, module) {
  module.doc() = "Separable pursuits over numpy arrays (use the package pursuit2d)";
  module.attr("__version__") = PURSUIT2D_VERSION;
#define PURSUIT2D_CALL_BINDER(binder) binder(module);
  PURSUIT2D_BINDINGS(PURSUIT2D_CALL_BINDER)
#undef PURSUIT2D_CALL_BINDER
}
