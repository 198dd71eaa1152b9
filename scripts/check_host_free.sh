#!/usr/bin/env bash
# Compiles every host-free header on its own, with the project's include paths
# but not the host's (Host/), so that a host header that creeps into the
# numerics, the drivers, the argument checks or the batch layer fails here
# rather than in the Python extension's build. Hosted headers are the ones
# named as such: those in a Hosted/ folder, the library's legacy entries that
# raise or print through the host, and the gateways' host layer.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}

hosted='^(Common/Hosted/.*|Common/PursuitFunctions\.h|Tarvex/Source/Tarvex\.h|Quenlo/Source/Quenlo\.h|Gateway/(BatchGateway|BlockOutputs|GatewayGuard|GatewaySupport|HostBinding|MexReaders)\.h)$'
folders=(Common Gateway Tarvex/Source Quenlo/Source TarvexBlocks/Source QuenloBlocks/Source
         Learn/Source)
includes=(-I. -ICommon -ITarvex/Source -IQuenlo/Source -ITarvexBlocks/Source
          -IQuenloBlocks/Source -ILearn/Source)

headers=$(find "${folders[@]}" -name '*.h' | sort | grep -Ev "$hosted")
# -P: one compiler per header, in parallel; a failing one prints its errors.
printf '%s\n' $headers |
  xargs -P "$jobs" -I{} sh -c 'g++ -std=c++20 -fsyntax-only -x c++ "$@" {} || { echo "not host-free: {}" >&2; exit 1; }' \
    sh "${includes[@]}"
echo "host-free headers: $(printf '%s\n' $headers | wc -l) compiled alone without Host/"
