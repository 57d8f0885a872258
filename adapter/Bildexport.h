#pragma once
// The window's picture written as SVG, PNG or PDF.

#include "graphics/Bildliste.h"

#include <QString>

namespace cgplan {

/// Writes the picture as ".svg", ".png" or ".pdf" (by the file's ending), on the picture
/// area's light-yellow background and at its proportions. Vector formats stay vectors.
/// False, with the reason in `fehler`, for another ending or a file that cannot be written.
bool BildExportieren(const Bildliste& bild, const QString& pfad, QString& fehler);

}  // namespace cgplan
