#include "model/Typen.h"

#include "model/Zahl.h"

namespace cgplan {

void MaskeDatenAnpassen(Grundriss& f, Trapeztyp typ, int knicke) {
    f.Typ = typ;
    const float halbeSpannweite = f.B / 2;
    for (int k = 0; k < knicke; ++k)
        if (f.s[Knick1 + k] == 0) f.s[Knick1 + k] = halbeSpannweite;
    if (typ == Trapeztyp::Rechteck) f.x[Innen] = 0;
}

void KnickeAufSpitze(Grundriss& f, Trapeztyp typ, int knicke) {
    // Outer kink first: with one trapezoid both kinks end up on the tip.
    for (int k = knicke - 1; k >= 0; --k) {
        if (Trapeze(typ) < 2 + k) {
            f.t[Knick1 + k] = f.t[Aussen];
            f.x[Knick1 + k] = f.x[Aussen];
            f.s[Knick1 + k] = f.B / 2;
        }
    }
}

int StationDerSpalte(Trapeztyp typ, int spalte) {
    if (spalte == 0) return Innen;
    if (spalte < Trapeze(typ)) return Knick1 + spalte - 1;
    return Aussen;
}

Spaltenwerte SpaltenWerte(const Grundriss& f, Trapeztyp typ, int spalten) {
    Spaltenwerte werte;
    werte.t[0] = f.t[Innen];
    for (int k = 1; k < spalten; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const int station = typ == Trapeztyp::Rechteck ? Innen : StationDerSpalte(typ, k);
        werte.s[i] = station == Knick1 || station == Knick2 ? f.s[station] : f.B / 2;
        werte.x[i] = f.x[station];
        werte.t[i] = f.t[station];
    }
    return werte;
}

Spaltentexte SpaltenTexte(const Grundriss& f, Trapeztyp typ, int spalten, std::string_view wurzel) {
    const auto laenge = [](double wert) { return Muster(wert, "###0.0"); };
    const Spaltenwerte werte = SpaltenWerte(f, typ, spalten);
    Spaltentexte texte;
    texte.s[0] = texte.x[0] = wurzel;
    texte.t[0] = laenge(werte.t[0]);
    for (std::size_t k = 1; k < static_cast<std::size_t>(spalten); ++k) {
        texte.s[k] = laenge(werte.s[k]);
        texte.x[k] = laenge(werte.x[k]);
        texte.t[k] = laenge(werte.t[k]);
    }
    return texte;
}

void RechteckAlsTrapez(Grundriss& f) {
    if (f.Typ == Trapeztyp::Rechteck) {
        f.t[Aussen] = f.t[Innen];
        f.x[Aussen] = 0;
    }
}

std::vector<Stuetzstelle> Stuetzstellen(Grundriss f) {
    if (Trapeze(f.Typ) < 0 || Trapeze(f.Typ) > 3) return {};
    RechteckAlsTrapez(f);
    std::vector<Stuetzstelle> st{{0.0, 0.0, f.t[Innen]}};
    for (int k = 0; k + 1 < Trapeze(f.Typ); ++k) st.push_back({f.s[Knick1 + k], f.x[Knick1 + k], f.t[Knick1 + k]});
    st.push_back({f.B / 2.0, f.x[Aussen], f.t[Aussen]});
    return st;
}

void TypenAnwenden(Geometrie& g, Trapeztyp ladeTypTF, Trapeztyp ladeTypHLW) {
    g.TF.F = 0;
    MaskeDatenAnpassen(g.TF, ladeTypTF, 2);
    MaskeDatenAnpassen(g.HLW, ladeTypHLW, 1);
    KnickeAufSpitze(g.TF, ladeTypTF, 2);
    KnickeAufSpitze(g.HLW, ladeTypHLW, 1);
}

}  // namespace cgplan
