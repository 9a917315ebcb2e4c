// Every window without a mouse: the names assistive technology reads for
// the controls, the focus walk, the keys on bars, buttons and menus, and a
// whole weighing road typed on the keyboard alone.

#include <QAbstractButton>
#include <QAccessible>
#include <QKeySequence>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>

#include "ui/model/windows.h"
#include "ui/screens/screens.h"
#include "widget_fixture.h"

using namespace vantrel::ui;
using vantrel::test::activate;
using vantrel::test::findWindow;
using vantrel::test::pressKeys;

namespace {

// The text is read through Qt's accessibility layer, as assistive technology reads it; a widget
// with no accessible interface gives an empty string, which the naming check counts as unnamed.
QString accessibleText(QWidget* widget, QAccessible::Text which)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(which) : QString();
}

// The focus widget comes back as "Window.Control", its top-level window's object name and its own,
// to compare with names such as "Form2.CmdECG"; an empty string when nothing has focus.
QString focused()
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->window()->objectName() + "." + focus->objectName() : QString();
}

// The checked state of every radio button in the window, nested ones included, in findChildren
// order; two calls on an unchanged window give equal lists, so comparing them shows whether a key
// selected a marker.
QList<bool> markerStates(Window* window)
{
    QList<bool> states;
    for (QRadioButton* marker : window->findChildren<QRadioButton*>())
        states << marker->isChecked();
    return states;
}

} // namespace

class KeyboardTest : public vantrel::test::ProgramTest {
    Q_OBJECT

private slots:
    void accessibleTexts_data();
    void accessibleTexts();
    void everyVisibleBarMarkerAndButtonIsNamed();
    void focusWalksBothWaysAndSelectsNothing();
    void focusedBarShowsIt();
    void barKeysMoveAsDrawn_data();
    void barKeysMoveAsDrawn();
    void buttonKeys_data();
    void buttonKeys();
    void menuAccessKeys_data();
    void menuAccessKeys();
    void weighingRoadOnTheKeyboardAlone();

private:
    Window* show(const QString& name);
};

// The window is shown through the program's window list and then activated so key presses reach
// it; one that cannot be found or activated gives nullptr, which callers fail on with QVERIFY.
Window* KeyboardTest::show(const QString& name)
{
    m_fixture.windows().show(name.toStdString());
    Window* window = findWindow(name.toStdString());
    if (window && !activate(*window))
        return nullptr;
    return window;
}

// clang-format off
void KeyboardTest::accessibleTexts_data()
{
    // description picks the accessible Description instead of the Name; expected is the text read
    // back.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("description");
    QTest::addColumn<QString>("expected");
    // The words beside a control name it, their runs of blanks closed up.
    QTest::newRow("main-screen marker") << "Form1" << "Option2" << false << "3 point Tail-Dragger";
    QTest::newRow("marker label with a leading blank") << "Form1" << "Optadjust" << false << "Adjust Design C.G.Range";
    QTest::newRow("button caption with leading blanks") << "Form1" << "Command1" << false << "Quit Program";
    QTest::newRow("range marker with a blank caption")
        << "Form2" << "Option2" << false << "Enter aircraft C.G. range ->";
    QTest::newRow("Next Step marker") << "Form2" << "Option1" << false << "Next Step";
    QTest::newRow("Next Step marker, what it does")
        << "Form2" << "Option1" << true << "<-- click here to calculate most rearward loading";
    QTest::newRow("bar") << "Form2" << "HsbRW" << false << "RW";
    QTest::newRow("value label, what it counts") << "Form2" << "lblrw" << true << "RW";
    QTest::newRow("bar with a unit in its caption") << "Form2" << "Hsbd2" << false << "d2 in.";
    QTest::newRow("two-line button") << "Form2" << "CmdECG" << false << "Calculate Empty C.G.";
    QTest::newRow("bar, caption with a run of blanks") << "Form4" << "Hsbeaw" << false << "Empty Weight";
    // The object name says d8 but the name read back is d4, the caption drawn beside the bar,
    // while Form6's Hsbd8 below reads d8.
    QTest::newRow("pilot distance bar named as drawn") << "Form4" << "Hsbd8" << false << "d4";
    QTest::newRow("two-line button, thirteen blanks") << "Form4" << "CmdTwt" << false << "Calculate Total Weight";
    QTest::newRow("two-line button, nine blanks") << "Form5" << "CmdECG" << false << "Calc Empty C.G.";
    QTest::newRow("tricycle Next Step marker") << "Form5" << "Optrcg" << false << "Next Step";
    QTest::newRow("reversed bar") << "Form6" << "Hsbd8" << false << "d8";
    QTest::newRow("reference-screen button") << "Form3" << "Command1" << false << "Exit to program";
    QTest::newRow("button over a text box") << "Form7" << "cmdexithelp" << false << "Exit Help";
    QTest::newRow("disclaimer button") << "Form11" << "CmdIagree" << false << "I Agree";
    QTest::newRow("photograph, what it shows")
        << "Form1" << "Image1" << false
        << "Photograph of a home-built biplane, yellow wings and a blue fuselage, on grass in front of a wooden hangar";
    // A result says what it is and its unit: the button that fills it and the unit beside it.
    QTest::newRow("empty C.G. result") << "Form2" << "lblECG" << true << "Calculate Empty C.G., in. aft of datum";
    QTest::newRow("empty weight result") << "Form2" << "lblOEW" << true << "Calculate Empty Wt., Lbs.";
    QTest::newRow("range label, by its caption and unit")
        << "Form2" << "lbldesign" << true << "Enter aircraft C.G. range ->, ins aft of Datum";
    QTest::newRow("two-line caption, unit with a run of blanks")
        << "Form5" << "lblecg" << true << "Calc Empty C.G., ins fwd of Datum";
    QTest::newRow("loaded C.G. result") << "Form4" << "Lblrcg" << true << "Calculate C.G., ins aft of Datum";
    QTest::newRow("total weight result") << "Form6" << "Lbltwt" << true << "Calculate Total Weight, Lbs";
    QTest::newRow("carried range") << "Form4" << "Lbldesign" << true << "Aircraft range for C.G is, ins aft of Datum";
    QTest::newRow("carried range, tricycle") << "Form6" << "Lbldesign" << true << "Aircraft range for C.G is, ins forward of Datum";
    QTest::newRow("carried empty weight") << "Form4" << "Lbleaw" << true << "Empty Weight";
    QTest::newRow("carried empty C.G.") << "Form4" << "Lbld1" << true << "d1";
    QTest::newRow("carried empty weight, tricycle") << "Form6" << "Lbleaw" << true << "Empty wt.";
}
// clang-format on

