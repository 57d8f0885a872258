<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Anordnungsdialog</name>
    <message>
        <source>Flügelanordnung</source>
        <translation>Wing arrangement</translation>
    </message>
    <message>
        <source>Anordnung</source>
        <translation>Arrangement</translation>
    </message>
    <message>
        <source>Flügel 2</source>
        <translation>Wing 2</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Eindecker</source>
        <translation>Monoplane</translation>
    </message>
    <message>
        <source>Doppeldecker (Flügel 2 unter Flügel 1)</source>
        <translation>Biplane (wing 2 below wing 1)</translation>
    </message>
    <message>
        <source>Tandem (Flügel 2 hinter Flügel 1)</source>
        <translation>Tandem (wing 2 behind wing 1)</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Einfachtrapez</source>
        <translation>Single taper</translation>
    </message>
    <message>
        <source>Doppeltrapez</source>
        <translation>Double taper</translation>
    </message>
    <message>
        <source>Dreifachtrapez</source>
        <translation>Triple taper</translation>
    </message>
    <message>
        <source>Innen</source>
        <translation>Root</translation>
    </message>
    <message>
        <source>Knick 1</source>
        <translation>Kink 1</translation>
    </message>
    <message>
        <source>Knick 2</source>
        <translation>Kink 2</translation>
    </message>
    <message>
        <source>Außen</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>s-Koordinate</source>
        <translation>s coordinate</translation>
    </message>
    <message>
        <source>Pfeilung</source>
        <translation>Sweep</translation>
    </message>
    <message>
        <source>Flügeltiefe</source>
        <translation>Chord</translation>
    </message>
    <message>
        <source>Flügel 2 s-Koordinate %1 in mm</source>
        <translation>Wing 2 s coordinate %1 in mm</translation>
    </message>
    <message>
        <source>Flügel 2 Pfeilung %1 in mm</source>
        <translation>Wing 2 sweep %1 in mm</translation>
    </message>
    <message>
        <source>Flügel 2 Flügeltiefe %1 in mm</source>
        <translation>Wing 2 chord %1 in mm</translation>
    </message>
    <message>
        <source>Spannweite (mm)</source>
        <translation>Span (mm)</translation>
    </message>
    <message>
        <source>Flügel 2 Spannweite in mm</source>
        <translation>Wing 2 span in mm</translation>
    </message>
    <message>
        <source>Abstand der Wurzelvorderkanten (mm, Flügel 2 dahinter)</source>
        <translation>Distance of the root leading edges (mm, wing 2 behind)</translation>
    </message>
    <message>
        <source>Staffelung (mm, positiv: Flügel 1 vorn)</source>
        <translation>Stagger (mm, positive: wing 1 ahead)</translation>
    </message>
    <message>
        <source>Höhe von Flügel 2 über Flügel 1 (mm)</source>
        <translation>Height of wing 2 above wing 1 (mm)</translation>
    </message>
    <message>
        <source>Spalt zwischen den Flügeln (mm, Flügel 2 darunter)</source>
        <translation>Gap between the wings (mm, wing 2 below)</translation>
    </message>
    <message>
        <source>Flügel 1 ist der Flügel des Hauptfensters: beim Doppeldecker der obere, beim Tandem der vordere. Alle Lagen gelten in mm hinter seiner Wurzelvorderkante; Stabilitätsmaß und % tE beziehen sich auf die Bezugsflügeltiefe beider Flügel.</source>
        <translation>Wing 1 is the main window&apos;s wing: a biplane&apos;s upper, a tandem&apos;s front wing. Every position is in mm behind its root leading edge; static margin and % MAC refer to the reference chord of both wings.</translation>
    </message>
    <message>
        <source>Die Maße liegen zwischen -%1 und %1 mm.</source>
        <translation>The dimensions lie between -%1 and %1 mm.</translation>
    </message>
    <message>
        <source>Eindecker: der Flügel des Hauptfensters allein.</source>
        <translation>Monoplane: the main window&apos;s wing alone.</translation>
    </message>
    <message>
        <source>Flügel 2 hat keine Spannweite: gerechnet wird der Eindecker.</source>
        <translation>Wing 2 has no span: the monoplane is calculated.</translation>
    </message>
    <message>
        <source>Seitenansicht der Flügel</source>
        <translation>Side view of the wings</translation>
    </message>
    <message>
        <source>Eindecker: ein Flügel</source>
        <translation>Monoplane: one wing</translation>
    </message>
    <message>
        <source>Doppeldecker: Flügel 2 liegt %1 mm hinter und %2 mm %3 Flügel 1</source>
        <translation>Biplane: wing 2 lies %1 mm behind and %2 mm %3 wing 1</translation>
    </message>
    <message>
        <source>Doppeldecker: Flügel 2 liegt %1 mm vor und %2 mm %3 Flügel 1</source>
        <translation>Biplane: wing 2 lies %1 mm ahead of and %2 mm %3 wing 1</translation>
    </message>
    <message>
        <source>unter</source>
        <translation>below</translation>
    </message>
    <message>
        <source>über</source>
        <translation>above</translation>
    </message>
    <message>
        <source>Tandem: Flügel 2 liegt %1 mm hinter und %2 mm %3 Flügel 1</source>
        <translation>Tandem: wing 2 lies %1 mm behind and %2 mm %3 wing 1</translation>
    </message>
    <message>
        <source>Flügel 1</source>
        <translation>Wing 1</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
</context>
<context>
    <name>Auswiegen</name>
    <message>
        <source>Auswiegen und Trimmblei</source>
        <translation>Weighing and trim ballast</translation>
    </message>
    <message>
        <source>Lage (mm hinter der Flügelvorderkante)</source>
        <translation>Position (mm behind the wing leading edge)</translation>
    </message>
    <message>
        <source>Waage (g)</source>
        <translation>Scale (g)</translation>
    </message>
    <message>
        <source>Auflage %1</source>
        <translation>Support %1</translation>
    </message>
    <message>
        <source>Schwerpunkt für das Stabilitätsmaß</source>
        <translation>CG for the static margin</translation>
    </message>
    <message>
        <source>vorderes Ende des Bereichs</source>
        <translation>forward end of the range</translation>
    </message>
    <message>
        <source>hinteres Ende des Bereichs</source>
        <translation>aft end of the range</translation>
    </message>
    <message>
        <source>eingegeben (mm)</source>
        <translation>typed (mm)</translation>
    </message>
    <message>
        <source>Ziel</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Ziel (mm)</source>
        <translation>Target (mm)</translation>
    </message>
    <message>
        <source>Trimmblei bei (mm)</source>
        <translation>Trim ballast at (mm)</translation>
    </message>
    <message>
        <source>Masse verschieben (g)</source>
        <translation>Move a mass (g)</translation>
    </message>
    <message>
        <source>Auflage %1 Lage mm</source>
        <translation>Support %1 position mm</translation>
    </message>
    <message>
        <source>Auflage %1 Waage g</source>
        <translation>Support %1 scale g</translation>
    </message>
    <message>
        <source>Trimmblei bei mm</source>
        <translation>Trim ballast at mm</translation>
    </message>
    <message>
        <source>Masse verschieben g</source>
        <translation>Move a mass g</translation>
    </message>
    <message>
        <source>Schwerpunkt gewogen: %1 = %2 % tE</source>
        <extracomment>tE: Ersatzflügeltiefe, the equivalent wing chord (the mean aerodynamic chord, MAC).</extracomment>
        <translation>CG weighed: %1 = %2 % MAC</translation>
    </message>
    <message>
        <source>Ziel: %1</source>
        <translation>Target: %1</translation>
    </message>
    <message>
        <source>Trimmblei bei %1: %2</source>
        <translation>Trim ballast at %1: %2</translation>
    </message>
    <message>
        <source>%1 müssten um %2 wandern, bis %3: das liegt außerhalb des Rumpfs (%4 bis %5); eine schwerere Masse oder Trimmblei</source>
        <translation>%1 would have to move by %2, to %3: that is outside the fuselage (%4 to %5); a heavier mass or trim ballast</translation>
    </message>
    <message>
        <source>%1 um %2 verschieben (positiv nach hinten)</source>
        <translation>Move %1 by %2 (positive aft)</translation>
    </message>
    <message>
        <source>Gewicht danach: %1, Flächenbelastung %2</source>
        <translation>Weight then: %1, wing loading %2</translation>
    </message>
    <message>
        <source>Achtung: 1 %1 Ablesefehler verschiebt den Schwerpunkt um bis zu %2</source>
        <translation>Caution: 1 %1 of reading error moves the CG by up to %2</translation>
    </message>
    <message>
        <source>%1 p/dm²</source>
        <extracomment>p/dm²: pond (gram-force) per square decimetre, the models&apos; unit of wing loading; g/dm² in English.</extracomment>
        <translation>%1 g/dm²</translation>
    </message>
    <message>
        <source>Schwerpunkt gewogen: %1</source>
        <translation>CG weighed: %1</translation>
    </message>
    <message>
        <source>Stabilitätsmaß jetzt: %1 % (Neutralpunkt %2, %3): instabil, der Schwerpunkt liegt hinter dem Neutralpunkt</source>
        <extracomment>%2: the neutral point with its unit; %3: what it stands on (&quot;Wirbelgitter mit Rumpf (Gilruth–White)&quot;).</extracomment>
        <translation>Static margin now: %1 % (neutral point %2, %3): unstable, the CG lies behind the neutral point</translation>
    </message>
    <message>
        <source>Stabilitätsmaß jetzt: %1 % (Neutralpunkt %2, %3)</source>
        <translation>Static margin now: %1 % (neutral point %2, %3)</translation>
    </message>
    <message>
        <source>Erstflug-Schwerpunkt</source>
        <translation>first-flight CG</translation>
    </message>
    <message>
        <source>hinterste Lage (nach den ersten Flügen)</source>
        <translation>aft limit (after the first flights)</translation>
    </message>
    <message>
        <source>Ziel eingegeben mm</source>
        <translation>Target typed mm</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>cgplan-cli: %1 kann nicht gelesen werden: %2</source>
        <translation>cgplan-cli: %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>cgplan-cli: %1 kann nicht geschrieben werden: %2</source>
        <translation>cgplan-cli: %1 cannot be written: %2</translation>
    </message>
    <message>
        <source>cgplan-cli: %1: Rechnung abgebrochen: %2</source>
        <translation>cgplan-cli: %1: calculation stopped: %2</translation>
    </message>
    <message>
        <source>cgplan-cli: %1: Wirbelgitter: %2</source>
        <translation>cgplan-cli: %1: vortex lattice: %2</translation>
    </message>
    <message>
        <source>Datei: </source>
        <translation>File: </translation>
    </message>
    <message>
        <source>Modell: </source>
        <translation>Model: </translation>
    </message>
    <message>
        <source>Text1: </source>
        <translation>Text1: </translation>
    </message>
    <message>
        <source>Text2: </source>
        <translation>Text2: </translation>
    </message>
    <message>
        <source>cgplan-cli: %1: %2</source>
        <translation>cgplan-cli: %1: %2</translation>
    </message>
    <message>
        <source>unbekannte Option %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>%1 braucht einen Wert</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>%1 nimmt keinen Wert</source>
        <translation>%1 takes no value</translation>
    </message>
    <message>
        <source>ungültiger Aufruf (--help zeigt mehr)</source>
        <translation>invalid call (--help shows more)</translation>
    </message>
    <message>
        <source>--%1 braucht eine Zahl mit Punkt von %2 bis %3%4, nicht &quot;%5&quot;</source>
        <translation>--%1 needs a number with a point from %2 to %3%4, not &quot;%5&quot;</translation>
    </message>
    <message>
        <source>Diese Hilfe zeigen.</source>
        <translation>Show this help.</translation>
    </message>
    <message>
        <source>Die Version zeigen.</source>
        <translation>Show the version.</translation>
    </message>
    <message>
        <source>Stabilitätsmaß in % (Vorgabe 8).</source>
        <translation>Static margin in % (default 8).</translation>
    </message>
    <message>
        <source>Ein JSON-Objekt je Datei und Zeile ausgeben.</source>
        <translation>Write one JSON object per file and line.</translation>
    </message>
    <message>
        <source>Gesamtansicht statt Halbansicht.</source>
        <translation>Full view instead of half view.</translation>
    </message>
    <message>
        <source>Ersatzgeometrie einzeichnen.</source>
        <translation>Draw the equivalent geometry.</translation>
    </message>
    <message>
        <source>Den Neutralpunkt zusätzlich mit dem Wirbelgitter rechnen.</source>
        <translation>Also calculate the neutral point with the vortex lattice.</translation>
    </message>
    <message>
        <source>Wirbelgitter: coarse, default oder fine.</source>
        <extracomment>The value of --mesh, shown as &lt;NETZ&gt; in the help.</extracomment>
        <translation>Vortex lattice: coarse, default or fine.</translation>
    </message>
    <message>
        <source>draw: genau das Bild des Fensters.</source>
        <translation>draw: exactly the picture of the window.</translation>
    </message>
    <message>
        <source>draw: Auflösung des PNG (150).</source>
        <translation>draw: resolution of the PNG (150).</translation>
    </message>
    <message>
        <source>size-tail: area (Leitwerksfläche) oder arm (Hebelarm).</source>
        <extracomment>The value of --vary, shown as &lt;WAS&gt; in the help.</extracomment>
        <translation>size-tail: area (tail area) or arm (tail arm).</translation>
    </message>
    <message>
        <source>twist: Nullmomentenbeiwert Cm0 an Wurzel und Spitze.</source>
        <extracomment>The value of --cm0 and --alpha0, shown as &lt;WURZEL:SPITZE&gt; in the help.</extracomment>
        <translation>twist: zero-lift moment coefficient Cm0 at root and tip.</translation>
    </message>
    <message>
        <source>twist: Nullauftriebswinkel an Wurzel und Spitze in Grad.</source>
        <translation>twist: zero-lift angle at root and tip in degrees.</translation>
    </message>
    <message>
        <source>twist: Auftriebsbeiwert im Entwurfspunkt.</source>
        <extracomment>The value of --cl, the design lift coefficient, shown as &lt;CA&gt; in the help.</extracomment>
        <translation>twist: design lift coefficient.</translation>
    </message>
    <message>
        <source>Die Sprache der Ausgabe: de oder en.</source>
        <translation>The language of the output: de or en.</translation>
    </message>
    <message>
        <source>--lang kennt de und en, nicht &quot;%1&quot;</source>
        <translation>--lang knows de and en, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Aufruf: cgplan-cli calc|convert|draw|plan|balance|size-tail|twist ... (--help zeigt mehr)</source>
        <translation>Usage: cgplan-cli calc|convert|draw|plan|balance|size-tail|twist ... (--help shows more)</translation>
    </message>
    <message>
        <source>unbekannter Befehl &quot;%1&quot;</source>
        <translation>unknown command &quot;%1&quot;</translation>
    </message>
    <message>
        <source>draw ohne --as-window</source>
        <translation>draw without --as-window</translation>
    </message>
    <message>
        <source>balance ohne --move-mass</source>
        <translation>balance without --move-mass</translation>
    </message>
    <message>
        <source>--%1 gehört zu %2</source>
        <translation>--%1 belongs to %2</translation>
    </message>
    <message>
        <source>%1 braucht genau eine Datei</source>
        <translation>%1 needs exactly one file</translation>
    </message>
    <message>
        <source>%1 braucht genau zwei Dateien: EIN AUS</source>
        <translation>%1 needs exactly two files: IN OUT</translation>
    </message>
    <message>
        <source>--mesh kennt coarse, default und fine, nicht &quot;%1&quot;</source>
        <translation>--mesh knows coarse, default and fine, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>size-tail braucht --cg</source>
        <translation>size-tail needs --cg</translation>
    </message>
    <message>
        <source>--vary kennt area und arm, nicht &quot;%1&quot;</source>
        <translation>--vary knows area and arm, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>twist braucht --%1</source>
        <translation>twist needs --%1</translation>
    </message>
    <message>
        <source>--%1 braucht WURZEL:SPITZE, Zahlen mit Punkt von -%2 bis %2, nicht &quot;%3&quot;</source>
        <translation>--%1 needs ROOT:TIP, numbers with a point from -%2 to %2, not &quot;%3&quot;</translation>
    </message>
    <message>
        <source>twist braucht --cl</source>
        <translation>twist needs --cl</translation>
    </message>
    <message>
        <source>convert kennt nur .GEO und .json</source>
        <translation>convert knows only .GEO and .json</translation>
    </message>
    <message>
        <source>.pdf, .svg und .png</source>
        <translation>.pdf, .svg and .png</translation>
    </message>
    <message>
        <source>.pdf, .svg, .png und .dxf</source>
        <translation>.pdf, .svg, .png and .dxf</translation>
    </message>
    <message>
        <source>.pdf</source>
        <translation>.pdf</translation>
    </message>
    <message>
        <source>%1 schreibt nur %2, nicht &quot;%3&quot;</source>
        <translation>%1 writes only %2, not &quot;%3&quot;</translation>
    </message>
    <message>
        <source>--dpi gilt nur für .png</source>
        <translation>--dpi applies only to .png</translation>
    </message>
    <message>
        <source>--dpi braucht eine ganze Zahl von 10 bis 1200</source>
        <translation>--dpi needs a whole number from 10 to 1200</translation>
    </message>
    <message>
        <source>%1 ist dieselbe Datei wie %2</source>
        <translation>%1 is the same file as %2</translation>
    </message>
    <message>
        <source>--paper kennt A4, A3 und Letter, nicht &quot;%1&quot;</source>
        <translation>--paper knows A4, A3 and Letter, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Leitwerk ist kein Objekt</source>
        <translation>Leitwerk is not an object</translation>
    </message>
    <message>
        <source>ungültiger Inhalt</source>
        <translation>invalid content</translation>
    </message>
    <message>
        <source>kein JSON-Objekt</source>
        <translation>no JSON object</translation>
    </message>
    <message>
        <source>Objekt nicht abgeschlossen</source>
        <translation>object not closed</translation>
    </message>
    <message>
        <source>Doppelpunkt fehlt</source>
        <translation>colon missing</translation>
    </message>
    <message>
        <source>Liste nicht abgeschlossen</source>
        <translation>array not closed</translation>
    </message>
    <message>
        <source>Komma fehlt</source>
        <translation>comma missing</translation>
    </message>
    <message>
        <source>ungültiger Wert</source>
        <translation>invalid value</translation>
    </message>
    <message>
        <source>Zahl am Ende</source>
        <translation>number at the end</translation>
    </message>
    <message>
        <source>ungültige Zahl</source>
        <translation>invalid number</translation>
    </message>
    <message>
        <source>ungültige Escape-Folge</source>
        <translation>invalid escape sequence</translation>
    </message>
    <message>
        <source>ungültiges UTF-8</source>
        <translation>invalid UTF-8</translation>
    </message>
    <message>
        <source>Text nicht abgeschlossen</source>
        <translation>string not closed</translation>
    </message>
    <message>
        <source>Objekt erwartet</source>
        <translation>object expected</translation>
    </message>
    <message>
        <source>zu tief verschachtelt</source>
        <translation>nested too deeply</translation>
    </message>
    <message>
        <source>zu groß</source>
        <translation>too large</translation>
    </message>
    <message>
        <source>weitere Zeichen nach dem Ende</source>
        <translation>more characters after the end</translation>
    </message>
    <message>
        <source>JSON-Fehler bei Zeichen %1: %2</source>
        <translation>JSON error at character %1: %2</translation>
    </message>
    <message>
        <source>braucht &quot;model&quot; (Text) und &quot;geometry&quot; (Objekt)</source>
        <translation>needs &quot;model&quot; (text) and &quot;geometry&quot; (object)</translation>
    </message>
    <message>
        <source>Wirbelgitter: </source>
        <translation>Vortex lattice: </translation>
    </message>
    <message>
        <source>Wirbelgitter (Leitwerk %1 mm über dem Flügel, %2 Panels je Hälfte):</source>
        <translation>Vortex lattice (tail %1 mm above the wing, %2 panels per half):</translation>
    </message>
    <message>
        <source>  Neutralpunkt      %1 mm = %2 % tE   Handbuch %3 mm, Unterschied %4 mm = %5 % tE</source>
        <translation>  Neutral point     %1 mm = %2 % MAC  handbook %3 mm, difference %4 mm = %5 % MAC</translation>
    </message>
    <message>
        <source>  Auftriebsanstieg  %1 /rad   Flügel allein %2 /rad, Neutralpunkt %3 mm</source>
        <translation>  Lift slope        %1 /rad   wing alone %2 /rad, neutral point %3 mm</translation>
    </message>
    <message>
        <source>  Abwindfaktor      %1   Handbuch %2</source>
        <translation>  Downwash factor   %1   handbook %2</translation>
    </message>
    <message>
        <source>  Schwerpunkt       %1 mm   Handbuch %2 mm</source>
        <translation>  CG                %1 mm   handbook %2 mm</translation>
    </message>
    <message>
        <source>cgplan-cli: Schreibfehler: %1</source>
        <translation>cgplan-cli: write error: %1</translation>
    </message>
    <message>
        <source>befehl</source>
        <extracomment>The placeholder of the command in the help&apos;s usage line.</extracomment>
        <translation>command</translation>
    </message>
    <message>
        <source>twist braucht --margin von 0 bis %1 %, nicht &quot;%2&quot;</source>
        <translation>twist needs --margin from 0 to %1 %, not &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--cl braucht eine Zahl mit Punkt über 0 bis %1, nicht &quot;%2&quot;</source>
        <translation>--cl needs a number with a point above 0 up to %1, not &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 liegt nicht zwischen -%2 und %2 mm</source>
        <translation>%1 does not lie between -%2 and %2 mm</translation>
    </message>
    <message>
        <source>  Aufwindfaktor     –      Handbuch %1</source>
        <translation>  Upwash factor     –      handbook %1</translation>
    </message>
    <message>
        <source>Aufruf: </source>
        <translation>Usage: </translation>
    </message>
    <message>
        <source> [Optionen]</source>
        <translation> [options]</translation>
    </message>
    <message>
        <source>
