#pragma once

// A text box as assistive technology reads it. Its texts are laid out with
// runs of blanks and tab characters, which a screen reader would otherwise
// read out (a tab as "tab") or pass on to its speech as they are: it is
// read with each run closed up to one blank, and none where a line starts
// or ends. The box on the screen keeps every character.

#include <QString>

#include <vector>

class QAccessibleInterface;
class QPlainTextEdit;

namespace vantrel::ui::accessibility {

// The text as read, and the offsets both ways between it and the box's own.
struct ReadText {
    QString text;
    std::vector<int> fromDocument; // for each position in the box's text, and its end
    std::vector<int> toDocument;   // for each character read, and the end
};
ReadText readText(const QString& plain);

QAccessibleInterface* textBoxInterface(QPlainTextEdit* box);

} // namespace vantrel::ui::accessibility
