#!/bin/bash
# Every file cgplan-cli writes is the same byte for byte whatever locale the user runs, for the
# same --lang: .GEO, .json, calc's text and JSON, SVG, PNG, DXF and PDF (apart from the PDF's date).
# Usage: ortsunabhaengig.sh CGPLAN-CLI EXAMPLES-FOLDER WORK-FOLDER LOCALE...
set -u
cli="$1" beispiele="$2" arbeit="$3"
shift 3
rm -rf "$arbeit"
mkdir -p "$arbeit"

# All outputs of one model under one locale and language into folder $1.
ausgaben() {
    local ordner="$1" ort="$2" sprache="$3" datei="$4"
    mkdir -p "$ordner"
    export LC_ALL="$ort" LANGUAGE=
    "$cli" --lang "$sprache" convert "$datei" "$ordner/m.GEO" || return 1
    "$cli" --lang "$sprache" convert "$datei" "$ordner/m.json" || return 1
    "$cli" --lang "$sprache" calc --margin 7.5 "$datei" > "$ordner/calc.txt" || return 1
    "$cli" --lang "$sprache" calc --json --vlm --mesh coarse "$datei" > "$ordner/calc.json" || return 1
    # The sheet on the same paper everywhere; the locale's own paper is checked apart below.
    "$cli" --lang "$sprache" draw --paper A4 "$datei" "$ordner/blatt.svg" || return 1
    "$cli" --lang "$sprache" draw --paper A4 --dpi 30 "$datei" "$ordner/blatt.png" || return 1
    "$cli" --lang "$sprache" draw "$datei" "$ordner/blatt.dxf" || return 1
    "$cli" --lang "$sprache" draw --paper A4 "$datei" "$ordner/blatt.pdf" || return 1
    "$cli" --lang "$sprache" draw --as-window --overall --equivalent "$datei" "$ordner/fenster.svg" || return 1
    # The plan's many pages are slow to write; one small model stands for all.
    if [ "$(basename "$datei")" = MUE28.GEO ]; then
        "$cli" --lang "$sprache" plan "$datei" "$ordner/plan.pdf" || return 1
    fi
    "$cli" --lang "$sprache" twist --cm0 0.01:-0.02 --alpha0 -1:-0.5 --cl 0.3 --margin 5 "$datei" > "$ordner/twist.txt" 2>&1
    # The comparison's time is measured, not calculated.
    LC_ALL=C sed -i 's/"ms":[-+.0-9eE]*//' "$ordner/calc.json"
    for pdf in "$ordner"/*.pdf; do
        LC_ALL=C sed -i 's/(D:[0-9]*Z)/(D:datum)/' "$pdf"
    done
}

status=0
# Without --paper the sheet is printed on the paper of the place: Letter in the United States
# (landscape, 792 by 612 points), A4 elsewhere (842 by 595).
for ort in C.UTF-8 "$@"; do
    erwartet="MediaBox \\[0 0 842(\\.0*)? 595(\\.0*)?\\]"
    [ "$ort" = en_US.UTF-8 ] && erwartet="MediaBox \\[0 0 792(\\.0*)? 612(\\.0*)?\\]"
    LC_ALL="$ort" LANGUAGE= "$cli" draw "$beispiele/MUE28.GEO" "$arbeit/papier-$ort.pdf" &&
        LC_ALL=C grep -aqE "$erwartet" "$arbeit/papier-$ort.pdf" ||
        { echo "FEHLER: das Blatt unter $ort nicht auf dem Papier des Orts"; status=1; }
done
for datei in "$beispiele"/MUE28.GEO "$beispiele"/V-Leitwerk.GEO "$beispiele"/Ente.GEO "$beispiele"/Nurfluegel.GEO; do
    name=$(basename "$datei" .GEO)
    # Every locale on two models; the others under the first locale (German) alone, where most
    # users are: what differs between locales is the number's form, the same on every model.
    orte=("$@")
    case "$name" in MUE28 | Ente) ;; *) orte=("$1") ;; esac
    for sprache in de en; do
        referenz="$arbeit/$name-$sprache-C"
        ausgaben "$referenz" C.UTF-8 "$sprache" "$datei" || { echo "FEHLER: $name unter C.UTF-8"; status=1; continue; }
        for ort in "${orte[@]}"; do
            ordner="$arbeit/$name-$sprache-$ort"
            if ! ausgaben "$ordner" "$ort" "$sprache" "$datei"; then
                echo "FEHLER: $name --lang $sprache unter $ort schreibt nicht"
                status=1
                continue
            fi
            for f in "$referenz"/*; do
                cmp -s "$f" "$ordner/$(basename "$f")" ||
                    { echo "FEHLER: $name --lang $sprache: $(basename "$f") unter $ort anders als unter C.UTF-8"; status=1; }
            done
        done
    done
done
[ "$status" -eq 0 ] && echo "alle Ausgaben gleich"
exit "$status"