Optionen:
</source>
        <translation>
Options:
</translation>
    </message>
    <message>
        <source>
Argumente:
</source>
        <translation>
Arguments:
</translation>
    </message>
    <message>
        <source>NETZ</source>
        <translation>MESH</translation>
    </message>
    <message>
        <source>PAPIER</source>
        <translation>PAPER</translation>
    </message>
    <message>
        <source>WAS</source>
        <translation>WHAT</translation>
    </message>
    <message>
        <source>WURZEL:SPITZE</source>
        <translation>ROOT:TIP</translation>
    </message>
    <message>
        <source>CA</source>
        <translation>CL</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <extracomment>A list of commands: &quot;calc, draw&quot; and &quot;plan&quot;.</extracomment>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>%1 braucht eine Datei</source>
        <translation>%1 needs a file</translation>
    </message>
    <message>
        <source>%1 ist zu groß</source>
        <translation>%1 is too large</translation>
    </message>
    <message>
        <source>%1 ist keine Zahl</source>
        <translation>%1 is not a number</translation>
    </message>
    <message>
        <source>%1 braucht vier Zahlen</source>
        <translation>%1 needs four numbers</translation>
    </message>
    <message>
        <source>%1 ist kein Objekt</source>
        <translation>%1 is not an object</translation>
    </message>
    <message>
        <source>%1 muss 0 bis %2 sein</source>
        <translation>%1 must be 0 to %2</translation>
    </message>
    <message>
        <source>unbekanntes Feld %1</source>
        <translation>unknown field %1</translation>
    </message>
    <message>
        <source>%1 muss &quot;Normal&quot;, &quot;V&quot; oder &quot;Ente&quot; sein</source>
        <translation>%1 must be &quot;Normal&quot;, &quot;V&quot; or &quot;Ente&quot;</translation>
    </message>
    <message>
        <source>%1 ist negativ</source>
        <translation>%1 is negative</translation>
    </message>
    <message>
        <source>%1 muss &quot;Doppeldecker&quot; oder &quot;Tandem&quot; sein</source>
        <translation>%1 must be &quot;Doppeldecker&quot; or &quot;Tandem&quot;</translation>
    </message>
    <message>
        <source>%1 braucht %2</source>
        <translation>%1 needs %2</translation>
    </message>
    <message>
        <source>Längen und Gewichte in mm und g oder in Zoll und Unzen (in); Vorgabe: CGPLAN_UNITS, sonst mm.</source>
        <translation>Lengths and weights in mm and g or in inches and ounces (in); default: CGPLAN_UNITS, else mm.</translation>
    </message>
    <message>
        <source>%1 kennt mm und in, nicht &quot;%2&quot;</source>
        <translation>%1 knows mm and in, not &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--support braucht X:G in %1 und %2, nicht &quot;%3&quot;</source>
        <translation>--support needs X:G in %1 and %2, not &quot;%3&quot;</translation>
    </message>
    <message>
        <source>  Neutralpunkt      %1 mm   Handbuch %2 mm, Unterschied %3 mm = %4 % tE</source>
        <extracomment>tE: Ersatzflügeltiefe, the equivalent wing chord (the mean aerodynamic chord, MAC).</extracomment>
        <translation>  Neutral point     %1 mm   handbook %2 mm, difference %3 mm = %4 % MAC</translation>
    </message>
    <message>
        <source>Vor der Änderung: </source>
        <translation>Before the change: </translation>
    </message>
    <message>
        <source>Höhe des Leitwerks über der Flügelebene, in den gewählten Einheiten (Vorgabe: die des Modells).</source>
        <translation>Height of the tail above the wing plane, in the chosen units (default: the model’s).</translation>
    </message>
    <message>
        <source>plan: Überlappung der Blätter, in den gewählten Einheiten (10 mm).</source>
        <translation>plan: overlap of the sheets, in the chosen units (10 mm).</translation>
    </message>
    <message>
        <source>balance: Auflage bei Lage X mit Gewicht G, in den gewählten Einheiten (zwei- oder dreimal).</source>
        <translation>balance: support at X reading G, in the chosen units (two or three times).</translation>
    </message>
    <message>
        <source>balance: Ziel-Schwerpunkt, in den gewählten Einheiten (Vorgabe: der Erstflug-Schwerpunkt).</source>
        <translation>balance: target CG, in the chosen units (default: the first-flight CG).</translation>
    </message>
    <message>
        <source>balance: Trimmblei bei Lage X, in den gewählten Einheiten (Vorgabe: die Rumpfspitze).</source>
        <translation>balance: trim ballast at X, in the chosen units (default: the nose).</translation>
    </message>
    <message>
        <source>size-tail: Schwerpunkt, in den gewählten Einheiten.</source>
        <translation>size-tail: CG, in the chosen units.</translation>
    </message>
    <message>
        <source>balance: Gewicht G (einen Akku) verschieben statt Blei, in den gewählten Einheiten.</source>
        <translation>balance: move the weight G (a battery) instead of adding lead, in the chosen units.</translation>
    </message>
    <message>
        <source>Feld %1 steht mehr als einmal in der Datei</source>
        <translation>field %1 stands more than once in the file</translation>
    </message>
    <message>
        <source>Datei größer als 16 MiB: keine Geometriedatei</source>
        <extracomment>MiB: mebibyte, 1024 × 1024 bytes.</extracomment>
        <translation>file larger than 16 MiB: no geometry file</translation>
    </message>
    <message>
        <source>plan und draw: A4, A3 oder Letter (plan: A4; draw: das Papier des Orts, Letter in den USA).</source>
        <extracomment>The value of --paper, shown as &lt;PAPIER&gt; in the help.</extracomment>
        <translation>plan and draw: A4, A3 or Letter (plan: A4; draw: the paper of the place, Letter in the USA).</translation>
    </message>
    <message>
        <source>cgplan-cli: Neutralpunkt und Schwerpunkt von Flugmodellen aus .GEO-Dateien

  calc [--margin PCT] [--json] [--vlm [--tail-height Z] [--mesh coarse|default|fine]]
       DATEI...                              rechnen wie &quot;Weiter mit Berechnung&quot;,
                                             mit --vlm zusätzlich mit dem Wirbelgitter
  convert EIN AUS                            .GEO und .json ineinander umwandeln
  draw [--margin PCT] [--vlm ...] [--dpi DPI] [--paper A4|Letter] DATEI AUS.pdf|.svg|.png|.dxf
                                             Werkstattzeichnung mit Schriftfeld, Legende und
                                             Maßstab; .dxf 1:1 in Layern
  draw --as-window [--overall] [--equivalent] [--vlm ...] DATEI AUS.svg|.png|.pdf
                                             genau das Bild des Fensters
  plan [--paper A4|A3|Letter] [--overlap L] [--vlm ...] DATEI AUS.pdf
                                             Bauplan 1:1 auf Blättern mit Prüfmaß
  balance [--margin PCT] --support X:G --support X:G [--support X:G] [--target X]
       [--ballast-at X | --move-mass G] [--json] DATEI
                                             gewogener Schwerpunkt und Trimmblei
  size-tail [--margin PCT] --cg X [--vary area|arm] [--json] DATEI
                                             Leitwerksfläche oder Hebelarm für das
                                             Stabilitätsmaß beim Schwerpunkt X
  twist [--margin PCT] --cm0 WURZEL:SPITZE --alpha0 WURZEL:SPITZE --cl CA [--json] DATEI
                                             Schränkung eines Nurflügels nach Panknin

