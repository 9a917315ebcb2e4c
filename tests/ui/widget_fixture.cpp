/*
 * Runs the program's widgets headless for tests: sets the offscreen environment, answers modal
 * boxes, owns a whole program or stand-alone windows, and sends clicks, drags and keys as real
 * events. ModalScript polls every 5 ms for the active modal widget, records what it saw and where,
 * and answers it from a queue of expectations or from a callback; any box that matches neither is
 * closed and reported through problems(). WidgetFixture makes the script before any program or
 * windows exist, ends the previous program before a new one, and flushes deferred deletes so old
 * windows are gone. finish collects the script's problems and fails the test on any.
 */
#include "widget_fixture.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QWindow>

#include "ui/app/program.h"
#include "ui/desktop/look.h"
#include "ui/model/window.h"
#include "ui/model/windows.h"

namespace vantrel::test {

namespace {

// The handler in place before ours; every message not dropped goes on to it, and its being set
// also marks ours as installed.
QtMessageHandler g_testLogHandler = nullptr;

// The offscreen platform cannot raise windows or pass on size hints, and says so every time.
void quietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Only warnings with this prefix are dropped; everything else passes through unchanged.
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    g_testLogHandler(type, context, message);
}

// QTest installs its own handler when the tests start; this one goes in front of it.
void quietenOffscreenNotesOnce()
{
    if (!g_testLogHandler)
        g_testLogHandler = qInstallMessageHandler(quietOffscreenNotes);
}

// The program's window that a box stands in front of, by the platform's account.
QString transientParentName(const QWidget* box)
{
    // The platform's transient parent is a QWindow, matched back to the top-level widget that owns
    // it; empty when there is none or no widget matches.
    const QWindow* handle = box->windowHandle();
    const QWindow* parent = handle ? handle->transientParent() : nullptr;
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (parent && widget->windowHandle() == parent)
            return widget->objectName();
    }
    return {};
}

} // namespace

void prepareHeadlessEnvironment()
{
    // QT_QPA_PLATFORM is read when the QApplication is built, so this has effect only when called
    // before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // As the program starts: the tests run under the desktop settings of scale and font DPI.
    ui::look::beforeApplication();
    // Widget tests never reach a real print server.
    qputenv("CUPS_SERVER", "/nonexistent/vantrel-test-cups.sock");
    // Only when unset: a directory under the temp path is made, given owner-only permissions and
    // used as the runtime directory.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString runtime = QDir::tempPath() + QStringLiteral("/vantrel-test-runtime");
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    }
}

ModalScript::ModalScript()
{
    quietenOffscreenNotesOnce();
    // A box's exec runs a nested event loop in which this timer still fires, so poll answers the
    // box while the code that opened it waits.
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, &ModalScript::poll);
    m_timer.start();
}

void ModalScript::expectMessage(Answer answer)
{
    // Expectations are answered in the order queued, each matching only a box of its kind.
    m_expected.push_back({Kind::Message, {}, answer});
}

void ModalScript::expectInput(const QString& typed, Answer answer)
{
    m_expected.push_back({Kind::Input, typed, answer});
}

void ModalScript::expectFileChooser(const QString& typed, Answer answer)
{
    m_expected.push_back({Kind::FileChooser, typed, answer});
}

void ModalScript::answerEvery(Answerer answerer)
{
    // Once set, each recognised box goes to the callback and the expectation queue is not used.
    m_answerer = std::move(answerer);
}

QStringList ModalScript::problems() const
{
    // Boxes that came unasked, plus a count of expectations left; two queued and one seen gives "1
    // expected box(es) never appeared".
    QStringList all = m_unexpected;
    if (!m_expected.empty())
        all << QStringLiteral("%1 expected box(es) never appeared").arg(m_expected.size());
    return all;
}

void ModalScript::reset()
{
    // Clears what was seen and expected; the answerer and the timer stay.
    m_expected.clear();
    m_seen.clear();
    m_places.clear();
    m_unexpected.clear();
}

