#pragma once

#include <QColor>
#include <QWidget>

#include "ui/model/window_design.h"

namespace vantrel::ui {

// A rectangle, oval or circle inside its box. Shapes take no input.
class ShapeItem : public QWidget {
    Q_OBJECT
public:
    ShapeItem(ShapeKind kind, QColor border, int borderWidth, Fill fill, QColor fillColour, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ShapeKind m_kind;
    QColor m_border;
    int m_borderWidth;
    Fill m_fill;
    QColor m_fillColour;
};

} // namespace vantrel::ui
