// The tricycle-gear path: Form5's empty weight and empty C.G., carried by
// Next Step into Form6's total weight and loaded C.G.

#include <QAction>
#include <QRadioButton>
#include <QScrollBar>

#include <utility>

#include "ui/model/windows.h"
#include "widget_fixture.h"

using namespace vantrel::ui;
using vantrel::test::activate;
using vantrel::test::Arrow;
using vantrel::test::click;
using vantrel::test::clickArrow;
using vantrel::test::findWindow;

// There is no init here, so each test opens Form5 itself, through openEmptyScreen or
// loadedFromInitialTexts.
class TricycleTest : public vantrel::test::ProgramTest {
    Q_OBJECT

private slots:
    void initialTextsCarryThroughToTheLoadedCg();
    void zeroEmptyCgFailsOnlyTheLoadedCg();
    void handOverBeforeAnyCalculation();
    void heaviestEmptyWeightAtFullForwardArmComputes();
    void barsStartingAtTheirRightEnd_data();
    void barsStartingAtTheirRightEnd();
    void otherArmRunsFromPlusAtTheLeft_data();
    void otherArmRunsFromPlusAtTheLeft();
    void rightKeyAtOpenReplacesCarriedEmptyWeight();
    void markersReArmAndNextStepReplacesOnlyCarriedTexts();
    void windowsStayWithTheirValuesAfterExit_data();
    void windowsStayWithTheirValuesAfterExit();
    void focusOrders_data();
    void focusOrders();

private:
    // Form1's "Tricycle Gear" choice, as the user makes it.
    Window* openEmptyScreen();
    // Selects Form5's Optrcg marker and returns Form6 as found, without checking that it is
    // visible.
    Window* nextStep(Window* emptyScreen);
    // Form6 after Next Step from Form5's initial texts, both calculated: "600" and "-5.".
    Window* loadedFromInitialTexts();
};

Window* TricycleTest::openEmptyScreen()
{
    // Returns nullptr only when the click fails. Otherwise it returns whatever window is named
    // "Form5", which may be a kept earlier one.
    if (!click(m_main->marker("Option3")))
        return nullptr;
    return findWindow("Form5");
}

Window* TricycleTest::nextStep(Window* emptyScreen)
{
    if (!click(emptyScreen->marker("Optrcg")))
        return nullptr;
    return findWindow("Form6");
}

Window* TricycleTest::loadedFromInitialTexts()
{
    // Returns nullptr at the first failing step, so a single QVERIFY in the caller covers the
    // whole chain.
    Window* empty = openEmptyScreen();
    if (!empty)
        return nullptr;
    if (!click(empty->button("CmdOEW")))
        return nullptr;
    if (!click(empty->button("CmdECG")))
        return nullptr;
    return nextStep(empty);
}

void TricycleTest::initialTextsCarryThroughToTheLoadedCg()
{
    Window* empty = openEmptyScreen();
    QVERIFY(empty && empty->isVisible());
    // The labels' own texts count, not the bars' 200, 200, 50 and 0.
    QVERIFY(click(empty->button("CmdOEW")));
    // The sum of the labels' texts is 600; the bars' values, 200 + 200 + 50, would give only 450.
    QCOMPARE(empty->text("lblOEW"), QString("600"));
    // Pressing the empty weight leaves the C.G. label at its blank; each button writes only its
    // own result.
    QCOMPARE(empty->text("lblecg"), QString(" "));
    QVERIFY(click(empty->button("CmdECG")));
    QCOMPARE(empty->text("lblecg"), QString("-5."));
    QCOMPARE(empty->text("lblOEW"), QString("600"));

    Window* loaded = nextStep(empty);
    QVERIFY(loaded && loaded->isVisible());
    // No range was entered, so Form6 shows the range text " ? ".
    QCOMPARE(loaded->text("Lbldesign"), QString(" ? "));
    QCOMPARE(loaded->text("Lbleaw"), QString("600"));
    QCOMPARE(loaded->text("Lbld1"), QString("-5."));
    // The pilot counts as the label's 150 pounds at -25 inches, though both bars stand at 0.
    QVERIFY(click(loaded->button("Command2")));
    // The carried 600 plus the pilot's 150 gives 750, shown with a trailing point.
    QCOMPARE(loaded->text("Lbltwt"), QString("750."));
    QCOMPARE(loaded->text("Lblrcg"), QString(" "));
    QVERIFY(click(loaded->button("Command1")));
    // (600 × -5 + 150 × -25) / 750 = (-3000 - 3750) / 750 = -9.
    QCOMPARE(loaded->text("Lblrcg"), QString("-9."));
    QCOMPARE(loaded->text("Lbltwt"), QString("750."));
}

