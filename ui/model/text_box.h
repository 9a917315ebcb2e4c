#pragma once

#include <QPlainTextEdit>

namespace vantrel::ui {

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

} // namespace vantrel::ui
