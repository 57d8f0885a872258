#pragma once
// The full-size plan: sheets of the chosen paper at exactly 1:1, with the overview first.

#include "adapter/Werkstattblatt.h"

#include <QPageSize>
#include <QString>

#include <optional>
#include <utility>

class QPagedPaintDevice;

namespace cgplan {

/// Paper sizes a plan knows: "A4", "A3", "Letter".
std::optional<QPageSize> Papier(const QString& name);

/// Prints a full-size plan on `geraet` (a PDF writer or a printer): first the overview with
/// the sheet grid, then the sheets at exactly 1:1, each with crop marks, alignment crosses on a
/// 50 mm grid of the model, its index and a 100 mm check bar. False, with the reason, when the
/// plan would need too many sheets or the device fails. With `seiten` only the pages from
/// `first` to `second` (1 is the overview) are printed.
bool BauplanMalen(QPagedPaintDevice& geraet, const Werkstattzeichnung& z, const Titelblock& titel,
                  const QPageSize& papier, double ueberlappung, QString& fehler, std::pair<int, int> seiten = {});

/// How many pages the plan has on `papier` (the overview and the sheets); 0 when too many.
int BauplanSeiten(const Werkstattzeichnung& z, const QPageSize& papier, double ueberlappung);

/// The same into a PDF file, replaced only once complete.
bool BauplanSchreiben(const Werkstattzeichnung& z, const Titelblock& titel, const QPageSize& papier,
                      double ueberlappung, const QString& pfad, QString& fehler);

}  // namespace cgplan
