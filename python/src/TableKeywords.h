// A capability's function of pursuit2d._core, its keywords named from the
// capability's argument table (Gateway/ArgumentTable.h), and the table itself
// for the Python layer, as pursuit2d._core.argument_tables[function]: one dict per
// input with its position, name, keyword and default. The wrappers take
// their defaults from there, and a test reads the help files' defaults
// against it.
#ifndef PYTHON_SRC_TABLE_KEYWORDS_H
#define PYTHON_SRC_TABLE_KEYWORDS_H

#include <pybind11/pybind11.h>

#include <cmath>
#include <cstddef>
#include <utility>

#include "ArrayArguments.h"
#include "Gateway/ArgumentTable.h"
#include "PythonGuard.h"

namespace py = pybind11;

// The keyword of input I: required inputs have none, the others None, the
// placeholder that stands for their default as [] does in the Octave call.
template <const ArgumentTable& kTable, std::size_t I>
auto TableKeyword() {
  if constexpr (I < kTable.MinInputs())
    return py::arg(kTable.arguments[I].keyword);
  else
    return py::arg_v(kTable.arguments[I].keyword, py::none());
}

// A default as Python states it: a whole number as an int (7000, not
// 7000.0), so that the wrappers' signatures read as they always did.
inline py::object DefaultOf(const ArgumentRow& argument) {
  if (argument.fallback != Fallback::kValue) return py::none();
  const double value = argument.value;
  if (std::trunc(value) == value && std::fabs(value) < 9007199254740992.0)
    return py::int_(static_cast<long long>(value));
  return py::float_(value);
}

inline const char* FallbackName(Fallback fallback) {
  switch (fallback) {
    case Fallback::kRequired: return "required";
    case Fallback::kNone: return "none";
    case Fallback::kValue: return "value";
    case Fallback::kComputed: return "computed";
  }
  return "unknown";
}

// pursuit2d._core.argument_tables[function]: the capability's inputs, in their positions.
inline void ExportTable(py::module_& module, const ArgumentTable& table) {
  if (!py::hasattr(module, "argument_tables")) module.attr("argument_tables") = py::dict();
  py::list arguments;
  for (const ArgumentRow& argument : table.arguments) {
    py::dict entry;
    entry["position"] = argument.position;
    entry["name"] = argument.name;
    entry["keyword"] = argument.keyword;
    entry["fallback"] = FallbackName(argument.fallback);
    entry["default"] = DefaultOf(argument);
    entry["stated"] =
        argument.stated != nullptr ? py::object(py::str(argument.stated)) : py::none();
    arguments.append(entry);
  }
  py::dict entry;
  entry["plug_in"] = table.plugIn;
  entry["arguments"] = py::tuple(arguments);
  module.attr("argument_tables")[table.function] = entry;
}

template <std::size_t>
using InputHandle = py::handle;

// Defines table.function as run(arguments, extra...): arguments the table's
// first nInputs inputs, in their positions or by their keywords, read as
// the plug-in reads its inputs (ArrayArguments); extra the host's own
// arguments after them, of the types Extra, named by extraKeywords. Every
// failure reaches Python as the plug-in's (RunGuarded).
template <const ArgumentTable& kTable, std::size_t nInputs, class... Extra, class Run,
          class... ExtraKeywords>
void DefineFromTable(py::module_& module, const Run& run, const char* doc,
                    ExtraKeywords&&... extraKeywords) {
  static_assert(nInputs <= kTable.MaxInputs());
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    module.def(
        kTable.function,
        [run](InputHandle<I>... inputs, Extra... extra) {
          return RunGuarded(kTable.plugIn, [&] {
            const ArrayArguments arguments({inputs...}, &kTable);
            return run(arguments, extra...);
          });
        },
        doc, TableKeyword<kTable, I>()..., std::forward<ExtraKeywords>(extraKeywords)...);
  }(std::make_index_sequence<nInputs>{});
  ExportTable(module, kTable);
}

#endif
