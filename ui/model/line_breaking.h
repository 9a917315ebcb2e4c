#pragma once

// Breaking a label's text into lines at blanks, as the windows were laid
// out: never after a "/" or a "-", as Qt's own wrapping does.

#include <QFont>
#include <QString>
#include <QStringView>

namespace vantrel::ui {

// The text as a label of the given width shows it: each line filled with as
// many words as fit, breaking only at blanks; the blanks at a break are
// dropped, a word wider than the line stands alone on it, and line breaks
// in the text stay.
QString breakAtBlanks(const QString& text, const QFont& font, double width);
// The same for one paragraph (no line breaks) known not to fit on one line.
QString breakParagraphAtBlanks(const QString& paragraph, const QFont& font, double width);

// The text without the blanks at its end, which take no room on a line.
QStringView withoutTrailingBlanks(QStringView text);

} // namespace vantrel::ui
