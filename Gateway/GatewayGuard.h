// One failure policy for every gateway: whatever ends a call early ends it
// with the host error, a reason in its identifier "<plug-in>:<reason>", and
// the detail line first where there is one.
//
//   void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
//     RunGateway("Quenlo_Mex", [&] { ...checks that throw Refusal, the pursuit... });
//   }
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

#include "FailureReport.h"
#include "HostBinding.h"
#include "Interruption.h"
#include "mex.h"

// A stop source that asks the host for Ctrl-C on the host's thread.
inline StopSource HostStopSource() { return StopSource(&HostInterruptPending); }

template <typename Body>
void RunGateway(const char* plugIn, Body&& body) {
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
  if (!report.detail.empty()) mexPrintf("%s", report.detail.c_str());
  const std::string id = std::string(plugIn) + ":" + report.reason;
  mexErrMsgIdAndTxt(id.c_str(), "%s", report.message.c_str());
}

#endif
