#include "ui/model/controls.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "ui/desktop/device_pixels.h"
#include "ui/desktop/look.h"

namespace vantrel::ui {

namespace {

// Fusion's thumb is at least 26 pixels long: on the windows' short bars it
// fills the whole groove and leaves no track to click. The layouts were
// drawn with thumbs of 8 pixels.
class ShortBarStyle : public QProxyStyle {
public:
    ShortBarStyle() : QProxyStyle(look::newStyle()) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int size = QProxyStyle::pixelMetric(metric, option, widget);
        return metric == PM_ScrollBarSliderMin ? std::min(size, 8) : size;
    }
};

QStyle* shortBarStyle()
{
    static QPointer<QStyle> shared;
    if (!shared) {
        shared = new ShortBarStyle;
        shared->setParent(QCoreApplication::instance());
    }
    return shared;
}

} // namespace

namespace {

// A line's blanks at its end take no room.
QStringView withoutTrailingBlanks(QStringView text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    return text.left(end);
}

struct Word {
    qsizetype start; // its first character
    qsizetype end;   // just after its last
};

std::vector<Word> wordsOf(QStringView paragraph)
{
    std::vector<Word> words;
    qsizetype at = 0;
    while (at < paragraph.size()) {
        while (at < paragraph.size() && paragraph.at(at) == u' ')
            ++at;
        const qsizetype start = at;
        while (at < paragraph.size() && paragraph.at(at) != u' ')
            ++at;
        if (at > start)
            words.push_back({start, at});
    }
    return words;
}

} // namespace

QString breakParagraphAtBlanks(const QString& paragraph, const QFont& font, double width)
{
    // Each line holds as many words as fit, measured as the line is drawn:
    // its characters shaped together. Measuring each word's line like that
    // cost most of a long label's first paint, so the paragraph is shaped
    // once and where each line would end is read from it; two measures of
    // whole lines confirm the guess (or move it a word, where kerning across
    // the blanks puts it a little off).
    const std::vector<Word> words = wordsOf(paragraph);
    if (words.empty())
        return paragraph;
    const QFontMetricsF metrics(font);
    QTextLayout shaped(paragraph, font);
    QTextOption noWrap;
    noWrap.setWrapMode(QTextOption::NoWrap);
    shaped.setTextOption(noWrap);
    shaped.beginLayout();
    QTextLine whole = shaped.createLine();
    whole.setLineWidth(std::numeric_limits<int>::max() / 4.0);
    shaped.endLayout();
    const auto measure = [&paragraph, &metrics](qsizetype from, qsizetype to) {
        return metrics.horizontalAdvance(paragraph.mid(from, to - from));
    };

    QStringList lines;
    qsizetype lineStart = 0; // the first line keeps its leading blanks
    std::size_t first = 0;
    for (;;) {
        const int reach = whole.xToCursor(whole.cursorToX(int(lineStart)) + width, QTextLine::CursorBetweenCharacters);
        // A word wider than the line stands alone on it.
        std::size_t last = first;
        while (last + 1 < words.size() && words[last + 1].end <= reach)
            ++last;
        while (last > first && measure(lineStart, words[last].end) > width)
            --last;
        while (last + 1 < words.size() && measure(lineStart, words[last + 1].end) <= width)
            ++last;
        if (last + 1 == words.size()) {
            lines << paragraph.mid(lineStart); // trailing blanks and all
            return lines.join(u'\n');
        }
        // The blanks at a break go.
        lines << paragraph.mid(lineStart, words[last].end - lineStart);
        first = last + 1;
        lineStart = words[first].start;
    }
}

QString breakAtBlanks(const QString& text, const QFont& font, double width)
{
    const QFontMetricsF metrics(font);
    QStringList lines;
    for (const QString& paragraph : text.split(u'\n')) {
        // Each line is a beginning of what is left of the paragraph, the
        // whole of it the longest: when that fits, no line breaks, and one
        // measure decides (most labels hold one line).
        if (metrics.horizontalAdvance(withoutTrailingBlanks(paragraph).toString()) <= width)
            lines << paragraph;
        else
            lines << breakParagraphAtBlanks(paragraph, font, width);
    }
    return lines.join(u'\n');
}

