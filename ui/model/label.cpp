#include "ui/model/label.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>

#include "ui/desktop/device_pixels.h"
#include "ui/desktop/look.h"
#include "ui/model/line_breaking.h"

namespace vantrel::ui {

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

void Label::showText(const QString& text)
{
    setText(text);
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

} // namespace vantrel::ui