void ModalScript::poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    // A modal not yet visible is left for a later poll.
    if (!modal || !modal->isVisible())
        return;
    auto* message = qobject_cast<QMessageBox*>(modal);
    auto* input = qobject_cast<QInputDialog*>(modal);
    auto* chooser = qobject_cast<QFileDialog*>(modal);
    SeenBox box;
    box.isInput = input != nullptr;
    box.isFileChooser = chooser != nullptr;
    box.title = modal->windowTitle();
    if (message) {
        box.text = message->text();
        box.informationIcon = message->icon() == QMessageBox::Information;
        box.warningIcon = message->icon() == QMessageBox::Warning;
        // A message box's choice is the text of an accept-role button other than its standard Ok;
        // with several, the last one found is kept.
        for (QAbstractButton* button : message->buttons()) {
            if (message->buttonRole(button) == QMessageBox::AcceptRole && button != message->button(QMessageBox::Ok))
                box.choice = button->text();
        }
    } else if (input) {
        box.text = input->labelText();
    } else if (chooser) {
        box.text = chooser->selectedFiles().value(0);
    }
    const Kind kind = chooser ? Kind::FileChooser : input ? Kind::Input : Kind::Message;
    const bool known = message || input || chooser;
    const QWidget* parent = modal->parentWidget();
    // The box's centre relative to its parent window's centre; zero for a box without a parent.
    const QPointF offCentre =
        parent ? QRectF(modal->frameGeometry()).center() - QRectF(parent->window()->frameGeometry()).center()
               : QPointF();
    const BoxPlace place{transientParentName(modal), modal->windowModality(), offCentre, modal->size()};
    // Only recognised kinds go to the callback; any other modal falls through to the unexpected
    // path.
    if (m_answerer && known) {
        m_seen << box;
        m_places << place;
        answer(modal, m_answerer(box));
        return;
    }
    // A box of another kind is closed and reported, and the front expectation stays queued;
    // expecting an input but meeting a message closes the message and still waits for the input.
    const bool matches = known && !m_expected.empty() && m_expected.front().kind == kind;
    if (!matches) {
        m_unexpected << QStringLiteral("unexpected modal box \"%1\": %2").arg(box.title, box.text);
        modal->close();
        return;
    }
    // Copied before the pop, as the front reference dies with it.
    const Expectation expected = m_expected.front();
    m_expected.pop_front();
    m_seen << box;
    m_places << place;
    answer(modal, {expected.answer, expected.typed});
}

void ModalScript::answer(QWidget* modal, const Reply& reply)
{
    auto* message = qobject_cast<QMessageBox*>(modal);
    auto* input = qobject_cast<QInputDialog*>(modal);
    auto* chooser = qobject_cast<QFileDialog*>(modal);
    // CloseBox closes any kind. For a message box Ok clicks the first accept-role button and
    // anything else the first reject-role one; with no such button the box is closed.
    if (reply.answer == Answer::CloseBox) {
        modal->close();
    } else if (message) {
        const QMessageBox::ButtonRole role =
            reply.answer == Answer::Ok ? QMessageBox::AcceptRole : QMessageBox::RejectRole;
        for (QAbstractButton* button : message->buttons()) {
            if (message->buttonRole(button) == role) {
                button->click();
                return;
            }
        }
        modal->close();
    } else if (chooser) {
        if (reply.answer != Answer::Ok) {
            chooser->reject();
            return;
        }
        if (!reply.typed.isEmpty()) {
            // Typed into the name field, as the user does: selectFile leaves
            // the field alone once it has the keyboard, which depends on when
            // the chooser is activated.
            auto* name = chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            // Without the name field the chooser is rejected.
            if (!name) {
                chooser->reject(); // and the test finds no file written
                return;
            }
            name->setText(reply.typed);
        }
        static_cast<QDialog*>(chooser)->accept(); // as its Save button does
    } else if (reply.answer == Answer::Ok) {
        // An input box gets the typed text only on Ok; any other answer rejects it.
        input->setTextValue(reply.typed);
        input->accept();
    } else {
        input->reject();
    }
}

ui::Window* findWindow(std::string_view name)
{
    // The first top-level widget with that name; null when none has it or it is not a ui::Window.
    const QString wanted = ui::toQString(name);
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == wanted)
            return qobject_cast<ui::Window*>(widget);
    }
    return nullptr;
}

WidgetFixture::WidgetFixture() = default;
WidgetFixture::~WidgetFixture() = default;

void WidgetFixture::begin()
{
    m_script = std::make_unique<ModalScript>();
}

ui::Program& WidgetFixture::makeProgram()
{
    // The script exists before the program starts, so boxes raised while starting are answered.
    if (!m_script)
        begin();
    endProgram();
    m_program = std::make_unique<ui::Program>();
    return *m_program;
}

ui::Window* WidgetFixture::startProgram()
{
    makeProgram().start();
    // A missing main screen fails the test, and the null pointer is returned.
    ui::Window* main = findWindow("Form1");
    if (!main)
        QTest::qFail("the program started without its main screen", __FILE__, __LINE__);
    return main;
}

ui::Windows& WidgetFixture::useWindows(std::span<const ui::WindowDesign* const> designs)
{
    if (!m_script)
        begin();
    endProgram();
    // Stand-alone windows from the given designs take the place of a program; any earlier program
    // or windows are ended first.
    ui::installWindowHooks(); // as the program would, which the test's windows stand in for
    m_ownWindows = std::make_unique<ui::Windows>(designs);
    return *m_ownWindows;
}

ui::Windows& WidgetFixture::windows() const
{
    // Expects a program or stand-alone windows to exist, as the latter pointer is dereferenced.
    return m_program ? m_program->windows() : *m_ownWindows;
}

