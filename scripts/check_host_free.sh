#!/usr/bin/env bash
# The two rules of the include graph, checked on every header:
#
# 1. Host-free: every header outside the host's layer compiles on its own,
#    with the project's include paths but not the host's (Host/), so that a
#    host header that creeps into the numerics, the drivers, the argument
#    checks or the batch layer fails here rather than in the Python
#    extension's build. The host's layer is a folder, Gateway/Host/ (what the
#    Octave/MATLAB gateways share), beside the *_Mex.cpp files and
#    python/src, which are no headers of this list; the only other hosted
#    headers are the library's legacy entries that raise or print through
#    the host: Common/Hosted/, Common/PursuitFunctions.h, Tarvex.h, Quenlo.h.
# 2. One way: nothing below the gateways (Common/, and the drivers of the
#    plug-ins' folders: every header there but the argument layer,
#    *Arguments.h, *Call.h and *Readers.h, and the legacy entries) includes, even
#    through another header, a header of Gateway/ or of the argument layer.
#    Drivers report what failed as a value; the gateways word it.
# 3. Readers before drivers: a header of the argument layer reaches, of the
#    plug-ins' folders, only the argument layer and the value types it
#    fills (*Problem.h, the limits a budget is checked against, the
#    messages, the seed's forms of a problem, the learner's starting
#    dictionary), never a driver or a pursuit loop.
# 4. One reader per capability: a header of the argument layer reaches no
#    other folder's call reader (*Arguments.h, *Call.h) but the single-image
#    pursuits' (Tarvex/Source/TarvexArguments.h, Quenlo/Source/QuenloArguments.h
#    and QuenloCall.h), whose checks and words their batches take; what two
#    capabilities' readers share besides is a reader piece of its own
#    (*Readers.h, e.g. TarvexBlocks/Source/TarvexBlockReaders.h).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}

hosted='^(Gateway/Host/.*|Common/Hosted/.*|Common/PursuitFunctions\.h|Tarvex/Source/Tarvex\.h|Quenlo/Source/Quenlo\.h)$'
argumentLayer='/[A-Za-z0-9]*(Arguments|Call|Readers)\.h$'
callReader='/[A-Za-z0-9]*(Arguments|Call)\.h$'
sharedReaders='^(Tarvex/Source/TarvexArguments\.h|Quenlo/Source/Quenlo(Arguments|Call)\.h)$'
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

# Rule 2, on what the preprocessor reaches from each header below the
# gateways (-MG: a header it cannot find is listed, not an error).
below=$(find Common "${sourceDirs[@]}" -name '*.h' | sort | grep -Ev "$hosted" | grep -Ev "$argumentLayer")
printf '%s\n' $below |
  xargs -P "$jobs" -I{} sh -c '
    reached=$(g++ -std=c++20 -MM -MG -x c++ "$@" {} | tr -s " \\\\" "\n\n" | sed "1d" | sed "s#^\./##")
    upward=$(printf "%s\n" $reached | grep -E "^Gateway/|'"$argumentLayer"'" || true)
    [ -z "$upward" ] || { echo "below the gateways but includes the gateway layer: {} reaches" $upward >&2; exit 1; }' \
    sh "${includes[@]}"
echo "below the gateways: $(printf '%s\n' $below | wc -l) headers reach no Gateway/ header and no argument layer"

# Rule 3, on what the preprocessor reaches from each argument-layer header.
readerReaches='/[A-Za-z0-9]*(Arguments|Call|Readers|Problem|Limits?|Messages|HostForms)\.h$|/RedundantDct\.h$'
pluginDirs=$(printf '%s\n' "${sourceDirs[@]}" | paste -sd '|')
readers=$(find "${sourceDirs[@]}" -name '*.h' | sort | grep -E "$argumentLayer")
printf '%s\n' $readers |
  xargs -P "$jobs" -I{} sh -c '
    reached=$(g++ -std=c++20 -MM -MG -x c++ "$@" {} | tr -s " \\\\" "\n\n" | sed "1d" | sed "s#^\./##")
    drivers=$(printf "%s\n" $reached | grep -E "^('"$pluginDirs"')/" | grep -Ev "'"$readerReaches"'" || true)
    [ -z "$drivers" ] || { echo "an argument reader includes a driver: {} reaches" $drivers >&2; exit 1; }' \
    sh "${includes[@]}"
echo "argument layer: $(printf '%s\n' $readers | wc -l) headers reach no driver of the plug-ins"

# Rule 4, on the same reach: another folder's call reader, unless shared.
printf '%s\n' $readers |
  xargs -P "$jobs" -I{} sh -c '
    folder=$(dirname {})
    reached=$(g++ -std=c++20 -MM -MG -x c++ "$@" {} | tr -s " \\\\" "\n\n" | sed "1d" | sed "s#^\./##")
    others=$(printf "%s\n" $reached | grep -E "'"$callReader"'" | grep -v "^$folder/" |
             grep -Ev "'"$sharedReaders"'" || true)
    [ -z "$others" ] || { echo "a reader includes another capability'"'"'s reader: {} reaches" $others >&2; exit 1; }' \
    sh "${includes[@]}"
echo "argument layer: no reader reaches another capability's reader but the shared ones"
