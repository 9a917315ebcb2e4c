/*
 * Lets a screen reader read a text box with the layout blanks closed up, while the box on the
 * screen keeps every character. readText builds the read text and two offset tables; the interface
 * keeps one of these, builds it again when the document's revision changes, and turns each offset
 * it is given into a box position and each one it gives back into a read offset. Lines are found
 * in the box's own layout, on box positions, so a wrapped line is told as it is shown. Cursor and
 * selection calls work on the box's own text cursor, so the screen and the reader share them.
 */
#include "ui/accessibility/accessible_text_box.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <utility>

namespace vantrel::ui::accessibility {

ReadText readText(const QString& plain)
{
    ReadText read;
    const auto isBlank = [](QChar c) { return c == u' ' || c == u'\t'; };
    const qsizetype length = plain.size();
    // One entry for each position and one for the end, so that every entry is filled below.
    read.fromDocument.resize(std::size_t(length) + 1);
    for (qsizetype at = 0; at < length;) {
        if (!isBlank(plain.at(at))) {
            read.fromDocument[std::size_t(at)] = int(read.text.size());
            read.toDocument.push_back(int(at));
            read.text += plain.at(at++);
            continue;
        }
        qsizetype end = at;
        while (end < length && isBlank(plain.at(end)))
            ++end;
        // A run becomes one blank only between characters on the same line. At the text's start,
        // after a line break, before one or at the text's end it is dropped, though its positions
        // still map to where the next read character goes.
        const bool inLine = at > 0 && plain.at(at - 1) != u'\n' && end < length && plain.at(end) != u'\n';
        for (qsizetype blank = at; blank < end; ++blank)
            read.fromDocument[std::size_t(blank)] = int(read.text.size());
        if (inLine) {
            read.toDocument.push_back(int(at));
            read.text += u' ';
        }
        at = end;
    }
    read.fromDocument[std::size_t(length)] = int(read.text.size());
    read.toDocument.push_back(int(length));
    return read;
}

namespace {

// A text box, named as the window model names it. Its viewport and scroll
// bar are parts of it, not controls of their own. A line is a line as the
// box shows it, wrapped at its width.
class TextBoxInterface : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TextBoxInterface(QPlainTextEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !box()->isReadOnly();
        state.readOnly = box()->isReadOnly();
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    using QAccessibleWidget::text;

    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        const QTextCursor cursor = box()->textCursor();
        // Only one selection is ever told, so any other index, or no selection, leaves the empty
        // range set above.
        if (index != 0 || !cursor.hasSelection())
            return;
        *start = readOffset(cursor.selectionStart());
        *end = readOffset(cursor.selectionEnd());
    }
    int selectionCount() const override { return box()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override
    {
        QTextCursor cursor = box()->textCursor();
        cursor.clearSelection();
        box()->setTextCursor(cursor);
    }
    void setSelection(int, int start, int end) override
    {
        QTextCursor cursor = box()->textCursor();
        // The anchor goes at start and KeepAnchor moves the position to end, so the selection runs
        // between them in either order. An offset on a closed-up blank lands at the start of its
        // run.
        cursor.setPosition(documentPosition(start));
        cursor.setPosition(documentPosition(end), QTextCursor::KeepAnchor);
        box()->setTextCursor(cursor);
    }
    int cursorPosition() const override { return readOffset(box()->textCursor().position()); }
    void setCursorPosition(int position) override
    {
        QTextCursor cursor = box()->textCursor();
        cursor.setPosition(documentPosition(position));
        box()->setTextCursor(cursor);
    }

    QString text(int start, int end) const override { return read().text.mid(start, end - start); }
    int characterCount() const override { return int(read().text.size()); }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, type, start, end);
        return lineText(lineAround(documentPosition(offset)), start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textBeforeOffset(offset, type, start, end);
        const auto [from, to] = lineAround(documentPosition(offset));
        // The first line has none before it, so an empty range at the start is given.
        if (from == 0)
            return lineText({0, 0}, start, end);
        return lineText(lineAround(from - 1), start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAfterOffset(offset, type, start, end);
        const auto [from, to] = lineAround(documentPosition(offset));
        // The last line has none after it, so an empty range at the end of the text is given.
        if (to >= documentLength())
            return lineText({to, to}, start, end);
        return lineText(lineAround(to), start, end);
    }

    QRect characterRect(int offset) const override
    {
        QTextCursor cursor(box()->document());
        cursor.setPosition(documentPosition(offset));
        QRect place = box()->cursorRect(cursor);
        // cursorRect gives a narrow caret, so the width is set to that of the read character. A
        // blank standing for a closed-up run is therefore one space wide.
        place.setWidth(box()->fontMetrics().horizontalAdvance(read().text.mid(offset, 1)));
        return QRect(box()->viewport()->mapToGlobal(place.topLeft()), place.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return readOffset(box()->cursorForPosition(box()->viewport()->mapFromGlobal(point)).position());
    }
    void scrollToSubstring(int, int) override {} // not offered, as by Qt's own text box
    // No formatting is told: one empty set of attributes spans the whole read text.
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    QPlainTextEdit* box() const { return static_cast<QPlainTextEdit*>(widget()); }
    const ReadText& read() const
    {
        // Read again only after a change: the user can type in the box.
        const int revision = box()->document()->revision();
        if (revision != m_revision || m_read.toDocument.empty()) {
            m_read = readText(box()->toPlainText());
            m_revision = revision;
        }
        return m_read;
    }
    int documentLength() const { return int(read().fromDocument.size()) - 1; }
    int readOffset(int position) const
    {
        // Clamped to 0 through the text's length, so any position asked for turns into an offset,
        // even one outside the text.
        return read().fromDocument[std::size_t(std::clamp(position, 0, documentLength()))];
    }
    int documentPosition(int offset) const
    {
        const ReadText& read = this->read();
        // Clamped in the same way, to 0 through the read text's length.
        return read.toDocument[std::size_t(std::clamp(offset, 0, int(read.toDocument.size()) - 1))];
    }
    // The shown line holding the position, from its start to the next
    // line's: the blank a wrap leaves, or the line break, goes with it.
    std::pair<int, int> lineAround(int position) const
    {
        const QTextBlock block = box()->document()->findBlock(position);
        // The last block's length counts a paragraph end beyond the text, so its end is held to
        // the text's length.
        const int blockEnd = std::min(block.position() + block.length(), documentLength());
        const QTextLayout* layout = block.layout();
        if (!layout || layout->lineCount() == 0) // not laid out: the whole line of the text
            return {block.position(), blockEnd};
        const QTextLine line = layout->lineForTextPosition(position - block.position());
        if (!line.isValid())
            return {block.position(), blockEnd};
        const int from = block.position() + line.textStart();
        // Only the block's last shown line reaches blockEnd and takes the line break with it.
        const bool last = line.lineNumber() == layout->lineCount() - 1;
        return {from, last ? blockEnd : from + line.textLength()};
    }
    QString lineText(std::pair<int, int> line, int* start, int* end) const
    {
        *start = readOffset(line.first);
        *end = readOffset(line.second);
        return read().text.mid(*start, *end - *start);
    }

    mutable ReadText m_read;
    mutable int m_revision = -1;
};

} // namespace

// Each box gets its own interface, which keeps its own read text and revision.
QAccessibleInterface* textBoxInterface(QPlainTextEdit* box)
{
    return new TextBoxInterface(box);
}

} // namespace vantrel::ui::accessibility
