#include "ui/Hauptfenster.h"
#include "ui/Plattform.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    cgplan::QtPlattform plattform;
    cgplan::Hauptfenster fenster(plattform);
    fenster.show();
    return app.exec();
}
