#pragma once
// The workshop sheet of an evaluated geometry: its title block, painting and export.

#include "calc/Auswertung.h"
#include "graphics/Blattlage.h"
#include "graphics/Werkstatt.h"

#include <QByteArray>
#include <QPageSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

class QPagedPaintDevice;
class QPainter;

namespace cgplan {

/// The title block of a workshop drawing.
struct Titelblock {
    QString modell, datei, datum;
    QStringList ergebnisse;  ///< lines such as "Neutralpunkt: 159 mm", rounded as the grid does
};

/// The drawing and title block of an evaluated geometry (`a`, whose calculation must have gone
/// through), the model name and file, and the vortex-lattice neutral point where it was asked
/// for; the first-flight CG and the aft limit marked, the recommendation below the drawing. The
/// numbers are rounded as the result grid rounds.
struct Werkstattdaten {
    Werkstattzeichnung zeichnung;
    Titelblock titel;
};
Werkstattdaten WerkstattDaten(const Auswertung& a, const QString& modell, const QString& datei,
                              std::optional<double> NP);

/// Paints the sheet that explains itself (A4 landscape, `maler` in mm): the whole aircraft in
/// a frame at a usual scale, legend, scale bar and title block; with `raster` the sheets of a
/// full-size plan over it.
/// `faktor`: the sheet is painted that many times its A4 size (a plan's overview on A3 or
/// Letter); its scale and captions say what the paper then shows.
void BlattMalen(QPainter& maler, const Werkstattzeichnung& z, const Titelblock& titel, const Bauplan* raster = nullptr,
                double faktor = 1);

/// The paper a sheet is printed on where the user lives: Letter where the locale measures in
/// inches (the United States), A4 elsewhere.
QPageSize PapierDesOrts();

/// The sheet as the bytes of a file of the format `endung` ("pdf", "svg", "png", "dxf"), across
/// `papier` (A4 the sheet's own size; Letter or another the sheet as large as it fits).
std::optional<QByteArray> WerkstattInhalt(const Werkstattzeichnung& z, const Titelblock& titel, const QString& endung,
                                          int dpi, QString& fehler, const QPageSize& papier = QPageSize(QPageSize::A4));

/// Writes the sheet by the file's ending: ".pdf", ".svg", ".png" (at `dpi`) or ".dxf" (1:1,
/// layers). An existing file is replaced only once the new one is complete.
bool WerkstattExportieren(const Werkstattzeichnung& z, const Titelblock& titel, const QString& pfad, int dpi,
                          QString& fehler, const QPageSize& papier = QPageSize(QPageSize::A4));

}  // namespace cgplan
