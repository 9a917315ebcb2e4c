/*
 * Passes pasted or dropped data to the editor only when it carries text.
 */
#include "ui/model/text_box.h"

#include <QMimeData>

namespace vantrel::ui {

TextBox::TextBox(QWidget* parent) : QPlainTextEdit(parent)
{}

void TextBox::insertFromMimeData(const QMimeData* source)
{
    if (source && source->hasText())
        QPlainTextEdit::insertFromMimeData(source);
}

} // namespace vantrel::ui