void WidgetFixture::endProgram()
{
    m_program.reset();
    m_ownWindows.reset();
    // Destroyed widgets may have queued deleteLater calls; delivering them now leaves no stale
    // top-level widgets for the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool WidgetFixture::finish()
{
    // A test skipped before it began has no script.
    const QStringList problems = m_script ? m_script->problems() : QStringList();
    endProgram();
    m_script.reset();
    VANTREL_VERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    return true;
}

void ProgramTest::init()
{
    m_main = m_fixture.startProgram();
}

void ProgramTest::cleanup()
{
    m_main = nullptr;
    QVERIFY(m_fixture.finish());
}

bool trigger(ui::Window* window, std::string_view command)
{
    // The command is tried as the close box, then a menu entry, a marker and a button; entries are
    // triggered directly, markers and buttons clicked with the mouse.
    VANTREL_VERIFY2(window, qPrintable("no window to run " + ui::toQString(command) + " on"));
    if (command == kCloseBox)
        window->close();
    else if (QAction* entry = window->menuEntry(command))
        entry->trigger();
    else if (QRadioButton* marker = window->marker(command))
        return click(marker);
    else if (QAbstractButton* button = window->button(command))
        return click(button);
    else
        VANTREL_FAIL(qPrintable(ui::toQString(window->name()) + " has no command " + ui::toQString(command)));
    return true;
}

bool activate(QWidget& window)
{
    // Already active returns at once; otherwise waits for the platform to report the window
    // active.
    if (window.isActiveWindow())
        return true;
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

QStringList tabOrder(ui::Window* window)
{
    QStringList names;
    // Starts from the focus widget after activation and presses Tab until focus returns to it,
    // disappears, or 100 names are collected, which bounds a cycle that never comes back to the
    // first.
    if (!activate(*window))
        return names;
    QWidget* first = QApplication::focusWidget();
    if (!first)
        return names;
    QWidget* current = first;
    do {
        names << current->objectName();
        QTest::keyClick(current, Qt::Key_Tab);
        current = QApplication::focusWidget();
    } while (current && current != first && names.size() < 100);
    return names;
}

bool click(QAbstractButton* button)
{
    VANTREL_VERIFY2(button, "no button to click");
    // A real press and release at the button's centre, through the normal mouse event path.
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    return true;
}

namespace {

QRect partOf(QScrollBar* bar, QStyle::SubControl part)
{
    // Rebuilds the scroll bar's style option from its current state, so the style reports where
    // its arrows, groove and thumb are drawn; the horizontal state flag is set for every bar.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    option.state |= QStyle::State_Horizontal;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

} // namespace

void clickArrow(QScrollBar* bar, Arrow arrow)
{
    // AddLine is the right arrow, SubLine the left.
    const QRect button = partOf(bar, arrow == Arrow::Right ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine);
    QTest::mouseClick(bar, Qt::LeftButton, {}, button.center());
}

void clickTrack(QScrollBar* bar, Track side)
{
    const QRect thumb = partOf(bar, QStyle::SC_ScrollBarSlider);
    const QRect groove = partOf(bar, QStyle::SC_ScrollBarGroove);
    // Halfway between the groove's edge and the thumb's edge on the chosen side, at half the bar's
    // height; a groove 0..200 with the thumb at 80..100 gives 40 on the left and 150 on the right.
    const int x =
        side == Track::LeftOfThumb ? (groove.left() + thumb.left()) / 2 : (thumb.right() + groove.right()) / 2;
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(x, bar->height() / 2));
}

int dragThumb(QScrollBar* bar, double fraction)
{
    const QRect thumb = partOf(bar, QStyle::SC_ScrollBarSlider);
    const QRect groove = partOf(bar, QStyle::SC_ScrollBarGroove);
    const QPoint start = thumb.center();
    // The release point lies fraction of the groove's width from its left edge: a groove starting
    // at 16 and 168 wide gives x = 100 for 0.5.
    const QPoint end(groove.left() + int(fraction * groove.width()), start.y());
    QTest::mousePress(bar, Qt::LeftButton, {}, start);
    QMouseEvent move(QEvent::MouseMove, QPointF(end), bar->mapToGlobal(QPointF(end)), Qt::LeftButton, Qt::LeftButton,
                     {});
    QApplication::sendEvent(bar, &move);
    // The value read between move and release, so a caller can tell what the drag itself did from
    // what the release does.
    const int whileDragging = bar->value();
    QTest::mouseRelease(bar, Qt::LeftButton, {}, end);
    return whileDragging;
}

} // namespace vantrel::test

namespace vantrel::test {

QWidget* keyboardTarget()
{
    // An open popup menu takes keys first, then the focus widget, then the active window; null
    // when there is none.
    if (QWidget* menu = QApplication::activePopupWidget())
        return menu;
    if (QWidget* focus = QApplication::focusWidget())
        return focus;
    return QApplication::activeWindow();
}

bool pressKeys(const QKeySequence& keys)
{
    // Each key goes to whichever widget takes keys at that moment, so a window opened by one key
    // receives the next.
    for (int i = 0; i < keys.count(); ++i) {
        // A user's keys come one event-loop turn apart: a window shown by the
        // last key has become the active one by then.
        QCoreApplication::processEvents();
        QWidget* target = keyboardTarget();
        VANTREL_VERIFY2(target, qPrintable("nothing takes the key " + QKeySequence(keys[i]).toString()));
        QTest::keyClick(target, keys[i].key(), keys[i].keyboardModifiers());
    }
    // Lets the last key's effects run before the caller checks.
    QCoreApplication::processEvents();
    return true;
}

} // namespace vantrel::test
