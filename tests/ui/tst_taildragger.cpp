// The taildragger road: the empty C.G. screen Form2, its design range entry,
// the Next Step hand-over and the loaded C.G. screen Form4.

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>

#include "ui/model/windows.h"
#include "widget_fixture.h"

using namespace vantrel::ui;
using vantrel::test::Answer;
using vantrel::test::Arrow;
using vantrel::test::click;
using vantrel::test::findWindow;

namespace {

// The exact reminder text that rangeEntry expects from the first message box, compared character
// for character, including its leading blank.
const QString kReminder =
    " Before you enter C.G. range be sure it is modified to read from the datum through the main axle";

} // namespace

// Each test function and each data row starts on a Form2 that init has just opened, because Qt
// Test calls init before every row. Tests that close or reopen Form2 reassign m_form2, so that the
// helpers always act on the current window.
class TaildraggerTest : public vantrel::test::ProgramTest {
    Q_OBJECT

private slots:
    // Fails the row at once when the main screen's marker does not leave a visible Form2. Every
    // later helper dereferences m_form2.
    void init();
    void eachButtonWritesOnlyItsOwnLabel_data();
    void eachButtonWritesOnlyItsOwnLabel();
    void echoReplacesTheInitialText_data();
    void echoReplacesTheInitialText();
    void handOverBeforeAnyCalculationCarriesInitialTexts();
    void secondHandOverReplacesOnlyTheCarriedLabels();
    void failedCalculation_data();
    void failedCalculation();
    void heavyEmptyAircraftFarAftIsComputed();
    void rangeEntry_data();
    void rangeEntry();
    void longRangeCoversForm2UnitButRunsUnderForm4Unit();
    void waysBack_data();
    void waysBack();
    void focusOrder_data();
    void focusOrder();
    void printEntries_data();
    void printEntries();

private:
    // Clicks the named Form2 buttons in order and stops at the first click that fails. An empty
    // list clicks nothing and returns true.
    [[nodiscard]] bool calculate(const QStringList& form2Buttons);
    // Selects Form2's Next Step marker. Returns Form4 only when that window exists and is visible,
    // and nullptr otherwise.
    Window* nextStep();
    // Queues an answer for the reminder box and then one for the input box, in the order the entry
    // shows them, before selecting the marker that starts the entry.
    [[nodiscard]] bool enterRange(const QString& typed);
    // Returns nullptr when the click fails or when Form2 is missing or hidden, so callers can wrap
    // the result in QVERIFY.
    Window* openMainChoice();

    // Starts as nullptr until init sets it. failedCalculation and waysBack replace it after Form2
    // has been closed or reopened.
    Window* m_form2 = nullptr;
};

// Each test starts on Form2, opened from the main screen.
void TaildraggerTest::init()
{
    ProgramTest::init();
    m_form2 = openMainChoice();
    QVERIFY(m_form2);
}

// "3 point Tail-Dragger" on the main screen.
Window* TaildraggerTest::openMainChoice()
{
    if (!click(m_main->marker("Option2")))
        return nullptr;
    Window* form2 = findWindow("Form2");
    // A Form2 that exists but stays hidden counts as a failure, just as a missing one does.
    return form2 && form2->isVisible() ? form2 : nullptr;
}

bool TaildraggerTest::calculate(const QStringList& form2Buttons)
{
    // std::ranges::all_of stops at the first click that returns false, so the buttons after it are
    // never pressed. The empty lists in failedCalculation_data press nothing.
    return std::ranges::all_of(form2Buttons,
                               [this](const QString& name) { return click(m_form2->button(name.toStdString())); });
}

Window* TaildraggerTest::nextStep()
{
    if (!click(m_form2->marker("Option1")))
        return nullptr;
    Window* form4 = findWindow("Form4");
    return form4 && form4->isVisible() ? form4 : nullptr;
}