DATEI ist eine .GEO-Datei oder die .json-Form, die convert schreibt.
Ende: 0 alles gerechnet und geschrieben, 1 eine Datei ließ sich nicht lesen oder
schreiben oder eine Rechnung brach ab, 2 falscher Aufruf.</source>
        <translation>cgplan-cli: neutral point and centre of gravity of model aircraft from .GEO files

  calc [--margin PCT] [--json] [--vlm [--tail-height Z] [--mesh coarse|default|fine]]
       FILE...                               calculate as &quot;Calculate&quot; in the window,
                                             with --vlm also with the vortex lattice
  convert IN OUT                             convert .GEO and .json into each other
  draw [--margin PCT] [--vlm ...] [--dpi DPI] [--paper A4|Letter] FILE OUT.pdf|.svg|.png|.dxf
                                             workshop drawing with title block, legend and
                                             scale; .dxf full size in layers
  draw --as-window [--overall] [--equivalent] [--vlm ...] FILE OUT.svg|.png|.pdf
                                             exactly the picture of the window
  plan [--paper A4|A3|Letter] [--overlap L] [--vlm ...] FILE OUT.pdf
                                             full-size plan on sheets with a check bar
  balance [--margin PCT] --support X:G --support X:G [--support X:G] [--target X]
       [--ballast-at X | --move-mass G] [--json] FILE
                                             weighed CG and trim ballast
  size-tail [--margin PCT] --cg X [--vary area|arm] [--json] FILE
                                             tail area or tail arm for the
                                             static margin at the CG X
  twist [--margin PCT] --cm0 ROOT:TIP --alpha0 ROOT:TIP --cl CL [--json] FILE
                                             washout of a flying wing after Panknin

FILE is a .GEO file or the .json form that convert writes.
Exit status: 0 all calculated and written, 1 a file could not be read or
written or a calculation stopped, 2 wrong call.</translation>
    </message>
</context>
<context>
    <name>Dateien</name>
    <message>
        <source>Datei oder Ordner nicht gefunden</source>
        <translation>file or folder not found</translation>
    </message>
    <message>
        <source>keine Berechtigung</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>kein Platz mehr auf dem Datenträger</source>
        <translation>no space left on the device</translation>
    </message>
    <message>
        <source>der Datenträger ist schreibgeschützt</source>
        <translation>the device is read-only</translation>
    </message>
    <message>
        <source>ist ein Verzeichnis</source>
        <translation>is a directory</translation>
    </message>
    <message>
        <source>ein Teil des Pfads ist kein Verzeichnis</source>
        <translation>a part of the path is not a directory</translation>
    </message>
    <message>
        <source>die Datei wird zu groß</source>
        <translation>the file grows too large</translation>
    </message>
    <message>
        <source>der Name ist zu lang</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>Ein-/Ausgabefehler</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>ist keine Datei</source>
        <translation>is not a file</translation>
    </message>
    <message>
        <source>der Ordner %1 erlaubt keine neue Datei</source>
        <translation>the folder %1 allows no new file</translation>
    </message>
    <message>
        <source>die Verknüpfung führt im Kreis</source>
        <translation>the link leads round in a circle</translation>
    </message>
    <message>
        <source>die Verknüpfung zeigt auf keine Datei</source>
        <translation>the link points to no file</translation>
    </message>
    <message>
        <source>die Datei ist schreibgeschützt</source>
        <translation>the file is write-protected</translation>
    </message>
    <message>
        <source>nicht genug Speicher für das Bild</source>
        <translation>not enough memory for the picture</translation>
    </message>
    <message>
        <source>das PNG lässt sich nicht kodieren</source>
        <translation>the PNG cannot be encoded</translation>
    </message>
    <message>
        <source>das Bild lässt sich nicht malen</source>
        <translation>the picture cannot be painted</translation>
    </message>
    <message>
        <source>die Seite lässt sich nicht anlegen</source>
        <translation>the page cannot be created</translation>
    </message>
    <message>
        <source>die Seite lässt sich nicht fertig schreiben</source>
        <translation>the page cannot be finished</translation>
    </message>
    <message>
        <source>die Auflösung braucht 10 bis 1200 dpi</source>
        <translation>the resolution must be 10 to 1200 dpi</translation>
    </message>
    <message>
        <source>das Bild hätte %1 × %2 Pixel, mehr als %3 Millionen</source>
        <translation>the picture would have %1 × %2 pixels, more than %3 million</translation>
    </message>
    <message>
        <source>nur .pdf, .svg und .png sind möglich</source>
        <translation>only .pdf, .svg and .png are possible</translation>
    </message>
</context>
<context>
    <name>Einstellungen</name>
    <message>
        <source>cgplan: %1 ist größer als 1 MiB und wird nicht gelesen</source>
        <translation>cgplan: %1 is larger than 1 MiB and is not read</translation>
    </message>
</context>
<context>
    <name>Empfehlung</name>
    <message>
        <source>Ohne Rumpfeinfluss gerechnet: %1</source>
        <translation>Calculated without the fuselage: %1</translation>
    </message>
    <message>
        <source>Wirbelgitter mit Rumpf (Torenbeek)</source>
        <translation>vortex lattice with fuselage (Torenbeek)</translation>
    </message>
    <message>
        <source>Handbuch mit Rumpf (Torenbeek)</source>
        <translation>handbook method with fuselage (Torenbeek)</translation>
    </message>
    <message>
        <source>Wirbelgitter mit Rumpf (Gilruth–White)</source>
        <translation>vortex lattice with fuselage (Gilruth–White)</translation>
    </message>
    <message>
        <source>Handbuch mit Rumpf (Gilruth–White)</source>
        <translation>handbook method with fuselage (Gilruth–White)</translation>
    </message>
    <message>
        <source>Wirbelgitter ohne Rumpf</source>
        <translation>vortex lattice without fuselage</translation>
    </message>
    <message>
        <source>Handbuch ohne Rumpf</source>
        <translation>handbook method without fuselage</translation>
    </message>
    <message>
        <source>Erstflug-Schwerpunkt %1 (Stabilitätsmaß %2 %), danach schrittweise nach hinten bis höchstens %3 (%4 %) – Neutralpunkt %5 %6</source>
        <translation>First-flight CG %1 (static margin %2 %), then aft in small steps to at most %3 (%4 %) – neutral point %5 %6</translation>
    </message>
    <message>
        <source>Erstflug-Schwerpunkt %1 (Stabilitätsmaß %2 %), zugleich die hinterste Lage – Neutralpunkt %3 %4</source>
        <extracomment>%1: a position with its unit; %2: the static margin in per cent of the reference chord; %3: the neutral point&apos;s basis (&quot;Wirbelgitter mit Rumpf (Gilruth–White)&quot;); %4: that neutral point.</extracomment>
        <translation>First-flight CG %1 (static margin %2 %), also the aft limit – neutral point %3 %4</translation>
    </message>
    <message>
        <source>Am Erstflug-Schwerpunkt trägt der hintere Flügel %1 % des Auftriebs.</source>
        <extracomment>%1: per cent of the whole lift.</extracomment>
        <translation>At the first-flight CG the rear wing carries %1 % of the lift.</translation>
    </message>
    <message>
        <source>Die Verfahren liegen %1 % tE auseinander (Handbuch %2, Wirbelgitter %3): die Angaben stehen auf dem weiter vorn liegenden Neutralpunkt.</source>
        <extracomment>tE: Ersatzflügeltiefe, the mean aerodynamic chord (MAC). %2 and %3: positions with their unit.</extracomment>
        <translation>The methods lie %1 % MAC apart (handbook %2, vortex lattice %3): the CGs stand on the neutral point further forward.</translation>
    </message>
    <message>
        <source>V-Leitwerk: seitenwirksame Fläche F·sin²Γ = %1</source>
        <extracomment>%1: an area with its unit (&quot;2.76 dm²&quot;, &quot;42.8 in²&quot;).</extracomment>
        <translation>V-tail: area in yaw F·sin²Γ = %1</translation>
    </message>
    <message>
        <source>Rumpfhöhe %1 bei %2 Breite: bitte prüfen</source>
        <extracomment>%1 and %2: lengths with their unit.</extracomment>
        <translation>fuselage height %1 with %2 width: please check</translation>
    </message>
    <message>
        <source>Flügelanordnung ohne Spannweite: als Eindecker gerechnet</source>
        <translation>wing arrangement without span: calculated as a monoplane</translation>
    </message>
</context>
<context>
    <name>Ergebnisse</name>
    <message>
        <source> Fläche</source>
        <extracomment>A caption of the result grid, in a box of fixed width (about 30 characters); its leading blanks are layout and may go.</extracomment>
        <translation> Area</translation>
    </message>
    <message>
        <source>dm²</source>
        <translation>dm²</translation>
    </message>
    <message>
        <source> Ersatz-Spannweite</source>
        <extracomment>A caption of the result grid, in a box of fixed width (about 30 characters); its leading blanks are layout and may go.</extracomment>
        <translation> Equivalent span</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source> Ersatz-Profiltiefe</source>
        <extracomment>A caption of the result grid, in a box of fixed width (about 30 characters); its leading blanks are layout and may go.</extracomment>
        <translation> Equivalent chord</translation>
    </message>
    <message>
        <source> x-Lage Ersatzflügel</source>
        <extracomment>A caption of the result grid, in a box of fixed width (about 30 characters); its leading blanks are layout and may go.</extracomment>
        <translation> x of equivalent wing</translation>
    </message>
    <message>
        <source> Streckung</source>
        <extracomment>A caption of the result grid, in a box of fixed width (about 30 characters); its leading blanks are layout and may go.</extracomment>
        <translation> Aspect ratio</translation>
    </message>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source> Auftriebsanstieg</source>
        <extracomment>A caption of the result grid, in a box of fixed width (about 30 characters); its leading blanks are layout and may go.</extracomment>
        <translation> Lift slope</translation>
    </message>
    <message>
        <source>Neutralpunktlage</source>
        <extracomment>A caption of the result grid, in a box of fixed width (about 30 characters); its leading blanks are layout and may go.</extracomment>
        <translation>Neutral point</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>  Neutralpunktsabstand F - HLW</source>
        <extracomment>HLW: Höhenleitwerk, the horizontal tail.</extracomment>
        <translation>  Neutral point distance wing - tail</translation>
    </message>
    <message>
        <source> Abwindfaktor</source>
        <extracomment>A caption of the result grid, in a box of fixed width (about 30 characters); its leading blanks are layout and may go.</extracomment>
        <translation>Downwash factor</translation>
    </message>
    <message>
        <source> Mögliche Schwerpunktlage</source>
        <extracomment>A caption of the result grid, in a box of fixed width (about 30 characters); its leading blanks are layout and may go.</extracomment>
        <translation> Possible CG position</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>to</translation>
    </message>
    <message>
        <source> Stabilitätsmaß  / Ersatzflügeltiefe</source>
        <extracomment>A caption of the result grid, in a box of fixed width (about 30 characters); its leading blanks are layout and may go.</extracomment>
        <translation> Static margin / equivalent chord</translation>
    </message>
    <message>
        <source>Flächenbelastung (ohne HLW)</source>
        <extracomment>HLW: Höhenleitwerk, the horizontal tail.</extracomment>
        <translation>Wing loading (without tail)</translation>
    </message>
    <message>
        <source>p/dm²</source>
        <extracomment>p/dm²: pond (gram-force) per square decimetre, the models&apos; unit of wing loading; g/dm² in English.</extracomment>
        <translation>g/dm²</translation>
    </message>
    <message>
        <source>Tragflügel</source>
        <translation>Wing</translation>
    </message>
    <message>
        <source>HLW</source>
        <extracomment>HLW: Höhenleitwerk, the horizontal tail.</extracomment>
        <translation>Tail</translation>
    </message>
    <message>
        <source>Gesamt</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>V-LW</source>
        <extracomment>V-LW: V-Leitwerk, the V-tail. V-LW: V-Leitwerk, the V-tail; a column of the result grid, at most 12 characters.</extracomment>
        <translation>V-tail</translation>
    </message>
    <message>
        <source>Ente</source>
        <extracomment>HLW: Höhenleitwerk, the horizontal tail.</extracomment>
        <translation>Canard</translation>
    </message>
    <message>
        <source>  Neutralpunktsabstand F - Ente</source>
        <translation>  Neutral point distance wing - canard</translation>
    </message>
    <message>
        <source>  Neutralpunktsabstand F - V-LW</source>
        <extracomment>V-LW: V-Leitwerk, the V-tail; a caption of the result grid.</extracomment>
        <translation>  Neutral point distance wing - V-tail</translation>
    </message>
    <message>
        <source> Aufwindfaktor</source>
        <translation>Upwash factor</translation>
    </message>
    <message>
        <source>Flächenbelastung (ohne Ente)</source>
        <translation>Wing loading (without canard)</translation>
    </message>
    <message>
        <source>Flächenbelastung (ohne V-LW)</source>
        <extracomment>V-LW: V-Leitwerk, the V-tail; a caption of the result grid.</extracomment>
        <translation>Wing loading (without V-tail)</translation>
    </message>
