// The window model through small windows of the test's own.

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>

#include "ui/model/line_breaking.h"
#include "ui/model/shape_item.h"
#include "ui/model/window.h"
#include "ui/model/windows.h"
#include "widget_fixture.h"

using namespace vantrel::ui;
using vantrel::test::Answer;
using vantrel::test::Arrow;
using vantrel::test::Track;

namespace {

// Qt Test cases that drive the window model through a small design with labels, two scroll bars
// echoing into labels, markers, a button, a sizing label and a line, plus a design built larger
// than the screen. init resets the marker handler counters, rebuilds the wide design from the
// primary screen and hands both designs to the fixture, and cleanup requires the fixture to finish
// cleanly after every case. Design geometry is in twips and widgets in pixels, at 15 twips per
// pixel. Windows are loaded, shown and unloaded through the fixture's Windows object, and the
// data-driven cases feed centredEdge and breakAtBlanks through their _data tables.
constexpr MenuEntry kMenu[] = {
    {"mnuFile", "&File"},
    {"mnuFilePrint", "&Print", "mnuFile", MenuRole::Print},
};

// clang-format off
constexpr Control kControls[] = {
    label("Front", {0, 0, 1500, 252}, "front"),
    label("Behind", {0, 0, 1500, 252}, "behind"),
    scrollBar("Bar", {0, 300, 1500, 252}).range(100, 700).largeStep(50).startsAt(250).echoesInto("Value"),
    label("Value", {1500, 300, 600, 252}, "235"),
    scrollBar("Reversed", {0, 600, 1500, 252}).range(150, -150).largeStep(25).startsAt(0).echoesInto("ReversedValue"),
    label("ReversedValue", {1500, 600, 600, 252}, "0"),
    marker("First", {0, 900, 252, 252}),
    marker("Second", {300, 900, 252, 252}),
    hiddenMarker("Hidden", {600, 900, 252, 252}).selected(),
    button("Go", {0, 1200, 1212, 492}, "Calculate Empty C.G."),
    sizingLabel("Range", {1500, 1200}, "  ?"),
    line("Rule", {0, 1800}, {1500, 1800}),
};
// clang-format on

constexpr std::string_view kTabOrder[] = {"Go", "Bar", "First"};

// Counted by the selection handlers that bindTestWindow attaches; init zeroes both, so each case
// sees only its own runs.
int g_firstRuns = 0;
int g_hiddenRuns = 0;

// Attaches handlers only to the First and Hidden markers; Second has none, and the Windows
// argument goes unused.
void bindTestWindow(Window& window, Windows&)
{
    window.onSelect("First", [] { ++g_firstRuns; });
    window.onSelect("Hidden", [] { ++g_hiddenRuns; });
}

// The tab order puts Go first, so Go holds focus after a load, and only the markers named in the
// tab order take focus.
constexpr WindowDesign kTestDesign{
    .name = "TestWindow",
    .title = "Test",
    .inside = {3000, 2400},
    .menu = kMenu,
    .controls = kControls,
    .tabOrder = kTabOrder,
    .bind = bindTestWindow,
};

// Wider and taller than the screen, once that is known.
WindowDesign wideDesign(QSize screen)
{
    WindowDesign design;
    design.name = "Wide";
    design.title = "Wide";
    // Screen pixels times 15 give twips, and the extra 300 twips make the window 20 pixels wider
    // and taller than the screen.
    design.inside = {screen.width() * 15 + 300, screen.height() * 15 + 300};
    return design;
}

} // namespace

class WindowModelTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void centredEdge_data();
    void centredEdge();
    void loadIsHiddenAndCentred();
    void showBringsBackWithoutRecentring();
    void unloadStartsAgainFromInitialValues();
    void windowLargerThanScreenKeepsItsTitleBarOnIt();
    void controlsStandFrontToBackInTwips();
    void echoFollowsClicksAndReleasedDrags();
    void reversedBarRunsFromItsLeftEnd_data();
    void reversedBarRunsFromItsLeftEnd();
    void arrowKeysStepTowardsTheEndTheyPointAt();
    void circleShowsWholeInItsBox();
    void markersRunOnSelectionOnly();
    void sizingLabelKeepsItsLeftEdge();
    void labelsShowPlainText();
    void labelsBreakAtBlanksOnly_data();
    void labelsBreakAtBlanksOnly();
    void buttonKeepsCaptionVerbatim();
    void endClosesEveryWindow();
    void printWithoutPrinterSaysSo();
    void closeBoxRunsItsHandler();

private:
    vantrel::test::WidgetFixture m_fixture;
    std::vector<const WindowDesign*> m_designs;
    WindowDesign m_wide;
};

void WindowModelTest::init()
{
    g_firstRuns = g_hiddenRuns = 0;
    // Rebuilt in every case because it depends on the primary screen's size at that moment.
    m_wide = wideDesign(QGuiApplication::primaryScreen()->geometry().size());
    // The fixture keeps pointers to these designs, so m_wide must stay a member that outlives the
    // case rather than a local.
    m_designs = {&kTestDesign, &m_wide};
    m_fixture.useWindows(m_designs);
}

void WindowModelTest::cleanup()
{
    // A false result from the fixture's finish fails the case that has just run.
    QVERIFY(m_fixture.finish());
}

// clang-format off
void WindowModelTest::centredEdge_data()
{
    QTest::addColumn<double>("screen");
    QTest::addColumn<double>("outer");
    QTest::addColumn<int>("edge");
    // Each row expects (screen - outer) / 2, for example (19200 - 8268) / 2 = 5466.
    QTest::newRow("narrower window") << 19200.0 << 8268.0 << 5466;
    // 301 / 2 = 150.5 and -301 / 2 = -150.5 are expected to truncate to 150 and -150, not to round
    // away from zero.
    QTest::newRow("odd difference drops towards zero") << 301.0 << 0.0 << 150;
    QTest::newRow("negative odd difference drops towards zero") << 0.0 << 301.0 << -150;
    QTest::newRow("300 twips wider than the screen") << 19200.0 << 19500.0 << -150;
    // These rows expect the inputs to be rounded half to even before halving: 1000.5 becomes 1000,
    // giving 500, and 1001.5 becomes 1002, giving 501.
    QTest::newRow("half rounds to even, down") << 1000.5 << 0.0 << 500;
    QTest::newRow("half rounds to even, up") << 1001.5 << 0.0 << 501;
}
// clang-format on

void WindowModelTest::centredEdge()
{
    QFETCH(double, screen);
    QFETCH(double, outer);
    QFETCH(int, edge);
    // The name is qualified because inside this slot an unqualified centredEdge would find the
    // member slot, not the model's function.
    QCOMPARE(vantrel::ui::centredEdge(screen, outer), edge);
}

void WindowModelTest::loadIsHiddenAndCentred()
{
    Window* window = m_fixture.windows().load("TestWindow");
    QVERIFY(window);
    QVERIFY(!window->isVisible());
    QCOMPARE(vantrel::test::findWindow("TestWindow"), window);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Centred with its frame: the outer size counts.
    const QRect outer = window->frameGeometry();
    // Pixel sizes are turned into twips (×15) for centredEdge, and the resulting edge is turned
    // back into pixels with lround so it can be compared with the frame.
    QCOMPARE(outer.x(), int(std::lround(vantrel::ui::centredEdge(screen.width() * 15.0, outer.width() * 15.0) / 15.0)));
    QCOMPARE(outer.y(),
             int(std::lround(vantrel::ui::centredEdge(screen.height() * 15.0, outer.height() * 15.0) / 15.0)));
    // A second load returns the same window instead of building a new one, and an unknown design
    // name yields null.
    QCOMPARE(m_fixture.windows().load("TestWindow"), window);
    QVERIFY(!m_fixture.windows().load("NoSuchWindow"));
}