Label::Label(bool bordered, bool sizeFollowsText, QWidget* parent)
    : QLabel(parent), m_bordered(bordered), m_sizeFollowsText(sizeFollowsText)
{
    // A typed range such as "<b>8</b> & 16" must show as typed.
    setTextFormat(Qt::PlainText);
    setWordWrap(!sizeFollowsText);
    setMargin(0);
    setIndent(0);
    if (bordered)
        setContentsMargins(1, 1, 1, 1);
}

void Label::setText(const QString& text)
{
    QLabel::setText(text);
    if (m_sizeFollowsText)
        resize(sizeHint());
    else
        narrowToFit();
}

double Label::oneLineWidth(const QFont& font) const
{
    // Measured once for each text and font: shaping a text is the dearest
    // part of a label, and start-up and every first Show wait for it.
    if (m_measuredWidth < 0 || m_measuredText != text() || m_measuredFont != font) {
        m_measuredText = text();
        m_measuredFont = font;
        m_measuredWidth = QFontMetricsF(font).horizontalAdvance(withoutTrailingBlanks(m_measuredText).toString());
    }
    return m_measuredWidth;
}

void Label::narrowToFit()
{
    // The layouts were measured in "MS Sans Serif", and its stand-in runs a
    // few per cent wider: a text that just misses its one-line box is drawn
    // a little narrower rather than broken onto a line the box cannot show.
    // A text far too long stays cut off, as laid out.
    constexpr int kNarrowest = 90; // per cent of the normal width
    QFont font = this->font();
    font.setStretch(QFont::AnyStretch);
    const QString shown = text();
    const double room = contentsRect().width();
    const auto advance = [this](const QFont& f) { return oneLineWidth(f); };
    const bool oneLineHigh = contentsRect().height() < 2 * QFontMetricsF(font).lineSpacing();
    if (oneLineHigh && !shown.contains(u'\n') && advance(font) > room && advance(font) * kNarrowest / 100 <= room) {
        int stretch = int(100 * room / advance(font));
        font.setStretch(stretch);
        while (stretch > kNarrowest && advance(font) > room)
            font.setStretch(--stretch);
    }
    if (font != this->font())
        setFont(font);
}

void Label::paintEvent(QPaintEvent*)
{
    // Drawn as QLabel draws plain text, with the lines broken here rather
    // than by Qt, which also breaks after "/" and "-".
    QPainter painter(this);
    const QRect room = contentsRect();
    QString shown = text();
    if (wordWrap() && shown.contains(u'\n'))
        shown = breakAtBlanks(shown, font(), room.width());
    else if (wordWrap() && oneLineWidth(font()) > room.width())
        shown = breakParagraphAtBlanks(shown, font(), room.width()); // measured already: it does not fit
    style()->drawItemText(&painter, room, int(alignment()) | Qt::TextForceLeftToRight, palette(), isEnabled(), shown,
                          foregroundRole());
    if (m_bordered)
        DevicePixels(painter).frame(painter, rect(), look::kTextBlack, 1);
}

ScrollBar::ScrollBar(int leftEnd, int rightEnd, int largeStep, int start, QWidget* parent)
    : QScrollBar(Qt::Horizontal, parent)
{
    setRange(std::min(leftEnd, rightEnd), std::max(leftEnd, rightEnd));
    // Qt keeps minimum <= maximum; a bar whose left end is its larger value
    // is drawn mirrored, and its mouse actions are mirrored to match.
    setInvertedAppearance(leftEnd > rightEnd);
    setSingleStep(1);
    setPageStep(largeStep);
    setValue(start);
    setTracking(false);
    setStyle(shortBarStyle());
    connect(this, &QAbstractSlider::actionTriggered, this, &ScrollBar::mirrorMouseAction);
}

bool ScrollBar::event(QEvent* event)
{
    // A user scrolling with the pointer resting over a bar would change a
    // weighing figure unnoticed. The wheel goes on to the window, which
    // does nothing with it. (QScrollBar takes the wheel in event(), not in
    // wheelEvent().)
    if (event->type() == QEvent::Wheel) {
        event->ignore();
        return false;
    }
    return QScrollBar::event(event);
}

