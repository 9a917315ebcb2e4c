#include "ui/model/line_breaking.h"

#include <QFontMetricsF>
#include <QStringList>
#include <QTextLayout>

#include <limits>
#include <vector>

namespace vantrel::ui {

namespace {

struct Word {
    qsizetype start; // its first character
    qsizetype end;   // just after its last
};

std::vector<Word> wordsOf(QStringView paragraph)
{
    std::vector<Word> words;
    qsizetype at = 0;
    while (at < paragraph.size()) {
        while (at < paragraph.size() && paragraph.at(at) == u' ')
            ++at;
        const qsizetype start = at;
        while (at < paragraph.size() && paragraph.at(at) != u' ')
            ++at;
        if (at > start)
            words.push_back({start, at});
    }
    return words;
}

} // namespace

QStringView withoutTrailingBlanks(QStringView text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    return text.left(end);
}

QString breakParagraphAtBlanks(const QString& paragraph, const QFont& font, double width)
{
    // Each line holds as many words as fit, measured as the line is drawn:
    // its characters shaped together. Measuring each word's line like that
    // cost most of a long label's first paint, so the paragraph is shaped
    // once and where each line would end is read from it; two measures of
    // whole lines confirm the guess (or move it a word, where kerning across
    // the blanks puts it a little off).
    const std::vector<Word> words = wordsOf(paragraph);
    if (words.empty())
        return paragraph;
    const QFontMetricsF metrics(font);
    QTextLayout shaped(paragraph, font);
    QTextOption noWrap;
    noWrap.setWrapMode(QTextOption::NoWrap);
    shaped.setTextOption(noWrap);
    shaped.beginLayout();
    QTextLine whole = shaped.createLine();
    whole.setLineWidth(std::numeric_limits<int>::max() / 4.0);
    shaped.endLayout();
    const auto measure = [&paragraph, &metrics](qsizetype from, qsizetype to) {
        return metrics.horizontalAdvance(paragraph.mid(from, to - from));
    };

    QStringList lines;
    qsizetype lineStart = 0; // the first line keeps its leading blanks
    std::size_t first = 0;
    for (;;) {
        const int reach = whole.xToCursor(whole.cursorToX(int(lineStart)) + width, QTextLine::CursorBetweenCharacters);
        // A word wider than the line stands alone on it.
        std::size_t last = first;
        while (last + 1 < words.size() && words[last + 1].end <= reach)
            ++last;
        while (last > first && measure(lineStart, words[last].end) > width)
            --last;
        while (last + 1 < words.size() && measure(lineStart, words[last + 1].end) <= width)
            ++last;
        if (last + 1 == words.size()) {
            lines << paragraph.mid(lineStart); // trailing blanks and all
            return lines.join(u'\n');
        }
        // The blanks at a break go.
        lines << paragraph.mid(lineStart, words[last].end - lineStart);
        first = last + 1;
        lineStart = words[first].start;
    }
}

QString breakAtBlanks(const QString& text, const QFont& font, double width)
{
    const QFontMetricsF metrics(font);
    QStringList lines;
    for (const QString& paragraph : text.split(u'\n')) {
        // Each line is a beginning of what is left of the paragraph, the
        // whole of it the longest: when that fits, no line breaks, and one
        // measure decides (most labels hold one line).
        if (metrics.horizontalAdvance(withoutTrailingBlanks(paragraph).toString()) <= width)
            lines << paragraph;
        else
            lines << breakParagraphAtBlanks(paragraph, font, width);
    }
    return lines.join(u'\n');
}

} // namespace vantrel::ui
