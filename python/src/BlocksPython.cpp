// The batch pursuits for Python (added when the batch drivers are there).
#include <pybind11/pybind11.h>

#include "Bindings.h"

void BindBlocks(pybind11::module_&) {}
