// File, Print as it reaches paper: one page at the window's size on the
// screen, drawn as text and lines that a PDF reader reads back, showing the
// window as it looks at that moment, but for the keyboard focus; and a job
// that fails, at the start or at the end, is reported.

#include <QAbstractButton>
#include <QPaintEngine>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "ui/controls.h"
#include "ui/look.h"
#include "ui/print_page.h"
#include "ui/printing.h"
#include "ui/windows.h"
#include "widget_fixture.h"

using namespace vantrel::ui;
using vantrel::test::activate;
using vantrel::test::click;

namespace {

// A paint engine that takes every drawing and then loses the job as it ends.
class LosesTheJobEngine : public QPaintEngine {
public:
    LosesTheJobEngine() : QPaintEngine(AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return false; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF&, const QTextItem&) override {}
    Type type() const override { return User; }
};

class PrinterThatLosesTheJob : public QPrinter {
public:
    QPaintEngine* paintEngine() const override { return &m_engine; }

private:
    mutable LosesTheJobEngine m_engine;
};

// Runs a poppler tool on the PDF and gives what it writes.
QString poppler(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

struct Word {
    QString text;
    QRectF box; // in points
};

// The words of the PDF's first page with their places, as `pdftotext -bbox` reads them.
QList<Word> wordsOf(const QString& pdf)
{
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<Word> words;
    const QString html = poppler(QStringLiteral("pdftotext"), {"-bbox", pdf, "-"});
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        words << Word{match.captured(5), QRectF(QPointF(match.captured(1).toDouble(), match.captured(2).toDouble()),
                                                QPointF(match.captured(3).toDouble(), match.captured(4).toDouble()))};
    }
    return words;
}

QRectF placeOf(const QList<Word>& words, const QString& text)
{
    for (const Word& w : words) {
        if (w.text == text)
            return w.box;
    }
    return {};
}

// File, Print on the given printer rather than the default one.
void printWindow(const Window& window, QPrinter& printer)
{
    reportPrintResult(window, printOn(printer, *window.inside(), documentName(window)), printer.printerName());
}

} // namespace

class PrintingTest : public vantrel::test::ProgramTest {
    Q_OBJECT

private slots:
    void init();
    void aCalculatedScreenPrintsAsTextOnOnePage();
    void typedAndScrolledTextPrintsAsShown_data();
    void typedAndScrolledTextPrintsAsShown();
    void theFocusRingStaysOffThePaper();
    void aJobLostAtTheEndIsReported();
    void aPrinterThatWillNotStartIsReported();

private:
    Window* open(const char* name);
    QString printToPdf(Window* window);

    QTemporaryDir m_folder;
};

void PrintingTest::init()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is needed to read the printed page back");
    ProgramTest::init();
}

Window* PrintingTest::open(const char* name)
{
    m_fixture.windows().show(name);
    return m_fixture.windows().find(name);
}

