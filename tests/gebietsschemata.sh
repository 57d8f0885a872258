#!/bin/sh
# The locales the test matrix runs under must exist: without them setlocale fails silently and
# the "German" run is a C run. scripts/test generates them.
fehlt=0
for ort in "$@"; do
    basis="${ort%%.*}"
    if ! locale -a | grep -qix "$basis\.utf-\?8"; then
        echo "$ort fehlt: scripts/test erzeugt es (als root), oder: localedef -i $basis -f UTF-8 $ort"
        fehlt=1
    fi
done
exit "$fehlt"
