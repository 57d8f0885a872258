// cgplan-cli calc: the fuselage's share and the one recommended CG, for every configuration.
#include "tests/CliAufruf.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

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

// Conventional, V-tail, canard and tailless: the fuselage moves the neutral point forward (on the
// swept triple-trapezoid wing, over a slim fuselage, Torenbeek's sweep term outweighs it and moves
// it a little aft), and the recommendation is the CG for the margin from the most forward neutral
// point there is.
TEST(Empfehlung, EveryConfigurationWithAndWithoutTheLattice) {
    for (const char* datei : {"MUE28.GEO", "V-Leitwerk.GEO", "Ente.GEO", "Nurfluegel.GEO", "Dreifach-Doppel.GEO"}) {
        SCOPED_TRACE(datei);
        const QJsonObject nurHandbuch = rechnen({"calc", "--json", beispiel(datei)});
        const QJsonObject rumpf = nurHandbuch["Rumpf"].toObject();
        const QJsonObject emp = nurHandbuch["Empfehlung"].toObject();
        const bool gepfeilt = QString::fromLatin1(datei).startsWith("Dreifach");
        EXPECT_EQ(rumpf["dNP"].toDouble() > 0, gepfeilt);
        EXPECT_LT(rumpf["dNPGW"].toDouble(), 0);
        EXPECT_DOUBLE_EQ(rumpf["NP"].toDouble(), nurHandbuch["RNPGes"].toDouble() + rumpf["dNP"].toDouble());
        // Without the lattice the handbook alone, and no spread.
        EXPECT_EQ(emp["Grundlage"].toString(), QStringLiteral("Handbuch"));
        EXPECT_FALSE(emp.contains("Spanne"));
        EXPECT_DOUBLE_EQ(emp["RSP"].toDouble(), rumpf["RSP"].toDouble());
        // The margin is the calculation's: the CG lies 8 % of the chord ahead of the neutral point.
        const double te = nurHandbuch["wing"].toObject()["te"].toDouble();
        EXPECT_NEAR(emp["NP"].toDouble() - emp["RSP"].toDouble(), 0.08 * te, 1e-9);

        const QJsonObject beide = rechnen({"calc", "--json", "--vlm", beispiel(datei)});
        const QJsonObject e2 = beide["Empfehlung"].toObject();
        const double npHandbuch = beide["Rumpf"].toObject()["NP"].toDouble();
        const double npGitter = beide["vlm"].toObject()["NPRumpf"].toDouble();
        EXPECT_EQ(npGitter > beide["vlm"].toObject()["NP"].toDouble(), gepfeilt);
        EXPECT_DOUBLE_EQ(e2["NP"].toDouble(), std::min(npHandbuch, npGitter));
        EXPECT_EQ(e2["Grundlage"].toString(),
                  npGitter < npHandbuch ? QStringLiteral("Wirbelgitter") : QStringLiteral("Handbuch"));
        EXPECT_DOUBLE_EQ(e2["Spanne"].toDouble(), std::fabs(npGitter - npHandbuch));
    }
    // Tailed, the handbook's neutral point lies forward; tailless the lattice's.
    EXPECT_EQ(rechnen({"calc", "--json", "--vlm", beispiel("MUE28.GEO")})["Empfehlung"].toObject()["Grundlage"],
              QStringLiteral("Handbuch"));
    EXPECT_EQ(rechnen({"calc", "--json", "--vlm", beispiel("Nurfluegel.GEO")})["Empfehlung"].toObject()["Grundlage"],
              QStringLiteral("Wirbelgitter"));
}

TEST(Empfehlung, TextLinesSayWhy) {
    Aufruf a = cli({"calc", "--vlm", beispiel("Ente.GEO")});
    EXPECT_TRUE(
        a.out.contains(QStringLiteral("Empfohlener Schwerpunkt -29 mm (Stabilitätsmaß 8.0 %, Neutralpunkt "
                                      "nach Handbuch mit Rumpf -13 mm; Wirbelgitter mit Rumpf -2 mm)")))
        << a.out.toStdString();
    // More than 5 % of the chord apart: the range to trim in.
    EXPECT_TRUE(a.out.contains(QStringLiteral("Die Verfahren liegen 5.5 % tE auseinander: von -29 bis -18 mm")));
    a = cli({"calc", beispiel("V-Leitwerk.GEO")});
    EXPECT_TRUE(
        a.out.contains(QStringLiteral("Empfohlener Schwerpunkt 115 mm (Stabilitätsmaß 8.0 %, Neutralpunkt "
                                      "nach Handbuch mit Rumpf 130 mm)\n")));
    EXPECT_TRUE(a.out.contains(QStringLiteral("V-Leitwerk: seitenwirksame Fläche F·sin²Γ = 2.76 dm²")));
}