void WindowModelTest::showBringsBackWithoutRecentring()
{
    m_fixture.windows().show("TestWindow");
    Window* window = m_fixture.windows().find("TestWindow");
    QVERIFY(window->isVisible());
    window->setText("Value", "user's text");
    window->move(3, 4);
    // Showing a window that is already loaded keeps its position and the user's text, so it is
    // neither rebuilt nor centred again.
    m_fixture.windows().show("TestWindow");
    QCOMPARE(m_fixture.windows().find("TestWindow"), window);
    QCOMPARE(window->pos(), QPoint(3, 4));
    QCOMPARE(window->text("Value"), QString("user's text"));
}

void WindowModelTest::unloadStartsAgainFromInitialValues()
{
    m_fixture.windows().show("TestWindow");
    Window* first = m_fixture.windows().find("TestWindow");
    // A right arrow click adds one step, 250 to 251, and the echo label takes the new value.
    vantrel::test::clickArrow(first->bar("Bar"), Arrow::Right);
    QCOMPARE(first->text("Value"), QString("251"));
    m_fixture.windows().unload("TestWindow");
    QVERIFY(!m_fixture.windows().find("TestWindow"));
    QVERIFY(!vantrel::test::findWindow("TestWindow"));
    // Unloading a window that is not loaded must do nothing.
    m_fixture.windows().unload("TestWindow"); // harmless when not loaded
    Window* again = m_fixture.windows().load("TestWindow");
    // After a reload the label shows its design text again, not the 251 it was echoing, and the
    // bar and the preselected marker are back at their starting values.
    QCOMPARE(again->text("Value"), QString("235"));
    QCOMPARE(again->bar("Bar")->value(), 250);
    QVERIFY(again->marker("Hidden")->isChecked());
}

void WindowModelTest::windowLargerThanScreenKeepsItsTitleBarOnIt()
{
    // Centred, it would stand 150 twips (10 pixels) off the screen both ways
    // (the arithmetic: centredEdge), its title bar out of the user's reach.
    Window* wide = m_fixture.windows().load("Wide");
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // availableGeometry is used, so the frame's top-left is pinned to the usable area rather than
    // to the whole screen.
    QCOMPARE(wide->frameGeometry().topLeft(), screen.topLeft());
    QVERIFY(wide->frameGeometry().width() > screen.width() && wide->frameGeometry().height() > screen.height());
}

void WindowModelTest::controlsStandFrontToBackInTwips()
{
    Window* window = m_fixture.windows().load("TestWindow");
    // Twips over 15 give pixels: 3000 × 2400 becomes 200 × 160, and the bar's {0, 300, 1500, 252}
    // becomes (0, 20, 100, 17), where 252 / 15 = 16.8 rounds to 17.
    QCOMPARE(window->inside()->size(), QSize(200, 160));
    QCOMPARE(window->bar("Bar")->geometry(), QRect(0, 20, 100, 17));
    // Front and Behind share one rectangle; the widget found at (5, 5) must be Front, so the first
    // listed control stands on top.
    QCOMPARE(window->inside()->childAt(5, 5), window->label("Front"));
    // Menu captions keep their ampersand as given in the design.
    QCOMPARE(window->menuEntry("mnuFilePrint")->text(), QString("&Print"));
    QCOMPARE(window->focusWidget(), window->button("Go"));
    // First is in the tab order and takes focus, while Second is not and takes none.
    QCOMPARE(window->marker("First")->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(window->marker("Second")->focusPolicy(), Qt::NoFocus);
}

void WindowModelTest::echoFollowsClicksAndReleasedDrags()
{
    m_fixture.windows().show("TestWindow");
    Window* window = m_fixture.windows().find("TestWindow");
    QScrollBar* bar = window->bar("Bar");
    QCOMPARE(window->text("Value"), QString("235")); // the label's own text until the bar moves
    vantrel::test::clickArrow(bar, Arrow::Right);
    vantrel::test::clickArrow(bar, Arrow::Left);
    // Right then left arrow: 250 → 251 → 250.
    QCOMPARE(window->text("Value"), QString("250"));
    vantrel::test::clickTrack(bar, Track::RightOfThumb);
    // A track click right of the thumb adds the large step of 50: 250 → 300.
    QCOMPARE(window->text("Value"), QString("300"));
    vantrel::test::dragThumb(bar, 0.0);
    // A drag to fraction 0.0 puts the bar at its first limit, 100.
    QCOMPARE(window->text("Value"), QString("100"));
    // While the thumb is held, the label does not follow.
    const QRect thumbArea = bar->rect();
    // After the drag to 0 the thumb rests at the left end, so a press one bar height plus 3 pixels
    // from the left lands on it.
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(thumbArea.height() + 3, thumbArea.center().y()));
    // The move is built by hand so that it carries the held left button, which makes it drag the
    // thumb to the bar's middle.
    QMouseEvent move(QEvent::MouseMove, QPointF(thumbArea.center()), bar->mapToGlobal(QPointF(thumbArea.center())),
                     Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(bar, &move);
    QCOMPARE(window->text("Value"), QString("100"));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, thumbArea.center());
    // Only the release lets the echo label take the dragged value.
    QVERIFY(window->text("Value") != QString("100"));
}