bool TaildraggerTest::enterRange(const QString& typed)
{
    // The expectations are consumed in the order they are queued: the reminder box first, then the
    // input box with the typed text.
    m_fixture.script().expectMessage();
    m_fixture.script().expectInput(typed);
    return click(m_form2->marker("Option2"));
}

// clang-format off
void TaildraggerTest::eachButtonWritesOnlyItsOwnLabel_data()
{
    // "other" names the second result label on the same screen, and otherStays is the text it must
    // keep while only "result" changes.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("otherStays");
    // Form2's labels start as "235", "234", "23", "152" while the bars stand at 250, 250, 25, 100.
    QTest::newRow("empty weight from the initial texts") << "Form2" << "CmdOEW" << "lblOEW" << "492" << "lblECG" << "";
    QTest::newRow("empty C.G. from the initial texts") << "Form2" << "CmdECG" << "lblECG" << "7.11" << "lblOEW" << "";
    // Carried "492" and "7.11" (entering as 7); the pilot counts as his label's 150 with the bar at 0.
    QTest::newRow("total weight after Next Step") << "Form4" << "CmdTwt" << "Lbltwt" << "642" << "Lblrcg" << " ";
    // 492 × 7 = 3444, and the pilot at arm 0 adds nothing to the moment, so 3444 / 642 ≈ 5.364 is
    // shown as 5.36.
    QTest::newRow("loaded C.G. after Next Step") << "Form4" << "Cmdrwcg" << "Lblrcg" << "5.36" << "Lbltwt" << " ";
}
// clang-format on

void TaildraggerTest::eachButtonWritesOnlyItsOwnLabel()
{
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(QString, result);
    QFETCH(QString, expected);
    QFETCH(QString, other);
    QFETCH(QString, otherStays);
    Window* screen = m_form2;
    if (window == "Form4") {
        QVERIFY(calculate({"CmdOEW", "CmdECG"}));
        screen = nextStep();
        QVERIFY(screen);
    }
    QVERIFY(click(screen->button(button.toStdString())));
    QCOMPARE(screen->text(result.toStdString()), expected);
    QCOMPARE(screen->text(other.toStdString()), otherStays);
}

// clang-format off
void TaildraggerTest::echoReplacesTheInitialText_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QString>("clicks"); // R and L arrows, T the track right of the thumb, in this order
    QTest::addColumn<QString>("valueLabel");
    QTest::addColumn<QString>("echo");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("expected");
    // Going right and then back leaves the bar at 250, yet the label now echoes 250 instead of
    // 235. The empty weight becomes 250 + 234 + 23 = 507.
    QTest::newRow("HsbRW right and back shows 250, not 235")
        << "Form2" << "HsbRW" << "RL" << "lblrw" << "250" << "CmdOEW" << "lblOEW" << "507";
    // The pilot bar goes from 0 to 1, so the label changes from 150 to 1 and the total becomes 492
    // + 1 = 493.
    QTest::newRow("Hsbpilot one right shows 1, not 151")
        << "Form4" << "Hsbpilot" << "R" << "Lblpilot" << "1" << "CmdTwt" << "Lbltwt" << "493";
    // Hsbeaw stands at 400, so one step right gives 401, and the total is 401 + 150 = 551.
    QTest::newRow("Hsbeaw one right replaces the carried 492")
        << "Form4" << "Hsbeaw" << "R" << "Lbleaw" << "401" << "CmdTwt" << "Lbltwt" << "551";
    // With arm 1, the C.G. is 492 × 1 / 642 ≈ 0.766, shown without a leading zero as ".77".
    QTest::newRow("Hsbd1 one right replaces the carried 7.11")
        << "Form4" << "Hsbd1" << "R" << "Lbld1" << "1" << "Cmdrwcg" << "Lblrcg" << ".77";
    // At its minimum the bar cannot move, so no echo replaces the carried text, and the C.G. stays
    // the 5.36 from the initial texts.
    QTest::newRow("Hsbd1 left at its minimum keeps the carried 7.11")
        << "Form4" << "Hsbd1" << "L" << "Lbld1" << "7.11" << "Cmdrwcg" << "Lblrcg" << "5.36";
    // The track click moves the bar by its large step of 10, so the total is 642 + 10 = 652.
    QTest::newRow("Hsbfuel track moves by its large step, short as the bar is")
        << "Form4" << "Hsbfuel" << "T" << "Lblfuel" << "10" << "CmdTwt" << "Lbltwt" << "652";
    // An empty button column means this row checks only the echo of the bar's first step left,
    // from 0 to -1.
    QTest::newRow("Hsbd7 starts at its right end, 0") << "Form4" << "Hsbd7" << "L" << "Lbld7" << "-1" << "" << "" << "";
    QTest::newRow("hsbd9 starts in the middle, 0") << "Form4" << "hsbd9" << "L" << "Lbld9" << "-1" << "" << "" << "";
}
// clang-format on