</context>
<context>
    <name>Hauptfenster</name>
    <message>
        <source>Geometrie laden</source>
        <translation>Load geometry</translation>
    </message>
    <message>
        <source>Geometrie speichern</source>
        <translation>Save geometry</translation>
    </message>
    <message>
        <source>Geometriedateien *.GEO (*.GEO *.geo)</source>
        <translation>Geometry files *.GEO (*.GEO *.geo)</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht gelesen werden:
%2</source>
        <translation>The file %1 cannot be read:
%2</translation>
    </message>
    <message>
        <source>Die Datei %1 wurde nicht gespeichert:
%2</source>
        <translation>The file %1 was not saved:
%2</translation>
    </message>
    <message>
        <source>Schwerpunktsermittlung von Flugmodellen</source>
        <translation>Centre of gravity of model aircraft</translation>
    </message>
    <message>
        <source>(ohne Namen)</source>
        <translation>(no name)</translation>
    </message>
    <message>
        <source>Änderungen an »%1« speichern?</source>
        <translation>Save the changes to “%1”?</translation>
    </message>
    <message>
        <source>Außen</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Knick</source>
        <translation>Kink</translation>
    </message>
    <message>
        <source>Knick %1</source>
        <translation>Kink %1</translation>
    </message>
    <message>
        <source>⊕ Neutralpunkt (Wirbelgitter)</source>
        <translation>⊕ Neutral point (vortex lattice)</translation>
    </message>
    <message>
        <source>Keine Zeichnung: %1</source>
        <translation>No drawing: %1</translation>
    </message>
    <message>
        <source>Keine Zeichnung: es ist keine Geometrie auf dem Bildschirm.</source>
        <translation>No drawing: there is no geometry on the screen.</translation>
    </message>
    <message>
        <source>Zeichnung exportieren</source>
        <translation>Export drawing</translation>
    </message>
    <message>
        <source>Zeichnung geschrieben: %1</source>
        <translation>Drawing written: %1</translation>
    </message>
    <message>
        <source>Die Datei %1 wurde nicht geschrieben:
%2</source>
        <translation>The file %1 was not written:
%2</translation>
    </message>
    <message>
        <source>Bauplan 1:1 drucken</source>
        <translation>Print 1:1 plan</translation>
    </message>
    <message>
        <source>%1: %2 Blätter</source>
        <translation>%1: %2 sheets</translation>
    </message>
    <message>
        <source>Der Bauplan wurde nicht gedruckt:
%1</source>
        <translation>The plan was not printed:
%1</translation>
    </message>
    <message>
        <source> &amp;Datei     </source>
        <translation> &amp;File     </translation>
    </message>
    <message>
        <source>Geometrie &amp;laden</source>
        <translation>&amp;Load geometry</translation>
    </message>
    <message>
        <source>Geometrie &amp;speichern unter ...</source>
        <translation>&amp;Save geometry as ...</translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Geometrie-&amp;Neueingabe</source>
        <translation>&amp;New geometry</translation>
    </message>
    <message>
        <source>Bilds&amp;chirm löschen</source>
        <translation>&amp;Clear screen</translation>
    </message>
    <message>
        <source>E&amp;xtras</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Wirbelgitter-Vergleich ...</source>
        <translation>&amp;Vortex-lattice comparison ...</translation>
    </message>
    <message>
        <source>&amp;Zeichnung exportieren ...</source>
        <translation>Export &amp;drawing ...</translation>
    </message>
    <message>
        <source>&amp;Bauplan 1:1 drucken ...</source>
        <translation>Print 1:1 &amp;plan ...</translation>
    </message>
    <message>
        <source>&amp;Auswiegen und Trimmblei ...</source>
        <translation>&amp;Weighing and trim ballast ...</translation>
    </message>
    <message>
        <source>&amp;Leitwerk auslegen ...</source>
        <translation>Size the &amp;tail ...</translation>
    </message>
    <message>
        <source>Leitwerks&amp;form ...</source>
        <translation>Tail &amp;configuration ...</translation>
    </message>
    <message>
        <source>&amp;Schränkung (Nurflügel) ...</source>
        <translation>Wa&amp;shout (flying wing) ...</translation>
    </message>
    <message>
        <source>&amp;Hilfe  </source>
        <translation>&amp;Help  </translation>
    </message>
    <message>
        <source>&amp;Anleitung</source>
        <translation>&amp;Instructions</translation>
    </message>
    <message>
        <source>In&amp;fo...        </source>
        <translation>&amp;About...        </translation>
    </message>
    <message>
        <source>S&amp;prache</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>V-Leitwerk abgewickelt (mm)</source>
        <translation>V-tail laid flat (mm)</translation>
    </message>
    <message>
        <source>V-LW-Tiefe</source>
        <extracomment>V-LW: V-Leitwerk, the V-tail.</extracomment>
        <translation>V-tail chord</translation>
    </message>
    <message>
        <source> Abstand VK TF / VK V-LW</source>
        <extracomment>TF: Tragflügel, the wing. VK: Vorderkante, the leading edge (LE). V-LW: V-Leitwerk, the V-tail.</extracomment>
        <translation> Distance LE wing / LE V-tail</translation>
    </message>
    <message>
        <source>Entenflügel (Werte in mm)</source>
        <translation>Canard (values in mm)</translation>
    </message>
    <message>
        <source>Enten-Tiefe</source>
        <translation>Canard chord</translation>
    </message>
    <message>
        <source> Abstand VK Ente / VK TF</source>
        <extracomment>TF: Tragflügel, the wing. VK: Vorderkante, the leading edge (LE).</extracomment>
        <translation> Distance LE canard / LE wing</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Der Drucker lässt sich nicht ansprechen.</source>
        <translation>The printer does not respond.</translation>
    </message>
    <message>
        <source>Programm-Bedienung</source>
        <translation>Using the program</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Modellname</source>
        <translation>Model name</translation>
    </message>
    <message>
        <source> Gewicht (p)</source>
        <translation> Weight (g)</translation>
    </message>
    <message>
        <source>Gewicht (p)</source>
        <translation>Weight (g)</translation>
    </message>
    <message>
        <source>Grafikdarstellung</source>
        <translation>Show graphics</translation>
    </message>
    <message>
        <source>   Ergebnisse</source>
        <translation>   Results</translation>
    </message>
    <message>
        <source>Tragflügel (Werte in mm)</source>
        <translation>Wing (values in mm)</translation>
    </message>
    <message>
        <source>Höhenleitwerk (Werte in mm)</source>
        <translation>Horizontal tail (values in mm)</translation>
    </message>
    <message>
        <source>Rumpf (Werte in mm)</source>
        <translation>Fuselage (values in mm)</translation>
    </message>
    <message>
        <source>Weiter mit Berechnung</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Ergebnisse</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Einfachtrapez</source>
        <translation>Single taper</translation>
    </message>
    <message>
        <source>Doppeltrapez</source>
        <translation>Double taper</translation>
    </message>
    <message>
        <source>Dreifachtrapez</source>
        <translation>Triple taper</translation>
    </message>
    <message>
        <source>Tragflügel %1</source>
        <translation>Wing %1</translation>
    </message>
    <message>
        <source>Spannweite</source>
        <translation>Span</translation>
    </message>
    <message>
        <source>Tragflügel Spannweite</source>
        <translation>Wing span</translation>
    </message>
    <message>
        <source>Innen</source>
        <translation>Root</translation>
    </message>
    <message>
        <source>s-Koordinate</source>
        <translation>s coordinate</translation>
    </message>
    <message>
        <source>Pfeilung</source>
        <translation>Sweep</translation>
    </message>
    <message>
        <source>Flügeltiefe</source>
        <translation>Wing chord</translation>
    </message>
    <message>
        <source>Tragflügel s-Koordinate</source>
        <translation>Wing s coordinate</translation>
    </message>
    <message>
        <source>Tragflügel Pfeilung</source>
        <translation>Wing sweep</translation>
    </message>
    <message>
        <source>Tragflügel Flügeltiefe</source>
        <translation>Wing chord</translation>
    </message>
    <message>
        <source>Höhenleitwerk %1</source>
        <translation>Horizontal tail %1</translation>
    </message>
    <message>
        <source>Höhenleitwerk Spannweite</source>
        <translation>Horizontal tail span</translation>
    </message>
    <message>
        <source>HLW-Tiefe</source>
        <extracomment>HLW: Höhenleitwerk, the horizontal tail.</extracomment>
        <translation>Tail chord</translation>
    </message>
    <message>
        <source>Höhenleitwerk s-Koordinate</source>
        <translation>Horizontal tail s coordinate</translation>
    </message>
    <message>
        <source>Höhenleitwerk Pfeilung</source>
        <translation>Horizontal tail sweep</translation>
    </message>
    <message>
        <source>Höhenleitwerk HLW-Tiefe</source>
        <extracomment>HLW: Höhenleitwerk, the horizontal tail.</extracomment>
        <translation>Horizontal tail chord</translation>
    </message>
    <message>
        <source> Rumpflänge</source>
        <translation> Fuselage length</translation>
    </message>
    <message>
        <source> Max. Rumpfbreite</source>
        <translation> Max. fuselage width</translation>
    </message>
    <message>
        <source> Rumpflänge vor VK TF</source>
        <extracomment>TF: Tragflügel, the wing. VK: Vorderkante, the leading edge (LE).</extracomment>
        <translation> Fuselage ahead of wing LE</translation>
    </message>
    <message>
        <source> Abstand VK TF / VK HLW</source>
        <extracomment>HLW: Höhenleitwerk, the horizontal tail. TF: Tragflügel, the wing. VK: Vorderkante, the leading edge (LE).</extracomment>
        <translation> Distance LE wing / LE tail</translation>
    </message>
    <message>
        <source> Stabilitätsmaß (% tE)</source>
        <extracomment>tE: Ersatzflügeltiefe, the equivalent wing chord (the mean aerodynamic chord, MAC).</extracomment>
        <translation> Static margin (% MAC)</translation>
    </message>
    <message>
        <source>von</source>
        <translation>from</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Meldungszeile 1</source>
        <translation>Message line 1</translation>
    </message>
    <message>
        <source>Meldungszeile 2</source>
        <translation>Message line 2</translation>
    </message>
    <message>
        <source>Originalkontur</source>
        <translation>Original outline</translation>
    </message>
    <message>
        <source>Ersatzgeometrie</source>
        <extracomment>A check box of fixed width (about 16 characters).</extracomment>
        <translation>Equiv. geometry</translation>
    </message>
    <message>
        <source>Gesamtansicht</source>
        <translation>Full view</translation>
    </message>
    <message>
        <source>HLW-Spannweite</source>
        <extracomment>HLW: Höhenleitwerk, the horizontal tail.</extracomment>
        <translation>Tail span</translation>
    </message>
    <message>
        <source>HLW s-Koordinate</source>
        <extracomment>HLW: Höhenleitwerk, the horizontal tail.</extracomment>
        <translation>Tail s coordinate</translation>
    </message>
    <message>
        <source>HLW-Pfeilung</source>
        <extracomment>HLW: Höhenleitwerk, the horizontal tail.</extracomment>
        <translation>Tail sweep</translation>
    </message>
    <message>
        <source>Stabilitätsmaß</source>
        <translation>Static margin</translation>
    </message>
    <message>
        <source>Gewicht</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Grundriss</source>
        <translation>Planform</translation>
    </message>
    <message>
        <source>Gesamtansicht von Tragflügel und Höhenleitwerk</source>
        <translation>Full view of wing and horizontal tail</translation>
    </message>
    <message>
        <source>Halbansicht von Tragflügel und Höhenleitwerk</source>
        <translation>Half view of wing and horizontal tail</translation>
    </message>
    <message>
        <source>»%1«: Dezimalstellen mit Punkt</source>
        <translation>“%1”: use a point for decimals</translation>
    </message>
    <message>
        <source>»%1« ist keine Zahl</source>
        <translation>“%1” is not a number</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>  FEHLER : %1 %2 ! </source>
        <translation>  ERROR : %1 %2 ! </translation>
    </message>
    <message>
        <source>◇ Schwerpunkt gewogen</source>
        <translation>◇ CG weighed</translation>
    </message>
    <message>
        <source>▽ Trimmblei</source>
        <translation>▽ Trim ballast</translation>
    </message>
    <message>
        <source>Schwerpunkt berechnet</source>
        <translation>CG calculated</translation>
    </message>
    <message>
        <source>»%1« liegt nicht zwischen -%2 und %2</source>
        <translation>“%1” does not lie between -%2 and %2</translation>
    </message>
    <message>
        <source>leer, hier gehört eine Zahl hin</source>
        <translation>empty, a number belongs here</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A result box&apos;s spoken name: the row&apos;s caption and what tells the box apart (&quot;Fläche Tragflügel&quot;, &quot;Mögliche Schwerpunktlage von&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>mit Ersatzgeometrie</source>
        <translation>with the equivalent geometry</translation>
    </message>
    <message>
        <source>Schwerpunkt %1 mm hinter der Vorderkante der Flügelwurzel</source>
        <translation>CG %1 mm behind the leading edge of the wing root</translation>
    </message>
    <message>
        <source>Schwerpunkt gewogen %1 mm</source>
        <translation>CG weighed %1 mm</translation>
    </message>
    <message>
        <source>Neutralpunkt (Wirbelgitter) %1 mm</source>
        <translation>neutral point (vortex lattice) %1 mm</translation>
    </message>
    <message>
        <source>&amp;Rumpf ...</source>
        <translation>&amp;Fuselage ...</translation>
    </message>
    <message>
        <source>Flügela&amp;nordnung ...</source>
        <translation>Wing &amp;arrangement ...</translation>
    </message>
    <message>
        <source>Tandem mit dem zweiten Flügel dahinter</source>
        <translation>tandem with the second wing behind</translation>
    </message>
    <message>
        <source>Doppeldecker, der untere Flügel gestrichelt, wo ihn der obere verdeckt</source>
        <translation>biplane, the lower wing dashed where the upper one hides it</translation>
    </message>
    <message>
        <source>Tastenkürzel F5</source>
        <translation>Shortcut F5</translation>
    </message>
    <message>
        <source>cgplan – %1 – Bauplan 1:1</source>
        <translation>cgplan – %1 – 1:1 plan</translation>
    </message>
    <message>
        <source>cgplan – %1</source>
        <translation>cgplan – %1</translation>
    </message>
    <message>
        <source>Zuletzt ge&amp;öffnet</source>
        <translation>&amp;Recent files</translation>
    </message>
    <message>
        <source>Die Datei gibt es nicht mehr: %1</source>
        <translation>The file is gone: %1</translation>
    </message>
    <message>
        <source>Zuletzt geöffnet</source>
        <extracomment>%1: why the file cannot be loaded (&quot;Die Datei gibt es nicht mehr: /home/…/MUE28.GEO&quot;).</extracomment>
        <translation>Recent files</translation>
    </message>
    <message>
        <source>&amp;Einheiten</source>
        <translation>&amp;Units</translation>
    </message>
    <message>
        <source>&amp;Millimeter / Gramm</source>
        <translation>&amp;Millimetres / grams</translation>
    </message>
    <message>
        <source>&amp;Zoll / Unzen</source>
        <translation>&amp;Inches / ounces</translation>
    </message>
    <message>
        <source>Erstflug-Schwerpunkt %1, hinterste Lage %2</source>
        <extracomment>%1 and %2: positions with their unit (&quot;85 mm&quot;, &quot;3.35 in&quot;).</extracomment>
        <translation>first-flight CG %1, aft limit %2</translation>
    </message>
    <message>
        <source>Erstflug-Schwerpunkt</source>
        <translation>First-flight CG</translation>
    </message>
    <message>
        <source>Beide Schwerpunkte stehen auf dem am weitesten vorn liegenden Neutralpunkt: Handbuch oder Wirbelgitter, jeweils mit der Rumpfschätzung, die ihn am weitesten nach vorn legt. Zum Erstflug am Erstflug-Schwerpunkt auswiegen; danach Flug für Flug in kleinen Schritten nach hinten, nie hinter die hinterste Lage.</source>
        <translation>Both CGs stand on the neutral point furthest forward: the handbook method&apos;s or the vortex lattice&apos;s, each with the fuselage estimate that puts it furthest forward. Balance at the first-flight CG for the first flight; then move aft in small steps, flight by flight, never behind the aft limit.</translation>
    </message>
    <message>
        <source>△ Erstflug-Schwerpunkt
| hinterste Lage</source>
        <translation>△ first-flight CG
| aft limit</translation>
    </message>
    <message>
        <source>Leitwerk auslegen</source>
        <translation>Size the tail</translation>
    </message>
    <message>
        <source>Flügelanordnung</source>
        <translation>Wing arrangement</translation>
    </message>
    <message>
        <source>Rumpf</source>
        <translation>Fuselage</translation>
    </message>
    <message>
        <source>Leitwerksform</source>
        <translation>Tail configuration</translation>
    </message>
    <message>
        <source>Erst das Feld berichtigen: %1 %2</source>
        <extracomment>%1: the field&apos;s name (&quot;Flügeltiefe Innen&quot;), %2: what is wrong with it (&quot;»5OO« ist keine Zahl&quot;).</extracomment>
        <translation>Correct the field first: %1 %2</translation>
    </message>
    <message>
        <source>Unter diesem Namen steht jetzt ein Ordner: %1</source>
        <translation>A folder now stands under this name: %1</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei mehr (eine benannte Pipe, ein Gerät): %1</source>
        <translation>This is no ordinary file any more (a named pipe, a device): %1</translation>
    </message>
    <message>
        <source>%1
Der Eintrag ist aus der Liste genommen.</source>
        <translation>%1
The entry has been taken off the list.</translation>
    </message>
    <message>
        <source>Arbeitsfläche</source>
        <translation>Work area</translation>
    </message>
    <message>
        <source>Datei → Geometrie laden (Strg+O), oder Bearbeiten → Geometrie-Neueingabe (Alt+B, N)</source>
        <translation>File → Load geometry (Ctrl+O), or Edit → New geometry (Alt+E, N)</translation>
    </message>
    <message>
        <source>Gespeichert: %1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>Geometrie spei&amp;chern</source>
        <translation>Save &amp;geometry</translation>
    </message>
</context>
<context>
    <name>Leitwerksdialog</name>
    <message>
        <source>Leitwerk auslegen</source>
        <translation>Size the tail</translation>
    </message>
    <message>
        <source>Leitwerksfläche (alle Maße gleich gestreckt)</source>
        <translation>Tail area (all dimensions scaled alike)</translation>
    </message>
    <message>
        <source>Hebelarm (Abstand VK TF / VK HLW)</source>
        <extracomment>HLW: Höhenleitwerk, the horizontal tail. TF: Tragflügel, the wing. VK: Vorderkante, the leading edge (LE).</extracomment>
        <translation>Tail arm (distance LE wing / LE tail)</translation>
    </message>
    <message>
        <source>Schwerpunkt (mm)</source>
        <extracomment>tE: Ersatzflügeltiefe, the equivalent wing chord (the mean aerodynamic chord, MAC).</extracomment>
        <translation>CG (mm)</translation>
    </message>
    <message>
        <source>Stabilitätsmaß (% tE)</source>
        <extracomment>tE: Ersatzflügeltiefe, the equivalent wing chord (the mean aerodynamic chord, MAC).</extracomment>
        <translation>Static margin (% MAC)</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>Leitwerksformdialog</name>
    <message>
        <source>Tragflügel</source>
        <translation>Wing</translation>
    </message>
    <message>
        <source>V-Leitwerk Γ</source>
        <translation>V-tail Γ</translation>
    </message>
    <message>
        <source>Ente (vor dem Flügel)</source>
        <translation>Canard (ahead of the wing)</translation>
    </message>
    <message>
        <source>Höhenleitwerk</source>
        <translation>Horizontal tail</translation>
    </message>
    <message>
        <source>Leitwerksform</source>
        <translation>Tail configuration</translation>
    </message>
    <message>
        <source>Normal (Höhenleitwerk hinten)</source>
        <translation>Conventional (horizontal tail aft)</translation>
    </message>
    <message>
        <source>V-Leitwerk (Werte abgewickelt)</source>
        <translation>V-tail (values laid flat)</translation>
    </message>
    <message>
        <source>Ente (Entenflügel vor dem Tragflügel)</source>
        <translation>Canard (foreplane ahead of the wing)</translation>
    </message>
    <message>
        <source>V-Winkel über der Waagrechten (Grad)</source>
        <translation>V angle above the horizontal (degrees)</translation>
    </message>
    <message>
        <source>Höhe der Wurzel über der Flügelebene (mm)</source>
        <translation>Root height above the wing plane (mm)</translation>
    </message>
    <message>
        <source>Skizze von vorn</source>
        <translation>Sketch from the front</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Der V-Winkel liegt von 0 bis unter 90°.</source>
        <translation>The V angle lies from 0 to below 90°.</translation>
    </message>
    <message>
        <source>Die Höhe liegt zwischen -%1 und %1 mm.</source>
        <translation>The height lies between -%1 and %1 mm.</translation>
    </message>
    <message>
        <source>V-Leitwerk, Hälften %1° über der Waagrechten, Wurzel %2 mm über der Flügelebene</source>
        <translation>V-tail, halves %1° above the horizontal, root %2 mm above the wing&apos;s plane</translation>
    </message>
    <message>
        <source>Ente vor dem Flügel, %1 mm über der Flügelebene</source>
        <translation>canard ahead of the wing, %1 mm above the wing&apos;s plane</translation>
    </message>
    <message>
        <source>Höhenleitwerk %1 mm über der Flügelebene</source>
        <translation>horizontal tail %1 mm above the wing&apos;s plane</translation>
    </message>
</context>
<context>
    <name>Massfeld</name>
    <message>
        <source>%1Zoll)</source>
        <extracomment>A frame&apos;s caption in inches: %1 is the caption up to its unit (&quot;Tragflügel (Werte in &quot;).</extracomment>
        <translation>%1inches)</translation>
    </message>
