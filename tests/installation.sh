#!/usr/bin/env bash
# cmake --install into a temporary prefix: the programs, the desktop integration and the
# examples are where the desktop looks for them, the file type is known, and (where the
# validators are installed) the menu entry and the metadata validate cleanly.
set -u
bau="$1"
ziel=$(mktemp -d)
trap 'rm -rf "$ziel"' EXIT
cmake --install "$bau" --prefix "$ziel" > /dev/null || { echo "FEHLER: cmake --install"; exit 1; }
id=local.cgplan.cgplan
fehler=0
for datei in bin/cgplan bin/cgplan-cli share/applications/$id.desktop share/mime/packages/$id.xml \
             share/metainfo/$id.metainfo.xml share/icons/hicolor/scalable/apps/$id.svg \
             share/cgplan/examples/MUE28.GEO share/doc/cgplan/copyright share/doc/cgplan/README.md \
             share/doc/cgplan/changelog; do
    [ -e "$ziel/$datei" ] || { echo "FEHLER: $datei fehlt"; fehler=1; }
done
for groesse in 16 22 24 32 48 64 128 256; do
    png="$ziel/share/icons/hicolor/${groesse}x${groesse}/apps/$id.png"
    if ! [ -s "$png" ] || ! head -c 8 "$png" | grep -q PNG; then echo "FEHLER: $png"; fehler=1; fi
done
head -n 1 "$ziel/share/doc/cgplan/copyright" |
    grep -qx "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ||
    { echo "FEHLER: copyright nicht im Debian-Format"; fehler=1; }
[ -x "$ziel/bin/cgplan-cli" ] && "$ziel/bin/cgplan-cli" --version | grep -q "^cgplan-cli " || { echo "FEHLER: cgplan-cli"; fehler=1; }

# The file type, as the desktop's database sees it.
if command -v update-mime-database > /dev/null; then
    update-mime-database "$ziel/share/mime"
    grep -q "application/x-cgplan-geo:\*\.GEO" "$ziel/share/mime/globs2" || { echo "FEHLER: *.GEO"; fehler=1; }
    grep -q "application/x-cgplan-geo:\*\.geo" "$ziel/share/mime/globs2" || { echo "FEHLER: *.geo"; fehler=1; }
    if command -v xdg-mime > /dev/null && command -v mimetype > /dev/null; then
        beispiel="$ziel/share/cgplan/examples/MUE28.GEO"
        typ=$(XDG_DATA_DIRS="$ziel/share" XDG_DATA_HOME="$ziel/leer" xdg-mime query filetype "$beispiel")
        [ "$typ" = "application/x-cgplan-geo" ] || { echo "FEHLER: xdg-mime sagt $typ"; fehler=1; }
    fi
else
    echo "übersprungen: update-mime-database fehlt"
fi
if command -v desktop-file-validate > /dev/null; then
    desktop-file-validate "$ziel/share/applications/$id.desktop" | grep -E "error|warning|hint" && fehler=1
else
    echo "übersprungen: desktop-file-validate fehlt (Paket desktop-file-utils)"
fi
if command -v appstreamcli > /dev/null; then
    appstreamcli validate --no-net "$ziel/share/metainfo/$id.metainfo.xml" > /dev/null ||
        { appstreamcli validate --no-net "$ziel/share/metainfo/$id.metainfo.xml"; fehler=1; }
else
    echo "übersprungen: appstreamcli fehlt (Paket appstream)"
fi
[ "$fehler" -eq 0 ] && echo "1 passed, 0 failed"
exit "$fehler"