void TaildraggerTest::echoReplacesTheInitialText()
{
    QFETCH(QString, window);
    QFETCH(QString, bar);
    QFETCH(QString, clicks);
    QFETCH(QString, valueLabel);
    QFETCH(QString, echo);
    QFETCH(QString, button);
    QFETCH(QString, result);
    QFETCH(QString, expected);
    Window* screen = m_form2;
    if (window == "Form4") {
        QVERIFY(calculate({"CmdOEW", "CmdECG"}));
        screen = nextStep();
        QVERIFY(screen);
    }
    QScrollBar* moved = screen->bar(bar.toStdString());
    // The characters are applied one after another, so "RL" moves the bar right and then back to
    // where it started.
    for (QChar c : clicks) {
        if (c == u'T')
            vantrel::test::clickTrack(moved, vantrel::test::Track::RightOfThumb);
        else
            vantrel::test::clickArrow(moved, c == u'R' ? Arrow::Right : Arrow::Left);
    }
    QCOMPARE(screen->text(valueLabel.toStdString()), echo);
    // Rows without a button end here, once the echo has been checked.
    if (button.isEmpty())
        return;
    QVERIFY(click(screen->button(button.toStdString())));
    QCOMPARE(screen->text(result.toStdString()), expected);
}

// Form2 has calculated nothing here, so it hands over the empty texts of its result labels along
// with its unentered range text.
void TaildraggerTest::handOverBeforeAnyCalculationCarriesInitialTexts()
{
    Window* form4 = nextStep();
    QVERIFY(form4);
    QCOMPARE(form4->text("Lbldesign"), "  ?");
    QCOMPARE(form4->text("Lbleaw"), "");
    QCOMPARE(form4->text("Lbld1"), "");
    // The bars are not moved by the hand-over.
    QCOMPARE(form4->bar("Hsbeaw")->value(), 400);
    QCOMPARE(form4->bar("Hsbd1")->value(), 0);
    // Re-armed: Next Step can be chosen again at once.
    QVERIFY(!m_form2->marker("Option1")->isChecked());
    QVERIFY(m_form2->marker("Option3")->isChecked());
}