</context>
<context>
    <name>Meldungen</name>
    <message>
        <source>Das Modell braucht zwei oder drei Auflagen.</source>
        <translation>The model needs two or three supports.</translation>
    </message>
    <message>
        <source>Eine Auflage hat keine brauchbare Lage oder Anzeige.</source>
        <translation>A support has no usable position or reading.</translation>
    </message>
    <message>
        <source>Der Ballast wäre schwerer als das Modell selbst</source>
        <translation>The ballast would weigh more than the model itself</translation>
    </message>
    <message>
        <source>Ente überlappt den Flügel</source>
        <translation>canard overlaps the wing</translation>
    </message>
    <message>
        <source>TF</source>
        <extracomment>TF: Tragflügel, the wing.</extracomment>
        <translation>Wing</translation>
    </message>
    <message>
        <source>Flügeltiefe</source>
        <translation>wing chord</translation>
    </message>
    <message>
        <source>HLW</source>
        <extracomment>HLW: Höhenleitwerk, the horizontal tail. HLW: Höhenleitwerk, the horizontal tail.</extracomment>
        <translation>Tail</translation>
    </message>
    <message>
        <source>HLW-Tiefe</source>
        <extracomment>HLW: Höhenleitwerk, the horizontal tail.</extracomment>
        <translation>tail chord</translation>
    </message>
    <message>
        <source>V-Leitwerk: Winkel nicht 0 bis unter 90°</source>
        <translation>V-tail: angle not 0 to below 90°</translation>
    </message>
    <message>
        <source>Leitwerkshöhe über 1000000 mm</source>
        <translation>tail height above 1000000 mm</translation>
    </message>
    <message>
        <source>  FEHLER : %1 ! </source>
        <translation>  ERROR : %1 ! </translation>
    </message>
    <message>
        <source>  Schwerpunktlage (Stabilitätsmaß %1 % ) :     %2 mm</source>
        <translation>  CG position (static margin %1 % ) :     %2 mm</translation>
    </message>
    <message>
        <source>Ente</source>
        <translation>Canard</translation>
    </message>
    <message>
        <source>  Wahrscheinlich ist der Flieger instabil ! </source>
        <translation>  The aircraft is probably unstable ! </translation>
    </message>
    <message>
        <source>    Rechnung evtl. ungenau wegen zu kleiner Streckung</source>
        <translation>    Result may be inaccurate: aspect ratio too small</translation>
    </message>
    <message>
        <source>  Achtung: cA Ente &lt; cA Flügel, die Ente muss zuerst abreißen ! </source>
        <translation>  Caution: CL canard &lt; CL wing, the canard must stall first ! </translation>
    </message>
    <message>
        <source>  FEHLER : Fläche ist Null ! </source>
        <translation>  ERROR : area is zero ! </translation>
    </message>
    <message>
        <source>  FEHLER : Ersatz-Profiltiefe ist Null ! </source>
        <translation>  ERROR : equivalent chord is zero ! </translation>
    </message>
    <message>
        <source>  FEHLER : Neutralpunktsabstand ist Null ! </source>
        <translation>  ERROR : neutral point distance is zero ! </translation>
    </message>
    <message>
        <source>  FEHLER : Auftriebsanstieg ist Null ! </source>
        <translation>  ERROR : lift slope is zero ! </translation>
    </message>
    <message>
        <source>  FEHLER : Werte zu groß für die Rechnung ! </source>
        <translation>  ERROR : values too large for the calculation ! </translation>
    </message>
    <message>
        <source>  FEHLER : Grundriss unmöglich ! </source>
        <translation>  ERROR : impossible planform ! </translation>
    </message>
    <message>
        <source>  FEHLER : Leitwerk überlappt den Flügel ! </source>
        <translation>  ERROR : tail overlaps the wing ! </translation>
    </message>
    <message>
        <source>Innen</source>
        <translation>root</translation>
    </message>
    <message>
        <source>Knick</source>
        <translation>kink</translation>
    </message>
    <message>
        <source>Außen</source>
        <translation>tip</translation>
    </message>
    <message>
        <source>Knick 1</source>
        <translation>kink 1</translation>
    </message>
    <message>
        <source>Knick 2</source>
        <translation>kink 2</translation>
    </message>
    <message>
        <source>%1: Spannweite negativ</source>
        <translation>%1: span negative</translation>
    </message>
    <message>
        <source>%1: %2 %3 negativ</source>
        <translation>%1: %2 %3 negative</translation>
    </message>
    <message>
        <source>%1: s %2 negativ</source>
        <translation>%1: s %2 negative</translation>
    </message>
    <message>
        <source>%1: s %2 kleiner als %3</source>
        <translation>%1: s %2 smaller than %3</translation>
    </message>
    <message>
        <source>%1: s %2 &gt; halbe Spannweite</source>
        <translation>%1: s %2 &gt; half span</translation>
    </message>
    <message>
        <source>Ohne Leitwerk gibt es nichts auszulegen.</source>
        <translation>Without a tail there is nothing to size.</translation>
    </message>
    <message>
        <source>Die Schränkung nach Panknin gilt für Nurflügel (ohne Höhenleitwerk).</source>
        <translation>Panknin’s washout applies to flying wings (without a horizontal tail).</translation>
    </message>
    <message>
        <source>Der Flügel hat keine Fläche.</source>
        <translation>The wing has no area.</translation>
    </message>
    <message>
        <source>Die Zahlen laufen über.</source>
        <translation>The numbers overflow.</translation>
    </message>
    <message>
        <source>Streckung %1, Zuspitzung %2, Pfeilung der t/4-Linie %3°
Schränkung gesamt (aerodynamisch): %4°
Schränkung geometrisch: %5° (positiv: Spitze vorn nach unten)</source>
        <translation>Aspect ratio %1, taper %2, quarter-chord sweep %3°
