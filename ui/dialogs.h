#pragma once

#include <QString>

class QWidget;

namespace vantrel::ui {

// The boxes belong to the window whose handler opens them (`owner`, or the
// window it stands in): they stand in front of it, transient for it and
// centred on it, and are application-modal, as the handler waits for them.

// The message box: the prompt with the information icon and one OK button.
// Returns when the user closes it.
void showMessage(const QWidget& owner, const QString& prompt, const QString& title);

// The input box: prompt, title, an empty one-line field, OK and Cancel.
// Gives the text exactly as typed on OK, and "" on Cancel or the close box.
QString askText(const QWidget& owner, const QString& prompt, const QString& title);

} // namespace vantrel::ui