void TaildraggerTest::secondHandOverReplacesOnlyTheCarriedLabels()
{
    QVERIFY(calculate({"CmdOEW", "CmdECG"}));
    Window* form4 = nextStep();
    QVERIFY(form4);
    // Pilot 1 at arm 0 and the empty weight 492 at arm 1 give a total of 493 and a C.G. of 492 /
    // 493, shown as "1.".
    vantrel::test::clickArrow(form4->bar("Hsbpilot"), Arrow::Right);
    vantrel::test::clickArrow(form4->bar("Hsbd1"), Arrow::Right);
    QVERIFY(click(form4->button("CmdTwt")));
    QVERIFY(click(form4->button("Cmdrwcg")));
    QCOMPARE(form4->text("Lbltwt"), "493");
    QCOMPARE(form4->text("Lblrcg"), "1."); // 492 at 1 inch over 493 pounds

    // HsbTW moves from 25 to 26, and its label echoes 26 in place of 23.
    vantrel::test::clickArrow(m_form2->bar("HsbTW"), Arrow::Right);
    QVERIFY(click(m_form2->button("CmdOEW"))); // 235 + 234 + 26
    QVERIFY(enterRange("8 to 16"));
    // The second Next Step returns the same Form4 object rather than a new window.
    QCOMPARE(nextStep(), form4);

    QCOMPARE(form4->text("Lbldesign"), "8 to 16");
    // Only Lbldesign, Lbleaw and Lbld1 are rewritten. Lbld1 keeps 7.11 because CmdECG was not
    // pressed again after the weight changed.
    QCOMPARE(form4->text("Lbleaw"), "495");
    QCOMPARE(form4->text("Lbld1"), "7.11");
    // The pilot's label and the bars moved on Form4 keep their values through the hand-over.
    QCOMPARE(form4->text("Lblpilot"), "1");
    QCOMPARE(form4->bar("Hsbpilot")->value(), 1);
    QCOMPARE(form4->bar("Hsbd1")->value(), 1);
    // The results stay those of the last presses until pressed again.
    QCOMPARE(form4->text("Lbltwt"), "493");
    QCOMPARE(form4->text("Lblrcg"), "1.");
    QVERIFY(!m_form2->marker("Option1")->isChecked());
}

// clang-format off
void TaildraggerTest::failedCalculation_data()
{
    // Lists the Form2 buttons pressed on the reopened Form2, and so which results it hands on as
    // computed.
    QTest::addColumn<QStringList>("calculated"); // on a fresh Form2, before Next Step
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("title"); // empty: no failure
    QTest::addColumn<QString>("twt");
    QTest::addColumn<QString>("rcg");
    // An empty carried weight fails the total weight, which clears Lbltwt to a blank. Lblrcg keeps
    // the 5.36 from before.
    QTest::newRow("nothing calculated: total weight fails")
        << QStringList{} << "CmdTwt" << "Total weight" << " " << "5.36";
    QTest::newRow("nothing calculated: C.G. fails") << QStringList{} << "Cmdrwcg" << "Loaded C.G." << "642" << " ";
    // A carried weight of 492 with an empty arm still gives a total of 642 without any message.
    // The C.G. fails because it needs the empty arm.
    QTest::newRow("empty C.G. not calculated: total weight computed")
        << QStringList{"CmdOEW"} << "CmdTwt" << "" << "642" << "5.36";
    QTest::newRow("empty C.G. not calculated: C.G. fails")
        << QStringList{"CmdOEW"} << "Cmdrwcg" << "Loaded C.G." << "642" << " ";
}
// clang-format on

void TaildraggerTest::failedCalculation()
{
    QFETCH(QStringList, calculated);
    QFETCH(QString, button);
    QFETCH(QString, title);
    QFETCH(QString, twt);
    QFETCH(QString, rcg);
    // Form4 holds results; then Form2 is closed by its frame, opened afresh
    // and hands on results it never calculated ("").
    QVERIFY(calculate({"CmdOEW", "CmdECG"}));
    Window* form4 = nextStep();
    QVERIFY(form4);
    QVERIFY(click(form4->button("CmdTwt")));
    QVERIFY(click(form4->button("Cmdrwcg")));
    // Closing by the frame discards this Form2, and the marker opens a new one whose result labels
    // are still empty.
    m_form2->close();
    m_form2 = openMainChoice();
    QVERIFY(m_form2);
    QCOMPARE(m_form2->text("lblOEW"), "");
    QVERIFY(calculate(calculated));
    // Form4 outlives the Form2 that was closed, so Next Step returns the very same window, which
    // keeps its earlier results.
    QCOMPARE(nextStep(), form4);

    // A message is queued only for rows that expect a failure box. The count check below confirms
    // that no box appears otherwise.
    if (!title.isEmpty())
        m_fixture.script().expectMessage();
    QVERIFY(click(form4->button(button.toStdString())));
    QCOMPARE(form4->text("Lbltwt"), twt);
    QCOMPARE(form4->text("Lblrcg"), rcg);
    QCOMPARE(m_fixture.script().seen().size(), title.isEmpty() ? 0 : 1);
    if (!title.isEmpty()) {
        QCOMPARE(m_fixture.script().seen().first().title, title);
        QVERIFY(m_fixture.script().seen().first().informationIcon);
    }
}

