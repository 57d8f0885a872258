#!/bin/sh
# The layering as includes: the core (model, calc, graphics) includes no Qt and nothing above
# it, model nothing but model, calc nothing of graphics; the adapter nothing of the window or the
# programs; cgplan-cli nothing of the window. Usage: schichten_pruefen.sh SOURCE-FOLDER
cd "$1" || exit 2
fehler=0
# verboten FOLDER PATTERN WHY
verboten() {
    treffer=$(grep -rnE "^#include $2" "$1" --include='*.cpp' --include='*.h')
    if [ -n "$treffer" ]; then
        echo "$3:"
        echo "$treffer"
        fehler=1
    fi
}
for kern in model calc graphics; do
    verboten "$kern" '<Q' "$kern/ bindet Qt ein"
    verboten "$kern" '"(adapter|ui|app)/' "$kern/ bindet eine höhere Schicht ein"
done
verboten model '"(calc|graphics)/' "model/ bindet calc/ oder graphics/ ein"
verboten calc '"graphics/' "calc/ bindet graphics/ ein"
verboten adapter '"(ui|app)/' "adapter/ bindet ui/ oder app/ ein"
verboten app/cli '"ui/' "cgplan-cli bindet das Fenster ein"
verboten ui '"app/' "ui/ bindet ein Programm ein"
[ "$fehler" -eq 0 ] && echo "Schichten eingehalten"
exit "$fehler"