// clang-format off
void WindowModelTest::reversedBarRunsFromItsLeftEnd_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("shows");
    // The Reversed bar runs from 150 at its left end to -150 and starts at 0, so moving right
    // subtracts: 1 for an arrow, 25 for the large step.
    QTest::newRow("right arrow subtracts") << "right arrow" << "-1";
    QTest::newRow("left arrow adds") << "left arrow" << "1";
    QTest::newRow("right arrow key subtracts") << "right key" << "-1";
    QTest::newRow("left arrow key adds") << "left key" << "1";
    QTest::newRow("track right of the thumb subtracts the large step") << "track right" << "-25";
    QTest::newRow("thumb dragged to the left end gives the first limit") << "drag left" << "150";
}
// clang-format on

void WindowModelTest::reversedBarRunsFromItsLeftEnd()
{
    QFETCH(QString, how);
    QFETCH(QString, shows);
    m_fixture.windows().show("TestWindow");
    Window* window = m_fixture.windows().find("TestWindow");
    QScrollBar* bar = window->bar("Reversed");
    // The key rows fall through to the last branch, which must give the bar focus before a key can
    // reach it.
    if (how == "right arrow")
        vantrel::test::clickArrow(bar, Arrow::Right);
    else if (how == "left arrow")
        vantrel::test::clickArrow(bar, Arrow::Left);
    else if (how == "track right")
        vantrel::test::clickTrack(bar, Track::RightOfThumb);
    else if (how == "drag left")
        vantrel::test::dragThumb(bar, 0.0);
    else {
        bar->setFocus();
        QTest::keyClick(bar, how == "right key" ? Qt::Key_Right : Qt::Key_Left);
    }
    QCOMPARE(window->text("ReversedValue"), shows);
}

void WindowModelTest::arrowKeysStepTowardsTheEndTheyPointAt()
{
    // Qt's own horizontal bar steps backwards on the arrow keys.
    m_fixture.windows().show("TestWindow");
    Window* window = m_fixture.windows().find("TestWindow");
    QScrollBar* bar = window->bar("Bar");
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Right);
    // 250 → 251 on Right, then two presses of Left give 249.
    QCOMPARE(window->text("Value"), QString("251"));
    QTest::keyClick(bar, Qt::Key_Left);
    QTest::keyClick(bar, Qt::Key_Left);
    QCOMPARE(window->text("Value"), QString("249"));
}

