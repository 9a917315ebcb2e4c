#pragma once

#include <QString>

class QWidget;

namespace vantrel::ui {

// The boxes belong to the window whose handler opens them (`owner`, or the
// window it stands in): they stand in front of it, transient for it and
// centred on it, and are application-modal, as the handler waits for them.

enum class MessageIcon { Information, Warning };

// The message box: the prompt with its icon (the information icon unless
// told otherwise) and one OK button. Returns when the user closes it.
void showMessage(const QWidget& owner, const QString& prompt, const QString& title,
                 MessageIcon icon = MessageIcon::Information);

// A warning that offers a way on: the prompt with the warning icon, a
// button that takes that way (`choice`, the default) and Cancel. True when
// the user takes it; Cancel, Escape or the close box give false.
bool offerChoice(const QWidget& owner, const QString& prompt, const QString& title, const QString& choice);

// The file chooser for a file to write, in the program's own look whatever
// the desktop's: it opens in the folder of `suggested` with its name filled
// in, shows the files that `filter` names, adds `suffix` to a name typed
// without one, and asks before it lets a file be replaced. Gives the chosen
// file, or "" on Cancel or the close box.
QString chooseFileToWrite(const QWidget& owner, const QString& title, const QString& suggested, const QString& filter,
                          const QString& suffix);

// The input box: prompt, title, an empty one-line field, OK and Cancel.
// Gives the text exactly as typed on OK, and "" on Cancel or the close box.
QString askText(const QWidget& owner, const QString& prompt, const QString& title);

} // namespace vantrel::ui
