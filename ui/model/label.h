#pragma once

#include <QFont>
#include <QLabel>
#include <QString>

namespace vantrel::ui {

// A label as the windows use it: plain text broken at blanks
// (line_breaking.h), an optional single black border with no extra indent,
// and optionally a size that follows its text with the left edge fixed.
class Label : public QLabel {
    Q_OBJECT
public:
    Label(bool bordered, bool sizeFollowsText, QWidget* parent);

    // Gives the label its text and fits it: a label whose size follows its
    // text takes the text's size, another one draws a text that just misses
    // its one line a little narrower. (QLabel::setText() does neither.)
    void showText(const QString& text);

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

} // namespace vantrel::ui