void WindowModelTest::circleShowsWholeInItsBox()
{
    // A standalone circle with a 1-pixel black outline and a transparent fill, so only the outline
    // draws dark pixels.
    ShapeItem circle(ShapeKind::Circle, Qt::black, 1, Fill::Transparent, Qt::black, nullptr);
    circle.resize(17, 17);
    const QImage image = circle.grab().toImage();
    QRect drawn;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Pixels with a grey level below 128 count as drawn, and their union builds the
            // bounding box of the outline.
            if (qGray(image.pixel(x, y)) < 128)
                drawn |= QRect(x, y, 1, 1);
        }
    }
    // Its full diameter shows: the outline lies just inside the box and
    // touches each edge with whole pixels, none of it cut off.
    QCOMPARE(drawn, QRect(0, 0, 17, 17));
}

void WindowModelTest::markersRunOnSelectionOnly()
{
    m_fixture.windows().show("TestWindow");
    Window* window = m_fixture.windows().find("TestWindow");
    // Hidden starts selected because its design entry calls selected().
    QVERIFY(window->marker("Hidden")->isChecked());
    QCOMPARE(g_hiddenRuns, 0); // the initial selection runs no handler
    // click returns whether the click could be made, so the check makes the case fail when the
    // marker cannot be clicked.
    QVERIFY(vantrel::test::click(window->marker("First")));
    QCOMPARE(g_firstRuns, 1);
    QVERIFY(vantrel::test::click(window->marker("First")));
    QCOMPARE(g_firstRuns, 1); // already selected: nothing runs
    // Selecting a marker in code runs its handler once and clears First, because the markers
    // exclude each other.
    window->select("Hidden");
    QCOMPARE(g_hiddenRuns, 1);
    QVERIFY(!window->marker("First")->isChecked());
    window->select("Hidden"); // re-arming twice changes nothing
    QVERIFY(window->marker("Hidden")->isChecked());
    QVERIFY(vantrel::test::click(window->marker("First")));
    QCOMPARE(g_firstRuns, 2);
    QTest::mouseClick(window->label("Front"), Qt::LeftButton); // words beside a marker do nothing
    QCOMPARE(g_firstRuns, 2);
}

void WindowModelTest::sizingLabelKeepsItsLeftEdge()
{
    Window* window = m_fixture.windows().load("TestWindow");
    QLabel* range = window->label("Range");
    const QRect before = range->geometry();
    // The design position {1500, 1200} in twips is (100, 80) in pixels.
    QCOMPARE(before.topLeft(), QPoint(100, 80));
    QVERIFY(before.width() > 0);
    // Longer text widens the label to fit the whole string while its x stays at 100.
    window->setText("Range", "8 to 16 inches aft of the datum");
    QCOMPARE(range->x(), 100);
    QVERIFY(range->width() > 3 * before.width());
    QVERIFY(range->width() >= range->fontMetrics().horizontalAdvance(range->text()));
    // Empty text shrinks the label below its width for "  ?", still at x = 100.
    window->setText("Range", "");
    QCOMPARE(range->x(), 100);
    QVERIFY(range->width() < before.width());
}

void WindowModelTest::labelsShowPlainText()
{
    Window* window = m_fixture.windows().load("TestWindow");
    // Markup and an ampersand must appear as literal characters, and the width must fit the raw
    // string.
    window->setText("Range", "<b>8</b> & 16");
    QCOMPARE(window->label("Range")->textFormat(), Qt::PlainText);
    QVERIFY(window->label("Range")->width()
            >= window->label("Range")->fontMetrics().horizontalAdvance("<b>8</b> & 16"));
}

