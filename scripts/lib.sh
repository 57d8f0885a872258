# Shared by scripts/run and scripts/test: Debian packages and the CMake build.
set -euo pipefail

CGPLAN_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
CGPLAN_PAKETE=(g++ cmake make pkg-config qt6-base-dev qt6-svg-dev qt6-translations-l10n
    qt6-tools-dev qt6-l10n-tools
    libeigen3-dev libpng-dev libgtest-dev libbenchmark-dev
    librsvg2-bin fonts-dejavu-core)

pakete_installieren() {
    local fehlend=()
    for p in "${CGPLAN_PAKETE[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || fehlend+=("$p")
    done
    [ ${#fehlend[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Fehlende Pakete: ${fehlend[*]}" >&2
        echo "Bitte als root ausführen oder: sudo apt-get install ${fehlend[*]}" >&2
        exit 1
    fi
    echo "Installiere: ${fehlend[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
}

# The locales the tests run under besides C.UTF-8: German, as most users have it, English, and
# French and Turkish for other separators and a dotless i.
CGPLAN_GEBIETSSCHEMATA=(de_DE.UTF-8 en_US.UTF-8 fr_FR.UTF-8 tr_TR.UTF-8)

gebietsschemata_erzeugen() {
    local ort
    for ort in "${CGPLAN_GEBIETSSCHEMATA[@]}"; do
        locale -a 2>/dev/null | grep -qix "${ort%%.*}\.utf-\?8" && continue
        if [ "$(id -u)" -ne 0 ]; then
            echo "Gebietsschema $ort fehlt; als root: localedef -i ${ort%%.*} -f UTF-8 $ort" >&2
            continue
        fi
        echo "Erzeuge Gebietsschema $ort"
        localedef -i "${ort%%.*}" -f UTF-8 "$ort"
    done
}

# bauen BUILDDIR [cmake options...]
bauen() {
    local dir="$1"; shift
    cmake -S "$CGPLAN_ROOT" -B "$dir" "$@"
    cmake --build "$dir" -j "$(nproc)"
}
