#pragma once

#include <QString>

namespace vantrel::ui {

// The message box: the prompt with the information icon and one OK button.
// Application-modal; returns when the user closes it.
void showMessage(const QString& prompt, const QString& title);

// The input box: prompt, title, an empty one-line field, OK and Cancel.
// Gives the text exactly as typed on OK, and "" on Cancel or the close box.
QString askText(const QString& prompt, const QString& title);

} // namespace vantrel::ui
