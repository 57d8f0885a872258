#!/usr/bin/python3
# The road of a blind builder, as a screen reader sees it through AT-SPI: the start text closed,
# six loads by keyboard, calculate, the results as read-only text, every Extras dialog opened and
# closed, the language switched and back, the info text closed with Escape, the screen cleared,
# a new entry typed. Runs inside bildschirmleser.sh (a virtual X server, with a window manager or
# without, and the accessibility bus); the keys go through xdotool as a keyboard's would.
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

beispiel = os.path.abspath(sys.argv[1])
fehler = []


def anwendung():
    desk = pyatspi.Registry.getDesktop(0)
    for i in range(desk.childCount):
        a = desk.getChildAtIndex(i)
        if a is not None and a.name == "cgplan":
            return a
    return None


def alle(o, liste=None):
    liste = [] if liste is None else liste
    liste.append(o)
    for i in range(o.childCount):
        kind = o.getChildAtIndex(i)
        if kind is not None:
            alle(kind, liste)
    return liste


def fokus(app):
    for o in alle(app):
        if o.getState().contains(pyatspi.STATE_FOCUSED):
            return o
    return None


def benannt(app, name, rolle=None):
    for o in alle(app):
        if o.name == name and (rolle is None or o.getRoleName() == rolle):
            return o
    return None


def text(o):
    t = o.queryText()
    return t.getText(0, t.characterCount)


def tasten(*folge, pause=0.3):
    for k in folge:
        subprocess.run(["xdotool", "key", "--clearmodifiers", k], check=True)
        time.sleep(pause)


def tippen(was):
    subprocess.run(["xdotool", "type", "--delay", "15", was], check=True)
    time.sleep(0.3)


# What a screen reader hears without moving the focus: notifications and alerts as they show.
gehoert = []


def hoeren(ereignis):
    try:
        if ereignis.detail1 == 1 and ereignis.source.getRoleName() in ("notification", "alert"):
            gehoert.append((ereignis.source.getRoleName(), ereignis.source.name))
    except Exception:  # the object may be gone already
        pass




def ereignisse():
    while GLib.MainContext.default().iteration(False):
        pass


def warten(pruefung, sekunden=15):
    ende = time.time() + sekunden
    while time.time() < ende:
        ereignisse()
        wert = pruefung()
        if wert:
            return wert
        time.sleep(0.1)
    return pruefung()


def erwarte(bedingung, was):
    if not bedingung:
        fehler.append(was)
        print("FEHLER:", was)


app = warten(anwendung, 20)
if app is None:
    print("cgplan erscheint nicht auf dem Bus")
    sys.exit(1)
rahmen = warten(lambda: app.getChildAtIndex(0), 30)
# A person starts once the window shows and has the focus; on a busy machine that takes a while.
erwarte(warten(lambda: rahmen.getState().contains(pyatspi.STATE_ACTIVE) and fokus(app) is not None, 60),
        "Fenster beim Start nicht aktiv")

def zeigt(o):
    return o is not None and o.getState().contains(pyatspi.STATE_SHOWING)


# The start text's "OK": afterwards the focus rests on something that shows, and says how to go on.
tasten("Return")
erwarte(warten(lambda: zeigt(fokus(app)) and fokus(app).name == "Arbeitsfläche"),
        f"Fokus nach OK auf {fokus(app).name if fokus(app) else None}, sichtbar: {zeigt(fokus(app))}")

# Load by keyboard, six times: each time the window is active and the first field has the focus.
for runde in range(6):
    tasten("ctrl+o")
    erwarte(warten(lambda: (f := fokus(app)) is not None and f.name == "Dateiname:"), f"Runde {runde}: Dateidialog")
    time.sleep(0.5)  # the dialog's window mapped and active, as a person waits for it
    tippen(beispiel)
    tasten("Return")
    erwarte(warten(lambda: (f := fokus(app)) is not None and f.name == "Modellname"),
            f"Runde {runde}: Fokus nach dem Laden auf {fokus(app).name if fokus(app) else None}")
    erwarte(rahmen.getState().contains(pyatspi.STATE_ACTIVE), f"Runde {runde}: Fenster nicht aktiv")

# F5 calculates and is heard; the first message line holds the CG sentence, the result boxes are
# read-only.
# (Listening only here: while it listens, the client library answers states from its cache.)
pyatspi.Registry.registerEventListener(hoeren, "object:state-changed:showing")
tasten("F5")
erwarte(warten(lambda: any(r == "notification" and "102 mm" in n for r, n in gehoert)),
        f"F5 nicht angesagt: {gehoert}")
