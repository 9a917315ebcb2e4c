#pragma once

#include <QColor>
#include <QLineF>
#include <QWidget>

#include <vector>

namespace vantrel::ui {

// A drawn line, optionally with an arrow head at its end. Lines take no input.
class LineItem : public QWidget {
    Q_OBJECT
public:
    LineItem(QLineF line, QColor colour, int penWidth, QLineF headLeft, QLineF headRight, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<QLineF> m_strokes; // in the widget's own coordinates
    QColor m_colour;
    int m_penWidth;
};

} // namespace vantrel::ui
