#include "ui/hauptfenster/Fokusrahmen.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace cgplan {

bool Fokusrahmen::eventFilter(QObject* objekt, QEvent* ereignis) {
    auto* knopf = qobject_cast<QWidget*>(objekt);
    if (ereignis->type() != QEvent::Paint || !knopf || !knopf->hasFocus())
        return QObject::eventFilter(objekt, ereignis);
    // The control paints itself first; the frame goes over its edge.
    objekt->event(ereignis);
    QPainter maler(knopf);
    maler.setPen(QPen(Qt::black, 1, Qt::DashLine));
    maler.drawRect(knopf->rect().adjusted(0, 0, -1, -1));
    return true;
}

}  // namespace cgplan
