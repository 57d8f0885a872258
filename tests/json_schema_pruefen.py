#!/usr/bin/python3
# The documented .json form and the program agree: what `convert` writes from every example
# meets docs/geometrie.schema.json, and what the schema refuses the reader refuses too (a table
# of documents one step off a good one). Skipped (77) without python3-jsonschema.
import copy
import glob
import json
import os
import subprocess
import sys
import tempfile

try:
    from jsonschema import Draft202012Validator
except ImportError as fehlt:
    print("übersprungen:", fehlt, "(Paket python3-jsonschema)")
    sys.exit(77)

cli, beispiele, schemadatei = sys.argv[1], sys.argv[2], sys.argv[3]
with open(schemadatei, encoding="utf-8") as f:
    schema = json.load(f)
Draft202012Validator.check_schema(schema)
pruefer = Draft202012Validator(schema)
fehler = []


def gelesen(ordner, dokument):
    """Whether cgplan-cli reads the document (converting it to a .GEO)."""
    ein = os.path.join(ordner, "ein.json")
    with open(ein, "w", encoding="utf-8") as f:
        json.dump(dokument, f)
    lauf = subprocess.run([cli, "convert", ein, os.path.join(ordner, "aus.GEO")], capture_output=True)
    return lauf.returncode == 0


with tempfile.TemporaryDirectory() as ordner:
    geschrieben = []
    for beispiel in sorted(glob.glob(os.path.join(beispiele, "*.GEO"))):
        aus = os.path.join(ordner, os.path.basename(beispiel) + ".json")
        subprocess.run([cli, "convert", beispiel, aus], check=True)
        with open(aus, encoding="utf-8") as f:
            dokument = json.load(f)
        geschrieben.append(dokument)
        for f in pruefer.iter_errors(dokument):
            fehler.append(f"{os.path.basename(beispiel)}: {f.message}")

    gut = next(d for d in geschrieben if "Leitwerk" in d["geometry"])
    if not gelesen(ordner, gut):
        fehler.append("ein geschriebenes Dokument wird nicht gelesen")

    def geaendert(aendern):
        d = copy.deepcopy(gut)
        aendern(d)
        return d

    daneben = {
        "unknown top-level key": lambda d: d.update(version=1),
        "no model": lambda d: d.pop("model"),
        "model a number": lambda d: d.update(model=28),
        "unknown geometry key": lambda d: d["geometry"].update(Spannweite=2000),
        "wing type 4": lambda d: d["geometry"]["TF"].update(Typ=4),
        "tail type 3": lambda d: d["geometry"]["HLW"].update(Typ=3),
        "type 1.5": lambda d: d["geometry"]["TF"].update(Typ=1.5),
        "three chords": lambda d: d["geometry"]["TF"].update(t=[200, 150, 150]),
        "chord as text": lambda d: d["geometry"]["TF"].update(B="2000"),
        "beyond single precision": lambda d: d["geometry"]["TF"].update(B=1e39),
        "unknown surface key": lambda d: d["geometry"]["HLW"].update(Pfeilung=3),
        "form T": lambda d: d["geometry"]["Leitwerk"].update(Form="T"),
        "height beyond a kilometre": lambda d: d["geometry"]["Leitwerk"].update(Hoehe=2e6),
        "arm beyond a kilometre": lambda d: d["geometry"].update(RH=-2e6),
        "negative fuselage height": lambda d: d["geometry"].update(Rumpfhoehe=-1),
        "fuselage height as text": lambda d: d["geometry"].update(Rumpfhoehe="80"),
    }
    # A fuselage height is part of the form and goes through a .GEO and back unchanged.
    mitHoehe = geaendert(lambda d: d["geometry"].update(Rumpfhoehe=130.5))
    for f in pruefer.iter_errors(mitHoehe):
        fehler.append(f"Rumpfhoehe: {f.message}")
    if not gelesen(ordner, mitHoehe):
        fehler.append("Rumpfhoehe: nicht gelesen")
    else:
        zurueck = os.path.join(ordner, "zurueck.json")
        subprocess.run([cli, "convert", os.path.join(ordner, "aus.GEO"), zurueck], check=True)
        with open(zurueck, encoding="utf-8") as f:
            if json.load(f)["geometry"].get("Rumpfhoehe") != 130.5:
                fehler.append("Rumpfhoehe: nicht durch .GEO und zurück")

    # A biplane's or tandem's second wing: one step off the written one.
    zwei = next(d for d in geschrieben if "ZweiterFluegel" in d["geometry"])

    def zweiter(aendern):
        def anwenden(d):
            d["geometry"]["ZweiterFluegel"] = copy.deepcopy(zwei["geometry"]["ZweiterFluegel"])
            aendern(d["geometry"]["ZweiterFluegel"])
        return anwenden

    daneben.update({
        "arrangement Dreidecker": zweiter(lambda z: z.update(Anordnung="Dreidecker")),
        "no arrangement": zweiter(lambda z: z.pop("Anordnung")),
        "second wing type 4": zweiter(lambda z: z.update(Typ=4)),
        "gap beyond a kilometre": zweiter(lambda z: z.update(dz=-2e6)),
        "stagger as text": zweiter(lambda z: z.update(dx="60")),
        "unknown second-wing key": zweiter(lambda z: z.update(Staffelung=60)),
        "second wing without span": zweiter(lambda z: z.pop("B")),
        "second wing of negative span": zweiter(lambda z: z.update(B=-1100)),
        "second wing of its arrangement only": zweiter(lambda z: [z.pop(k) for k in list(z) if k != "Anordnung"]),
    })
    for name, aendern in daneben.items():
        d = geaendert(aendern)
        if pruefer.is_valid(d):
            fehler.append(f"{name}: das Schema nimmt es an")
        if gelesen(ordner, d):
            fehler.append(f"{name}: cgplan-cli liest es")

for f in fehler:
    print(f)
print(f"{len(geschrieben)} Beispiele geprüft" if not fehler else f"{len(fehler)} Fehler")
sys.exit(1 if fehler else 0)