void TaildraggerTest::heavyEmptyAircraftFarAftIsComputed()
{
    // 1400 pounds at 36 inches is a moment of 50400: beyond 16 bits, yet a real aircraft.
    QVERIFY(calculate({"CmdOEW", "CmdECG"}));
    Window* form4 = nextStep();
    QVERIFY(form4);
    // Dragging a thumb to 1.0 puts the bar at its maximum: 1400 for the empty weight and 36 for
    // its arm.
    vantrel::test::dragThumb(form4->bar("Hsbeaw"), 1.0);
    vantrel::test::dragThumb(form4->bar("Hsbd1"), 1.0);
    QCOMPARE(form4->text("Lbleaw"), "1400");
    QCOMPARE(form4->text("Lbld1"), "36");
    // The C.G. is pressed before the total weight, and its result still divides by 1550, so it
    // does not rely on Lbltwt having been computed.
    QVERIFY(click(form4->button("Cmdrwcg")));
    QVERIFY(click(form4->button("CmdTwt")));
    QCOMPARE(form4->text("Lblrcg"), "32.52"); // 50400 / 1550, the pilot's 150 at d4 0 included
    QCOMPARE(form4->text("Lbltwt"), "1550");
}

// clang-format off
void TaildraggerTest::rangeEntry_data()
{
    // When this column is not empty, a first entry is made and its box log is cleared before the
    // entry under test.
    QTest::addColumn<QString>("earlier"); // entered first, when not empty
    QTest::addColumn<Answer>("reminder");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QString>("range");
    // The typed text is stored as it is, blanks included, and it carries the same way to Form4.
    QTest::newRow("leading and trailing blanks kept") << "" << Answer::Ok << "  8 to 17.5  " << Answer::Ok << "  8 to 17.5  ";
    QTest::newRow("second entry replaces the first") << "8 to 16" << Answer::Ok << "fwd 9, aft 15" << Answer::Ok
                                                     << "fwd 9, aft 15";
    // Cancelling does not keep the earlier range: the label is emptied.
    QTest::newRow("Cancel empties an earlier range") << "8 to 16" << Answer::Ok << "typed" << Answer::Cancel << "";
    QTest::newRow("OK with nothing typed empties") << "8 to 16" << Answer::Ok << "" << Answer::Ok << "";
    QTest::newRow("input box closed by its frame empties") << "8 to 16" << Answer::Ok << "typed" << Answer::CloseBox << "";
    // Closing the reminder box by its frame does not stop the entry; the input box still follows.
    QTest::newRow("reminder closed by its frame still asks") << "" << Answer::CloseBox << "8 to 16" << Answer::Ok
                                                             << "8 to 16";
}
// clang-format on

void TaildraggerTest::rangeEntry()
{
    QFETCH(QString, earlier);
    QFETCH(Answer, reminder);
    QFETCH(QString, typed);
    QFETCH(Answer, answer);
    QFETCH(QString, range);
    if (!earlier.isEmpty()) {
        QVERIFY(enterRange(earlier));
        QCOMPARE(m_form2->text("lbldesign"), earlier);
        // The log is cleared so that seen holds only this entry's two boxes, as the size check
        // below requires.
        m_fixture.script().reset();
    }
    // Re-armed after every entry, so the marker runs again at once.
    m_fixture.script().expectMessage(reminder);
    m_fixture.script().expectInput(typed, answer);
    QVERIFY(click(m_form2->marker("Option2")));
    QCOMPARE(m_form2->text("lbldesign"), range);
    // The range marker is cleared again and Option3 is selected, as after every entry.
    QVERIFY(!m_form2->marker("Option2")->isChecked());
    QVERIFY(m_form2->marker("Option3")->isChecked());

    const auto& seen = m_fixture.script().seen();
    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen[0].title, "Information");
    QCOMPARE(seen[0].text, kReminder);
    QVERIFY(seen[0].informationIcon);
    QVERIFY(seen[1].isInput);
    QCOMPARE(seen[1].title, "Enter design cg");
    QCOMPARE(seen[1].text, "e.g. 8 to 17.5 ");

    // Whatever the entry left, the empty text included, is what Form4 receives as its range.
    Window* form4 = nextStep();
    QVERIFY(form4);
    QCOMPARE(form4->text("Lbldesign"), range);
}

