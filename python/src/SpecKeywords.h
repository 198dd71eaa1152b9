// A capability's function of pursuit2d._core, its keywords named from the
// capability's argument spec (Gateway/ArgumentSpec.h), and the spec itself
// for the Python layer, as pursuit2d._core.spec[function]: one dict per
// input with its position, name, keyword and default. The wrappers take
// their defaults from there, and a test reads the help files' defaults
// against it.
#ifndef PYTHON_SRC_SPEC_KEYWORDS_H
#define PYTHON_SRC_SPEC_KEYWORDS_H

#include <pybind11/pybind11.h>

#include <cmath>
#include <cstddef>
#include <utility>

#include "ArrayArguments.h"
#include "Gateway/ArgumentSpec.h"
#include "PythonGuard.h"

namespace py = pybind11;

// The keyword of input I: required inputs have none, the others None, the
// placeholder that stands for their default as [] does in the Octave call.
template <const CapabilitySpec& kSpec, std::size_t I>
auto SpecKeyword() {
  if constexpr (I < kSpec.MinInputs())
    return py::arg(kSpec.arguments[I].keyword);
  else
    return py::arg_v(kSpec.arguments[I].keyword, py::none());
}

// A default as Python states it: a whole number as an int (7000, not
// 7000.0), so that the wrappers' signatures read as they always did.
inline py::object DefaultOf(const ArgumentSpec& argument) {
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

// pursuit2d._core.spec[function]: the capability's inputs, in their positions.
inline void ExportSpec(py::module_& module, const CapabilitySpec& spec) {
  if (!py::hasattr(module, "spec")) module.attr("spec") = py::dict();
  py::list arguments;
  for (const ArgumentSpec& argument : spec.arguments) {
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
  entry["plug_in"] = spec.plugIn;
  entry["arguments"] = py::tuple(arguments);
  module.attr("spec")[spec.function] = entry;
}

template <std::size_t>
using InputHandle = py::handle;

// Defines spec.function as run(arguments, extra...): arguments the spec's
// first nInputs inputs, in their positions or by their keywords, read as
// the plug-in reads its inputs (ArrayArguments); extra the host's own
// arguments after them, of the types Extra, named by extraKeywords. Every
// failure reaches Python as the plug-in's (RunGuarded).
template <const CapabilitySpec& kSpec, std::size_t nInputs, class... Extra, class Run,
          class... ExtraKeywords>
void DefineFromSpec(py::module_& module, const Run& run, const char* doc,
                    ExtraKeywords&&... extraKeywords) {
  static_assert(nInputs <= kSpec.MaxInputs());
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    module.def(
        kSpec.function,
        [run](InputHandle<I>... inputs, Extra... extra) {
          return RunGuarded(kSpec.plugIn, [&] {
            const ArrayArguments arguments{inputs...};
            return run(arguments, extra...);
          });
        },
        doc, SpecKeyword<kSpec, I>()..., std::forward<ExtraKeywords>(extraKeywords)...);
  }(std::make_index_sequence<nInputs>{});
  ExportSpec(module, kSpec);
}

#endif
