#pragma once

// The control kinds of the window model that Qt does not offer as they are.

#include <QFont>
#include <QImage>
#include <QLabel>
#include <QLineF>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QWidget>

#include <vector>

#include "ui/model/window_design.h"

namespace vantrel::ui {

// The text as a label of the given width shows it: each line filled with as
// many words as fit, breaking only at blanks (never after a "/" or a "-" as
// Qt's own wrapping does); the blanks at a break are dropped, a word wider
// than the line stands alone on it, and line breaks in the text stay.
QString breakAtBlanks(const QString& text, const QFont& font, double width);
// The same for one paragraph (no line breaks) known not to fit on one line.
QString breakParagraphAtBlanks(const QString& paragraph, const QFont& font, double width);

// A label as the windows use it: plain text from the top, broken at blanks,
// an optional single black border with no extra indent, and optionally a
// size that follows its text with the left edge fixed.
class Label : public QLabel {
    Q_OBJECT
public:
    Label(bool bordered, bool sizeFollowsText, QWidget* parent);

    void setText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void narrowToFit();
    // The width of the text without its trailing blanks on one line in the font.
    double oneLineWidth(const QFont& font) const;

    bool m_bordered;
    bool m_sizeFollowsText;
    mutable QString m_measuredText;
    mutable QFont m_measuredFont;
    mutable double m_measuredWidth = -1;
};

// A horizontal scroll bar whose left end is always its first limit, even
// where that is the larger one. Its value is reported once a click is done
// or a dragged thumb is let go, never while dragging. The mouse wheel does
// not move it.
class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    ScrollBar(int leftEnd, int rightEnd, int largeStep, int start, QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void mirrorMouseAction(int action);

    bool m_byMouse = false;
};

// An option button drawn as a circle that fits its box, so that a marker
// only as wide as its circle still shows one.
class ChoiceMarker : public QRadioButton {
    Q_OBJECT
public:
    explicit ChoiceMarker(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
};

// A command button whose caption Qt's word wrap (Qt::TextWordWrap) breaks
// into lines inside the button, while text() keeps the caption as written.
class CaptionButton : public QPushButton {
    Q_OBJECT
public:
    CaptionButton(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// A text box: several lines, wrapped at its width, for the user to type
// into. What is pasted into it (Ctrl+V, Shift+Insert, a middle click) is
// the clipboard's text; with no text there, nothing happens. Qt 6.4 crashes
// pasting a clipboard that offers no format at all, as an X11 clipboard
// does when no program owns it.
class TextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent);

protected:
    void insertFromMimeData(const QMimeData* source) override;
};

// The keyboard focus, drawn as a ring just outside the control that has it
// and in front of its neighbours, so that a marker no wider than its circle
// or a bar's arrows keep their own drawing inside it. One for each window's
// inside area; it shows only while its window has the keyboard.
class FocusRing : public QWidget {
    Q_OBJECT
public:
    static constexpr int kThickness = 2; // logical pixels
    static constexpr int kGap = 1;       // between the ring and the control

    explicit FocusRing(QWidget* area);

    // Rings the control that has just taken the focus, if it is one of this
    // area's; otherwise the ring goes.
    void follow(QWidget* focused);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// An image box: its picture drawn to fill the box. Image boxes take no input.
class ImageBox : public QWidget {
    Q_OBJECT
public:
    ImageBox(QImage picture, QWidget* parent);

    const QImage& picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
};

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
