// One failure policy for every gateway: whatever ends a call early ends it
// with the host error, a reason in its identifier "<plug-in>:<reason>", and
// the detail line first where there is one.
//
//   void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
//     RunGateway("Quenlo_Mex", [&] { ...checks that throw Refusal, the pursuit... });
//   }
//
// Refusals keep their words; an allocation that fails becomes "Out of
// memory!!" after a line naming the size; an interrupt ends the call as the
// host ends an interrupted built-in; anything else becomes "Internal error!!"
// after its description. The host's own errors pass untouched. The host error
// is raised after the exception is gone, so nothing of it outlives the call.
#ifndef GATEWAY_GATEWAY_GUARD_H
#define GATEWAY_GATEWAY_GUARD_H

#include <exception>
#include <new>
#include <string>

#include "HostBinding.h"
#include "Interruption.h"
#include "Refusal.h"
#include "Scratch.h"
#include "mex.h"

// A stop source that asks the host for Ctrl-C on the host's thread.
inline StopSource HostStopSource() { return StopSource(&HostInterruptPending); }

template <typename Body>
void RunGateway(const char* plugIn, Body&& body) {
  std::string reason, message, detail;
  bool interrupted = false;
  try {
    body();
    return;
  } catch (const HostException&) {
    throw;
  } catch (const HostInterruptException&) {
    throw;
  } catch (const Refusal& refusal) {
    reason = refusal.Reason();
    message = refusal.Message();
    detail = refusal.Detail();
  } catch (const PursuitInterrupted&) {
    interrupted = true;
  } catch (const OutOfMemory& failure) {
    reason = "outOfMemory";
    message = "Out of memory!!";
    detail = FormatLine("Cannot allocate %zu doubles (%.1f MiB)\n", failure.Doubles(),
                        static_cast<double>(failure.Doubles()) * sizeof(double) / 1048576.0);
  } catch (const std::bad_alloc&) {
    reason = "outOfMemory";
    message = "Out of memory!!";
    detail = "Cannot allocate the memory this call needs\n";
  } catch (const std::exception& failure) {
    reason = "internal";
    message = "Internal error!!";
    detail = FormatLine("%s\n", failure.what());
  }
  if (interrupted) EndCallInterrupted(plugIn);
  if (!detail.empty()) mexPrintf("%s", detail.c_str());
  const std::string id = std::string(plugIn) + ":" + reason;
  mexErrMsgIdAndTxt(id.c_str(), "%s", message.c_str());
}

#endif
