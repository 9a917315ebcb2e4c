// A long session must not pile up memory: a window that is unloaded gives
// back what its load took. Each window, and each road through the
// calculation screens with their boxes, is taken a few hundred times in
// one program; once the first rounds have filled Qt's caches, the heap in
// use must stay where it was. Not timed.

#include <QAbstractButton>
#include <QAction>
#include <QPixmapCache>
#include <QRadioButton>
#include <QScrollBar>

#include <functional>

#include "memory_use.h"
#include "ui/app/program.h"
#include "ui/model/windows.h"
#include "ui/screens/screens.h"
#include "widget_fixture.h"

using namespace vantrel::ui;
using namespace vantrel::test;

namespace {

constexpr int kWarmUpRounds = 30;
constexpr int kMeasuredRounds = 200;

// What the measured rounds may leave behind, all told: a few kilobytes that
// Qt takes once, late (in the sanitizer build some 7 kB appear once, a
// second or so into the run), but nothing that grows with the rounds: the
// smallest growth found before pixmaps were shared, 0.3 kB a round, keeps
// 60 kB. With glibc's per-thread cache on, freed blocks it keeps count as
// in use, and the count wanders further.
constexpr std::size_t kExactSlack = 16 * 1024;
constexpr std::size_t kCachedSlack = 512 * 1024;

// Paints what is shown and deletes what was unloaded, as the event loop does between two user actions.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A round fails the test where it cannot go on and gives false.
using Round = std::function<bool(Windows&, ModalScript&)>;

Round loadAndUnload(std::string_view name)
{
    return [name](Windows& windows, ModalScript&) {
        windows.show(name);
        settle();
        windows.unload(name);
        settle();
        return true;
    };
}

// The empty C.G. screen from its main-screen marker, both calculations, the
// range entered through its two boxes, the bars moved, Next Step, both
// calculations on the loaded screen, then the close boxes of both.
struct Road {
    std::string_view mainMarker;
    std::string_view empty;
    std::string_view rangeMarker;
    std::string_view bar;
    std::string_view nextStep;
    std::string_view loaded;
    std::string_view loadedButtons[2];
};

Round along(Road road)
{
    return [road](Windows& windows, ModalScript& script) {
        VANTREL_VERIFY(click(windows.find("Form1")->marker(road.mainMarker)));
        Window* empty = windows.find(road.empty);
        VANTREL_VERIFY(empty);
        settle();
        VANTREL_VERIFY(click(empty->button("CmdOEW")));
        VANTREL_VERIFY(click(empty->button("CmdECG")));
        script.expectMessage();
        script.expectInput(QStringLiteral("8 to 16"));
        VANTREL_VERIFY(click(empty->marker(road.rangeMarker)));
        clickArrow(empty->bar(road.bar), Arrow::Right);
        VANTREL_VERIFY(click(empty->marker(road.nextStep)));
        Window* loaded = windows.find(road.loaded);
        VANTREL_VERIFY(loaded);
        settle();
        for (std::string_view button : road.loadedButtons)
            VANTREL_VERIFY(click(loaded->button(button)));
        settle();
        loaded->close();
        settle();
        empty->close();
        settle();
        // The script's record of the boxes would grow with the rounds.
        VANTREL_VERIFY2(script.problems().isEmpty(), qPrintable(script.problems().join(u'\n')));
        script.reset();
        return true;
    };
}

// File, Print with no printer, the offer of a PDF taken, the file chooser
// drawn and cancelled.
Round fileChooserShownAndCancelled()
{
    return [](Windows& windows, ModalScript& script) {
        int choosers = 0;
        script.answerEvery([&choosers](const SeenBox& box) {
            // Drawn as a user sees it, once it has read its folder.
            QTest::qWait(50);
            QApplication::activeModalWidget()->grab();
            choosers += box.isFileChooser;
            return Reply{box.isFileChooser ? Answer::Cancel : Answer::Ok, {}};
        });
        windows.find("Form1")->menuEntry("mnuFilePrint")->trigger();
        settle();
        script.answerEvery({});
        script.reset();
        VANTREL_COMPARE(choosers, 1);
        if (qEnvironmentVariableIsSet("CLEARPIX"))
            QPixmapCache::clear();
        return true;
    };
}

QString kilobytes(std::size_t bytes)
{
    return QString::number(double(bytes) / 1024, 'f', 1) + QStringLiteral(" kB");
}

} // namespace

Q_DECLARE_METATYPE(Round)

class MemoryTest : public QObject {
    Q_OBJECT

private slots:
    void unloadGivesBackWhatLoadTook_data();
    void unloadGivesBackWhatLoadTook();
};

// clang-format off
void MemoryTest::unloadGivesBackWhatLoadTook_data()
{
    QTest::addColumn<Round>("round");
    for (const WindowDesign* design : screens::programWindows()) {
        const std::string_view name = design->name;
        QTest::newRow(qPrintable(toQString(name) + " loaded and unloaded"))
            << loadAndUnload(name);
    }
    QTest::newRow("taildragger road with its boxes, closed by the close boxes")
        << along({"Option2", "Form2", "Option2", "HsbRW", "Option1", "Form4", {"CmdTwt", "Cmdrwcg"}});
    QTest::newRow("tricycle road with its boxes, closed by the close boxes")
        << along({"Option3", "Form5", "Option1", "HsbRW", "Optrcg", "Form6", {"Command1", "Command2"}});
    QTest::newRow("file chooser for a PDF shown and cancelled") << fileChooserShownAndCancelled();
}
// clang-format on

void MemoryTest::unloadGivesBackWhatLoadTook()
{
    QFETCH(Round, round);
    // Each row starts from an empty pixmap cache, whatever the rows before it left there.
    QPixmapCache::clear();
    ModalScript script;
    Program program;
    program.start();
    settle();
    for (int i = 0; i < kWarmUpRounds; ++i)
        QVERIFY(round(program.windows(), script));
    const std::size_t before = heapInUse();
    for (int i = 0; i < kMeasuredRounds; ++i)
        QVERIFY(round(program.windows(), script));
    const std::size_t after = heapInUse();
    const std::size_t slack = heapCountIsExact() ? kExactSlack : kCachedSlack;
    const std::size_t grown = after > before ? after - before : 0;
    QVERIFY2(grown <= slack, qPrintable(QStringLiteral("%1 rounds kept %2 (%3 each), counted by %4; at most %5 allowed")
                                            .arg(kMeasuredRounds)
                                            .arg(kilobytes(grown), kilobytes(grown / kMeasuredRounds),
                                                 QString::fromLatin1(heapInUseSource()), kilobytes(slack))));
}

VANTREL_UI_TEST_MAIN(MemoryTest)
#include "tst_memory.moc"