Total (aerodynamic) washout: %4°
Geometric washout: %5° (positive: tip nose-down)</translation>
    </message>
    <message>
        <source>grob</source>
        <translation>coarse</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>fein</source>
        <translation>fine</translation>
    </message>
    <message>
        <source>Kein Vergleich: %1</source>
        <translation>No comparison: %1</translation>
    </message>
    <message>
        <source>die Knicke des Tragflügels liegen nicht von innen nach außen.</source>
        <translation>the wing’s kinks do not lie from root to tip.</translation>
    </message>
    <message>
        <source>die Knicke des Höhenleitwerks liegen nicht von innen nach außen.</source>
        <translation>the tail’s kinks do not lie from root to tip.</translation>
    </message>
    <message>
        <source>der Tragflügel hat keine Tiefe.</source>
        <translation>the wing has no chord.</translation>
    </message>
    <message>
        <source>das Höhenleitwerk hat keine Tiefe.</source>
        <translation>the horizontal tail has no chord.</translation>
    </message>
    <message>
        <source>das Höhenleitwerk liegt in der Ebene des Tragflügels auf dessen Fläche.</source>
        <translation>the horizontal tail lies in the wing’s plane on its area.</translation>
    </message>
    <message>
        <source>das Gleichungssystem ist nicht lösbar.</source>
        <translation>the system of equations cannot be solved.</translation>
    </message>
    <message>
        <source>sehr grob</source>
        <translation>very coarse</translation>
    </message>
    <message>
        <source>das Höhenleitwerk reicht in der Flügelebene bis an die Randwirbel des Flügels</source>
        <translation>the horizontal tail reaches the wing’s tip vortices in the wing’s plane</translation>
    </message>
    <message>
        <source>die Wurzel des Tragflügels hat keine Tiefe</source>
        <translation>the wing root has no chord</translation>
    </message>
    <message>
        <source>die Wurzel des Höhenleitwerks hat keine Tiefe</source>
        <translation>the tail root has no chord</translation>
    </message>
    <message>
        <source>die Spitze des Tragflügels hat keine Tiefe</source>
        <translation>the wing tip has no chord</translation>
    </message>
    <message>
        <source>die Spitze des Höhenleitwerks hat keine Tiefe</source>
        <translation>the tail tip has no chord</translation>
    </message>
    <message>
        <source>Kein Vergleich: die Handbuchrechnung bricht ab (%1).</source>
        <translation>No comparison: the handbook calculation stops (%1).</translation>
    </message>
    <message>
        <source>die Höhe des Leitwerks ist keine brauchbare Zahl.</source>
        <translation>the tail height is no usable number.</translation>
    </message>
    <message>
        <source>die Maße sind zu groß oder zu klein für das Wirbelgitter.</source>
        <translation>the dimensions are too large or too small for the vortex lattice.</translation>
    </message>
    <message>
        <source>die Zahlen laufen über.</source>
        <translation>the numbers overflow.</translation>
    </message>
    <message>
        <source>Ergebnis unsicher: mit dem Netz „%1“ liegt der Neutralpunkt bei %2 mm statt %3 mm.</source>
        <translation>Result uncertain: with the “%1” mesh the neutral point lies at %2 mm instead of %3 mm.</translation>
    </message>
    <message>
        <source>Ergebnis unsicher: mit dem Netz „%1“ liegt der Neutralpunkt bei %2 mm statt %3 mm (%4).</source>
        <translation>Result uncertain: with the “%1” mesh the neutral point lies at %2 mm instead of %3 mm (%4).</translation>
    </message>
    <message>
        <source>Beide Verfahren geben denselben Neutralpunkt.</source>
        <translation>Both methods give the same neutral point.</translation>
    </message>
    <message>
        <source>Das Wirbelgitter legt den Neutralpunkt %1 mm (%2 % tE) weiter hinten als das Handbuchverfahren; der Schwerpunkt nach dem Handbuchverfahren liegt auf der sicheren Seite.</source>
        <extracomment>tE: Ersatzflügeltiefe, the equivalent wing chord (the mean aerodynamic chord, MAC).</extracomment>
        <translation>The vortex lattice puts the neutral point %1 mm (%2 % MAC) further aft than the handbook method; the handbook CG is on the safe side.</translation>
    </message>
    <message>
        <source>Das Wirbelgitter legt den Neutralpunkt %1 mm (%2 % tE) weiter vorn als das Handbuchverfahren; sicherer ist hier der Schwerpunkt nach dem Wirbelgitter.</source>
        <extracomment>tE: Ersatzflügeltiefe, the equivalent wing chord (the mean aerodynamic chord, MAC).</extracomment>
        <translation>The vortex lattice puts the neutral point %1 mm (%2 % MAC) further forward than the handbook method; the vortex-lattice CG is the safer one here.</translation>
    </message>
    <message>
        <source>unbekannte Leitwerksform %1</source>
        <translation>unknown tail configuration %1</translation>
    </message>
    <message>
        <source>keine Geometrie gefunden</source>
        <translation>no geometry found</translation>
    </message>
    <message>
        <source>unbekannter Flügeltyp %1</source>
        <translation>unknown wing type %1</translation>
    </message>
    <message>
        <source>Der Modellname enthält Zeichen, die eine .GEO-Datei nicht speichern kann.</source>
        <translation>The model name contains characters a .GEO file cannot store.</translation>
    </message>
    <message>
        <source>Der Modellname ist länger als %1 Zeichen.</source>
        <translation>The model name is longer than %1 characters.</translation>
    </message>
    <message>
        <source>Der Modellname enthält Steuerzeichen (etwa einen Zeilenumbruch).</source>
        <translation>The model name contains control characters (such as a line break).</translation>
    </message>
    <message>
        <source>Der Modellname kann mit Anführungszeichen zusammen mit Komma oder führenden Leerzeichen nicht gespeichert werden.</source>
        <translation>A model name with quotation marks together with a comma or leading blanks cannot be saved.</translation>
    </message>
    <message>
        <source>Die Werte ließen sich aus der Datei nicht unverändert wieder lesen.</source>
        <translation>The values could not be read back from the file unchanged.</translation>
    </message>
    <message>
        <source>V-LW</source>
        <extracomment>V-LW: V-Leitwerk, the V-tail.</extracomment>
        <translation>V-tail</translation>
    </message>
    <message>
        <source>Entenvolumen jetzt: %1. Anders als beim Höhenleitwerk gibt es dafür keinen Richtwert: je größer die Ente, desto weiter vorn liegt der Neutralpunkt, weil sie einen Teil des Auftriebs trägt; was zählt, ist das Stabilitätsmaß.</source>
        <translation>Canard volume now: %1. Unlike a tail’s, it has no guide value: the larger the canard, the further forward the neutral point, because it carries part of the lift; what counts is the static margin.</translation>
    </message>
    <message>
        <source>Leitwerksvolumen jetzt: %1 (Modelle meist %2 bis %3, Kunstflug bis %4)</source>
        <translation>Tail volume now: %1 (models mostly %2 to %3, aerobatics up to %4)</translation>
    </message>
    <message>
        <source>Entenvolumen danach: %1</source>
        <translation>Canard volume then: %1</translation>
    </message>
    <message>
        <source>Leitwerksvolumen danach: %1</source>
        <translation>Tail volume then: %1</translation>
    </message>
    <message>
        <source>Cm0 an der Wurzel</source>
        <translation>Cm0 at the root</translation>
    </message>
    <message>
        <source>Cm0 an der Spitze</source>
        <translation>Cm0 at the tip</translation>
    </message>
    <message>
        <source>α0 an der Wurzel (°)</source>
        <translation>α0 at the root (°)</translation>
    </message>
    <message>
        <source>α0 an der Spitze (°)</source>
        <translation>α0 at the tip (°)</translation>
    </message>
    <message>
        <source>Auftriebsbeiwert CA</source>
        <translation>Lift coefficient CL</translation>
    </message>
    <message>
        <source>Stabilitätsmaß (%)</source>
        <translation>Static margin (%)</translation>
    </message>
    <message>
        <source>%1 %2 liegt nicht über %3 bis %4, wofür die Formel gilt</source>
        <translation>%1 %2 is not above %3 up to %4, where the formula holds</translation>
    </message>
    <message>
        <source>%1 %2 liegt nicht von %3 bis %4, wofür die Formel gilt</source>
        <translation>%1 %2 is not from %3 to %4, where the formula holds</translation>
    </message>
    <message>
        <source>Die t/4-Linie ist %1° gepfeilt; die Formel gilt ab %2°. Ein fast gerader Nurflügel wird mit einem S-Schlag-Profil getrimmt, nicht mit Schränkung.</source>
        <translation>The quarter-chord line is swept %1°; the formula holds from %2°. An almost straight flying wing is trimmed with a reflexed airfoil, not with washout.</translation>
    </message>
    <message>
        <source>Achtung: mehr als %1° geometrische Schränkung liegt außerhalb dessen, wofür die Formel aufgestellt wurde.</source>
        <translation>Caution: more than %1° of geometric washout lies outside what the formula was fitted for.</translation>
    </message>
    <message>
        <source>Zeile »%1«: die Bezeichnung heißt »%2«</source>
        <translation>Line “%1”: the label is “%2”</translation>
    </message>
    <message>
        <source>unbekannte Zeile »%1« nach den Geometriedaten</source>
        <translation>unknown line “%1” after the geometry</translation>
    </message>
    <message>
        <source>Zeile »%1« steht mehr als einmal in der Datei</source>
        <translation>line “%1” stands more than once in the file</translation>
    </message>
    <message>
        <source>Zeile »%1«: nach der Bezeichnung steht genau ein Wert, Dezimalstellen mit Punkt</source>
        <translation>line “%1”: the label takes exactly one value, decimals with a point</translation>
    </message>
    <message>
        <source>%1 »%2« ist keine Zahl</source>
        <translation>%1 “%2” is not a number</translation>
    </message>
    <message>
        <source>Leitwerksform V ohne Zeile »V-Winkel«</source>
        <translation>Leitwerksform V without a line “V-Winkel”</translation>
    </message>
    <message>
        <source>Abwind: Spannweite %1 mm zu groß für Leitwerksabstand %2 mm</source>
        <translation>downwash: span %1 mm too large for tail distance %2 mm</translation>
    </message>
    <message>
        <source>Ente hinter der Flügelvorderkante: eine Ente liegt vor dem Flügel</source>
        <translation>canard behind the wing leading edge: a canard lies ahead of the wing</translation>
    </message>
    <message>
        <source>Leitwerksabstand über 1000000 mm</source>
        <translation>tail distance above 1000000 mm</translation>
    </message>
    <message>
        <source>Rechnung ungenau: Stabilitätsmaß %1 % statt %2 %</source>
        <translation>calculation inexact: static margin %1 % instead of %2 %</translation>
    </message>
    <message>
        <source>Abstand VKTF-VKHLW %1 liegt nicht zwischen -%2 und %2 mm</source>
        <translation>Abstand VKTF-VKHLW %1 does not lie between -%2 and %2 mm</translation>
    </message>
    <message>
        <source>Leitwerkshöhe %1 liegt nicht zwischen -%2 und %2 mm</source>
        <translation>Leitwerkshöhe %1 does not lie between -%2 and %2 mm</translation>
    </message>
    <message>
        <source>V-Leitwerk %1°, Höhe %2 mm</source>
        <translation>V-tail %1°, height %2 mm</translation>
    </message>
    <message>
        <source>V-Leitwerk %1°, Höhe %2 mm: wirksame Fläche F·cos²Γ = %3 dm²</source>
        <translation>V-tail %1°, height %2 mm: effective area S·cos²Γ = %3 dm²</translation>
    </message>
    <message>
        <source>Ente, Höhe %1 mm</source>
        <translation>Canard, height %1 mm</translation>
    </message>
    <message>
        <source>Ente, Höhe %1 mm: Aufwind an der Ente × %2, Abwind am Flügel × %3</source>
        <translation>Canard, height %1 mm: upwash at the canard × %2, downwash at the wing × %3</translation>
    </message>
    <message>
        <source>Normalleitwerk, Höhe %1 mm</source>
        <translation>Conventional tail, height %1 mm</translation>
    </message>
    <message>
        <source>Rumpf: Breite %1 mm über einem Drittel der Spannweite</source>
        <translation>Fuselage: width %1 mm over a third of the span</translation>
    </message>
    <message>
        <source>Rumpf: Länge %1 mm kürzer als die Nase %2 mm</source>
        <translation>Fuselage: length %1 mm shorter than the nose %2 mm</translation>
    </message>
    <message>
        <source>Rumpf: Höhe negativ</source>
        <translation>Fuselage: height negative</translation>
    </message>
    <message>
        <source>Rumpf: kein Zahlenwert</source>
        <translation>Fuselage: no numerical value</translation>
    </message>
    <message>
        <source>Rumpfhöhe %1 liegt nicht zwischen 0 und %2 mm</source>
        <translation>Fuselage height %1 is not between 0 and %2 mm</translation>
    </message>
    <message>
        <source>Flügel 2</source>
        <extracomment>Flügel 2: the second wing of a biplane or tandem.</extracomment>
        <translation>Wing 2</translation>
    </message>
    <message>
        <source>Ente mit zweitem Flügel wird nicht gerechnet</source>
        <translation>a canard with a second wing is not calculated</translation>
    </message>
    <message>
        <source>Lage des zweiten Flügels über 1000000 mm</source>
        <translation>position of the second wing beyond 1000000 mm</translation>
    </message>
    <message>
        <source>Flügel 2: Werte zu groß für die Rechnung</source>
        <translation>Wing 2: values too large for the calculation</translation>
    </message>
    <message>
        <source>Flügel 2 hat keine Fläche</source>
        <translation>wing 2 has no area</translation>
    </message>
    <message>
        <source>Doppeldecker: die Flügel haben keinen Abstand</source>
        <translation>biplane: the wings have no gap</translation>
    </message>
    <message>
        <source>Tandem: der zweite Flügel liegt nicht ganz hinter dem ersten</source>
        <translation>tandem: the second wing does not lie wholly behind the first</translation>
    </message>
    <message>
        <source>die Flügel liegen zu dicht beieinander</source>
        <translation>the wings lie too close together</translation>
    </message>
    <message>
        <source>die Flügel heben sich in der Rechnung auf</source>
        <translation>the wings cancel each other in the calculation</translation>
    </message>
    <message>
        <source>Die Schränkung nach Panknin gilt für einen einzelnen Nurflügel, nicht für Doppeldecker oder Tandem.</source>
        <translation>Panknin&apos;s twist holds for a single flying wing, not for a biplane or tandem.</translation>
    </message>
    <message>
        <source>die Knicke des zweiten Flügels liegen nicht von innen nach außen.</source>
        <translation>the kinks of the second wing do not lie from the inside out.</translation>
    </message>
    <message>
        <source>der zweite Flügel hat keine Tiefe.</source>
        <translation>the second wing has no chord.</translation>
    </message>
    <message>
        <source>der zweite Flügel liegt in der Ebene des Tragflügels auf dessen Fläche.</source>
        <translation>the second wing lies in the wing&apos;s plane on top of it.</translation>
    </message>
    <message>
        <source>Zeile »%1« ohne Zeile »%2«</source>
        <translation>line “%1” without line “%2”</translation>
    </message>
    <message>
        <source>Zeile »%1« fehlt zur Flügelanordnung</source>
        <translation>line “%1” is missing for the wing arrangement</translation>
    </message>
    <message>
        <source>Zeile »%1«: nach der Bezeichnung stehen %2 Werte, Dezimalstellen mit Punkt</source>
        <translation>line “%1”: the label is followed by %2 values, decimals with a point</translation>
    </message>
    <message>
        <source>%1 %2 liegt nicht zwischen -%3 und %3 mm</source>
        <translation>%1 %2 is not between -%3 and %3 mm</translation>
    </message>
    <message>
        <source>unbekannte Flügelanordnung %1</source>
        <translation>unknown wing arrangement %1</translation>
    </message>
    <message>
        <source>unbekannter Typ %1 in Zeile »%2«</source>
        <translation>unknown type %1 in line “%2”</translation>
    </message>
    <message>
        <source>Zeile »%1« passt nicht zum Typ %2 des zweiten Flügels</source>
        <translation>line “%1” does not fit type %2 of the second wing</translation>
    </message>
    <message>
        <source>  Schwerpunktlage (Stabilitätsmaß %1 % ) :     %2 in</source>
        <translation>  CG position (static margin %1 % ) :     %2 in</translation>
    </message>
    <message>
        <source>Trimmblei bei %1 zieht den Schwerpunkt in die falsche Richtung: es gehört vor das Ziel, weiter vorn als %2</source>
        <translation>Trim ballast at %1 pulls the CG the wrong way: it belongs ahead of the target, further forward than %2</translation>
    </message>
    <message>
        <source>Trimmblei bei %1 zieht den Schwerpunkt in die falsche Richtung: es gehört hinter das Ziel, weiter hinten als %2</source>
        <translation>Trim ballast at %1 pulls the CG the wrong way: it belongs behind the target, further aft than %2</translation>
    </message>
    <message>
        <source>Keine Ente erreicht das: ohne Ente liegt der Neutralpunkt am weitesten hinten, bei %1 (Stabilitätsmaß dort %2 %).</source>
        <translation>No canard reaches that: without a canard the neutral point lies furthest aft, at %1 (static margin there %2 %).</translation>
    </message>
    <message>
        <source>Kein Leitwerk erreicht das: ohne Leitwerk liegt der Neutralpunkt am weitesten vorn, bei %1 (Stabilitätsmaß dort %2 %).</source>
        <translation>No tail reaches that: without a tail the neutral point lies furthest forward, at %1 (static margin there %2 %).</translation>
    </message>
    <message>
        <source>Keine Entenfläche erreicht das: auch die größte, die vor dem Flügel Platz hat, bringt den Neutralpunkt nur bis %1.</source>
        <translation>No canard area reaches that: even the largest that fits ahead of the wing brings the neutral point only to %1.</translation>
    </message>
    <message>
        <source>Keine Leitwerksfläche erreicht das: auch das Zehntausendfache bringt den Neutralpunkt nur bis %1.</source>
        <translation>No tail area reaches that: even ten thousand times the area brings the neutral point only to %1.</translation>
    </message>
    <message>
        <source>Kein Hebelarm erreicht das: vom kürzesten, für den die Rechnung gilt, bis zu hundert Flügeltiefen liegt der Neutralpunkt bei %1 bis %2.</source>
        <translation>No tail arm reaches that: from the shortest the calculation holds for up to a hundred wing chords the neutral point lies at %1 to %2.</translation>
    </message>
    <message>
        <source>Entenfläche mal %1: %2, alle Maße mal %3</source>
        <translation>Canard area times %1: %2, all dimensions times %3</translation>
    </message>
    <message>
        <source>Leitwerksfläche mal %1: %2, alle Maße mal %3</source>
        <translation>Tail area times %1: %2, all dimensions times %3</translation>
    </message>
    <message>
        <source>Abstand VK Ente / VK TF: %1</source>
        <extracomment>TF: Tragflügel, the wing. VK: Vorderkante, the leading edge (LE).</extracomment>
        <translation>Distance LE canard / LE wing: %1</translation>
    </message>
    <message>
        <source>Abstand VK TF / VK V-LW: %1</source>
        <extracomment>TF: Tragflügel, the wing. VK: Vorderkante, the leading edge (LE). V-LW: V-Leitwerk, the V-tail.</extracomment>
        <translation>Distance LE wing / LE V-tail: %1</translation>
    </message>
    <message>
        <source>Abstand VK TF / VK HLW: %1</source>
        <extracomment>HLW: Höhenleitwerk, the horizontal tail. TF: Tragflügel, the wing. VK: Vorderkante, the leading edge (LE).</extracomment>
        <translation>Distance LE wing / LE tail: %1</translation>
    </message>
    <message>
        <source>Neutralpunkt danach: %1, Stabilitätsmaß bei %2: %3 %</source>
        <translation>Neutral point then: %1, static margin at %2: %3 %</translation>
    </message>
    <message>
        <source>Die Waagen zeigen zusammen weniger als %1.</source>
        <extracomment>%1: a gram in the units shown (&quot;1 g&quot;, &quot;0.04 oz&quot;).</extracomment>
        <translation>The scales read less than %1 together.</translation>
    </message>
    <message>
        <source>Die Masse zum Verschieben muss mindestens %1 und höchstens das Modellgewicht (%2) sein</source>
        <extracomment>%1: a gram in the units shown (&quot;1 g&quot;, &quot;0.04 oz&quot;); %2: the model&apos;s weight with its unit.</extracomment>
        <translation>The mass to move must be at least %1 and at most the model&apos;s weight (%2)</translation>
    </message>
    <message>
        <source>Leitwerk überlappt %1</source>
        <translation>tail overlaps %1</translation>
    </message>
    <message>
        <source>Rumpf: Höhe %1 über einem Drittel der Spannweite</source>
        <translation>fuselage: height %1 above a third of the span</translation>
    </message>
    <message>
        <source>Datei größer als 64 KiB: keine Geometriedatei</source>
        <extracomment>KiB: kibibyte, 1024 bytes.</extracomment>
        <translation>file larger than 64 KiB: no geometry file</translation>
    </message>
    <message>
        <source>Zeile %1: Anführungszeichen nicht geschlossen</source>
        <translation>line %1: quotation mark not closed</translation>
    </message>
    <message>
        <source>Zeile %1: Text nach dem schließenden Anführungszeichen</source>
        <translation>line %1: text after the closing quotation mark</translation>
    </message>
