// What a desktop asks of the program and needs no window manager to check:
// Show brings back minimised windows, windows stand centred on their
// monitor with their title bars on it, boxes belong to the window that
// opened them, stand centred on it and cannot be minimised, the wheel leaves
// scroll bars alone, and the platform is chosen from the desktop's
// environment. The same behaviours under real window managers, on two
// monitors and on Wayland are checked end to end (tests/e2e/).

#include <QAbstractButton>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>

#include "ui/app/program.h"
#include "ui/model/windows.h"
#include "widget_fixture.h"

using namespace vantrel::ui;
using vantrel::test::Answer;
using vantrel::test::click;
using vantrel::test::findWindow;

// Each check is a Qt Test data-driven pair: the _data slot declares columns and adds named rows,
// and the slot of the same name runs once per row, reading that row with QFETCH; m_fixture, from
// ProgramTest, gives the open windows and the script that expects and records the program's boxes.
class DesktopTest : public vantrel::test::ProgramTest {
    Q_OBJECT

private slots:
    void showBringsBackAMinimisedWindow_data();
    void showBringsBackAMinimisedWindow();
    void windowStandsCentredWithItsTitleBarOnTheWorkArea_data();
    void windowStandsCentredWithItsTitleBarOnTheWorkArea();
    void boxesBelongToTheWindowThatOpenedThem_data();
    void boxesBelongToTheWindowThatOpenedThem();
    void inputBoxesAreWideEnoughForTheirTitles_data();
    void inputBoxesAreWideEnoughForTheirTitles();
    void boxesComeBackWhenMinimised_data();
    void boxesComeBackWhenMinimised();
    void wheelLeavesBarsAlone_data();
    void wheelLeavesBarsAlone();
    void platformComesFromTheDesktop_data();
    void platformComesFromTheDesktop();

private:
    // Callers wrap the result in QVERIFY, so a step that cannot be carried out ends the row at
    // once instead of letting later checks run on the wrong windows.
    [[nodiscard]] bool run(const QString& step);
};

// Runs "Window.Control" as the user does: clicks a marker or a button, or
// chooses a menu entry.
bool DesktopTest::run(const QString& step)
{
    // The step is split at each dot, so "Form4.mnuFileExit" gives the window "Form4" and the
    // control "mnuFileExit"; only the first two parts are used.
    const QStringList parts = step.split(u'.');
    Window* window = m_fixture.windows().find(parts[0].toStdString());
    // A window never opened, or hidden since, fails the step here with the step's own text in the
    // message, before any control is looked up.
    VANTREL_VERIFY2(window && window->isVisible(), qPrintable(step + ": window not open"));
    // trigger's result becomes run's result, so a control it cannot act on fails the step.
    return vantrel::test::trigger(window, parts[1].toStdString());
}

// clang-format off
void DesktopTest::showBringsBackAMinimisedWindow_data()
{
    // Each row gives the steps that reach the starting state, the window to minimise there, and
    // the one step that must bring it back, all in run's "Window.Control" form; the window to
    // minimise must be open after the earlier steps, as the checks below require.
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("minimised");
    QTest::addColumn<QString>("step");
    QTest::newRow("marker: the tail-dragger again brings back Form2")
        << QStringList{"Form1.Option2", "Form2.Command1"} << "Form2" << "Form1.Option2";
    QTest::newRow("marker: the tricycle again brings back Form5")
        << QStringList{"Form1.Option3", "Form5.CmdExit"} << "Form5" << "Form1.Option3";
    QTest::newRow("Next Step brings back Form4")
        << QStringList{"Form1.Option2", "Form2.Option1", "Form4.Cmdret", "Form1.Option2"} << "Form4" << "Form2.Option1";
    QTest::newRow("way back: Form2's Exit brings back Form1") << QStringList{"Form1.Option2"} << "Form1" << "Form2.Command1";
    QTest::newRow("way back: Form4's File, Exit brings back Form1")
        << QStringList{"Form1.Option2", "Form2.Option1"} << "Form1" << "Form4.mnuFileExit";
    QTest::newRow("re-arm: the information screen's Exit brings back Form1")
        << QStringList{"Form1.Option1"} << "Form1" << "Form3.Command1";
    QTest::newRow("re-arm: the help screen's File, Exit brings back Form1")
        << QStringList{"Form1.mnuFilehelp"} << "Form1" << "Form7.mnuFileExit";
    QTest::newRow("range guide: I  Agree brings back Form9")
        << QStringList{"Form1.Optadjust", "Form11.CmdIagree", "Form9.mnuFileExit"} << "Form9" << "Form11.CmdIagree";
    QTest::newRow("menu: Help again brings back Form7") << QStringList{"Form1.mnuFilehelp"} << "Form7" << "Form1.mnuFilehelp";
}
// clang-format on

