// Start-up and the main screen.

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>

#include "ui/app/ways_back.h"
#include "ui/model/windows.h"
#include "widget_fixture.h"

using namespace vantrel::ui;
using vantrel::test::findWindow;

// Each slot runs against the program that ProgramTest has started, reaching the main screen
// through m_main and the windows and scripted boxes through m_fixture.
class MainScreenTest : public vantrel::test::ProgramTest {
    Q_OBJECT

private slots:
    void startUpShowsOnlyTheCentredMainScreen();
    void menusAndFocusAsLaidOut();
    void choiceStaysSelectedUntilReArmed();
    void endings_data();
    void endings();
    void printWithoutPrinterChangesNothing();
};

void MainScreenTest::startUpShowsOnlyTheCentredMainScreen()
{
    QVERIFY(m_main->isVisible());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The centres are compared to within one pixel on each axis.
    QVERIFY(qAbs(m_main->frameGeometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(m_main->frameGeometry().center().y() - screen.center().y()) <= 1);
    // The hidden Option4 starts checked, which leaves every visible marker unselected; the loop
    // then checks that the four visible markers are unchecked and carry no caption.
    QVERIFY(m_main->marker("Option4")->isChecked());
    QVERIFY(m_main->marker("Option4")->isHidden());
    for (const char* name : {"Option1", "Optadjust", "Option2", "Option3"}) {
        QVERIFY(!m_main->marker(name)->isChecked());
        QVERIFY(m_main->marker(name)->text().isEmpty());
    }
    // Any other top-level widget whose object name begins with Form means a second window was
    // loaded at start-up.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName().startsWith("Form") && widget != m_main)
            QFAIL(qPrintable("also loaded: " + widget->objectName()));
    }
}

void MainScreenTest::menusAndFocusAsLaidOut()
{
    const QStringList captions{"&File", "&Print", "E&xit", "&Help", "&Limitations"};
    const QStringList names{"mnuFile", "mnuFilePrint", "mnuFileExit", "mnuFilehelp", "mnuLimitations"};
    // The names and captions are paired by index, and the ampersand in each caption marks its
    // mnemonic.
    for (qsizetype i = 0; i < names.size(); ++i)
        QCOMPARE(m_main->menuEntry(names[i].toStdString())->text(), captions[i]);
    QVERIFY(!m_main->menuEntry("mnuFilehelp")->menu()); // acts at once, no sub-entries
    // Option4 is missing from the expected order because it is hidden.
    QCOMPARE(vantrel::test::tabOrder(m_main), (QStringList{"Option1", "Option2", "Command1", "Option3", "Optadjust"}));
    QVERIFY(m_main->marker("Option4")->isChecked()); // moving the focus selects nothing
}

void MainScreenTest::choiceStaysSelectedUntilReArmed()
{
    QVERIFY(vantrel::test::click(m_main->marker("Option2")));
    QVERIFY(m_main->marker("Option2")->isChecked());
    m_main->menuEntry("mnuLimitations")->trigger(); // menus select no marker
    QVERIFY(m_main->marker("Option2")->isChecked());
    // Re-arming moves the check back to the hidden Option4, which clears Option2, and leaves the
    // main screen shown.
    reArmMainScreen(m_fixture.windows());
    QVERIFY(m_main->marker("Option4")->isChecked());
    QVERIFY(!m_main->marker("Option2")->isChecked());
    QVERIFY(m_main->isVisible());
}

// clang-format off
void MainScreenTest::endings_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Quit Program") << "Command1";
    QTest::newRow("File, Exit") << "mnuFileExit";
    QTest::newRow("close box") << "close box";
}
// clang-format on

void MainScreenTest::endings()
{
    QFETCH(QString, how);
    // Each row names a button, a menu entry or the close box; whichever one is used, the windows
    // must report that the program has ended.
    QVERIFY(vantrel::test::trigger(m_main, how.toStdString()));
    QVERIFY(m_fixture.windows().ended());
    // Form1's deletion is deferred, so the deferred deletions are delivered before Form1 is looked
    // for.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!findWindow("Form1"));
}

void MainScreenTest::printWithoutPrinterChangesNothing()
{
    QVERIFY(vantrel::test::click(m_main->marker("Option2")));
    // The single expected box is answered Cancel, so the marker chosen before the print must still
    // be checked after it.
    m_fixture.script().expectMessage(vantrel::test::Answer::Cancel); // and no PDF instead
    m_main->menuEntry("mnuFilePrint")->trigger();
    QCOMPARE(m_fixture.script().seen().size(), 1);
    QVERIFY(m_fixture.script().seen().first().warningIcon);
    QVERIFY(m_main->marker("Option2")->isChecked());
    QVERIFY(m_main->isVisible());
}

VANTREL_UI_TEST_MAIN(MainScreenTest)
#include "tst_main_screen.moc"
