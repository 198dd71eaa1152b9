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
# The folders of the plug-ins' sources, as capabilities.txt lists them.
sourceDirs=($(awk '!/^#/ && NF == 5 && $3 != "-" {
                     n = split($3, sources, ",")
                     for (i = 1; i <= n; i++) { d = $2 "/" sources[i]; sub("/[^/]*$", "", d); print d }
                   }' capabilities.txt | awk '!seen[$0]++'))
folders=(Common Gateway "${sourceDirs[@]}")
includes=(-I. -ICommon $(printf -- '-I%s ' "${sourceDirs[@]}"))

headers=$(find "${folders[@]}" -name '*.h' | sort | grep -Ev "$hosted")
# -P: one compiler per header, in parallel; a failing one prints its errors.
printf '%s\n' $headers |
  xargs -P "$jobs" -I{} sh -c 'g++ -std=c++20 -fsyntax-only -x c++ "$@" {} || { echo "not host-free: {}" >&2; exit 1; }' \
    sh "${includes[@]}"
echo "host-free headers: $(printf '%s\n' $headers | wc -l) compiled alone without Host/"
