#!/usr/bin/env bash
# A real full disk and a read-only disk: a 64 KiB tmpfs, filled up, then mounted read-only.
# cgplan-cli must say why, exit 1 and leave the old file as it was, with no temporary file
# behind; output redirected onto the full disk is a write error, not a success. Needs root and permission to mount; skipped otherwise (exit 77).
set -u
cli="$1"
beispiel="$2"
if [ "$(id -u)" -ne 0 ]; then echo "übersprungen: braucht root zum Einhängen"; exit 77; fi
ordner=$(mktemp -d)
platte="$ordner/platte"
mkdir "$platte"
if ! mount -t tmpfs -o size=64k tmpfs "$platte" 2>/dev/null; then
    rmdir "$platte" "$ordner"
    echo "übersprungen: tmpfs lässt sich nicht einhängen"
    exit 77
fi
trap 'umount "$platte"; rm -rf "$ordner"' EXIT
fehler=0
pruefen() {  # pruefen WAS ERWARTETER-GRUND ZIEL BEFEHL...
    local was="$1" grund="$2" ziel="$3"
    shift 3
    local meldung status
    meldung=$("$@" 2>&1 >/dev/null)
    status=$?
    if [ "$status" -ne 1 ]; then echo "FEHLER $was: Status $status statt 1"; fehler=1; fi
    case "$meldung" in *"$ziel"*"$grund"*) ;; *) echo "FEHLER $was: Meldung \"$meldung\""; fehler=1 ;; esac
    if [ "$(cat "$platte/alt.GEO")" != "alt" ]; then echo "FEHLER $was: alte Datei verändert"; fehler=1; fi
    if [ "$(ls -A "$platte" | tr '\n' ' ')" != "alt.GEO fueller " ]; then
        echo "FEHLER $was: übrig: $(ls -A "$platte")"; fehler=1
    fi
}
printf alt > "$platte/alt.GEO"
head -c 1M /dev/zero > "$platte/fueller" 2>/dev/null
pruefen "convert, voll" "kein Platz mehr" "alt.GEO" "$cli" convert "$beispiel" "$platte/alt.GEO"
pruefen "draw, voll" "kein Platz mehr" "neu.svg" "$cli" draw "$beispiel" "$platte/neu.svg"
# Standard output onto the full disk: the lines that do not fit are an error.
meldung=$("$cli" calc --json "$beispiel" "$beispiel" 2>&1 >"$platte/aus.json")
status=$?
rm -f "$platte/aus.json"
if [ "$status" -ne 1 ]; then echo "FEHLER Ausgabe, voll: Status $status statt 1"; fehler=1; fi
case "$meldung" in *"Schreibfehler"*) ;; *) echo "FEHLER Ausgabe, voll: Meldung \"$meldung\""; fehler=1 ;; esac
mount -o remount,ro "$platte"
pruefen "convert, schreibgeschützt" "schreibgeschützt" "alt.GEO" "$cli" convert "$beispiel" "$platte/alt.GEO"
pruefen "draw, schreibgeschützt" "schreibgeschützt" "neu.png" "$cli" draw "$beispiel" "$platte/neu.png"
[ "$fehler" -eq 0 ] && echo "1 passed, 0 failed"
exit "$fehler"
