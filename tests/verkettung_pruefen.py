#!/usr/bin/env python3
"""A translated text is one message with placeholders, never glued to another string with "+":
a translator cannot reorder pieces. Lists every Tr(...) or Ue(...) call (with its .arg chain)
that stands beside a "+" or "+=". Usage: verkettung_pruefen.py SOURCE-FOLDER"""
import pathlib
import re
import sys

ORDNER = ("model", "calc", "graphics", "adapter", "ui", "app")


def ende_der_klammer(text, i):
    """Index after the parenthesis that closes the one at text[i]."""
    tiefe, k = 0, i
    while k < len(text):
        c = text[k]
        if c == '"':
            k += 1
            while k < len(text) and text[k] != '"':
                k += 2 if text[k] == "\\" else 1
        elif c == "'":
            k += 1
            while k < len(text) and text[k] != "'":
                k += 2 if text[k] == "\\" else 1
        elif c == "(":
            tiefe += 1
        elif c == ")":
            tiefe -= 1
            if tiefe == 0:
                return k + 1
        k += 1
    return len(text)


def ohne_kommentare(text):
    text = re.sub(r"/\*.*?\*/", lambda m: " " * len(m.group(0)), text, flags=re.S)
    return re.sub(r"//[^\n]*", lambda m: " " * len(m.group(0)), text)


def funde(pfad):
    text = ohne_kommentare(pfad.read_text(encoding="utf-8"))
    for m in re.finditer(r"\b(Tr|Ue)\(", text):
        anfang = m.start()
        ende = ende_der_klammer(text, m.end() - 1)
        while True:
            weiter = re.match(r"\s*\.arg\(", text[ende:])
            if not weiter:
                break
            ende = ende_der_klammer(text, ende + weiter.end() - 1)
        davor = text[:anfang].rstrip()
        danach = text[ende:].lstrip()
        # std::string from Ue is joined with "+" too; a conversion around the call counts.
        if davor.endswith("+") or davor.endswith("+=") or danach.startswith("+") and not danach.startswith("++"):
            zeile = text.count("\n", 0, anfang) + 1
            yield f"{pfad}:{zeile}: {text[anfang:ende][:80]}"


def main():
    wurzel = pathlib.Path(sys.argv[1])
    alle = [f for o in ORDNER for f in sorted((wurzel / o).rglob("*")) if f.suffix in (".cpp", ".h")]
    liste = [f for datei in alle for f in funde(datei)]
    for f in liste:
        print(f)
    if liste:
        print(f"{len(liste)} übersetzte Texte mit + verbunden: ein Satz, eine Meldung mit %1")
        return 1
    print("keine übersetzten Texte mit + verbunden")
    return 0


if __name__ == "__main__":
    sys.exit(main())
