// Each capability's functions of the module pursuit2d._core, added by its own
// file's binder. The binders are those capabilities.txt lists, which setup.py
// passes as PURSUIT2D_BINDINGS(X): X(binder) for each, in the file's order.
#ifndef PYTHON_SRC_BINDINGS_H
#define PYTHON_SRC_BINDINGS_H

#include <pybind11/pybind11.h>

#ifndef PURSUIT2D_BINDINGS
#error "PURSUIT2D_BINDINGS is set by setup.py from capabilities.txt"
#endif

#define PURSUIT2D_DECLARE_BINDER(binder) void binder(pybind11::module_& module);
PURSUIT2D_BINDINGS(PURSUIT2D_DECLARE_BINDER)
#undef PURSUIT2D_DECLARE_BINDER

#endif
