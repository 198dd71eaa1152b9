// One failure policy for every gateway: whatever ends a call early ends it
// with the host error, a reason in its identifier "<plug-in>:<reason>", and
// the detail line first where there is one.
//
//   void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
//     RunGateway("Quenlo_Mex", [&] { ...checks that throw Refusal, the pursuit... });
//   }
//
// (the two plug-ins the package started from pass DetailLine::kPrinted as
// the third argument; every plug-in added since takes the default).
//
// Failures are reported in the words every host uses (FailureReport.h); an
// interrupt ends the call as the host ends an interrupted built-in. The
// host's own errors pass untouched, but for an allocation it refused, which
// is reported as an allocation failure (HostOutOfMemory). The host error is
// raised after the exception is gone, so nothing of it outlives the call.
#ifndef GATEWAY_GATEWAY_GUARD_H
#define GATEWAY_GATEWAY_GUARD_H

#include <exception>
#include <string>

#include "Gateway/FailureReport.h"
#include "HostBinding.h"
#include "Interruption.h"
#include "mex.h"

// Where a failure's detail line goes: printed before the error, as the two
// plug-ins the package started from have always done (their words and
// output are kept), or into the error's message, its first line, so that
// err.message states the reason and nothing reaches the console inside
// try/catch (every plug-in added since).
enum class DetailLine { kPrinted, kInMessage };

// The message a failure is raised with, its detail printed or put first.
inline std::string HostMessage(const FailureReport& report, DetailLine placement) {
  if (report.detail.empty()) return report.message;
  if (placement == DetailLine::kPrinted) {
    mexPrintf("%s", report.detail.c_str());
    return report.message;
  }
  std::string detail = report.detail;
  while (!detail.empty() && (detail.back() == '\n' || detail.back() == ' ')) detail.pop_back();
  return detail + "\n" + report.message;
}

// A stop source that asks the host for Ctrl-C on the host's thread.
inline StopSource HostStopSource() { return StopSource(&HostInterruptPending); }

template <typename Body>
void RunGateway(const char* plugIn, Body&& body, DetailLine placement = DetailLine::kInMessage) {
  FailureReport report;
  bool interrupted = false;
  try {
    body();
    return;
  } catch (const HostException& failure) {
    // An allocation the host refused is reported as ours are.
    std::string memory = HostOutOfMemory(failure);
    if (memory.empty()) throw;
    report = OutOfMemoryReport(memory + "\n");
  } catch (const HostInterruptException&) {
    throw;
  } catch (const PursuitInterrupted&) {
    interrupted = true;
  } catch (const std::exception& failure) {
    report = ReportFailure(failure);
  }
  if (interrupted) EndCallInterrupted(plugIn);
  const std::string message = HostMessage(report, placement);
  const std::string id = std::string(plugIn) + ":" + report.reason;
  mexErrMsgIdAndTxt(id.c_str(), "%s", message.c_str());
}

#endif