// clang-format off
void WindowModelTest::labelsBreakAtBlanksOnly_data()
{
    // The width is where the line must break: room for `fits`, not one character more.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fits");
    QTest::addColumn<QString>("shown");
    // In each row, fits is the widest text that must still fit on one line, and shown is the
    // expected result with \n marking each break.
    QTest::newRow("a word with a slash stays whole") << "the distance to the tail/nosewheel with"
                                                     << "the distance to the tail/"
                                                     << "the distance to the\ntail/nosewheel with";
    QTest::newRow("a hyphenated word stays whole") << "3 point Tail-Dragger" << "3 point Tail-"
                                                   << "3 point\nTail-Dragger";
    QTest::newRow("the blanks at a break go") << "Calc Empty         C.G." << "Calc Empty   "
                                              << "Calc Empty\nC.G.";
    QTest::newRow("leading blanks stay on the first line") << "   Next  Step" << "   Next "
                                                           << "   Next\nStep";
    QTest::newRow("a word wider than the line stands alone") << "a nosewheel/tailwheel b" << "a nose"
                                                             << "a\nnosewheel/tailwheel\nb";
    QTest::newRow("line breaks in the text stay") << "d=0\nd2 = measured" << "d2 = measured"
                                                  << "d=0\nd2 = measured";
    QTest::newRow("a text that fits stays on one line") << " Lbs." << " Lbs." << " Lbs.";
}
// clang-format on

void WindowModelTest::labelsBreakAtBlanksOnly()
{
    QFETCH(QString, text);
    QFETCH(QString, fits);
    QFETCH(QString, shown);
    // One font gives both the width and the breaking, so the measurement and the result agree.
    const QFont font(QStringLiteral("Liberation Sans"), 8);
    // The extra half pixel lets fits itself fit despite fractional advances, while any text one
    // character wider still does not.
    const double width = QFontMetricsF(font).horizontalAdvance(fits) + 0.5;
    QCOMPARE(breakAtBlanks(text, font, width), shown);
}

void WindowModelTest::buttonKeepsCaptionVerbatim()
{
    Window* window = m_fixture.windows().load("TestWindow");
    // The design caption has no ampersand, and the button gets no mnemonic shortcut.
    QCOMPARE(window->button("Go")->text(), QString("Calculate Empty C.G."));
    QVERIFY(window->button("Go")->shortcut().isEmpty());
}

void WindowModelTest::endClosesEveryWindow()
{
    m_fixture.windows().show("TestWindow");
    m_fixture.windows().load("Wide");
    // end closes both the shown and the hidden window, and afterwards even load returns null.
    m_fixture.windows().end();
    QVERIFY(!m_fixture.windows().find("TestWindow"));
    QVERIFY(!m_fixture.windows().load("TestWindow"));
    // Runs the pending deleteLater calls so the closed windows are really gone before findWindow
    // looks for them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!vantrel::test::findWindow("TestWindow"));
    QVERIFY(!vantrel::test::findWindow("Wide"));
}

void WindowModelTest::printWithoutPrinterSaysSo()
{
    m_fixture.windows().show("TestWindow");
    Window* window = m_fixture.windows().find("TestWindow");
    window->setText("Value", "kept");
    // Scripts the answer to the one message box expected; seen() then records each box that was
    // shown.
    m_fixture.script().expectMessage(vantrel::test::Answer::Cancel); // and no PDF instead
    window->menuEntry("mnuFilePrint")->trigger();
    QCOMPARE(m_fixture.script().seen().size(), 1);
    const vantrel::test::SeenBox box = m_fixture.script().seen().first();
    QVERIFY(box.warningIcon);
    QVERIFY2(box.text.contains("could not be printed"), qPrintable(box.text));
    // The widget tests name a print server that is not there.
    QVERIFY2(box.text.contains("the print server cannot be reached"), qPrintable(box.text));
    // A failed print leaves the window shown and its text unchanged.
    QCOMPARE(window->text("Value"), QString("kept"));
    QVERIFY(window->isVisible());
}

void WindowModelTest::closeBoxRunsItsHandler()
{
    m_fixture.windows().show("TestWindow");
    Window* window = m_fixture.windows().find("TestWindow");
    int closes = 0;
    // The handler unloads the window from inside the close, and afterwards find must return null.
    window->onCloseBox([&] {
        ++closes;
        m_fixture.windows().unload("TestWindow");
    });
    window->close();
    QCOMPARE(closes, 1);
    QVERIFY(!m_fixture.windows().find("TestWindow"));
}

// Expands to the program's main for this test class.
VANTREL_UI_TEST_MAIN(WindowModelTest)
#include "tst_window_model.moc"
