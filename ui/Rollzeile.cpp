#include "ui/Rollzeile.h"

#include <QLabel>
#include <QScrollArea>

namespace cgplan {

QLabel* Rollzeile(QWidget* eltern, const QString& name, const QString& rahmenName, const QRect& lage,
                  QScrollArea*& rahmen) {
    rahmen = new QScrollArea(eltern);
    rahmen->setObjectName(rahmenName);
    rahmen->setGeometry(lage);
    rahmen->setFrameShape(QFrame::NoFrame);
    rahmen->setWidgetResizable(true);
    rahmen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rahmen->setFocusPolicy(Qt::NoFocus);
    // The colour of what it stands on shows through.
    rahmen->viewport()->setAutoFillBackground(false);
    auto* zeile = new QLabel;
    zeile->setObjectName(name);
    zeile->setAutoFillBackground(false);
    zeile->setWordWrap(true);
    zeile->setTextFormat(Qt::PlainText);
    zeile->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette farbe = zeile->palette();
    farbe.setColor(QPalette::WindowText, Qt::black);
    zeile->setPalette(farbe);
    rahmen->setWidget(zeile);
    rahmen->hide();
    return zeile;
}

}  // namespace cgplan
