#pragma once
// A focus frame that shows on the window's yellow.

#include <QObject>

namespace cgplan {

/// A dark dashed frame around the option button or check box that has the focus. The style's
/// own mark, a thin tint of the highlight colour, hardly shows on the window's yellow.
class Fokusrahmen : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
};

}  // namespace cgplan
