// File, Print as it reaches paper: one page at the window's size on the
// screen, drawn as text and lines that a PDF reader reads back, showing the
// window as it looks at that moment, but for the keyboard focus; each way a
// job can fail is reported with what to do; and where there is no printer,
// the same page goes into a PDF file if the user asks for one.

#include <QAbstractButton>
#include <QDate>
#include <QPaintEngine>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

#include "ui/desktop/look.h"
#include "ui/model/focus_ring.h"
#include "ui/model/windows.h"
#include "ui/printing/print_page.h"
#include "ui/printing/printing.h"
#include "widget_fixture.h"

using namespace vantrel::ui;
using vantrel::test::activate;
using vantrel::test::Answer;
using vantrel::test::click;
using vantrel::test::trigger;

namespace {

// A paint engine that takes every drawing and then loses the job as it ends.
class LosesTheJobEngine : public QPaintEngine {
public:
    // Claiming every feature lets QPainter hand all drawing to this engine; begin accepts the job
    // and end refuses it, so the failure shows only once the whole page has been drawn.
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
    // paintEngine is const in QPrinter, which is why the engine is mutable; every painter opened
    // on this printer draws into it.
    QPaintEngine* paintEngine() const override { return &m_engine; }

private:
    mutable LosesTheJobEngine m_engine;
};

// Runs a poppler tool on the PDF and gives what it writes.
QString poppler(const QString& tool, const QStringList& arguments)
{
    // This waits up to ten seconds and returns only standard output; a tool that fails to run
    // gives an empty string, and the callers' checks then fail on it.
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
    // The captures are xMin, yMin, xMax, yMax and the word's text, so each box runs from corner
    // (1,2) to corner (3,4); because the expression is static, it is compiled once.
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

// This gives the box of the first word equal to text, or a null rectangle when there is none,
// which callers test with isNull.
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
    // The window's inside is printed under its document name, and the result is then handed, with
    // the printer's name and an empty detail, to reportPrintResult, which raises whatever box that
    // result calls for.
    reportPrintResult(window, {printOn(printer, *window.inside(), documentName(window)), printer.printerName(), {}});
}

QStringList filesIn(const QString& folder)
{
    // Files and folders are both listed, hidden ones too, but not . and ..; an empty list means
    // nothing at all was written into the home folder.
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
}

} // namespace

// Each test gets its own temporary home folder, set up before the program starts and removed after
// it is torn down, so files written by one test never show up in the next.
class PrintingTest : public vantrel::test::ProgramTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void aCalculatedScreenPrintsAsTextOnOnePage();
    void typedAndScrolledTextPrintsAsShown_data();
    void typedAndScrolledTextPrintsAsShown();
    void theFocusRingStaysOffThePaper();
    void aJobLostAtTheEndIsReported();
    void aPrinterThatWillNotStartIsReported();
    void eachOutcomeIsReported_data();
    void eachOutcomeIsReported();
    void withNoPrintServerThePageCanBeSavedAsPdf();
    void aPdfIsWrittenOnlyWhenAskedFor_data();
    void aPdfIsWrittenOnlyWhenAskedFor();
    void thePdfIsOfferedInASensiblePlace_data();
    void thePdfIsOfferedInASensiblePlace();

private:
    Window* open(const char* name);
    QString printToPdf(Window* window);
    // File, Print on the window, with no print server here: the box and, if
    // its offer is taken, the file chooser, answered as given.
    [[nodiscard]] bool printWithNoPrintServer(Window* window, Answer offer, Answer chooser = Answer::Cancel,
                                              const QString& typed = {}, bool thenAMessage = false);

    // The user's home folder for each test: where the file chooser opens,
    // and where the pages go.
    std::unique_ptr<QTemporaryDir> m_home;
    QString m_folder;
};