void ScrollBar::mousePressEvent(QMouseEvent* event)
{
    m_byMouse = true;
    QScrollBar::mousePressEvent(event);
    m_byMouse = false;
}

void ScrollBar::keyPressEvent(QKeyEvent* event)
{
    // Qt runs a bar's keys by value, and steps a horizontal bar backwards on
    // the arrow keys; a bar whose left end is its larger value then went the
    // wrong way on every key. Each key moves the thumb as drawn: Left, PageUp
    // and Home towards the left end, Right, PageDown and End towards the right.
    struct KeyMove {
        int key;
        bool rightwards;
        SliderAction up;   // towards the maximum
        SliderAction down; // towards the minimum
    };
    static constexpr KeyMove kMoves[] = {
        {Qt::Key_Left, false, SliderSingleStepAdd, SliderSingleStepSub},
        {Qt::Key_Right, true, SliderSingleStepAdd, SliderSingleStepSub},
        {Qt::Key_PageUp, false, SliderPageStepAdd, SliderPageStepSub},
        {Qt::Key_PageDown, true, SliderPageStepAdd, SliderPageStepSub},
        {Qt::Key_Home, false, SliderToMaximum, SliderToMinimum},
        {Qt::Key_End, true, SliderToMaximum, SliderToMinimum},
    };
    const auto move = std::ranges::find(kMoves, event->key(), &KeyMove::key);
    if (move == std::end(kMoves)) {
        QScrollBar::keyPressEvent(event);
        return;
    }
    triggerAction(move->rightwards != invertedAppearance() ? move->up : move->down);
    event->accept();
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
    // The arrow keys follow the drawing (keyPressEvent); Qt's mouse actions do not.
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
    setSliderPosition(std::clamp(value() + step, minimum(), maximum()));
}

ChoiceMarker::ChoiceMarker(QWidget* parent) : QRadioButton(parent)
{
    // A button fills its box with the Button role; a marker stands on its
    // back colour, which the window model gives as the Window role.
    setBackgroundRole(QPalette::Window);
}

void ChoiceMarker::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.state &= ~QStyle::State_HasFocus; // the focus ring shows it
    const int natural = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, this);
    const int diameter = std::min({natural, width(), height()});
    option.rect = QRect(0, (height() - diameter) / 2, diameter, diameter);
    painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, option);
}

bool ChoiceMarker::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}

CaptionButton::CaptionButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{}

void CaptionButton::keyPressEvent(QKeyEvent* event)
{
    // Outside a dialog Qt presses a button on Space only; Enter presses the
    // button with the focus too, so that every command is a key away.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || event->modifiers() & ~Qt::KeypadModifier) {
        QPushButton::keyPressEvent(event);
        return;
    }
    click();
    event->accept();
}

void CaptionButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.state &= ~QStyle::State_HasFocus; // the focus ring shows it
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(contents, Qt::AlignCenter | Qt::TextWordWrap, text());
}

TextBox::TextBox(QWidget* parent) : QPlainTextEdit(parent)
{}

void TextBox::insertFromMimeData(const QMimeData* source)
{
    if (source && source->hasText())
        QPlainTextEdit::insertFromMimeData(source);
}

FocusRing::FocusRing(QWidget* area) : QWidget(area)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusRing::follow(QWidget* focused)
{
    if (!focused || focused == this || focused->parentWidget() != parentWidget()) {
        hide();
        return;
    }
    // Cut at the area's edge, where it runs along the control's own edge.
    constexpr int reach = kGap + kThickness;
    setGeometry(focused->geometry().adjusted(-reach, -reach, reach, reach) & parentWidget()->rect());
    raise();
    show();
}

void FocusRing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A window printed (recorded as a picture first) shows no focus on paper.
    if (painter.paintEngine()->type() == QPaintEngine::Picture)
        return;
    DevicePixels(painter).frame(painter, rect(), look::kFocusRing, kThickness);
}