</context>
<context>
    <name>Nebendialog</name>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Es ist keine Geometrie auf dem Bildschirm.</source>
        <translation>There is no geometry on the screen.</translation>
    </message>
    <message>
        <source>Keine Rechnung: %1</source>
        <translation>No calculation: %1</translation>
    </message>
</context>
<context>
    <name>Rumpfdialog</name>
    <message>
        <source>Rumpf</source>
        <translation>Fuselage</translation>
    </message>
    <message>
        <source>Rumpfhöhe (mm, leer: wie die Breite)</source>
        <translation>Fuselage height (mm, empty: as the width)</translation>
    </message>
    <message>
        <source>Rumpfhöhe in mm</source>
        <translation>Fuselage height in mm</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Die Rumpfhöhe liegt zwischen 0 und %1 mm.</source>
        <translation>The fuselage height lies between 0 and %1 mm.</translation>
    </message>
</context>
<context>
    <name>Rumpfeinfluss</name>
    <message>
        <source>Torenbeek: Neutralpunkt %1 mm (%2 % tE)
Gilruth–White: Neutralpunkt %3 mm (%4 % tE)
Ein Rumpf verschiebt den Neutralpunkt nach vorn, ein dicker mit langer Nase am meisten. Die zwei Schätzungen zeigen, wie genau sich das sagen lässt; der Erstflug-Schwerpunkt rechnet mit der, die ihn weiter nach vorn legt, und nie mit einer Verschiebung nach hinten.</source>
        <extracomment>tE: Ersatzflügeltiefe, the mean aerodynamic chord (MAC).</extracomment>
        <translation>Torenbeek: neutral point %1 mm (%2 % MAC)
Gilruth–White: neutral point %3 mm (%4 % MAC)
A fuselage moves the neutral point forward, a fat one with a long nose the most. The two estimates show how closely this can be known; the first-flight CG counts the one that puts it further forward, and never a shift aft.</translation>
    </message>
</context>
<context>
    <name>Schraenkungsdialog</name>
    <message>
        <source>Schränkung (Nurflügel)</source>
        <translation>Washout (flying wing)</translation>
    </message>
    <message>
        <source>Nullmomentenbeiwert Cm0 an der Wurzel</source>
        <translation>Zero-lift moment coefficient Cm0 at the root</translation>
    </message>
    <message>
        <source>Nullmomentenbeiwert Cm0 an der Spitze</source>
        <translation>Zero-lift moment coefficient Cm0 at the tip</translation>
    </message>
    <message>
        <source>Nullauftriebswinkel an der Wurzel (Grad)</source>
        <translation>Zero-lift angle at the root (degrees)</translation>
    </message>
    <message>
        <source>Nullauftriebswinkel an der Spitze (Grad)</source>
        <translation>Zero-lift angle at the tip (degrees)</translation>
    </message>
    <message>
        <source>Auftriebsbeiwert im Entwurfspunkt</source>
        <translation>Design lift coefficient</translation>
    </message>
    <message>
        <source>Stabilitätsmaß (% tE)</source>
        <extracomment>tE: Ersatzflügeltiefe, the equivalent wing chord (the mean aerodynamic chord, MAC).</extracomment>
        <translation>Static margin (% MAC)</translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>--lang kennt nur de und en, nicht »%1«</source>
        <translation>--lang knows only de and en, not “%1”</translation>
    </message>
    <message>
        <source>cgplan: Schwerpunktsermittlung von Flugmodellen. Ohne Datei öffnet sich der Startbildschirm.</source>
        <translation>cgplan: centre of gravity of model aircraft. Without a file the start screen opens.</translation>
    </message>
    <message>
        <source>Diese Hilfe zeigen.</source>
        <translation>Show this help.</translation>
    </message>
    <message>
        <source>Die Version zeigen.</source>
        <translation>Show the version.</translation>
    </message>
    <message>
        <source>Die Sprache: de oder en.</source>
        <translation>The language: de or en.</translation>
    </message>
    <message>
        <source>Eine .GEO-Datei, die gleich geladen wird.</source>
        <translation>A .GEO file to load at once.</translation>
    </message>
    <message>
        <source>[DATEI.GEO]</source>
        <translation>[FILE.GEO]</translation>
    </message>
    <message>
        <source>höchstens eine Datei</source>
        <translation>at most one file</translation>
    </message>
    <message>
        <source>datei</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Die Einheiten: mm (Millimeter und Gramm) oder in (Zoll und Unzen).</source>
        <translation>The units: mm (millimetres and grams) or in (inches and ounces).</translation>
    </message>
    <message>
        <source>--units kennt nur mm und in, nicht »%1«</source>
        <translation>--units knows only mm and in, not “%1”</translation>
    </message>
</context>
<context>
    <name>Texte</name>
    <message>
        <source>Das Koordinatensystem für die Eingabe befindet sich jeweils im vordersten Punkt der Tragflügel- bzw. Höhenleitwerks-Geometrie</source>
        <translation>The coordinate system for the input lies at the foremost point of the wing or horizontal tail planform</translation>
    </message>
    <message>
        <source>Die x-Achse liegt in der Rumpf-Längsachse. Die s-Achse erstreckt sich in Spannweitenrichtung.</source>
        <translation>The x axis lies along the fuselage axis. The s axis runs along the span.</translation>
    </message>
    <message>
        <source>Die Trapezform kann durch Optionsfelder vorgewählt werden. Dabei werden die Grunddaten auf die eingelesenen Ausgangswerte zurückgesetzt.</source>
        <translation>The option buttons choose the panel layout. The basic data are then reset to the values loaded.</translation>
    </message>
    <message>
        <source>Schwerpunktsberechnung von Flugmodellen</source>
        <translation>Centre of gravity of model aircraft</translation>
    </message>
    <message>
        <source>cgplan, freie Software unter der MIT-Lizenz</source>
        <translation>cgplan, free software under the MIT licence</translation>
    </message>
    <message>
        <source>Version %1 vom %2</source>
        <translation>Version %1 of %2</translation>
    </message>
    <message>
        <source>Bildschirmauflösung mind. 800 x 600 Punkte</source>
        <translation>Screen resolution at least 800 x 600 pixels</translation>
    </message>
    <message>
        <source>Das cgplan-Projekt</source>
        <translation>The cgplan project</translation>
    </message>
    <message>
        <source>Quelltext und Lizenz liegen dem Programm bei.</source>
        <translation>Source code and licence come with the program.</translation>
    </message>
    <message>
        <source>
