#!/bin/bash
# Starts what a screen reader's desktop has — a virtual X server, a window manager (unless the
# third argument is "ohne-fenstermanager"), the accessibility bus in a D-Bus session — then
# cgplan with its accessibility bridge, and walks the road through AT-SPI.
# Usage: bildschirmleser.sh CGPLAN EXAMPLE.GEO [ohne-fenstermanager]
# Skipped (77) where a tool is missing; scripts/test installs them.
set -u
for werkzeug in Xvfb openbox dbus-run-session xdotool /usr/libexec/at-spi-bus-launcher; do
    command -v "$werkzeug" > /dev/null || { echo "übersprungen: $werkzeug fehlt"; exit 77; }
done
/usr/bin/python3 -c "import pyatspi" 2> /dev/null || { echo "übersprungen: python3-pyatspi fehlt"; exit 77; }
[ -n "${CGPLAN_IM_BUS:-}" ] || exec dbus-run-session -- env CGPLAN_IM_BUS=1 "$0" "$@"

programm="$1"
beispiel="$2"
mit_fenstermanager=1
[ "${3:-}" = ohne-fenstermanager ] && mit_fenstermanager=
anzeige=":$((90 + RANDOM % 900))"
Xvfb "$anzeige" -screen 0 1280x1024x24 -nolisten tcp > /dev/null 2>&1 &
xserver=$!
export DISPLAY="$anzeige"
# On a busy machine the server takes its time; the window manager needs it up, and is started
# again until it stays.
for _ in $(seq 300); do xdotool getmouselocation > /dev/null 2>&1 && break; sleep 0.1; done
fenstermanager=
for _ in $(seq 20); do
    [ -n "$mit_fenstermanager" ] || break
    openbox > /dev/null 2>&1 &
    fenstermanager=$!
    sleep 1
    kill -0 "$fenstermanager" 2> /dev/null && break
done
/usr/libexec/at-spi-bus-launcher --launch-immediately > /dev/null 2>&1 &
bus=$!
heim="$(mktemp -d)"
programm_pid=
trap 'kill $programm_pid $bus $fenstermanager $xserver 2> /dev/null; rm -rf "$heim"' EXIT
sleep 1
HOME="$heim" XDG_CONFIG_HOME="$heim/.config" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    LANG=C.UTF-8 LC_ALL= LANGUAGE= "$programm" > "$heim/programm.log" 2>&1 &
programm_pid=$!
# Bounded, so that nothing of this desktop outlives the test when a step hangs.
timeout 240 /usr/bin/python3 "$(dirname "$0")/bildschirmleser.py" "$beispiel"
status=$?
[ $status -eq 0 ] || cat "$heim/programm.log"
exit $status