ImageBox::ImageBox(QImage picture, QWidget* parent) : QWidget(parent), m_picture(std::move(picture))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ImageBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_picture.isNull())
        return;
    // On paper (printing records the window as a picture) the image goes as
    // an image: a page holding a brush of it came out of the print server
    // blank.
    if (painter.paintEngine()->type() != QPaintEngine::Raster) {
        painter.drawImage(rect(), m_picture);
        return;
    }
    // On the screen the box is filled with the picture as a brush:
    // drawImage() takes Qt's direct scaling for a 32-bit picture, which
    // places the box's edges its own way and at 125 % left out the
    // photograph's bottom row of device pixels. Filled, the picture covers
    // the device pixels it always has.
    QBrush picture(m_picture);
    picture.setTransform(
        QTransform::fromScale(width() / double(m_picture.width()), height() / double(m_picture.height())));
    painter.setPen(Qt::NoPen);
    painter.setBrush(picture);
    painter.drawRect(rect());
}

LineItem::LineItem(QLineF line, QColor colour, int penWidth, QLineF headLeft, QLineF headRight, QWidget* parent)
    : QWidget(parent), m_colour(colour), m_penWidth(penWidth)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    std::vector<QLineF> strokes{line};
    if (!headLeft.isNull())
        strokes.push_back(headLeft);
    if (!headRight.isNull())
        strokes.push_back(headRight);
    QRectF bounds;
    for (const QLineF& s : strokes)
        bounds |= QRectF(s.p1(), s.p2()).normalized();
    const QRect box = bounds.toAlignedRect().adjusted(-penWidth, -penWidth, penWidth + 1, penWidth + 1);
    setGeometry(box);
    for (const QLineF& s : strokes)
        m_strokes.push_back(s.translated(-box.topLeft()));
}

void LineItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const DevicePixels device(painter);
    painter.setPen(QPen(m_colour, m_penWidth, Qt::SolidLine, Qt::FlatCap));
    for (const QLineF& s : m_strokes) {
        if (device.axisAligned() && (s.x1() == s.x2() || s.y1() == s.y2()))
            device.straightStroke(painter, s, m_colour, m_penWidth);
        else
            painter.drawLine(s);
    }
}

ShapeItem::ShapeItem(ShapeKind kind, QColor border, int borderWidth, Fill fill, QColor fillColour, QWidget* parent)
    : QWidget(parent), m_kind(kind), m_border(border), m_borderWidth(borderWidth), m_fill(fill),
      m_fillColour(fillColour)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const DevicePixels device(painter);
    // The border lies inside the box, on the device pixels the box owns.
    const QRectF owned = device.owned(rect());
    const QSizeF pen = device.thickness(m_borderWidth);
    QBrush fill;
    switch (m_fill) {
    case Fill::Transparent: break;
    case Fill::Solid: fill = QBrush(m_fillColour); break;
    case Fill::DiagonalCross: fill = QBrush(m_fillColour, Qt::DiagCrossPattern); break;
    }
    if (m_kind == ShapeKind::Rectangle) {
        if (fill.style() != Qt::NoBrush)
            painter.fillRect(owned.adjusted(pen.width(), pen.height(), -pen.width(), -pen.height()), fill);
        device.frame(painter, rect(), m_border, m_borderWidth);
        return;
    }
    // The pen's middle runs half its width inside the box's edge.
    QRectF box = owned.adjusted(pen.width() / 2, pen.height() / 2, -pen.width() / 2, -pen.height() / 2);
    if (m_kind == ShapeKind::Circle) {
        const double diameter = std::min(box.width(), box.height());
        box = QRectF(box.center() - QPointF(diameter, diameter) / 2, QSizeF(diameter, diameter));
    }
    // The hatching scales with the drawing, so that on paper it keeps its
    // spacing on the screen rather than shrinking to a tint.
    painter.setRenderHints(QPainter::Antialiasing | QPainter::NonCosmeticBrushPatterns);
    painter.setBrush(fill);
    painter.setPen(QPen(m_border, std::min(pen.width(), pen.height())));
    painter.drawEllipse(box);
}

} // namespace vantrel::ui
