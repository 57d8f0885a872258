#!/bin/sh
# Every C++ file of the tree stays short enough to read in one sitting: at most 500 lines. A
# file that grows past it has two jobs; split it where they part. A longer file fails, named.
# Usage: laenge_pruefen.sh SOURCE-FOLDER
cd "$1" || exit 2
status=0
for datei in $(find model calc graphics adapter ui app tests bench web -name '*.cpp' -o -name '*.h' 2> /dev/null | sort); do
    zeilen=$(wc -l < "$datei")
    if [ "$zeilen" -gt 500 ]; then
        echo "$datei: $zeilen Zeilen, mehr als 500"
        status=1
    fi
done
exit "$status"