void DesktopTest::showBringsBackAMinimisedWindow()
{
    QFETCH(QStringList, before);
    QFETCH(QString, minimised);
    QFETCH(QString, step);
    for (const QString& earlier : before)
        QVERIFY(run(earlier));
    Window* target = m_fixture.windows().find(minimised.toStdString());
    QVERIFY(target && target->isVisible());
    // OR-ing the flag into the current state minimises the window while keeping its other state
    // bits for when it is restored.
    target->setWindowState(target->windowState() | Qt::WindowMinimized);
    // The user reaches the window with the command.
    Window* from = m_fixture.windows().find(step.section(u'.', 0, 0).toStdString());
    QVERIFY(from);
    from->activateWindow();
    // Activation goes through the window system and arrives later, so QTRY_COMPARE polls until the
    // window is active or the wait runs out.
    QTRY_COMPARE(QApplication::activeWindow(), from);

    // A restored window must be shown, have lost its minimised flag and also become the active
    // window, the last polled for the same reason as above.
    QVERIFY(run(step));
    QVERIFY(target->isVisible());
    QVERIFY(!(target->windowState() & Qt::WindowMinimized));
    QTRY_COMPARE(QApplication::activeWindow(), target);
}

// clang-format off
void DesktopTest::windowStandsCentredWithItsTitleBarOnTheWorkArea_data()
{
    // monitor is the whole screen and workArea the part left free by panels; inside is the
    // window's size without its frame.
    QTest::addColumn<QRect>("monitor");
    QTest::addColumn<QRect>("workArea");
    QTest::addColumn<QSize>("inside");
    QTest::addColumn<QMarginsF>("frame");   // left, top, right, bottom
    QTest::addColumn<QPoint>("insideAt");   // the inside area's top-left
    const QRect screen(0, 0, 1280, 1024);
    // These margins add 2 pixels across and 25 down, so an inside of 551 by 438 has a frame of 553
    // by 463.
    const QMarginsF openbox(1, 20, 1, 5);
    // (19200 - 8295) / 2 = 5452 twips, 363.47 pixels: the frame at 363,280 (as measured under openbox).
    QTest::newRow("centred with its frame") << screen << screen << QSize(551, 438) << openbox << QPoint(364, 300);
    // Without a frame the inside itself is centred: (1280 - 551) / 2 = 364.5, rounded down to 364,
    // and (1024 - 438) / 2 = 293.
    QTest::newRow("no frame: the inside area centred") << screen << screen << QSize(551, 438) << QMarginsF() << QPoint(364, 293);
    // The centring offset is added to the monitor's own origin: 1280 + 364 = 1644 across here, and
    // 1024 + 300 = 1324 down for the monitor below.
    QTest::newRow("on the second monitor, centred there")
        << QRect(1280, 0, 1280, 1024) << QRect(1280, 0, 1280, 1024) << QSize(551, 438) << openbox << QPoint(1644, 300);
    QTest::newRow("a monitor below another") << QRect(0, 1024, 1280, 1024) << QRect(0, 1024, 1280, 1024) << QSize(551, 438)
                                             << openbox << QPoint(364, 1324);
    // The 1302-pixel frame is wider than the 1280-pixel screen, so its left edge is held at 0 and
    // the inside starts at 1; down it is still centred, (1024 - 425) / 2 = 299.5, frame top 299,
    // inside 319.
    QTest::newRow("wider than the screen: left edge on it, still centred down")
        << screen << screen << QSize(1300, 400) << openbox << QPoint(1, 319);
    // The 1125-pixel frame is taller than the screen, so its top is held at 0 and the inside
    // starts under the 20-pixel title bar; across, (1280 - 402) / 2 = 439 puts the inside at 440.
    QTest::newRow("higher than the screen: title bar on it, still centred across")
        << screen << screen << QSize(400, 1100) << openbox << QPoint(440, 20);
    // The 1015-pixel frame is taller than the 984-pixel work area, so its top goes to the work
    // area's top, 40, and the inside to 60; across, (1280 - 555) / 2 = 362.5 gives frame 362,
    // inside 363.
    QTest::newRow("centred under a panel: title bar below it")
        << screen << QRect(0, 40, 1280, 984) << QSize(553, 990) << openbox << QPoint(363, 60);
    // The 551.8 by 448 frame overflows the 512 by 410 monitor both ways, so it starts at 0,0; the
    // 0.4 left margin puts the inside at 1 rather than 0, and the title bar puts it at 8.
    QTest::newRow("250 %: a frame of fractions stays whole on the screen")
        << QRect(0, 0, 512, 410) << QRect(0, 0, 512, 410) << QSize(551, 438) << QMarginsF(0.4, 8, 0.4, 2) << QPoint(1, 8);
}
// clang-format on

