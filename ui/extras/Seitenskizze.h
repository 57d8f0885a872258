#pragma once
// A biplane's or tandem's wings seen from the side.

#include "model/Geometrie.h"

#include <QWidget>

#include <optional>

namespace cgplan {

/// A biplane's or tandem's wings seen from the side: each root chord as a bar at its place and
/// height, the stagger (or gap) and the height between them dimensioned. Its accessible
/// description says the same in words, with the values.
class Seitenskizze : public QWidget {
public:
    explicit Seitenskizze(QWidget* eltern);

    /// The first wing's root chord and the second wing (nothing: a monoplane).
    void setzen(double tiefe1, const std::optional<Zweitfluegel>& z);

protected:
    void paintEvent(QPaintEvent*) override;
    void changeEvent(QEvent* ereignis) override;

private:
    void beschreiben();

    double tiefe1_ = 0;
    std::optional<Zweitfluegel> z_;
};

}  // namespace cgplan
