/*
 * Holds the program-wide unit choice in one atomic, readable and settable from any thread, and
 * passes QString text to the model's std::string unit functions.
 */
#include "adapter/Einheitenwahl.h"

#include <atomic>

namespace cgplan {

namespace {

std::atomic<Einheit> einheit{Einheit::Millimeter};

}  // namespace

Einheit AktuelleEinheit() { return einheit.load(); }

void EinheitSetzen(Einheit neu) { einheit.store(neu); }

std::optional<Einheit> EinheitAusText(const QString& text) { return EinheitAusKuerzel(text.toStdString()); }

QString MitEinheitenwoertern(const QString& text) {
    return QString::fromStdString(cgplan::MitEinheitenwoertern(text.toStdString(), AktuelleEinheit()));
}

}  // namespace cgplan
