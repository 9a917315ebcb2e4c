/*
 * Qt widgets that each paint or respond in their own way, with the drawing set up by the
 * constructor and done in paintEvent. One is a plain-text label that can draw a black one-pixel
 * border and resize to its text. One is a horizontal scroll bar that can run from a larger value
 * on the left, with mouse steps mirrored to match. The rest are a radio marker drawn as its
 * indicator alone, a push button with wrapped, centred caption, and line and shape items that let
 * mouse events through.
 */
#include "ui/controls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <cmath>

namespace vantrel::ui {

Label::Label(bool bordered, bool sizeFollowsText, QWidget* parent)
    : QLabel(parent), m_bordered(bordered), m_sizeFollowsText(sizeFollowsText)
{
    // A typed range such as "<b>8</b> & 16" must show as typed.
    setTextFormat(Qt::PlainText);
    // A label that follows its text stays on one line, so its size hint spans the whole text.
    setWordWrap(!sizeFollowsText);
    setMargin(0);
    setIndent(0);
    // The one-pixel margin keeps the text clear of the border paintEvent draws.
    if (bordered)
        setContentsMargins(1, 1, 1, 1);
}

void Label::setText(const QString& text)
{
    QLabel::setText(text);
    if (m_sizeFollowsText)
        resize(sizeHint());
}

void Label::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!m_bordered)
        return;
    QPainter painter(this);
    painter.setPen(Qt::black);
    // Shrinking by one keeps the one-pixel pen's right and bottom edges inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

ScrollBar::ScrollBar(int leftEnd, int rightEnd, int largeStep, int start, QWidget* parent)
    : QScrollBar(Qt::Horizontal, parent)
{
    // A left end of 100 and a right end of 0 give the range 0 to 100, drawn inverted.
    setRange(std::min(leftEnd, rightEnd), std::max(leftEnd, rightEnd));
    // Qt keeps minimum <= maximum; a bar whose left end is its larger value
    // is drawn mirrored, and its mouse actions are mirrored to match.
    setInvertedAppearance(leftEnd > rightEnd);
    setSingleStep(1);
    setPageStep(largeStep);
    setValue(start);
    // Without tracking, a dragged thumb changes the value only when released.
    setTracking(false);
    connect(this, &QAbstractSlider::actionTriggered, this, &ScrollBar::mirrorMouseAction);
}

void ScrollBar::mousePressEvent(QMouseEvent* event)
{
    // The flag marks the actions the base handler triggers as the mouse's, and is cleared so that
    // key actions are left as Qt makes them.
    m_byMouse = true;
    QScrollBar::mousePressEvent(event);
    m_byMouse = false;
}

void ScrollBar::timerEvent(QTimerEvent* event)
{
    // An arrow or the track held down repeats its action from a timer.
    m_byMouse = true;
    QScrollBar::timerEvent(event);
    m_byMouse = false;
}

void ScrollBar::mirrorMouseAction(int action)
{
    // Qt's arrow keys already follow the mirrored drawing; its mouse actions do not.
    if (!m_byMouse || !invertedAppearance())
        return;
    int step = 0;
    switch (action) {
    case SliderSingleStepAdd: step = -singleStep(); break;
    case SliderSingleStepSub: step = singleStep(); break;
    case SliderPageStepAdd: step = -pageStep(); break;
    case SliderPageStepSub: step = pageStep(); break;
    default: return;
    }
    // The slider position has already moved by Qt's step here, but value() is still the old value.
    // Setting the position overrides that step. At value 40 with page step 10, a mirrored page-add
    // moves to 30, clamped to the range.
    setSliderPosition(std::clamp(value() + step, minimum(), maximum()));
}

ChoiceMarker::ChoiceMarker(QWidget* parent) : QRadioButton(parent) {}

void ChoiceMarker::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const int natural = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, this);
    // The indicator shrinks to fit a marker smaller than the style's size, and is placed at the
    // left, centred vertically.
    const int diameter = std::min({natural, width(), height()});
    option.rect = QRect(0, (height() - diameter) / 2, diameter, diameter);
    painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, option);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect();
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool ChoiceMarker::hitButton(const QPoint& pos) const
{
    // A click anywhere in the marker's box selects it, not only on the indicator.
    return rect().contains(pos);
}

CaptionButton::CaptionButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

void CaptionButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style draws only the button's face; the caption is drawn after, wrapped within the
    // contents area.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(contents, Qt::AlignCenter | Qt::TextWordWrap, text());
}

LineItem::LineItem(QLineF line, QColor colour, int penWidth, QLineF headLeft, QLineF headRight, QWidget* parent)
    : QWidget(parent), m_colour(colour), m_penWidth(penWidth)
{
    // Clicks pass through to the controls underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    std::vector<QLineF> strokes{line};
    if (!headLeft.isNull())
        strokes.push_back(headLeft);
    if (!headRight.isNull())
        strokes.push_back(headRight);
    QRectF bounds;
    for (const QLineF& s : strokes)
        bounds |= QRectF(s.p1(), s.p2()).normalized();
    // The widget covers every stroke's bounds, grown by the pen width on each side and one more
    // pixel right and down, and the strokes are moved into its own coordinates.
    const QRect box = bounds.toAlignedRect().adjusted(-penWidth, -penWidth, penWidth + 1, penWidth + 1);
    setGeometry(box);
    for (const QLineF& s : strokes)
        m_strokes.push_back(s.translated(-box.topLeft()));
}

void LineItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(m_colour, m_penWidth, Qt::SolidLine, Qt::FlatCap));
    for (const QLineF& s : m_strokes)
        painter.drawLine(s);
}

ShapeItem::ShapeItem(ShapeKind kind, QColor border, int borderWidth, Fill fill, QColor fillColour, QWidget* parent)
    : QWidget(parent), m_kind(kind), m_border(border), m_borderWidth(borderWidth), m_fill(fill), m_fillColour(fillColour)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The border lies inside the box, as it does for a drawn shape.
    const int inset = m_borderWidth / 2;
    QRect box = rect().adjusted(inset, inset, -inset - 1, -inset - 1);
    if (m_kind == ShapeKind::Circle) {
        // A circle takes the largest square centred in the box.
        const int diameter = std::min(box.width(), box.height());
        box = QRect(box.center().x() - diameter / 2, box.center().y() - diameter / 2, diameter, diameter);
    }
    switch (m_fill) {
    case Fill::Transparent: painter.setBrush(Qt::NoBrush); break;
    case Fill::Solid: painter.setBrush(m_fillColour); break;
    case Fill::DiagonalCross: painter.setBrush(QBrush(m_fillColour, Qt::DiagCrossPattern)); break;
    }
    painter.setPen(QPen(m_border, m_borderWidth));
    if (m_kind == ShapeKind::Rectangle) {
        painter.drawRect(box);
    } else {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawEllipse(box);
    }
}

} // namespace vantrel::ui