QString PrintingTest::printToPdf(Window* window)
{
    const QString pdf = m_folder.filePath(window->objectName() + QStringLiteral(".pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printWindow(*window, printer);
    return pdf;
}

void PrintingTest::aCalculatedScreenPrintsAsTextOnOnePage()
{
    Window* screen = open("Form2");
    QVERIFY(screen);
    click(screen->button("CmdOEW"));
    click(screen->button("CmdECG"));
    const QString pdf = printToPdf(screen);

    QVERIFY(poppler(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    const QString text = poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    for (const char* words : {"Calculate Empty C.G. for Taildragger", "Enter aircraft C.G. range ->", "7.11", "492",
                              "<-- click here to calculate most rearward loading"})
        QVERIFY2(text.contains(QLatin1String(words)), words);

    // On paper the window keeps its size on the screen: the two results,
    // each centred in its box, stand 212 pixels (2.21 inches) apart.
    const QList<Word> words = wordsOf(pdf);
    const QRectF cg = placeOf(words, QStringLiteral("7.11"));
    const QRectF weight = placeOf(words, QStringLiteral("492"));
    QVERIFY(!cg.isNull() && !weight.isNull());
    const double apart = weight.center().x() - cg.center().x();
    QVERIFY2(qAbs(apart - 212.0 / 96 * 72) < 2, qPrintable(QString::number(apart) + " points apart"));
}

// clang-format off
void PrintingTest::typedAndScrolledTextPrintsAsShown_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("scrolled");
    QTest::newRow("typed into the information screen") << "Form3" << false;
    QTest::newRow("typed into the help screen, scrolled to its end") << "Form7" << true;
}
// clang-format on

void PrintingTest::typedAndScrolledTextPrintsAsShown()
{
    QFETCH(QString, window);
    QFETCH(bool, scrolled);
    Window* screen = open(qPrintable(window));
    QVERIFY(screen);
    QPlainTextEdit* box = screen->inside()->findChild<QPlainTextEdit*>();
    const QString firstLine = box->toPlainText().section(u'\n', 0, 0).simplified();
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("Zebra typed here "));
    if (scrolled) {
        box->moveCursor(QTextCursor::End);
        box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
    }
    const QString text = poppler(QStringLiteral("pdftotext"), {printToPdf(screen), QStringLiteral("-")});
    if (!scrolled) {
        QVERIFY2(text.contains(QLatin1String("Zebra typed here")), qPrintable(text.left(300)));
        return;
    }
    // Scrolled to its end, the box shows its last line, and its first no longer.
    const QString lastLine = box->toPlainText().trimmed().section(u'\n', -1).simplified();
    QVERIFY2(text.contains(lastLine.left(20)), qPrintable(lastLine));
    QVERIFY2(!text.contains(firstLine), qPrintable(firstLine));
}

void PrintingTest::theFocusRingStaysOffThePaper()
{
    Window* screen = open("Form2");
    QVERIFY(screen);
    QVERIFY(activate(*screen));
    screen->button("CmdECG")->setFocus();
    QVERIFY(screen->findChild<FocusRing*>()->isVisible());
    const QString pdf = printToPdf(screen);
    const QString page = m_folder.filePath(QStringLiteral("page"));
    poppler(QStringLiteral("pdftoppm"), {"-r", "96", "-png", "-singlefile", pdf, page});
    const QImage paper(page + QStringLiteral(".png"));
    QVERIFY(!paper.isNull());
    int ring = 0;
    int ink = 0;
    for (int y = 0; y < paper.height(); ++y) {
        for (int x = 0; x < paper.width(); ++x) {
            ring += paper.pixel(x, y) == look::kFocusRing.rgb();
            ink += paper.pixel(x, y) == QColor(Qt::black).rgb();
        }
    }
    QVERIFY2(ink > 0, "nothing printed");
    QCOMPARE(ring, 0);
}

void PrintingTest::aJobLostAtTheEndIsReported()
{
    Window* screen = open("Form1");
    QVERIFY(screen);
    PrinterThatLosesTheJob printer;
    QCOMPARE(printInside(*screen->inside(), printer), PrintResult::FailedAtTheEnd);
    m_fixture.script().expectMessage();
    printWindow(*screen, printer);
    QCOMPARE(m_fixture.script().seen().size(), 1);
    QCOMPARE(m_fixture.script().seen().first().title, QStringLiteral("Print"));
    QVERIFY(m_fixture.script().seen().first().text.contains(QLatin1String("could not be printed")));
}

void PrintingTest::aPrinterThatWillNotStartIsReported()
{
    Window* screen = open("Form1");
    QVERIFY(screen);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_folder.filePath(QStringLiteral("no such folder/Form1.pdf")));
    m_fixture.script().expectMessage();
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    printWindow(*screen, printer);
    QCOMPARE(m_fixture.script().seen().size(), 1);
    QVERIFY(m_fixture.script().seen().first().text.contains(QLatin1String("would not start")));
}

VANTREL_UI_TEST_MAIN(PrintingTest)
#include "tst_printing.moc"
