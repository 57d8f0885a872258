#!/usr/bin/python3
# Workshop outputs read back by independent readers: the DXF with ezdxf (layers, entity counts,
# 1:1 span, in inches too), the full-size plan's PDF with pdfminer (page count, a 100 mm check bar
# on every sheet measured in the PDF's own coordinates, and in inches a 4 in one as well); on DXF,
# sheet and plan the CG to fly word for word as `calc` says it, for every example, in millimetres
# and inches. Skipped (77) when a reader is missing.
import collections
import glob
import os
import subprocess
import sys
import tempfile
import unicodedata

try:
    import ezdxf
    from pdfminer.high_level import extract_pages
except ImportError as fehlt:
    print("übersprungen:", fehlt, "(Pakete python3-ezdxf und python3-pdfminer)")
    sys.exit(77)

cli, beispiele = sys.argv[1], sys.argv[2]
fehler = []
with tempfile.TemporaryDirectory() as ordner:
    dxf = os.path.join(ordner, "d.dxf")
    subprocess.run([cli, "draw", "--vlm", os.path.join(beispiele, "Dreifach-Doppel.GEO"), dxf], check=True)
    doc = ezdxf.readfile(dxf)
    if doc.header.get("$INSUNITS") != 4:
        fehler.append("$INSUNITS ist nicht 4 (mm)")
    schichten = {l.dxf.name for l in doc.layers}
    for name in ["KONTUR", "KNICKE", "ERSATZ", "RUMPF", "SCHWERPUNKT", "NEUTRALPUNKT", "BESCHRIFTUNG"]:
        if name not in schichten:
            fehler.append("Layer fehlt: " + name)
    anzahl = collections.Counter((e.dxftype(), e.dxf.layer) for e in doc.modelspace())
    # The CG: a circle and its cross; the first flight a triangle, the aft limit a bar; the name and
    # the CG to fly in one line below it.
    soll = {("POLYLINE", "KONTUR"): 2, ("LINE", "KNICKE"): 6, ("POLYLINE", "ERSATZ"): 2, ("POLYLINE", "RUMPF"): 1,
            ("CIRCLE", "SCHWERPUNKT"): 1, ("POLYLINE", "SCHWERPUNKT"): 1, ("LINE", "SCHWERPUNKT"): 3,
            ("CIRCLE", "NEUTRALPUNKT"): 2, ("TEXT", "BESCHRIFTUNG"): 2}
    for art, n in soll.items():
        if anzahl[art] != n:
            fehler.append(f"{art}: {anzahl[art]} statt {n}")
    # The cut layer holds outlines only: a laser cutting KONTUR cuts no lettering.
    if any(e.dxftype() != "POLYLINE" for e in doc.modelspace().query("*[layer=='KONTUR']")):
        fehler.append("KONTUR enthält mehr als Umrisse")
    # The wing's outline spans 3000 mm at 1:1.
    fluegel = max((e for e in doc.modelspace().query("POLYLINE[layer=='KONTUR']")),
                  key=lambda e: len(list(e.points())))
    ys = [p[1] for p in fluegel.points()]
    if abs(max(ys) - min(ys) - 3000) > 0.01:
        fehler.append(f"Spannweite {max(ys) - min(ys)} statt 3000 mm")
    if not all(e.is_closed for e in doc.modelspace().query("POLYLINE")):
        fehler.append("offener Umriss")

    # In inches: $INSUNITS 1 and the same wing 3000/25.4 in across.
    subprocess.run([cli, "draw", "--units", "in", os.path.join(beispiele, "Dreifach-Doppel.GEO"), dxf], check=True)
    doc = ezdxf.readfile(dxf)
    if doc.header.get("$INSUNITS") != 1:
        fehler.append("--units in: $INSUNITS ist nicht 1 (Zoll)")
    fluegel = max((e for e in doc.modelspace().query("POLYLINE[layer=='KONTUR']")),
                  key=lambda e: len(list(e.points())))
    ys = [p[1] for p in fluegel.points()]
    if abs(max(ys) - min(ys) - 3000 / 25.4) > 0.001:
        fehler.append(f"--units in: Spannweite {max(ys) - min(ys)} statt {3000 / 25.4} in")

    # A biplane: the lower wing on KONTUR beside the upper one, not on top of it, with its name;
    # a tandem's rear wing at its place behind the front one.
    for beispiel, abseits in (("Doppeldecker.GEO", True), ("Tandem.GEO", False)):
        subprocess.run([cli, "draw", os.path.join(beispiele, beispiel), dxf], check=True)
        doc = ezdxf.readfile(dxf)
        umrisse = list(doc.modelspace().query("POLYLINE[layer=='KONTUR']"))
        texte = [e.dxf.text for e in doc.modelspace().query("TEXT[layer=='BESCHRIFTUNG']")]
        if len(umrisse) != (3 if abseits else 2) or not any(t.startswith("Fl\u00fcgel 2") for t in texte):
            fehler.append(f"{beispiel}: {len(umrisse)} Umrisse, Texte {texte}")
            continue
        spannen = sorted((min(p[1] for p in e.points()), max(p[1] for p in e.points())) for e in umrisse)
        fluegel = [s for s in spannen if s[1] - s[0] > 1000]
        getrennt = len(fluegel) == 2 and (fluegel[0][1] < fluegel[1][0] or fluegel[1][1] < fluegel[0][0])
        if getrennt != abseits:
            fehler.append(f"{beispiel}: Flügel {'nicht ' if abseits else ''}nebeneinander: {fluegel}")

    # A 3 m glider on A4: the overview and 41 sheets (slivers left out), each with its check bar.
    plan = os.path.join(ordner, "plan.pdf")
    subprocess.run([cli, "plan", os.path.join(beispiele, "Dreifach-Doppel.GEO"), plan], check=True)
    seiten = list(extract_pages(plan))
    if len(seiten) != 42:
        fehler.append(f"{len(seiten)} Seiten statt 42")
    mm = 72 / 25.4

    def balken(element):
        if hasattr(element, "__iter__"):
            for kind in element:
                yield from balken(kind)
        if type(element).__name__ in ("LTRect", "LTCurve") and abs(element.height - 2 * mm) < 0.5 * mm:
            yield element.width / mm

    for nummer, seite in enumerate(seiten[1:], start=2):
        laengen = list(balken(seite))
        if not any(abs(l - 100) <= 0.5 for l in laengen):
            fehler.append(f"Blatt {nummer}: kein Prüfmaß von 100 mm ({laengen})")

    # In inches every sheet carries a 4 in bar beside the 100 mm one.
    subprocess.run([cli, "plan", "--units", "in", os.path.join(beispiele, "Beispiel-Trapez.GEO"), plan], check=True)
    for nummer, seite in enumerate(list(extract_pages(plan))[1:], start=2):
        laengen = list(balken(seite))
        if not any(abs(l - 100) <= 0.5 for l in laengen) or not any(abs(l - 101.6) <= 0.3 for l in laengen):
            fehler.append(f"--units in, Blatt {nummer}: Prüfmaße {laengen} statt 100 mm und 4 in")

    # The CG to fly, as `calc` says it, on the DXF, on the sheet and on the plan's overview.
    def ohne_leerraum(text):
        # The PDF's font joins "fl" into one glyph; NFKC takes it apart again.
        return " ".join(unicodedata.normalize("NFKC", text).split())

    def seitentext(pdf, seite=0):
        from pdfminer.high_level import extract_text
        return ohne_leerraum(extract_text(pdf, page_numbers=[seite]))

    blatt = os.path.join(ordner, "blatt.pdf")
    for datei in sorted(glob.glob(os.path.join(beispiele, "*.GEO"))):
        for einheit in ("mm", "in"):
            name = f"{os.path.basename(datei)} --units {einheit}"
            rechnung = subprocess.run([cli, "calc", "--units", einheit, datei], check=True, capture_output=True,
                                      text=True).stdout
            zeilen = [z for z in rechnung.splitlines() if z.startswith("Erstflug-Schwerpunkt")]
            if len(zeilen) != 1:
                fehler.append(f"{name}: calc sagt {zeilen}")
                continue
            zeile = zeilen[0]
            subprocess.run([cli, "draw", "--units", einheit, datei, dxf], check=True)
            texte = [e.dxf.text.replace("%%%", "%") for e in ezdxf.readfile(dxf).modelspace().query("TEXT")]
            if zeile not in texte:
                fehler.append(f"{name}: DXF ohne »{zeile}« ({texte})")
            subprocess.run([cli, "draw", "--units", einheit, datei, blatt], check=True)
            if ohne_leerraum(zeile) not in seitentext(blatt):
                fehler.append(f"{name}: Blatt ohne »{zeile}«")
            if einheit == "mm":
                subprocess.run([cli, "plan", "--paper", "A3", datei, plan], check=True)
                if ohne_leerraum(zeile) not in seitentext(plan):
                    fehler.append(f"{name}: Bauplan ohne »{zeile}«")

for f in fehler:
    print("FEHLER:", f)
print("0 passed, 1 failed" if fehler else "1 passed, 0 failed")
sys.exit(1 if fehler else 0)