void TricycleTest::zeroEmptyCgFailsOnlyTheLoadedCg()
{
    Window* loaded = loadedFromInitialTexts();
    QVERIFY(loaded);
    QVERIFY(click(loaded->button("Command1")));
    QCOMPARE(loaded->text("Lblrcg"), QString("-9."));

    Window* empty = findWindow("Form5");
    // Hsbd2 starts at its maximum of 0. Going left and then right returns it there, and the echo
    // replaces the initial -30 with "0".
    clickArrow(empty->bar("Hsbd2"), Arrow::Left);
    clickArrow(empty->bar("Hsbd2"), Arrow::Right);
    QCOMPARE(empty->text("lbld2"), QString("0"));
    QVERIFY(click(empty->button("CmdECG")));
    // An arm of 0 gives an empty C.G. of 0, shown as ".", which the next hand-over carries into
    // Lbld1.
    QCOMPARE(empty->text("lblecg"), QString("."));
    QCOMPARE(nextStep(empty), loaded);
    QCOMPARE(loaded->text("Lbld1"), QString("."));

    m_fixture.script().expectMessage();
    // With the carried arm at 0, the loaded C.G. fails with a box that names the d1 bar.
    QVERIFY(click(loaded->button("Command1")));
    QCOMPARE(m_fixture.script().seen().size(), 1);
    const vantrel::test::SeenBox box = m_fixture.script().seen().first();
    QVERIFY(box.informationIcon);
    QCOMPARE(box.title, QString("Loaded C.G."));
    QVERIFY2(box.text.contains("d1 bar"), qPrintable(box.text));
    // The C.G. of the earlier empty values no longer stands as if it were current.
    QCOMPARE(loaded->text("Lblrcg"), QString(" "));
    // The total weight does not depend on the arm, so it still computes 750 without adding a box.
    QVERIFY(click(loaded->button("Command2")));
    QCOMPARE(loaded->text("Lbltwt"), QString("750."));
    QCOMPARE(m_fixture.script().seen().size(), 1);
}

void TricycleTest::handOverBeforeAnyCalculation()
{
    Window* empty = openEmptyScreen();
    QVERIFY(empty);
    Window* loaded = nextStep(empty);
    QVERIFY(loaded);
    QCOMPARE(loaded->text("Lbldesign"), QString(" ? "));
    // Form5 calculated nothing, so its blank result labels are what arrive in Form6.
    QCOMPARE(loaded->text("Lbleaw"), QString(" "));
    QCOMPARE(loaded->text("Lbld1"), QString(" "));

    // Two boxes are queued because both buttons fail on the blank empty weight.
    m_fixture.script().expectMessage();
    m_fixture.script().expectMessage();
    QVERIFY(click(loaded->button("Command2")));
    QVERIFY(click(loaded->button("Command1")));
    QCOMPARE(m_fixture.script().seen().size(), 2);
    for (const vantrel::test::SeenBox& box : m_fixture.script().seen())
        QVERIFY2(box.text.contains("Empty wt. bar"), qPrintable(box.text));
    QCOMPARE(loaded->text("Lbltwt"), QString(" "));
    QCOMPARE(loaded->text("Lblrcg"), QString(" "));
}

void TricycleTest::heaviestEmptyWeightAtFullForwardArmComputes()
{
    // 1400 x -48 is -67200, beyond 16 bits: the moments are summed exactly.
    Window* loaded = loadedFromInitialTexts();
    QVERIFY(loaded);
    vantrel::test::dragThumb(loaded->bar("Hsbeaw"), 1.0);
    // Dragging the thumb to 0.0 puts Hsbd1 at its minimum, -48.
    vantrel::test::dragThumb(loaded->bar("Hsbd1"), 0.0);
    QCOMPARE(loaded->text("Lbleaw"), QString("1400"));
    QCOMPARE(loaded->text("Lbld1"), QString("-48"));
    QVERIFY(click(loaded->button("Command1")));
    QVERIFY(click(loaded->button("Command2")));
    // (-67200 + 150 × -25) / 1550 = -70950 / 1550 ≈ -45.774, shown as -45.77.
    QCOMPARE(loaded->text("Lblrcg"), QString("-45.77")); // with the pilot's 150 at -25
    QCOMPARE(loaded->text("Lbltwt"), QString("1550."));
}

// clang-format off
void TricycleTest::barsStartingAtTheirRightEnd_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QString>("label");
    // "before" is the label's text at the start: Lbld1 holds the carried -5., and the other labels
    // hold their initial texts.
    QTest::addColumn<QString>("before");
    QTest::newRow("d2 on the empty screen") << "Form5" << "Hsbd2" << "lbld2" << "-30";
    QTest::newRow("d1 after the hand-over") << "Form6" << "Hsbd1" << "Lbld1" << "-5.";
    QTest::newRow("d3, fuel") << "Form6" << "Hsbd3" << "Lbld3" << "-25";
    QTest::newRow("d4, pilot") << "Form6" << "Hsbd4" << "Lbld4" << "-25";
    QTest::newRow("d7, oil") << "Form6" << "HSbd7" << "lbld7" << "-25";
}
// clang-format on