Das Programm ermittelt Neutralpunkt- und Schwerpunktlage für mehrfach-trapezförmige Tragflügel-
und Höhenleitwerksgeometrien. Die Ein- und Ausgabe kann anhand einer Übersichtsgrafik
kontrolliert werden. Dargestellt werden kann auch die Kontur der Rechteck-Ersatzgeometrien,
welche für die Berechnung verwendet werden.

Die Umschaltung der Anzeige erfolgt durch Checkboxen. Der jeweils aktuelle Bildschirminhalt
kann ausgedruckt werden. Die eingegebenen Geometriedaten lassen sich editieren und speichern.

Um das Programm kennenzulernen, laden Sie bitte eine der Beispiel-Geometriedateien
(Endung .GEO)
</source>
        <extracomment>The start screen, 86 characters a line at most: the lines are laid out for its box.</extracomment>
        <translation>
The program finds the neutral point and the centre of gravity for wing and tail
planforms made of up to three tapered panels. Input and output can be checked against
an overview drawing, which can also show the outline of the equivalent rectangles
used for the calculation.

Check boxes switch the display. What the screen shows
can be printed. The geometry entered can be edited and saved.

To get to know the program, please load one of the example geometry files
(ending .GEO)
</translation>
    </message>
    <message>
        <source>Fehler und Wünsche bitte über den
Issue-Tracker des Projekts melden.</source>
        <translation>Please report faults and wishes through
the project’s issue tracker.</translation>
    </message>
    <message>
        <source>Keine Gewähr für die Ergebnisse:
den Schwerpunkt vor dem Erstflug immer nachprüfen.</source>
        <translation>No warranty for the results:
always check the CG before the first flight.</translation>
    </message>
</context>
<context>
    <name>Werkstatt</name>
    <message>
        <source>Maßstab %1</source>
        <translation>Scale %1</translation>
    </message>
    <message>
        <source>Originalkontur</source>
        <translation>Original outline</translation>
    </message>
    <message>
        <source>Ersatzgeometrie</source>
        <translation>Equivalent geometry</translation>
    </message>
    <message>
        <source>Schwerpunkt</source>
        <translation>Centre of gravity</translation>
    </message>
    <message>
        <source>Neutralpunkt</source>
        <translation>Neutral point</translation>
    </message>
    <message>
        <source>Neutralpunkt (Wirbelgitter)</source>
        <translation>Neutral point (vortex lattice)</translation>
    </message>
    <message>
        <source>(ohne Namen)</source>
        <translation>(no name)</translation>
    </message>
    <message>
        <source>(nicht gespeichert)</source>
        <translation>(not saved)</translation>
    </message>
    <message>
        <source>dd.MM.yyyy</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>Neutralpunkt: %1 mm (%2 % tE)</source>
        <extracomment>tE: Ersatzflügeltiefe, the equivalent wing chord (the mean aerodynamic chord, MAC).</extracomment>
        <translation>Neutral point: %1 mm (%2 % MAC)</translation>
    </message>
    <message>
        <source>Schwerpunkt: %1 mm bei %2 % Stabilitätsmaß</source>
        <translation>CG: %1 mm at %2 % static margin</translation>
    </message>
    <message>
        <source>Schwerpunktbereich: %1 bis %2 mm</source>
        <translation>CG range: %1 to %2 mm</translation>
    </message>
    <message>
        <source>Flächenbelastung: %1 p/dm²</source>
        <extracomment>p/dm²: pond (gram-force) per square decimetre, the models&apos; unit of wing loading; g/dm² in English.</extracomment>
        <translation>Wing loading: %1 g/dm²</translation>
    </message>
    <message>
        <source>Neutralpunkt (Wirbelgitter): %1 mm</source>
        <translation>Neutral point (vortex lattice): %1 mm</translation>
    </message>
    <message>
        <source>nur .pdf, .svg, .png und .dxf sind möglich</source>
        <translation>only .pdf, .svg, .png and .dxf are possible</translation>
    </message>
    <message>
        <source>der Bauplan bräuchte mehr als %1 Blätter</source>
        <translation>the plan would need more than %1 sheets</translation>
    </message>
    <message>
        <source>das Gerät lässt sich nicht beschreiben</source>
        <translation>the device cannot be written to</translation>
    </message>
    <message>
        <source>das Gerät nimmt keine weitere Seite</source>
        <translation>the device takes no further page</translation>
    </message>
    <message>
        <source>Bauplan 1:1: %1 Blätter %2, %3 Zeilen × %4 Spalten</source>
        <translation>Plan 1:1: %1 sheets %2, %3 rows × %4 columns</translation>
    </message>
    <message>
        <source>Blatt %1 von %2, Zeile %3, Spalte %4</source>
        <translation>Sheet %1 of %2, row %3, column %4</translation>
    </message>
    <message>
        <source>100 mm: bitte nachmessen</source>
        <translation>100 mm: please measure</translation>
    </message>
    <message>
        <source>das Gerät meldet einen Fehler</source>
        <translation>the device reports an error</translation>
    </message>
    <message>
        <source>ein Bauplan wird als .pdf geschrieben</source>
        <translation>a plan is written as .pdf</translation>
    </message>
    <message>
        <source>V-Leitwerk, eine Hälfte abgewickelt %1</source>
        <translation>V-tail, one half laid flat %1</translation>
    </message>
    <message>
        <source>Ansicht von vorn %1, V-Winkel %2°</source>
        <translation>Front view %1, V angle %2°</translation>
    </message>
    <message>
        <source>%1, Maßstab 1:1</source>
        <translation>%1, scale 1:1</translation>
    </message>
    <message>
        <source>%1 – Bauplan 1:1</source>
        <translation>%1 – plan 1:1</translation>
    </message>
    <message>
        <source>Datei: %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>Datum: %1</source>
        <extracomment>The date&apos;s format on the sheet, as QDate::toString takes it.</extracomment>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>tiefer</source>
        <translation>lower</translation>
    </message>
    <message>
        <source>höher</source>
        <translation>higher</translation>
    </message>
    <message>
        <source>4 in: bitte nachmessen</source>
        <translation>4 in: please measure</translation>
    </message>
    <message>
        <source>Flügel 2 (unten) %1: Staffelung %2 mm, Spalt %3 mm</source>
        <translation>Wing 2 (lower) %1: stagger %2 mm, gap %3 mm</translation>
    </message>
    <message>
        <source>Flügel 2 (hinten) %1: %2 mm hinter Flügel 1, %3 mm %4</source>
        <translation>Wing 2 (rear) %1: %2 mm behind wing 1, %3 mm %4</translation>
    </message>
    <message>
        <source>Erstflug-Schwerpunkt</source>
        <translation>first-flight CG</translation>
    </message>
    <message>
        <source>hinterste Lage</source>
        <translation>aft limit</translation>
    </message>
    <message>
        <source>Neutralpunkt: %1 mm</source>
        <translation>Neutral point: %1 mm</translation>
    </message>
    <message>
        <source>Erstflug-Schwerpunkt %1, hinterste Lage %2</source>
        <extracomment>%1 and %2: positions with their unit (&quot;85 mm&quot;, &quot;3.35 in&quot;).</extracomment>
        <translation>First-flight CG %1, aft limit %2</translation>
    </message>
</context>
<context>
    <name>Wirbelgitterdialog</name>
    <message>
        <source>s (mm), Halbspannweite %1</source>
        <translation>s (mm), half span %1</translation>
    </message>
    <message>
        <source>c_l·t / (c_A·t_m): Tragflügel schwarz, Höhenleitwerk blau</source>
        <translation>c_l·c / (C_L·c_m): wing black, horizontal tail blue</translation>
    </message>
    <message>
        <source>Wirbelgitter-Vergleich</source>
        <translation>Vortex-lattice comparison</translation>
    </message>
    <message>
        <source>Handbuchverfahren</source>
        <translation>Handbook method</translation>
    </message>
    <message>
        <source>Wirbelgitter</source>
        <translation>Vortex lattice</translation>
    </message>
    <message>
        <source>Höhe des Höhenleitwerks über der Flügelebene (mm)</source>
        <translation>Height of the tail above the wing plane (mm)</translation>
    </message>
    <message>
        <source>Kein Vergleich: es ist keine Geometrie auf dem Bildschirm.</source>
        <translation>No comparison: there is no geometry on the screen.</translation>
    </message>
    <message>
        <source>Neutralpunkt (mm)</source>
        <translation>Neutral point (mm)</translation>
    </message>
    <message>
        <source>Neutralpunkt (% tE)</source>
        <extracomment>tE: Ersatzflügeltiefe, the equivalent wing chord (the mean aerodynamic chord, MAC).</extracomment>
        <translation>Neutral point (% MAC)</translation>
    </message>
    <message>
        <source>Auftriebsanstieg (1/rad)</source>
        <translation>Lift slope (1/rad)</translation>
    </message>
    <message>
        <source>Abwindfaktor</source>
        <translation>Downwash factor</translation>
    </message>
    <message>
        <source>Schwerpunkt für %1 % tE (mm)</source>
        <extracomment>tE: Ersatzflügeltiefe, the equivalent wing chord (the mean aerodynamic chord, MAC).</extracomment>
        <translation>CG for %1 % MAC (mm)</translation>
    </message>
    <message>
        <source>c_l·t / (c_A·t_m): Tragflügel schwarz, Ente blau</source>
        <translation>c_l·c / (C_L·c_m): wing black, canard blue</translation>
    </message>
    <message>
        <source>c_l·t / (c_A·t_m): Tragflügel schwarz, V-Leitwerk blau</source>
        <translation>c_l·c / (C_L·c_m): wing black, V-tail blue</translation>
    </message>
    <message>
        <source>Höhe der Ente über der Flügelebene (mm)</source>
        <translation>Height of the canard above the wing plane (mm)</translation>
    </message>
    <message>
        <source>Höhe des V-Leitwerks über der Flügelebene (mm)</source>
        <translation>Height of the V-tail above the wing plane (mm)</translation>
    </message>
    <message>
        <source>Kein Vergleich: %1</source>
        <translation>No comparison: %1</translation>
    </message>
    <message>
        <source>Aufwindfaktor</source>
        <translation>Upwash factor</translation>
    </message>
    <message>
        <source>Handbuchverfahren und Wirbelgitter im Vergleich</source>
        <translation>Handbook method and vortex lattice compared</translation>
    </message>
    <message>
        <source>Auftriebsverteilung über der Halbspannweite</source>
        <translation>Lift distribution over the half span</translation>
    </message>
    <message>
        <source>Tragflügel: größter Wert %1 bei %2 mm von der Wurzel</source>
        <translation>wing: largest value %1 at %2 mm from the root</translation>
    </message>
    <message>
        <source>Leitwerk: größter Wert %1 bei %2 mm von der Wurzel</source>
        <translation>tail: largest value %1 at %2 mm from the root</translation>
    </message>
</context>
<context>
    <name>Zelle</name>
    <message>
        <source>Bezugsflügeltiefe beider Flügel: %1 mm, Vorderkante bei %2 mm; Stabilitätsmaß und % tE beziehen sich darauf</source>
        <extracomment>tE: Ersatzflügeltiefe, the mean aerodynamic chord (MAC); here both wings&apos; together.</extracomment>
        <translation>Reference chord of both wings: %1 mm, leading edge at %2 mm; static margin and % MAC refer to it</translation>
    </message>
    <message>
        <source>Neutralpunkt der Flügel ohne Leitwerk: %1 mm; die Faustregel (Viertelpunkte nach Fläche gemittelt) sagt %2 mm, %3 mm (%4 % tE) weiter hinten</source>
        <extracomment>tE: Ersatzflügeltiefe, the mean aerodynamic chord (MAC).</extracomment>
        <translation>Neutral point of the wings without tail: %1 mm; the rule of thumb (quarter-chord points averaged by area) says %2 mm, %3 mm (%4 % MAC) further aft</translation>
    </message>
    <message>
        <source>Neutralpunkt der Flügel ohne Leitwerk: %1 mm; die Faustregel (Viertelpunkte nach Fläche gemittelt) sagt %2 mm, %3 mm (%4 % tE) weiter vorn</source>
        <translation>Neutral point of the wings without tail: %1 mm; the rule of thumb (quarter-chord points averaged by area) says %2 mm, %3 mm (%4 % MAC) further forward</translation>
    </message>
    <message>
        <source>Auftriebsanteile nach Handbuch: Flügel 1 %1 %, Flügel 2 %2 %</source>
        <translation>Lift shares by the handbook: wing 1 %1 %, wing 2 %2 %</translation>
    </message>
    <message>
        <source>Auftriebsanteile nach Wirbelgitter: Flügel 1 %1 %, Flügel 2 %2 %, Leitwerk %3 %</source>
        <translation>Lift shares by the vortex lattice: wing 1 %1 %, wing 2 %2 %, tail %3 %</translation>
    </message>
    <message>
        <source>Auftriebsanteile nach Wirbelgitter: Flügel 1 %1 %, Flügel 2 %2 %</source>
        <translation>Lift shares by the vortex lattice: wing 1 %1 %, wing 2 %2 %</translation>
    </message>
    <message>
        <source>Der Rumpfeinfluss ist mit den Werten von Flügel 1 geschätzt, an dem der Rumpf sitzt.</source>
        <translation>The fuselage&apos;s share is estimated with the values of wing 1, where the fuselage sits.</translation>
    </message>
    <message>
        <source>Zwei Flügel: Bezugstiefe %1 mm ab %2 mm; die Faustregel legt den Neutralpunkt %3 mm (%4 % tE) zu weit hinten</source>
        <extracomment>tE: Ersatzflügeltiefe, the mean aerodynamic chord (MAC).</extracomment>
        <translation>Two wings: reference chord %1 mm from %2 mm; the rule of thumb puts the neutral point %3 mm (%4 % MAC) too far aft</translation>
    </message>
    <message>
        <source>Zwei Flügel: Bezugstiefe %1 mm ab %2 mm; die Faustregel legt den Neutralpunkt %3 mm (%4 % tE) zu weit vorn</source>
        <translation>Two wings: reference chord %1 mm from %2 mm; the rule of thumb puts the neutral point %3 mm (%4 % MAC) too far forward</translation>
    </message>
</context>
</TS>