void KeyboardTest::accessibleTexts()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(bool, description);
    QFETCH(QString, expected);
    // load gives the window with its controls and, unlike the show helper, activates nothing,
    // since reading accessible texts needs no focus.
    Window* loaded = m_fixture.windows().load(window.toStdString());
    QVERIFY(loaded);
    QWidget* widget = loaded->control(control.toStdString());
    QVERIFY(widget);
    QCOMPARE(accessibleText(widget, description ? QAccessible::Description : QAccessible::Name), expected);
}

void KeyboardTest::everyVisibleBarMarkerAndButtonIsNamed()
{
    QStringList unnamed;
    // Every program window is loaded in turn; unnamed controls are collected so a single failure
    // lists them all.
    for (const WindowDesign* design : screens::programWindows()) {
        Window* window = m_fixture.windows().load(design->name);
        QVERIFY(window);
        // Only direct children of the inside area are checked; controls nested inside another
        // widget are not.
        for (QWidget* widget : window->inside()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Markers count as buttons here, QRadioButton being a QAbstractButton; labels and
            // other widgets may stay unnamed.
            const bool named = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QScrollBar*>(widget);
            // isVisibleTo asks whether the control would show with its window, so hidden controls
            // are skipped even while the window itself is not shown.
            if (named && widget->isVisibleTo(window) && accessibleText(widget, QAccessible::Name).isEmpty())
                unnamed << window->objectName() + "." + widget->objectName();
        }
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable("no accessible name: " + unnamed.join(", ")));
}

void KeyboardTest::focusWalksBothWaysAndSelectsNothing()
{
    for (const WindowDesign* design : screens::programWindows()) {
        const QString name = toQString(design->name);
        Window* window = show(name);
        QVERIFY(window);
        QStringList order;
        for (std::string_view control : design->tabOrder)
            order << toQString(control);
        // The markers' states are taken before any key is pressed, so a focus move that selects a
        // marker is caught at the end.
        const QList<bool> before = markerStates(window);
        QCOMPARE(vantrel::test::tabOrder(window), order);
        // The walk back starts at the first control, where the focus stands, and each Shift+Tab
        // adds the control reached: for an order A, B, C two presses give A, C, B.
        QStringList backwards{order.first()};
        for (qsizetype i = 1; i < order.size(); ++i) {
            QVERIFY(pressKeys(QKeySequence(Qt::SHIFT | Qt::Key_Tab)));
            backwards << QApplication::focusWidget()->objectName();
        }
        // One more Shift+Tab must wrap from the second control round to the first.
        QVERIFY(pressKeys(QKeySequence(Qt::SHIFT | Qt::Key_Tab)));
        QCOMPARE(QApplication::focusWidget()->objectName(), order.first()); // round the whole order
        // Reversing everything after the first entry turns A, C, B into A, B, C, which must equal
        // the forward order.
        std::reverse(backwards.begin() + 1, backwards.end());
        QCOMPARE(backwards, order);
        QVERIFY2(markerStates(window) == before, qPrintable(name + ": moving the focus selected a marker"));
    }
}