void TaildraggerTest::longRangeCoversForm2UnitButRunsUnderForm4Unit()
{
    QVERIFY(enterRange("8.5 to 17.5 behind the firewall face"));
    QLabel* range = m_form2->label("lbldesign");
    QLabel* unit = m_form2->label("Label7");
    // The range label's left edge must sit at 6240 / 15 = 416 pixels.
    QCOMPARE(range->x(), 6240 / 15);
    // The long text must run more than 20 pixels past the unit label's left edge, so that the two
    // labels overlap.
    QVERIFY(range->geometry().right() > unit->geometry().left() + 20);
    // This point lies 10 pixels inside the unit label, halfway down the range label's height,
    // within the overlap.
    const QPoint onUnit = unit->geometry().topLeft() + QPoint(10, range->height() / 2);
    // On Form2, the range label is the widget found at that point, so it is drawn over the unit
    // label.
    QCOMPARE(m_form2->inside()->childAt(onUnit), range);

    Window* form4 = nextStep();
    QVERIFY(form4);
    range = form4->label("Lbldesign");
    unit = form4->label("Label22");
    QCOMPARE(range->x(), 6360 / 15);
    QVERIFY(range->geometry().right() > unit->geometry().left() + 20);
    const QPoint onForm4Unit = unit->geometry().topLeft() + QPoint(10, range->height() / 2);
    // On Form4 the stacking is the reverse: the unit label is found at the same kind of point.
    QCOMPARE(form4->inside()->childAt(onForm4Unit), unit);
}

// clang-format off
void TaildraggerTest::waysBack_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("command"); // a button, a menu entry, or the close box
    QTest::addColumn<bool>("stays");
    // The Exit buttons and the File, Exit entries hide a window but keep it. Only the close box
    // destroys it.
    QTest::newRow("Form2 Exit") << "Form2" << "Command1" << true;
    QTest::newRow("Form2 File, Exit") << "Form2" << "munFileExit" << true;
    QTest::newRow("Form2 close box") << "Form2" << "close box" << false;
    QTest::newRow("Form4 Exit") << "Form4" << "Cmdret" << true;
    QTest::newRow("Form4 File, Exit") << "Form4" << "mnuFileExit" << true;
    QTest::newRow("Form4 close box") << "Form4" << "close box" << false;
}
// clang-format on

