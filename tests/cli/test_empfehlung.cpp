// cgplan-cli calc: the fuselage's share and the one recommended CG, for every configuration.
#include "adapter/Sprache.h"
#include "tests/CliAufruf.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace cgplan;
using namespace cgplan::pruefung;

namespace {

QJsonObject rechnen(const QStringList& argumente) {
    const Aufruf a = cli(argumente);
    EXPECT_EQ(a.status, 0) << a.err.toStdString();
    return QJsonDocument::fromJson(a.out.toUtf8()).object();
}

}  // namespace

// Every configuration: one recommendation with and without --vlm, on the most forward neutral
// point there is, each method with its most forward fuselage estimate.
TEST(Empfehlung, EveryConfigurationWithAndWithoutTheLattice) {
    for (const char* datei : {"MUE28.GEO", "V-Leitwerk.GEO", "Ente.GEO", "Nurfluegel.GEO", "Dreifach-Doppel.GEO",
                              "Pfeil-Nurfluegel.GEO", "Doppeldecker.GEO", "Tandem.GEO"}) {
        SCOPED_TRACE(datei);
        const QJsonObject ohne = rechnen({"calc", "--json", beispiel(datei)});
        const QJsonObject mit = rechnen({"calc", "--json", "--vlm", beispiel(datei)});
        const QJsonObject emp = ohne["Empfehlung"].toObject();
        EXPECT_EQ(mit["Empfehlung"].toObject(), emp);
        const QJsonObject rumpf = ohne["Rumpf"].toObject();
        const double handbuch =
            ohne["RNPGes"].toDouble() + std::min({0.0, rumpf["dNP"].toDouble(), rumpf["dNPGW"].toDouble()});
        const double gitter = mit["vlm"].toObject()["NPRumpf"].toDouble();
        EXPECT_DOUBLE_EQ(emp["NP"].toDouble(), std::min(handbuch, gitter));
        EXPECT_EQ(emp["Grundlage"].toString(),
                  gitter < handbuch ? QStringLiteral("Wirbelgitter") : QStringLiteral("Handbuch"));
        EXPECT_DOUBLE_EQ(emp["Spanne"].toDouble(), std::fabs(gitter - handbuch));
        const double ohneRumpf = emp["Grundlage"] == QStringLiteral("Handbuch")
                                     ? ohne["RNPGes"].toDouble()
                                     : mit["vlm"].toObject()["NP"].toDouble();
        EXPECT_NEAR(emp["NP"].toDouble() - ohneRumpf, emp["Rumpfverschiebung"].toDouble(), 1e-9);
        EXPECT_LE(emp["Rumpfverschiebung"].toDouble(), 0);
        EXPECT_EQ(emp["Rumpfverschiebung"].toDouble() < 0, emp["Rumpfmethode"] != QStringLiteral("ohne"));
        // The first flight and the aft limit: the margins on the reference chord.
        const double te =
            ohne.contains("Bezugstiefe") ? ohne["Bezugstiefe"].toDouble() : ohne["wing"].toObject()["te"].toDouble();
        EXPECT_NEAR(emp["NP"].toDouble() - emp["RSP"].toDouble(), 0.08 * te, 1e-9);
        EXPECT_NEAR(emp["NP"].toDouble() - emp["Erstflug"].toDouble(), emp["StabErstflug"].toDouble() / 100 * te, 1e-9);
        EXPECT_EQ(emp["StabRSP"].toDouble(), 8);
        EXPECT_EQ(emp["StabErstflug"].toDouble(), QString::fromLatin1(datei).contains("Nurfluegel") ? 8 : 16);
    }
    // Tailed, the handbook's neutral point lies forward; tailless the lattice's.
    EXPECT_EQ(rechnen({"calc", "--json", beispiel("MUE28.GEO")})["Empfehlung"].toObject()["Grundlage"],
              QStringLiteral("Handbuch"));
    EXPECT_EQ(rechnen({"calc", "--json", beispiel("Nurfluegel.GEO")})["Empfehlung"].toObject()["Grundlage"],
              QStringLiteral("Wirbelgitter"));
}

TEST(Empfehlung, TextLinesSayWhy) {
    Aufruf a = cli({"calc", beispiel("Ente.GEO")});
    EXPECT_TRUE(a.out.contains(QStringLiteral(
        "Erstflug-Schwerpunkt -53 mm (Stabilitätsmaß 16 %), danach schrittweise nach hinten bis höchstens -37 mm "
        "(8 %) – Neutralpunkt Handbuch mit Rumpf (Gilruth–White) -21 mm\n")))
        << a.out.toStdString();
    // More than 5 % of the chord apart: said, with both.
    EXPECT_TRUE(
        a.out.contains(QStringLiteral("Die Verfahren liegen 5.8 % tE auseinander (Handbuch -21 mm, "
                                      "Wirbelgitter -9 mm)")))
        << a.out.toStdString();
    a = cli({"calc", beispiel("V-Leitwerk.GEO")});
    EXPECT_TRUE(a.out.contains(QStringLiteral("V-Leitwerk: seitenwirksame Fläche F·sin²Γ = 2.76 dm²")));
    // Tailless at the default margin: the first flight is the aft limit.
    SpracheSetzen(Sprache::Englisch, false);
    a = cli({"calc", beispiel("Nurfluegel.GEO")});
    SpracheSetzen(Sprache::Deutsch, false);
    EXPECT_TRUE(
        a.out.contains(QStringLiteral("First-flight CG 69 mm (static margin 8 %), also the aft limit – "
                                      "neutral point vortex lattice with fuselage (Gilruth–White) 91 mm")))
        << a.out.toStdString();
}