void KeyboardTest::focusedBarShowsIt()
{
    Window* form2 = show("Form2");
    QVERIFY(form2);
    QScrollBar* bar = form2->bar("HsbRW");
    // The focus is drawn around the bar, not on it.
    const QRect around = bar->geometry().adjusted(-4, -4, 4, 4);
    // The area, grown 4 pixels on every side, is grabbed before and after the bar takes focus; any
    // pixel difference passes, whatever the focus mark looks like.
    const QImage unfocused = form2->inside()->grab(around).toImage();
    QVERIFY(pressKeys(QKeySequence(Qt::Key_Tab))); // from the Exit button
    QVERIFY(bar->hasFocus());
    QVERIFY2(form2->inside()->grab(around).toImage() != unfocused, "the bar the keys move looks like any other");
}

// clang-format off
void KeyboardTest::barKeysMoveAsDrawn_data()
{
    // value names the label whose text is compared after the keys.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("expected");
    // HsbRW runs 100..700 by 50 and starts at 250.
    QTest::newRow("Right") << "Form2" << "HsbRW" << "lblrw" << QKeySequence(Qt::Key_Right) << "251";
    QTest::newRow("Left") << "Form2" << "HsbRW" << "lblrw" << QKeySequence(Qt::Key_Left) << "249";
    QTest::newRow("PageDown") << "Form2" << "HsbRW" << "lblrw" << QKeySequence(Qt::Key_PageDown) << "300";
    QTest::newRow("PageUp") << "Form2" << "HsbRW" << "lblrw" << QKeySequence(Qt::Key_PageUp) << "200";
    QTest::newRow("Home") << "Form2" << "HsbRW" << "lblrw" << QKeySequence(Qt::Key_Home) << "100";
    QTest::newRow("End") << "Form2" << "HsbRW" << "lblrw" << QKeySequence(Qt::Key_End) << "700";
    // Hsbd8 runs from 150 at its left end to -150 at its right end, by 25, from 0.
    QTest::newRow("reversed, Right") << "Form6" << "Hsbd8" << "Lbld8" << QKeySequence(Qt::Key_Right) << "-1";
    QTest::newRow("reversed, Left") << "Form6" << "Hsbd8" << "Lbld8" << QKeySequence(Qt::Key_Left) << "1";
    QTest::newRow("reversed, PageDown") << "Form6" << "Hsbd8" << "Lbld8" << QKeySequence(Qt::Key_PageDown) << "-25";
    QTest::newRow("reversed, PageUp") << "Form6" << "Hsbd8" << "Lbld8" << QKeySequence(Qt::Key_PageUp) << "25";
    QTest::newRow("reversed, Home") << "Form6" << "Hsbd8" << "Lbld8" << QKeySequence(Qt::Key_Home) << "150";
    QTest::newRow("reversed, End") << "Form6" << "Hsbd8" << "Lbld8" << QKeySequence(Qt::Key_End) << "-150";
    // Hsbd2 starts at its right end, 0, while its label shows "-30".
    QTest::newRow("End at the right end changes nothing")
        << "Form5" << "Hsbd2" << "lbld2" << QKeySequence(Qt::Key_End) << "-30";
    QTest::newRow("PageUp from the right end") << "Form5" << "Hsbd2" << "lbld2" << QKeySequence(Qt::Key_PageUp) << "-25";
}
// clang-format on

void KeyboardTest::barKeysMoveAsDrawn()
{
    QFETCH(QString, window);
    QFETCH(QString, bar);
    QFETCH(QString, value);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, expected);
    Window* screen = show(window);
    QVERIFY(screen);
    // The focus is set directly, not by tabbing, so each row checks one key alone.
    screen->bar(bar.toStdString())->setFocus();
    QVERIFY(pressKeys(keys));
    QCOMPARE(screen->text(value.toStdString()), expected);
}

// clang-format off
void KeyboardTest::buttonKeys_data()
{
    QTest::addColumn<QKeySequence>("key");
    QTest::newRow("Space") << QKeySequence(Qt::Key_Space);
    QTest::newRow("Return") << QKeySequence(Qt::Key_Return);
    QTest::newRow("Enter on the keypad") << QKeySequence(Qt::Key_Enter);
}
// clang-format on