void TaildraggerTest::waysBack()
{
    QFETCH(QString, window);
    QFETCH(QString, command);
    QFETCH(bool, stays);
    QVERIFY(calculate({"CmdOEW", "CmdECG"}));
    vantrel::test::clickArrow(m_form2->bar("HsbRW"), Arrow::Right);
    // QPointer turns null when its window is deleted, which is how the test detects that a window
    // has been destroyed.
    QPointer<Window> form2 = m_form2;
    QPointer<Window> form4 = nextStep();
    QVERIFY(form4);
    QVERIFY(click(form4->button("CmdTwt")));
    vantrel::test::clickArrow(form4->bar("Hsbfuel"), Arrow::Right);

    Window* leaving = window == "Form2" ? form2.data() : form4.data();
    QVERIFY(vantrel::test::trigger(leaving, command.toStdString()));
    // Runs pending deleteLater calls now, so that a window destroyed by its close box is gone
    // before isNull is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Every way back shows the main screen with Option4 selected.
    QVERIFY(m_main->isVisible());
    QVERIFY(m_main->marker("Option4")->isChecked());
    // Only the window closed by its own frame is destroyed; the other window always survives.
    const bool form2Stays = stays || window != "Form2";
    const bool form4Stays = stays || window != "Form4";
    QCOMPARE(!form2.isNull(), form2Stays);
    QCOMPARE(!form4.isNull(), form4Stays);

    // The main screen's marker brings Form2 back as it was left, or afresh.
    m_form2 = openMainChoice();
    QVERIFY(m_form2);
    // A kept Form2 still shows the 251 from the earlier right click. A new Form2 shows the initial
    // text 235 with its bar at 250 and no empty weight.
    QCOMPARE(m_form2->text("lblrw"), form2Stays ? "251" : "235");
    QCOMPARE(m_form2->bar("HsbRW")->value(), form2Stays ? 251 : 250);
    QCOMPARE(m_form2->text("lblOEW"), form2Stays ? "492" : "");
    Window* again = nextStep();
    QVERIFY(again);
    // A kept Form4 keeps its fuel of 1 and its total of 642. A new Form4 starts at 0 and a blank.
    QCOMPARE(again->text("Lblfuel"), form4Stays ? "1" : "0");
    QCOMPARE(again->text("Lbltwt"), form4Stays ? "642" : " ");
    // Whichever Form2 is open, Next Step carries its empty weight label, either "492" or "", into
    // Lbleaw.
    QCOMPARE(again->text("Lbleaw"), m_form2->text("lblOEW"));
}

// clang-format off
void TaildraggerTest::focusOrder_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("Form2") << "Form2"
                           << QStringList{"Command1", "HsbRW",  "HsbLW",   "HsbTW",  "CmdECG",
                                          "CmdOEW",   "Hsbd2", "Option1", "Option2"};
    QTest::newRow("Form4") << "Form4"
                           << QStringList{"Cmdrwcg", "CmdTwt", "Cmdret", "Hsbeaw", "Hsbd1",    "Hsbfuel",
                                          "Hsbd3",   "Hsbpilot", "Hsbd8", "Hsbpass", "Hsbd5", "Hsbbag",
                                          "Hsboil",  "Hsbd6",  "Hsbd7",  "Hsbother", "hsbd9"};
}
// clang-format on

void TaildraggerTest::focusOrder()
{
    QFETCH(QString, window);
    QFETCH(QStringList, order);
    // The Form4 row reaches its window through Next Step, as a user would.
    Window* screen = window == "Form2" ? m_form2 : nextStep();
    QVERIFY(screen);
    // The helper walks the focus chain and returns the object names in the order they are visited.
    QCOMPARE(vantrel::test::tabOrder(screen), order);
    // Moving the focus selects no marker.
    QVERIFY(!m_form2->marker("Option1")->isChecked());
    QVERIFY(!m_form2->marker("Option2")->isChecked());
}

// clang-format off
void TaildraggerTest::printEntries_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("Form2") << "Form2";
    QTest::newRow("Form4") << "Form4";
}
// clang-format on

void TaildraggerTest::printEntries()
{
    QFETCH(QString, window);
    Window* screen = window == "Form2" ? m_form2 : nextStep();
    QVERIFY(screen);
    // The tests have no printer, so File, Print says so instead of printing.
    m_fixture.script().expectMessage(Answer::Cancel);
    // The menu action is triggered directly rather than clicked, and the queued Cancel answers the
    // resulting box.
    screen->menuEntry("mnuFilePrint")->trigger();
    QCOMPARE(m_fixture.script().seen().size(), 1);
    // Exactly one box appears, titled "Print", and no print dialog follows.
    QCOMPARE(m_fixture.script().seen().first().title, "Print");
}

VANTREL_UI_TEST_MAIN(TaildraggerTest)
#include "tst_taildragger.moc"
