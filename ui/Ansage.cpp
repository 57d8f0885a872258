/*
 * Keeps one hidden one-pixel QLabel per top-level window to pass text to screen readers. Ansagen
 * makes the label on first use and installs an accessibility factory once per process, so the
 * label reports its text as its name and takes its role from the "alarm" property. It then sets
 * the text, hides and shows the label, and posts an event. AnsageErneuern only rewrites a label
 * that already holds text.
 */
#include "ui/Ansage.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace cgplan {

namespace {

const char* const ansageName = "Ansage";
const char* const alarmEigenschaft = "alarm";

// The line as a screen reader sees it: a notification (or an alert) whose name is its text.
class AnsageZugang : public QAccessibleWidget {
public:
    explicit AnsageZugang(QWidget* w) : QAccessibleWidget(w, QAccessible::Notification) {}
    QAccessible::Role role() const override {
        // The role is read on every query, so a line switched between alert and notification
        // reports its current kind.
        return widget()->property(alarmEigenschaft).toBool() ? QAccessible::AlertMessage : QAccessible::Notification;
    }
    QString text(QAccessible::Text art) const override {
        if (art == QAccessible::Name) return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(art);
    }
};

QAccessibleInterface* fabrik(const QString& klasse, QObject* objekt) {
    // Only a QLabel named "Ansage" gets this interface; returning nullptr lets Qt build its
    // default one.
    if (klasse == QLatin1String("QLabel") && objekt && objekt->objectName() == QLatin1String(ansageName))
        return new AnsageZugang(static_cast<QWidget*>(objekt));
    return nullptr;
}

}  // namespace

void AnsageErneuern(QWidget* fenster, const QString& text) {
    if (!fenster) return;
    auto* zeile = fenster->window()->findChild<QLabel*>(QLatin1String(ansageName), Qt::FindDirectChildrenOnly);
    // A window whose line was never spoken, or is empty, gets no line, so a language change brings
    // up nothing new.
    if (zeile && !zeile->text().isEmpty()) zeile->setText(text);
}

void Ansagen(QWidget* fenster, const QString& text, bool alarm) {
    if (!fenster) return;
    QWidget* oben = fenster->window();
    auto* zeile = oben->findChild<QLabel*>(QLatin1String(ansageName), Qt::FindDirectChildrenOnly);
    if (!zeile) {
        // The static initializer installs the factory exactly once, before the first line exists,
        // so that line's interface is an AnsageZugang.
        static const bool eingerichtet = (QAccessible::installFactory(fabrik), true);
        (void)eingerichtet;
        zeile = new QLabel(oben);
        zeile->setObjectName(QLatin1String(ansageName));
        zeile->setGeometry(0, 0, 1, 1);
    }
    // Lowered beneath its siblings, the pixel stays covered by the window's own widgets.
    zeile->lower();
    zeile->setProperty(alarmEigenschaft, alarm);
    zeile->setText(text);
    // A reader speaks a notification or alert when it comes into view.
    zeile->hide();
    zeile->show();
    // Stops send Alert; anything else sends NameChanged.
    QAccessibleEvent melden(zeile, alarm ? QAccessible::Alert : QAccessible::NameChanged);
    QAccessible::updateAccessibility(&melden);
}

}  // namespace cgplan