void DesktopTest::windowStandsCentredWithItsTitleBarOnTheWorkArea()
{
    QFETCH(QRect, monitor);
    QFETCH(QRect, workArea);
    QFETCH(QSize, inside);
    QFETCH(QMarginsF, frame);
    QFETCH(QPoint, insideAt);
    // centredInside returns the inside area's top-left for the given monitor, work area, inside
    // size and frame margins.
    QCOMPARE(centredInside(monitor, workArea, inside, frame), insideAt);
}

// clang-format off
void DesktopTest::boxesBelongToTheWindowThatOpenedThem_data()
{
    // Every row expects one message box; inputBoxes and fileChoosers count the further boxes the
    // step opens, so the Form5 print row expects 1 + 0 + 1 = 2.
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("inputBoxes");
    QTest::addColumn<int>("fileChoosers");
    QTest::newRow("range reminder and range input on Form2") << QStringList{"Form1.Option2"} << "Form2.Option2" << 1 << 0;
    QTest::newRow("failed calculation on Form4")
        << QStringList{"Form1.Option2", "Form2.Option1"} << "Form4.CmdTwt" << 0 << 0;
    QTest::newRow("File, Print without a printer, then Save as PDF, on Form5")
        << QStringList{"Form1.Option3"} << "Form5.mnuFilePrint" << 0 << 1;
}
// clang-format on

void DesktopTest::boxesBelongToTheWindowThatOpenedThem()
{
    QFETCH(QStringList, before);
    QFETCH(QString, step);
    QFETCH(int, inputBoxes);
    QFETCH(int, fileChoosers);
    for (const QString& earlier : before)
        QVERIFY(run(earlier));
    // The expectations are queued before the step, since the boxes open during it; the input box
    // is answered with "8 to 16" and the file chooser is cancelled.
    m_fixture.script().expectMessage();
    if (inputBoxes)
        m_fixture.script().expectInput(QStringLiteral("8 to 16"));
    if (fileChoosers)
        m_fixture.script().expectFileChooser({}, Answer::Cancel);
    // Another window active at the time must not take the boxes.
    Window* main = findWindow("Form1");
    // Form1 is made active on purpose, so a box that took the active window as its owner would
    // name Form1 and fail the owner check in the Form2, Form4 and Form5 rows.
    main->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), main);

    QVERIFY(run(step));
    const QString owner = step.section(u'.', 0, 0);
    // The count catches a missing or extra box first, since an empty list of places would pass the
    // loop below.
    QCOMPARE(m_fixture.script().seen().size(), 1 + inputBoxes + fileChoosers);
    // Each box must be transient for the window named before the step's dot, block the whole
    // application, and lie within 1 pixel of centred on both axes, allowing for halves rounded
    // away.
    for (const vantrel::test::BoxPlace& place : m_fixture.script().places()) {
        QCOMPARE(place.transientFor, owner);
        QCOMPARE(place.modality, Qt::ApplicationModal);
        QVERIFY2(std::abs(place.offCentre.x()) <= 1 && std::abs(place.offCentre.y()) <= 1,
                 qPrintable(QStringLiteral("%1,%2 from the middle").arg(place.offCentre.x()).arg(place.offCentre.y())));
    }
}

