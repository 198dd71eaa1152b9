// Each pursuit's functions of the module pursuit2d._core, added by its own
// file.
#ifndef PYTHON_SRC_BINDINGS_H
#define PYTHON_SRC_BINDINGS_H

#include <pybind11/pybind11.h>

void BindTarvex(pybind11::module_& module);
void BindMaskedTarvex(pybind11::module_& module);
void BindQuenlo(pybind11::module_& module);
void BindBlocks(pybind11::module_& module);
void BindLearn(pybind11::module_& module);
void BindAssembly(pybind11::module_& module);

#endif
