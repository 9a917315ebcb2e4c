// Every window of the program against its own table: its title stands
// indented as its design says, each control stands on its twips, and each
// text fits the box it was laid out for.

#include <QAbstractButton>
#include <QLabel>

#include "ui/app/program.h"
#include "ui/model/line_breaking.h"
#include "ui/model/windows.h"
#include "ui/screens/screens.h"
#include "widget_fixture.h"

using namespace vantrel::ui;

namespace {

// Labels whose text the layout itself cuts off: they reach beyond the
// window's edge, are covered by a control in front of them, or (Form4's
// "Passenger wt. passenger") break onto a second line their box cannot show.
bool clippedByDesign(std::string_view window, std::string_view label)
{
    return (window == "Form3" && label == "Label4") || (window == "Form4" && label == "Lblpassw");
}

QRect expectedGeometry(const Control& control, double verticalUnit, const QWidget* widget)
{
    const QRect place = toPixels(control.rect, verticalUnit);
    const bool ownSize = control.sizeFollowsText || (control.kind == Kind::Image && !control.stretched);
    return ownSize ? QRect(place.topLeft(), widget->size()) : place;
}

// Lines filled word by word, each line measured whole at every word: the
// plain way of breaking at blanks that breakAtBlanks() must agree with.
QString measuringEveryWord(const QString& text, const QFontMetricsF& metrics, double width)
{
    QStringList lines;
    for (const QString& paragraph : text.split(u'\n')) {
        QString line;
        bool lineHasWord = false;
        qsizetype at = 0;
        while (at < paragraph.size()) {
            const qsizetype blanksStart = at;
            while (at < paragraph.size() && paragraph.at(at) == u' ')
                ++at;
            const qsizetype wordStart = at;
            while (at < paragraph.size() && paragraph.at(at) != u' ')
                ++at;
            const QString blanks = paragraph.mid(blanksStart, wordStart - blanksStart);
            const QString word = paragraph.mid(wordStart, at - wordStart);
            if (lineHasWord && !word.isEmpty() && metrics.horizontalAdvance(line + blanks + word) > width) {
                lines << line;
                line = word;
                continue;
            }
            line += blanks + word;
            lineHasWord = lineHasWord || !word.isEmpty();
        }
        lines << line;
    }
    return lines.join(u'\n');
}

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void windows_data();
    void controlsStandOnTheirTwips();
    void controlsStandOnTheirTwips_data() { windows_data(); }
    void textsFitTheirBoxes();
    void textsFitTheirBoxes_data() { windows_data(); }
    void textsKeepTheSizeTheLayoutWasMadeFor();
    void textsKeepTheSizeTheLayoutWasMadeFor_data() { windows_data(); }
    void labelsBreakAsMeasuringEveryWordWould();
    void labelsBreakAsMeasuringEveryWordWould_data() { windows_data(); }
    void cleanup();

private:
    Window* load(const QString& name);

    vantrel::test::WidgetFixture m_fixture;
};

// clang-format off
void LayoutTest::windows_data()
{
    QTest::addColumn<QString>("window");
    for (const WindowDesign* design : screens::programWindows()) {
        const QByteArray name(design->name.data(), qsizetype(design->name.size()));
        QTest::newRow(name.constData()) << QString::fromLatin1(name);
    }
}
// clang-format on

Window* LayoutTest::load(const QString& name)
{
    return m_fixture.makeProgram().windows().load(name.toStdString());
}

void LayoutTest::cleanup()
{
    QVERIFY(m_fixture.finish());
}

void LayoutTest::controlsStandOnTheirTwips()
{
    QFETCH(QString, window);
    Window* loaded = load(window);
    QVERIFY(loaded);
    const WindowDesign& design = loaded->design();
    // The blanks push the title towards the middle of the title bar.
    QCOMPARE(loaded->windowTitle(), QString(design.titleIndent, u' ') + toQString(design.title));
    QCOMPARE(loaded->inside()->size(), toPixels(TwipRect{0, 0, design.inside.width, design.inside.height}).size());
    for (const Control& control : design.controls) {
        if (control.name.empty() || control.kind == Kind::Line)
            continue;
        const QWidget* widget = loaded->control(control.name);
        QVERIFY2(widget, control.name.data());
        QCOMPARE(widget->parentWidget(), loaded->inside());
        QVERIFY2(widget->geometry() == expectedGeometry(control, design.verticalUnit, widget), control.name.data());
    }
}

void LayoutTest::textsFitTheirBoxes()
{
    QFETCH(QString, window);
    Window* loaded = load(window);
    for (const Control& control : loaded->design().controls) {
        if (control.kind != Kind::Label && control.kind != Kind::Button)
            continue;
        if (control.sizeFollowsText || clippedByDesign(loaded->name(), control.name))
            continue;
        const QWidget* widget = loaded->control(control.name);
        const QString text = control.kind == Kind::Label ? static_cast<const QLabel*>(widget)->text()
                                                         : static_cast<const QAbstractButton*>(widget)->text();
        const QFontMetrics metrics(widget->font());
        const QRect box = widget->contentsRect();
        const QString where = loaded->objectName() + '.' + widget->objectName();
        // A box one line high shows its text on that one line.
        if (box.height() < 2 * metrics.height() && control.kind == Kind::Label && !text.contains(u'\n')) {
            QVERIFY2(metrics.horizontalAdvance(text.trimmed()) <= box.width(),
                     qPrintable(where + " does not fit on one line: " + text));
        }
        // And every text, broken at blanks as a label breaks it, fits the box it was given.
        const QString lines = control.kind == Kind::Label ? breakAtBlanks(text, widget->font(), box.width()) : text;
        const int wrap = control.kind == Kind::Label ? 0 : int(Qt::TextWordWrap);
        const QRect wrapped = metrics.boundingRect(QRect(0, 0, box.width(), 10000), wrap, lines);
        QVERIFY2(wrapped.height() <= box.height() && wrapped.width() <= box.width(),
                 qPrintable(where + " is cut off: " + text));
    }
}

void LayoutTest::textsKeepTheSizeTheLayoutWasMadeFor()
{
    // The windows were laid out with their fonts at 96 dots per inch of
    // logical pixels, whatever font DPI or scale the desktop sets: a text
    // no larger, which would be cut off, nor smaller.
    QFETCH(QString, window);
    Window* loaded = load(window);
    QImage at96(1, 1, QImage::Format_RGB32);
    at96.setDotsPerMeterX(qRound(96 / 0.0254));
    at96.setDotsPerMeterY(qRound(96 / 0.0254));
    for (const QWidget* widget : loaded->findChildren<QWidget*>()) {
        const QFont& font = widget->font();
        QCOMPARE(QFontMetricsF(font).height(), QFontMetricsF(QFont(font, &at96)).height());
    }
}

void LayoutTest::labelsBreakAsMeasuringEveryWordWould()
{
    // breakAtBlanks() measures a whole paragraph first and stops there when
    // it fits; otherwise it guesses each line's end from the paragraph shaped
    // whole, then confirms it.
    QFETCH(QString, window);
    Window* loaded = load(window);
    for (const Control& control : loaded->design().controls) {
        if (control.kind != Kind::Label || control.sizeFollowsText)
            continue;
        const QLabel* label = loaded->label(control.name);
        const QFontMetricsF metrics(label->font());
        const double width = label->contentsRect().width();
        QCOMPARE(breakAtBlanks(label->text(), label->font(), width), measuringEveryWord(label->text(), metrics, width));
    }
}

VANTREL_UI_TEST_MAIN(LayoutTest)
#include "tst_layout.moc"