void DesktopTest::boxesComeBackWhenMinimised_data()
{
    // false minimises the box, true minimises the window that owns it while the box is open.
    QTest::addColumn<bool>("ownerMinimised"); // else the box itself
    QTest::newRow("the box minimised") << false;
    QTest::newRow("its window minimised while it is open") << true;
}

void DesktopTest::boxesComeBackWhenMinimised()
{
    QFETCH(bool, ownerMinimised);
    QVERIFY(run("Form1.Option2"));
    // The range marker: the reminder, then the input box, both on Form2.
    QStringList back;
    // The callback runs for each box while it is open: it minimises the box or its parent window,
    // then records the title only if, within one second, both are back from minimised and the box
    // is the active window.
    m_fixture.script().answerEvery([&](const vantrel::test::SeenBox& seen) {
        QWidget* box = QApplication::activeModalWidget();
        QWidget* owner = box->parentWidget();
        QWidget* minimised = ownerMinimised ? owner : box;
        minimised->setWindowState(minimised->windowState() | Qt::WindowMinimized);
        QTest::qWait(0); // the window manager's answer
        // A box or owner still minimised after 1000 ms, or a box back but not active, leaves its
        // title out of back, and the final comparison then fails.
        if (QTest::qWaitFor([&] { return !box->isMinimized() && !owner->isMinimized(); }, 1000)
            && QApplication::activeWindow() == box)
            back << seen.title;
        return vantrel::test::Reply{};
    });
    QVERIFY(run("Form2.Option2"));
    QCOMPARE(m_fixture.script().seen().size(), 2);
    QCOMPARE(back, QStringList({"Information", "Enter design cg"}));
}

// clang-format off
void DesktopTest::inputBoxesAreWideEnoughForTheirTitles_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QString>("title");
    QTest::newRow("taildragger's range") << "Form1.Option2" << "Form2.Option2" << "Enter design cg";
    QTest::newRow("tricycle's range") << "Form1.Option3" << "Form5.Option1" << "Designers C.G. Range";
}
// clang-format on

void DesktopTest::inputBoxesAreWideEnoughForTheirTitles()
{
    // A window manager draws the title over the box in its own font, beside
    // the window's icon and three buttons, and shortens what does not fit
    // ("Enter ... ign cg"). Room for the title in a 12-point bold font and
    // four 32-pixel places.
    QFETCH(QString, screen);
    QFETCH(QString, marker);
    QFETCH(QString, title);
    QVERIFY(run(screen));
    // A message box and then an input box are expected in that order; the input is answered with
    // an empty string.
    m_fixture.script().expectMessage();
    m_fixture.script().expectInput(QString());
    QVERIFY(run(marker));
    QCOMPARE(m_fixture.script().seen().size(), 2);
    // Index 1 is the input box; places are kept in the same order as seen, so places().at(1) below
    // is its geometry.
    QCOMPARE(m_fixture.script().seen().at(1).title, title);
    QFont titleFont = QApplication::font();
    titleFont.setPointSizeF(12);
    titleFont.setBold(true);
    // The room is the title's width in bold 12-point plus 4 × 32 = 128 pixels; a title measuring
    // 150 pixels would need a box at least 278 pixels wide.
    const int needed = QFontMetrics(titleFont).horizontalAdvance(title) + 4 * 32;
    const int width = m_fixture.script().places().at(1).size.width();
    QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 pixels wide, %2 needed").arg(width).arg(needed)));
}