void TricycleTest::barsStartingAtTheirRightEnd()
{
    QFETCH(QString, window);
    QFETCH(QString, bar);
    QFETCH(QString, label);
    QFETCH(QString, before);
    QVERIFY(loadedFromInitialTexts());
    Window* screen = findWindow(window.toStdString());
    QScrollBar* scrollBar = screen->bar(bar.toStdString());
    // Already at its maximum 0: the right arrow changes nothing, not even the label.
    clickArrow(scrollBar, Arrow::Right);
    QCOMPARE(screen->text(label.toStdString()), before);
    clickArrow(scrollBar, Arrow::Left);
    // One step left from 0 gives -1, which replaces whatever text the label held.
    QCOMPARE(screen->text(label.toStdString()), QString("-1"));
}

// clang-format off
void TricycleTest::otherArmRunsFromPlusAtTheLeft_data()
{
    // On Hsbd8 the right arrow or key lowers the value and the left one raises it; both the mouse
    // and the keyboard are checked.
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("shows");
    QTest::newRow("right arrow subtracts") << "right arrow" << "-1";
    QTest::newRow("left arrow adds") << "left arrow" << "1";
    QTest::newRow("right arrow key subtracts") << "right key" << "-1";
    QTest::newRow("left arrow key adds") << "left key" << "1";
}
// clang-format on

void TricycleTest::otherArmRunsFromPlusAtTheLeft()
{
    QFETCH(QString, how);
    QFETCH(QString, shows);
    Window* loaded = loadedFromInitialTexts();
    QVERIFY(loaded);
    QScrollBar* bar = loaded->bar("Hsbd8");
    if (how.endsWith("arrow")) {
        clickArrow(bar, how.startsWith("right") ? Arrow::Right : Arrow::Left);
    } else {
        // The bar is given the focus so that the key press reaches it.
        bar->setFocus();
        QTest::keyClick(bar, how.startsWith("right") ? Qt::Key_Right : Qt::Key_Left);
    }
    QCOMPARE(loaded->text("Lbld8"), shows);
}

