// What a call that failed says, in the same words in every host: the reason
// (the last part of the identifier "<plug-in>:<reason>"), the message, and
// the detail line printed before it (may be empty).
//
// Refusals keep their words; a block's fault, reported by value, gets its
// words here (FaultWords.h); an allocation that fails becomes "Out of
// memory!!" after a line naming the size; anything else becomes "Internal
// error!!" after its description. Each host's guard (GatewayGuard.h, the
// Python module's) raises the report as its own error.
#ifndef GATEWAY_FAILURE_REPORT_H
#define GATEWAY_FAILURE_REPORT_H

#include <cstddef>
#include <exception>
#include <new>
#include <string>

#include "FaultWords.h"
#include "Refusal.h"
#include "Scratch.h"

struct FailureReport {
  std::string reason, message, detail;
  std::size_t position = 0;  // a refusal's input, 1-based (0: none)
  std::string rule;          // a refusal's rule in plain words (may be empty)
};

// An allocation that failed; detail says which, when that is known.
inline FailureReport OutOfMemoryReport(std::string detail) {
  return {"outOfMemory", "Out of memory!!", std::move(detail), 0, {}};
}

inline FailureReport ReportFailure(const std::exception& failure) {
  if (const auto* refusal = dynamic_cast<const Refusal*>(&failure))
    return {refusal->Reason(), refusal->Message(), refusal->Detail(), refusal->Position(),
            refusal->Rule()};
  if (const auto* fault = dynamic_cast<const BlockFaulted*>(&failure)) {
    const Wording& words = WordsOf(fault->Fault());
    return {words.reason.word, words.message, {}, 0, words.rule};
  }
  if (const auto* memory = dynamic_cast<const OutOfMemory*>(&failure))
    return OutOfMemoryReport(
        FormatLine("Cannot allocate %zu doubles (%.1f MiB)\n", memory->Doubles(),
                   static_cast<double>(memory->Doubles()) * sizeof(double) / 1048576.0));
  if (dynamic_cast<const std::bad_alloc*>(&failure) != nullptr)
    return OutOfMemoryReport("Cannot allocate the memory this call needs\n");
  return {"internal", "Internal error!!", FormatLine("%s\n", failure.what()), 0, {}};
}

#endif