// clang-format off
void DesktopTest::wheelLeavesBarsAlone_data()
{
    // angle is the angle delta in eighths of a degree, 120 being one notch of 15 degrees, with x
    // for a sideways tilt; inverted marks a delta reversed by natural scrolling.
    QTest::addColumn<QPoint>("angle");
    QTest::addColumn<bool>("inverted");
    QTest::newRow("one notch down") << QPoint(0, -120) << false;
    QTest::newRow("one notch up") << QPoint(0, 120) << false;
    QTest::newRow("three notches up, natural scrolling") << QPoint(0, 360) << true;
    QTest::newRow("tilted sideways") << QPoint(120, 0) << false;
}
// clang-format on

void DesktopTest::wheelLeavesBarsAlone()
{
    QFETCH(QPoint, angle);
    QFETCH(bool, inverted);
    QVERIFY(run("Form1.Option2"));
    Window* form2 = findWindow("Form2");
    QVERIFY(form2);
    QScrollBar* bar = form2->bar("Hsbd2");
    // The bar's value and the text of Lbld2 are both kept, so a change to either is caught.
    const int value = bar->value();
    const QString echoed = form2->text("Lbld2");
    // The wheel is aimed at the bar's centre in its own coordinates, and mapToGlobal gives the
    // same point on the screen.
    const QPointF at = QRectF(bar->rect()).center();
    // The empty pixel delta leaves only the angle delta, as a notched mouse wheel sends.
    QWheelEvent wheel(at, bar->mapToGlobal(at), QPoint(), angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      inverted);
    // Sending the event straight to the bar checks its own handling, with no window manager or
    // pointer position involved.
    QApplication::sendEvent(bar, &wheel);
    // Anything the wheel queued, such as a label update, is run before comparing, so a late change
    // is not missed.
    QCoreApplication::processEvents();
    QCOMPARE(bar->value(), value);
    QCOMPARE(form2->text("Lbld2"), echoed);
}

// clang-format off
void DesktopTest::platformComesFromTheDesktop_data()
{
    // An empty requested means QT_QPA_PLATFORM is unset; platform is a semicolon-separated list
    // whose first entry is tried first.
    QTest::addColumn<QByteArray>("requested"); // QT_QPA_PLATFORM
    QTest::addColumn<QByteArray>("display");   // DISPLAY
    QTest::addColumn<QByteArray>("platform");
    QTest::newRow("an X display: X11, then Wayland if it cannot be reached") << QByteArray() << QByteArray(":0")
                                                                               << QByteArray("xcb;wayland");
    QTest::newRow("no X display: Wayland natively") << QByteArray() << QByteArray() << QByteArray("wayland;xcb");
    // A non-empty request comes back unchanged whatever DISPLAY holds; only an unset request is
    // decided from DISPLAY.
    QTest::newRow("Wayland asked for wins over an X display")
        << QByteArray("wayland") << QByteArray(":0") << QByteArray("wayland");
    QTest::newRow("X11 asked for wins without an X display") << QByteArray("xcb") << QByteArray() << QByteArray("xcb");
    QTest::newRow("a list asked for is kept as it is")
        << QByteArray("wayland;offscreen") << QByteArray(":1") << QByteArray("wayland;offscreen");
}
// clang-format on

void DesktopTest::platformComesFromTheDesktop()
{
    QFETCH(QByteArray, requested);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, platform);
    // Both values are passed in directly, so no row changes the process's own environment.
    QCOMPARE(platformFor(requested, display), platform);
}

VANTREL_UI_TEST_MAIN(DesktopTest)
#include "tst_desktop.moc"