void PrintingTest::init()
{
    // pdftotext reads every printed page back, so without it the test is skipped before the
    // program is started.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is needed to read the printed page back");
    m_home = std::make_unique<QTemporaryDir>();
    m_folder = m_home->path();
    // HOME must point at the temporary folder before ProgramTest::init, so that PDF offers and the
    // file chooser open there.
    qputenv("HOME", m_folder.toUtf8());
    qunsetenv("XDG_CONFIG_HOME"); // so the documents folder is the home's Documents
    ProgramTest::init();
}

void PrintingTest::cleanup()
{
    // The program is torn down before the temporary home is deleted along with everything written
    // into it.
    ProgramTest::cleanup();
    m_home.reset();
}

Window* PrintingTest::open(const char* name)
{
    // The result is null if the window could not be found, so callers check it with QVERIFY.
    m_fixture.windows().show(name);
    return m_fixture.windows().find(name);
}

QString PrintingTest::printToPdf(Window* window)
{
    // A high-resolution PDF named after the window's object name, such as Form2.pdf, is written
    // into the home folder through printWindow's reporting path; its path is returned without
    // checking that the file exists.
    const QString pdf = QDir(m_folder).filePath(window->objectName() + QStringLiteral(".pdf"));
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
    QVERIFY(click(screen->button("CmdOEW")));
    QVERIFY(click(screen->button("CmdECG")));
    const QString pdf = printToPdf(screen);

    QVERIFY(poppler(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    const QString text = poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    // Each phrase must come back from pdftotext, which finds it only if the page holds it as text.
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
    // At 96 pixels and 72 points to the inch, 212 pixels become 212 / 96 × 72 = 159 points; the
    // measured gap must be within 2 points of that.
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
    // This is taken before anything is typed and then simplified, for comparison with the printed
    // text later.
    const QString firstLine = box->toPlainText().section(u'\n', 0, 0).simplified();
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("Zebra typed here "));
    // Moving the cursor and setting the scroll bar to its maximum both bring the end into view, so
    // the page must show what the screen shows.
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
    // The ring must be showing when the print starts, or the count below would prove nothing.
    QVERIFY(screen->findChild<FocusRing*>()->isVisible());
    const QString pdf = printToPdf(screen);
    const QString page = QDir(m_folder).filePath(QStringLiteral("page"));
    // pdftoppm renders the page at 96 dpi into page.png, and -singlefile keeps the page number out
    // of the name.
    poppler(QStringLiteral("pdftoppm"), {"-r", "96", "-png", "-singlefile", pdf, page});
    const QImage paper(page + QStringLiteral(".png"));
    QVERIFY(!paper.isNull());
    int ring = 0;
    int ink = 0;
    for (int y = 0; y < paper.height(); ++y) {
        for (int x = 0; x < paper.width(); ++x) {
            // Pixels are counted by exact colour: any pixel in the ring's colour fails the test,
            // while the black count shows that the page is not blank.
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
    // The bare result comes first, then the same printer goes through printWindow, which must
    // produce exactly one warning box titled Print.
    QCOMPARE(printInside(*screen->inside(), printer), PrintResult::FailedAtTheEnd);
    m_fixture.script().expectMessage();
    printWindow(*screen, printer);
    QCOMPARE(m_fixture.script().seen().size(), 1);
    QCOMPARE(m_fixture.script().seen().first().title, QStringLiteral("Print"));
    QVERIFY(m_fixture.script().seen().first().text.contains(QLatin1String("could not be printed")));
    QVERIFY(m_fixture.script().seen().first().warningIcon);
}

void PrintingTest::aPrinterThatWillNotStartIsReported()
{
    Window* screen = open("Form1");
    QVERIFY(screen);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The named folder does not exist, so the painter's begin fails; Qt's warning about this is
    // expected, and the test fails if it is not emitted.
    printer.setOutputFileName(QDir(m_folder).filePath(QStringLiteral("no such folder/Form1.pdf")));
    m_fixture.script().expectMessage();
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    printWindow(*screen, printer);
    QCOMPARE(m_fixture.script().seen().size(), 1);
    QVERIFY(m_fixture.script().seen().first().text.contains(QLatin1String("would not start")));
    QVERIFY(m_fixture.script().seen().first().warningIcon);
}

// clang-format off
void PrintingTest::eachOutcomeIsReported_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("said");
    QTest::addColumn<bool>("offersPdf");
    // Only the three rows with no usable printer offer a PDF; FailedAtTheEnd reads as a refused
    // job when it has a detail, which is quoted, and as a lost job without one.
    QTest::newRow("print server cannot be reached") << int(PrintResult::NoPrintServer) << "Connection refused" << "the print server cannot be reached" << true;
    QTest::newRow("no printer set up") << int(PrintResult::NoPrinter) << "" << "no printer is set up" << true;
    QTest::newRow("printers, none the default") << int(PrintResult::NoDefaultPrinter) << "" << "no printer is chosen as the default printer" << true;
    QTest::newRow("printer not accepting jobs") << int(PrintResult::NotAcceptingJobs) << "" << "the printer \"Office\" is not accepting jobs" << false;
    QTest::newRow("printer paused") << int(PrintResult::Paused) << "paused" << "the printer \"Office\" is paused" << false;
    QTest::newRow("printer would not start") << int(PrintResult::WouldNotStart) << "" << "the printer \"Office\" would not start" << false;
    QTest::newRow("job refused as it was handed on") << int(PrintResult::FailedAtTheEnd) << "Forbidden" << "the print server did not take the job for the printer \"Office\": Forbidden." << false;
    QTest::newRow("job lost as it was handed on") << int(PrintResult::FailedAtTheEnd) << "" << "the job for the printer \"Office\" was lost" << false;
}
// clang-format on

void PrintingTest::eachOutcomeIsReported()
{
    // Each an orderly box with the warning icon, naming what happened and
    // what to do; where there is no printer at all, it offers a PDF instead.
    QFETCH(int, result);
    QFETCH(QString, detail);
    QFETCH(QString, said);
    QFETCH(bool, offersPdf);
    Window* screen = open("Form2");
    QVERIFY(screen);
    // Answering Cancel declines any PDF offer, which is why the folder must stay empty afterwards.
    m_fixture.script().expectMessage(Answer::Cancel);
    // The result is built directly without printing, so every outcome can be checked without a
    // printer in that state.
    reportPrintResult(*screen, {PrintResult(result), QStringLiteral("Office"), detail});
    QCOMPARE(m_fixture.script().seen().size(), 1);
    const vantrel::test::SeenBox& box = m_fixture.script().seen().first();
    QCOMPARE(box.title, QStringLiteral("Print"));
    QVERIFY(box.warningIcon);
    QVERIFY2(box.text.startsWith(QLatin1String("This window could not be printed: ") + said), qPrintable(box.text));
    QVERIFY2(box.text.contains(QLatin1String("then choose File, Print again.")), qPrintable(box.text));
    QCOMPARE(box.choice, offersPdf ? QStringLiteral("Save as PDF...") : QString());
    QVERIFY(filesIn(m_folder).isEmpty());
}

bool PrintingTest::printWithNoPrintServer(Window* window, Answer offer, Answer chooser, const QString& typed,
                                          bool thenAMessage)
{
    // Boxes are scripted in the order they appear: the message answered with offer, the file
    // chooser only when the offer is Ok, and then a further message if one is expected.
    m_fixture.script().expectMessage(offer);
    if (offer == Answer::Ok)
        m_fixture.script().expectFileChooser(typed, chooser);
    if (thenAMessage)
        m_fixture.script().expectMessage();
    // The Print entry is found by its role in the window's design rather than by its name, so any
    // window with such an entry will do.
    const auto print = std::ranges::find(window->design().menu, MenuRole::Print, &MenuEntry::role);
    VANTREL_VERIFY(print != window->design().menu.end());
    VANTREL_VERIFY(trigger(window, print->name));
    // The first box seen must be the unreachable-server message, whatever follows it.
    VANTREL_VERIFY(!m_fixture.script().seen().isEmpty());
    VANTREL_VERIFY2(
        m_fixture.script().seen().first().text.contains(QLatin1String("the print server cannot be reached")),
        qPrintable(m_fixture.script().seen().first().text));
    return true;
}

void PrintingTest::withNoPrintServerThePageCanBeSavedAsPdf()
{
    // The widget tests have no print server (CUPS_SERVER names none).
    Window* screen = open("Form2");
    QVERIFY(screen);
    QVERIFY(click(screen->button("CmdOEW")));
    QVERIFY(click(screen->button("CmdECG")));
    QVERIFY(printWithNoPrintServer(screen, Answer::Ok, Answer::Ok));
    QCOMPARE(m_fixture.script().seen().size(), 2);
    // The second box is the file chooser; its text is the path it offers, here in the home folder
    // with today's date in ISO form in the name.
    const QString offered = m_fixture.script().seen().at(1).text;
    const QString expected = QDir(m_folder).filePath(
        QStringLiteral("Vantrel Weight and Balance V 1.2 %1.pdf").arg(QDate::currentDate().toString(Qt::ISODate)));
    QCOMPARE(offered, expected);
    // Exactly one file, the offered one, has been written.
    QCOMPARE(filesIn(m_folder).join(u'|'), QFileInfo(expected).fileName());

    // The page the printer would get: the same words in the same places, as text.
    const QList<Word> saved = wordsOf(expected);
    QVERIFY(!placeOf(saved, QStringLiteral("7.11")).isNull());
    QVERIFY(!placeOf(saved, QStringLiteral("492")).isNull());
    // Printing the same screen straight to a PDF must give the same words in the same order, each
    // within half a point of its place on the saved page.
    const QList<Word> printed = wordsOf(printToPdf(screen));
    QCOMPARE(saved.size(), printed.size());
    for (qsizetype i = 0; i < saved.size(); ++i) {
        QCOMPARE(saved[i].text, printed[i].text);
        QVERIFY2(QLineF(saved[i].box.topLeft(), printed[i].box.topLeft()).length() < 0.5, qPrintable(saved[i].text));
    }
}

// clang-format off
void PrintingTest::aPdfIsWrittenOnlyWhenAskedFor_data()
{
    QTest::addColumn<Answer>("offer");
    QTest::addColumn<Answer>("chooser");
    QTest::addColumn<QString>("typed"); // in the home folder
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QString>("failure");
    QTest::newRow("offer cancelled") << Answer::Cancel << Answer::Cancel << "" << QStringList{} << "";
    QTest::newRow("offer closed by its frame") << Answer::CloseBox << Answer::Cancel << "" << QStringList{} << "";
    QTest::newRow("file chooser cancelled") << Answer::Ok << Answer::Cancel << "" << QStringList{} << "";
    QTest::newRow("file chooser closed by its frame") << Answer::Ok << Answer::CloseBox << "" << QStringList{} << "";
    QTest::newRow("a name of the user's, given no suffix") << Answer::Ok << Answer::Ok << "for the inspector" << QStringList{"for the inspector.pdf"} << "";
    QTest::newRow("a folder that cannot be written") << Answer::Ok << Answer::Ok << "a file, not a folder/page.pdf" << QStringList{"a file, not a folder"} << "The page could not be saved as";
}
// clang-format on

void PrintingTest::aPdfIsWrittenOnlyWhenAskedFor()
{
    QFETCH(Answer, offer);
    QFETCH(Answer, chooser);
    QFETCH(QString, typed);
    QFETCH(QStringList, written);
    QFETCH(QString, failure);
    // Only the row whose typed path starts with this file's name creates the file; a regular file
    // standing where a folder is expected makes the save fail.
    QFile blocking(QDir(m_folder).filePath(QStringLiteral("a file, not a folder")));
    if (typed.startsWith(blocking.fileName().section(u'/', -1))) {
        QVERIFY(blocking.open(QIODevice::WriteOnly));
        blocking.close();
    }
    Window* screen = open("Form3");
    QVERIFY(screen);
    // A typed name is made into a path in the home folder, and an expected failure adds a message
    // after the chooser.
    QVERIFY(printWithNoPrintServer(screen, offer, chooser, typed.isEmpty() ? QString() : QDir(m_folder).filePath(typed),
                                   !failure.isEmpty()));
    // For the failing row the blocking file is the only entry, and for the name given without a
    // suffix, .pdf has been appended.
    QCOMPARE(filesIn(m_folder), written);
    if (failure.isEmpty())
        return;
    const vantrel::test::SeenBox& box = m_fixture.script().seen().last();
    QVERIFY2(box.text.startsWith(failure), qPrintable(box.text));
    QVERIFY(box.warningIcon);
    QCOMPARE(box.title, QStringLiteral("Save as PDF"));

    // Once the cause is gone, the next File, Print saves the page.
    QVERIFY(blocking.remove());
    m_fixture.script().reset();
    QVERIFY(printWithNoPrintServer(screen, Answer::Ok, Answer::Ok));
    QCOMPARE(filesIn(m_folder).size(), 1);
}

// clang-format off
void PrintingTest::thePdfIsOfferedInASensiblePlace_data()
{
    QTest::addColumn<bool>("documents");
    QTest::addColumn<QString>("taken");
    QTest::addColumn<QString>("offered");
    // %1 stands for today's date in ISO form; a Documents folder, where there is one, is offered
    // instead of the home folder, and a taken name gets (2).
    QTest::newRow("the home folder") << false << "" << "Vantrel V 1.2 %1.pdf";
    QTest::newRow("the documents folder, where there is one") << true << "" << "Documents/Vantrel V 1.2 %1.pdf";
    QTest::newRow("a name that is taken gets a number") << false << "Vantrel V 1.2 %1.pdf" << "Vantrel V 1.2 %1 (2).pdf";
}
// clang-format on

void PrintingTest::thePdfIsOfferedInASensiblePlace()
{
    // The information screen's title is its version alone; the file says
    // whose it is, what it shows and when.
    QFETCH(bool, documents);
    QFETCH(QString, taken);
    QFETCH(QString, offered);
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    const QDir home(m_folder);
    if (documents)
        QVERIFY(home.mkdir(QStringLiteral("Documents")));
    if (!taken.isEmpty()) {
        // An empty file with today's offered name takes that name before the print.
        QFile file(home.filePath(taken.arg(today)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    Window* screen = open("Form3");
    QVERIFY(screen);
    QVERIFY(printWithNoPrintServer(screen, Answer::Ok, Answer::Cancel));
    QCOMPARE(m_fixture.script().seen().at(1).text, home.filePath(offered.arg(today)));

    // After a page is saved in a folder of the user's choice, the next is offered there too.
    const QString elsewhere = home.filePath(QStringLiteral("pages"));
    QVERIFY(home.mkdir(QStringLiteral("pages")));
    m_fixture.script().reset();
    QVERIFY(
        printWithNoPrintServer(screen, Answer::Ok, Answer::Ok, QDir(elsewhere).filePath(QStringLiteral("first.pdf"))));
    m_fixture.script().reset();
    QVERIFY(printWithNoPrintServer(screen, Answer::Ok, Answer::Cancel));
    // The third offer opens in pages, the folder into which the second print saved first.pdf.
    QCOMPARE(QFileInfo(m_fixture.script().seen().at(1).text).absolutePath(), elsewhere);
}

VANTREL_UI_TEST_MAIN(PrintingTest)
#include "tst_printing.moc"