void KeyboardTest::buttonKeys()
{
    QFETCH(QKeySequence, key);
    Window* form2 = show("Form2");
    QVERIFY(form2);
    // Each key must press the focused CmdOEW, filling lblOEW with 492, and no other button:
    // lblECG, which CmdECG fills in the weighing road, must stay empty.
    form2->button("CmdOEW")->setFocus();
    QVERIFY(pressKeys(key));
    QCOMPARE(form2->text("lblOEW"), QString("492"));
    QCOMPARE(form2->text("lblECG"), QString());
}

// clang-format off
void KeyboardTest::menuAccessKeys_data()
{
    // choice is a main-screen marker to select first; opens names a window that must then be open
    // and active, unloads one that must be gone; an empty string skips that part.
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("opens");
    QTest::addColumn<QString>("unloads");
    QTest::newRow("Help at once") << "" << QKeySequence("Alt+H") << "Form7" << "";
    QTest::newRow("Limitations at once") << "" << QKeySequence("Alt+L") << "Form10" << "";
    // "Alt+F, X" is two chords in one sequence, the File menu and then its Exit entry, pressed
    // while Form3 holds the keyboard.
    QTest::newRow("File, Exit of the information screen") << "Option1" << QKeySequence("Alt+F, X") << "" << "Form3";
}
// clang-format on

void KeyboardTest::menuAccessKeys()
{
    QFETCH(QString, choice);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, opens);
    QFETCH(QString, unloads);
    QVERIFY(activate(*m_main));
    if (!choice.isEmpty())
        m_main->select(choice.toStdString()); // its window takes the keyboard
    QVERIFY(pressKeys(keys));
    if (!opens.isEmpty()) {
        Window* opened = findWindow(opens.toStdString());
        QVERIFY(opened && opened->isVisible());
        QCOMPARE(QApplication::activeWindow(), opened);
    }
    if (!unloads.isEmpty())
        QVERIFY(!findWindow(unloads.toStdString()));
    // The menus select no marker, and the exit re-arms the main screen.
    QVERIFY(m_main->marker("Option4")->isChecked());
}

void KeyboardTest::weighingRoadOnTheKeyboardAlone()
{
    QVERIFY(activate(*m_main));
    QCOMPARE(focused(), QString("Form1.Option1"));
    QVERIFY(pressKeys(QKeySequence(Qt::Key_Tab)));
    QCOMPARE(focused(), QString("Form1.Option2"));
    // Space on the focused marker selects it, which opens Form2 with the focus on its Command1;
    // the Tab before only moved the focus.
    QVERIFY(pressKeys(QKeySequence(Qt::Key_Space)));
    Window* form2 = findWindow("Form2");
    QVERIFY(form2 && form2->isVisible());
    QCOMPARE(focused(), QString("Form2.Command1"));

    // A QKeySequence holds up to four keys, so the four Tabs from Command1 to CmdECG fit in one
    // sequence.
    QVERIFY(pressKeys(QKeySequence(Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab)));
    QCOMPARE(focused(), QString("Form2.CmdECG"));
    QVERIFY(pressKeys(QKeySequence(Qt::Key_Space)));
    QCOMPARE(form2->text("lblECG"), QString("7.11"));
    // Tab moves one control on and Space presses it, filling lblOEW; two more Tabs then reach the
    // Next Step marker, Option1.
    QVERIFY(pressKeys(QKeySequence(Qt::Key_Tab, Qt::Key_Space)));
    QCOMPARE(form2->text("lblOEW"), QString("492"));
    QVERIFY(pressKeys(QKeySequence(Qt::Key_Tab, Qt::Key_Tab)));
    QCOMPARE(focused(), QString("Form2.Option1"));
    QVERIFY(pressKeys(QKeySequence(Qt::Key_Space)));

    Window* form4 = findWindow("Form4");
    QVERIFY(form4 && form4->isVisible());
    QCOMPARE(focused(), QString("Form4.Cmdrwcg"));
    // Form4 opens with the focus on Cmdrwcg, so Space presses it at once, and Tab then Space
    // presses the next control, which fills Lbltwt.
    QVERIFY(pressKeys(QKeySequence(Qt::Key_Space)));
    QCOMPARE(form4->text("Lblrcg"), QString("5.36"));
    QVERIFY(pressKeys(QKeySequence(Qt::Key_Tab, Qt::Key_Space)));
    QCOMPARE(form4->text("Lbltwt"), QString("642"));

    // File, Exit from Form4 must make the main screen active and re-arm it: Option4 checked and
    // Option2 cleared.
    QVERIFY(pressKeys(QKeySequence("Alt+F, X")));
    QCOMPARE(QApplication::activeWindow(), m_main);
    QVERIFY(m_main->marker("Option4")->isChecked());
    QVERIFY(!m_main->marker("Option2")->isChecked());
    QVERIFY(form4->isVisible()); // left open behind with its values
}

VANTREL_UI_TEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