pyatspi.Registry.deregisterEventListener(hoeren, "object:state-changed:showing")
zeile = benannt(app, "Meldungszeile 1")
erwarte(zeile is not None and warten(lambda: "102 mm" in text(zeile)), "Meldungszeile 1 nach F5")
ergebnis = [o for o in alle(app) if o.getRoleName() == "text" and o.name.startswith("Neutralpunktlage Gesamt")]
erwarte(ergebnis, "Ergebnisfeld Neutralpunktlage Gesamt")
for o in ergebnis:
    erwarte(o.getState().contains(pyatspi.STATE_READ_ONLY), f"{o.name} nicht schreibgeschützt")

# Every Extras dialog by its key: it opens active with the focus on a named control, Escape
# closes it, and the window is active again with the focus on a named control.
def aktiver_rahmen():
    for i in range(app.childCount):
        r = app.getChildAtIndex(i)
        if r is not None and r.getState().contains(pyatspi.STATE_ACTIVE):
            return r
    return None


for taste in ("w", "a", "l", "f", "n", "s", "r"):
    tasten("alt+x", taste)
    dialog = warten(lambda: (r := aktiver_rahmen()) is not None and r != rahmen and r)
    erwarte(dialog, f"Extras {taste}: kein Dialog aktiv")
    if taste == "a":
        # Every field of the weighing says its unit, the typed target's too.
        erwarte(warten(lambda: benannt(app, "Ziel eingegeben mm", "text") is not None),
                "Auswiegen: »Ziel eingegeben mm« fehlt")
    f = warten(lambda: fokus(app))
    erwarte(f is not None and f.name != "" and f.getState().contains(pyatspi.STATE_SHOWING),
            f"Extras {taste}: Fokus ohne Namen ({f.getRoleName() if f else None})")
    tasten("Escape")
    erwarte(warten(lambda: rahmen.getState().contains(pyatspi.STATE_ACTIVE)),
            f"Extras {taste}: Fenster nach Escape nicht aktiv")
    erwarte(warten(lambda: (f := fokus(app)) is not None and f.name != ""),
            f"Extras {taste}: Fokus nach Escape ohne Namen")

# The language by the menu: the names follow, and back.
tasten("alt+x", "p", "e")
erwarte(warten(lambda: benannt(app, "File") is not None), "Englisch: kein Menü »File«")
erwarte(warten(lambda: benannt(app, "Model name", "text") is not None), "Englisch: kein Feld »Model name«")
tasten("alt+x", "l", "d")
erwarte(warten(lambda: benannt(app, "Datei") is not None), "Deutsch: kein Menü »Datei«")

# The picture over the results: Tab never reaches a result box.
grafik = benannt(app, "Grafikdarstellung", "check box")
grafik.queryAction().doAction(0)
time.sleep(0.5)
tasten("alt+b", "Escape", "Escape")
erreicht = set()
# Once round the whole Tab chain: until the first control has the focus again.
erster = None
for schritt in range(60):
    tasten("Tab", pause=0.1)
    f = fokus(app)
    if f is None:
        continue
    if schritt > 2 and f == erster:
        break
    erster = erster or f
    erreicht.add(f.name)
erwarte(not any(n in erreicht for n in (o.name for o in ergebnis)), "Tab erreicht Ergebnisfelder unter dem Bild")

# Info, then Escape: the text's OK is gone and the focus rests on something that shows.
tasten("alt+h", "f")
erwarte(warten(lambda: benannt(app, "OK", "push button") is not None and
               benannt(app, "OK", "push button").getState().contains(pyatspi.STATE_SHOWING)), "Info mit OK")
tasten("Escape")
ok = benannt(app, "OK", "push button")
erwarte(ok is None or not ok.getState().contains(pyatspi.STATE_SHOWING), "OK nach Escape noch sichtbar")
f = fokus(app)
erwarte(f is None or f.getState().contains(pyatspi.STATE_SHOWING), "Fokus auf Verborgenem nach Escape")

# The screen cleared: the focus leaves the hidden fields for the work area.
tasten("alt+b", "c")
erwarte(warten(lambda: zeigt(fokus(app)) and fokus(app).name == "Arbeitsfläche"),
        f"Fokus nach Bildschirm löschen auf {fokus(app).name if fokus(app) else None}")

# A new entry: the model name has the focus and takes what is typed.
tasten("alt+b", "n")
erwarte(warten(lambda: (f := fokus(app)) is not None and f.name == "Modellname"), "Fokus nach Neueingabe")
tasten("ctrl+a")
tippen("Libelle")
modell = benannt(app, "Modellname", "text")
erwarte(modell is not None and text(modell) == "Libelle", "Modellname nimmt das Getippte")

print("gut" if not fehler else f"{len(fehler)} Fehler")
sys.exit(1 if fehler else 0)