void TricycleTest::rightKeyAtOpenReplacesCarriedEmptyWeight()
{
    Window* loaded = loadedFromInitialTexts();
    QVERIFY(loaded);
    // Once Form6 is activated, the focus lands on Hsbeaw, the first entry in Form6's focus order.
    QVERIFY(activate(*loaded));
    QCOMPARE(QApplication::focusWidget(), loaded->bar("Hsbeaw"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    // Hsbeaw stands at 200, so one step right gives 201, replacing the carried 600.
    QCOMPARE(loaded->text("Lbleaw"), QString("201"));
}

void TricycleTest::markersReArmAndNextStepReplacesOnlyCarriedTexts()
{
    Window* empty = openEmptyScreen();
    QVERIFY(empty);
    m_fixture.script().expectMessage();
    m_fixture.script().expectInput(" 8 to 15 ");
    QVERIFY(click(empty->marker("Option1")));
    QCOMPARE(m_fixture.script().seen().size(), 2);
    QCOMPARE(m_fixture.script().seen()[0].title, QString("Information"));
    // The tricycle input box has its own title and prompt, unlike Form2's.
    QCOMPARE(m_fixture.script().seen()[1].title, QString("Designers C.G. Range"));
    QCOMPARE(m_fixture.script().seen()[1].text, QString("e.g. 8 to 15:"));
    QCOMPARE(empty->text("Lbldesign"), QString(" 8 to 15 "));
    // The marker is cleared after the entry, which is what lets the second click below start the
    // entry again.
    QVERIFY(!empty->marker("Option1")->isChecked());

    // Chosen again at once, the entry runs again and replaces the range.
    m_fixture.script().expectMessage();
    m_fixture.script().expectInput("8 to 14");
    QVERIFY(click(empty->marker("Option1")));
    // The log is not reset between the entries, so the two entries add up to four boxes.
    QCOMPARE(m_fixture.script().seen().size(), 4);
    QCOMPARE(empty->text("Lbldesign"), QString("8 to 14"));

    Window* loaded = nextStep(empty);
    QVERIFY(loaded);
    // Next Step clears its marker too, so it can be chosen again.
    QVERIFY(!empty->marker("Optrcg")->isChecked());
    QCOMPARE(loaded->text("Lbldesign"), QString("8 to 14"));
    clickArrow(loaded->bar("Hsbfuel"), Arrow::Right);
    clickArrow(loaded->bar("Hsbeaw"), Arrow::Right);
    QVERIFY(click(loaded->button("Command2")));
    // 201 + the fuel's 1 + the pilot's 150 = 352.
    QCOMPARE(loaded->text("Lbltwt"), QString("352."));

    // A second Next Step replaces the three carried texts and nothing else.
    QVERIFY(click(empty->button("CmdOEW")));
    QVERIFY(click(empty->button("CmdECG")));
    QCOMPARE(nextStep(empty), loaded);
    QCOMPARE(loaded->text("Lbleaw"), QString("600"));
    QCOMPARE(loaded->text("Lbld1"), QString("-5."));
    // The fuel label, the Hsbeaw bar and the total weight are left alone by the hand-over; only
    // Lbldesign, Lbleaw and Lbld1 are replaced.
    QCOMPARE(loaded->text("Lblfuel"), QString("1"));
    QCOMPARE(loaded->bar("Hsbeaw")->value(), 201);
    QCOMPARE(loaded->text("Lbltwt"), QString("352."));
}

// clang-format off
void TricycleTest::windowsStayWithTheirValuesAfterExit_data()
{
    QTest::addColumn<QString>("exit");
    QTest::newRow("Exit buttons") << "button";
    QTest::newRow("File, Exit") << "menu";
}
// clang-format on

void TricycleTest::windowsStayWithTheirValuesAfterExit()
{
    QFETCH(QString, exit);
    Window* loaded = loadedFromInitialTexts();
    QVERIFY(loaded);
    Window* empty = findWindow("Form5");
    // HsbRW moves from 200 to 201, so the recomputed empty weight drops to 551. The C.G. is not
    // pressed again and stays -5.
    clickArrow(empty->bar("HsbRW"), Arrow::Right);
    QVERIFY(click(empty->button("CmdOEW")));
    clickArrow(loaded->bar("Hsbpilot"), Arrow::Right);
    QVERIFY(click(loaded->button("Command1")));
    const QString loadedCg = loaded->text("Lblrcg");

    // Form6 is left first and Form5 second. After each exit the main screen must show Option4
    // selected and Option3 cleared.
    for (auto [window, button] : {std::pair{loaded, "Command3"}, std::pair{empty, "CmdExit"}}) {
        QVERIFY(vantrel::test::trigger(window, exit == "menu" ? "mnuFileExit" : button));
        QVERIFY(m_main->marker("Option4")->isChecked());
        QVERIFY(!m_main->marker("Option3")->isChecked());
    }
    // Exiting hides the windows without destroying them: the same objects are still found by name.
    QCOMPARE(findWindow("Form5"), empty);
    QCOMPARE(findWindow("Form6"), loaded);

    // Choosing Tricycle Gear again returns the kept Form5, with its moved bar and its results
    // intact.
    QCOMPARE(openEmptyScreen(), empty);
    QVERIFY(empty->isVisible());
    QCOMPARE(empty->text("LblRW"), QString("201"));
    QCOMPARE(empty->text("lblOEW"), QString("551"));
    QCOMPARE(empty->text("lblecg"), QString("-5."));
    QCOMPARE(loaded->text("Lblpilot"), QString("1"));
    // Form6 keeps its moved pilot bar and the C.G. computed before the exit.
    QCOMPARE(loaded->text("Lblrcg"), loadedCg);
}

// clang-format off
void TricycleTest::focusOrders_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("Form5") << "Form5"
                           << QStringList{"HsbRW", "HsbLW", "HsbNW", "CmdECG", "CmdOEW", "CmdExit", "Option1", "Hsbd2",
                                          "Optrcg"};
    QTest::newRow("Form6") << "Form6"
                           << QStringList{"Hsbeaw", "Hsbfuel", "Hsbpilot", "Hsbother", "Hsbd1", "Hsbd3",
                                          "Hsbd4", "Hsbd8", "HSbpass", "HSbbag", "HSboil", "HSbd5",
                                          "HSbd6", "HSbd7", "Command1", "Command2", "Command3"};
}
// clang-format on

void TricycleTest::focusOrders()
{
    QFETCH(QString, window);
    QFETCH(QStringList, order);
    Window* empty = openEmptyScreen();
    QVERIFY(empty);
    // The Form6 row opens its window through Next Step from a freshly opened Form5.
    Window* screen = window == "Form5" ? empty : nextStep(empty);
    QVERIFY(screen);
    // The walk starts where the focus is when the window opens.
    QCOMPARE(vantrel::test::tabOrder(screen), order);
    // Moving the focus selects no marker.
    for (QRadioButton* marker : screen->findChildren<QRadioButton*>())
        QVERIFY2(!marker->isChecked() || marker->isHidden(), qPrintable(marker->objectName()));
}

VANTREL_UI_TEST_MAIN(TricycleTest)
#include "tst_tricycle.moc"
