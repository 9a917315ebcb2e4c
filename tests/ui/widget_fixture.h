#pragma once

// The one fixture for widget tests: an offscreen display, no printer, and a
// script of answers for the modal boxes a test expects. A box that nobody
// expected is recorded as a failure and closed, so it never hangs a test.

#include <QApplication>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QtTest>

#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string_view>

class QAbstractButton;
class QRadioButton;
class QScrollBar;

namespace vantrel::ui {
class Program;
class Window;
class Windows;
struct WindowDesign;
} // namespace vantrel::ui

namespace vantrel::test {

// Call before the QApplication exists.
void prepareHeadlessEnvironment();

enum class Answer { Ok, Cancel, CloseBox };

// What a modal box showed when the script answered it.
struct SeenBox {
    bool isInput = false;
    QString title;
    QString text; // the prompt; for a file chooser, the file it offers
    bool informationIcon = false;
    bool warningIcon = false;
    QString choice = {}; // a message box's button that takes a way on, if it has one
    bool isFileChooser = false;
};

// Where a box stood: the name of the window it is transient for (empty when
// it stands loose), how modal it was, how far the middle of its frame
// stood from the middle of its parent's frame, and its size.
struct BoxPlace {
    QString transientFor;
    Qt::WindowModality modality = Qt::NonModal;
    QPointF offCentre;
    QSize size = {};
};

// How a box is answered; `typed` goes into an input box before OK, and
// into a file chooser's name field (unless empty: the name it offers).
// OK on a message box that offers a way on takes it.
struct Reply {
    Answer answer = Answer::Ok;
    QString typed;
};

class ModalScript : public QObject {
    Q_OBJECT
public:
    using Answerer = std::function<Reply(const SeenBox&)>;

    ModalScript();

    void expectMessage(Answer answer = Answer::Ok);
    void expectInput(const QString& typed, Answer answer = Answer::Ok);
    void expectFileChooser(const QString& typed = {}, Answer answer = Answer::Ok);
    // From now on every message and input box is answered by `answerer`
    // instead of the expectations; reset() keeps it.
    void answerEvery(Answerer answerer);

    const QList<SeenBox>& seen() const { return m_seen; }
    const QList<BoxPlace>& places() const { return m_places; } // one for each seen box
    QStringList problems() const;                              // unexpected boxes and expectations never met
    void reset();

private:
    enum class Kind { Message, Input, FileChooser };
    struct Expectation {
        Kind kind;
        QString typed;
        Answer answer;
    };
    void poll();
    static void answer(QWidget* modal, const Reply& reply);

    QTimer m_timer;
    Answerer m_answerer;
    std::deque<Expectation> m_expected;
    QList<SeenBox> m_seen;
    QList<BoxPlace> m_places;
    QStringList m_unexpected;
};

// The window with this name among the top-level widgets, or nullptr.
ui::Window* findWindow(std::string_view name);

// One test's windows and the script that answers their modal boxes: made in
// init(), finished in cleanup(), so that every test starts from nothing and a
// box that nobody expected fails the test that showed it.
class WidgetFixture {
public:
    WidgetFixture();
    ~WidgetFixture();

    // A fresh script, there before any window can show a box. Each of the
    // starts below makes one too, if the test has none yet.
    void begin();
    // The program as the user starts it; gives its main screen, and fails
    // the test when there is none.
    ui::Window* startProgram();
    // The program made but not started, for a test that loads its windows itself.
    ui::Program& makeProgram();
    // The test's own windows in place of the program's.
    ui::Windows& useWindows(std::span<const ui::WindowDesign* const> designs);
    bool hasProgram() const { return m_program != nullptr; }
    // Ends the program, or the test's own windows, and deletes their widgets.
    void endProgram();
    // For cleanup(): ends what runs and fails the test for any box that
    // nobody expected and any expected box that never appeared.
    [[nodiscard]] bool finish();

    ModalScript& script() const { return *m_script; }
    // The program's windows, or the test's own.
    ui::Windows& windows() const;

private:
    std::unique_ptr<ModalScript> m_script;
    std::unique_ptr<ui::Program> m_program;
    std::unique_ptr<ui::Windows> m_ownWindows;
};

// The base of a widget test of the whole program: before each test function
// the program starts as the user starts it, with a fresh script for its
// modal boxes; after it, the program ends and any box that nobody expected,
// or that was expected and never came, fails the test. A test that needs
// more before each function declares its own init() and calls this one first.
class ProgramTest : public QObject {
    Q_OBJECT
protected slots:
    void init();
    void cleanup();

protected:
    WidgetFixture m_fixture;
    ui::Window* m_main = nullptr; // the main screen, once started
};

// A helper that checks something fails the test where the check fails and
// gives false, so that the test stops at the call: QTest's own QVERIFY inside
// a helper would only return from the helper, and the test would carry on.
// Such a helper returns [[nodiscard]] bool, checks with the macros below, and
// is called as QVERIFY(helper(...)). The helpers below that act as the user
// does fail the test this way where they cannot act (no window, no such
// command, nothing takes the key).
#define VANTREL_VERIFY2(statement, description)                                                                        \
    do {                                                                                                               \
        if (!QTest::qVerify(static_cast<bool>(statement), #statement, static_cast<const char*>(description), __FILE__, \
                            __LINE__))                                                                                 \
            return false;                                                                                              \
    } while (false)
#define VANTREL_VERIFY(statement) VANTREL_VERIFY2(statement, "")
#define VANTREL_FAIL(message)                                                                                          \
    do {                                                                                                               \
        QTest::qFail(static_cast<const char*>(message), __FILE__, __LINE__);                                           \
        return false;                                                                                                  \
    } while (false)
#define VANTREL_COMPARE(actual, expected)                                                                              \
    do {                                                                                                               \
        if (!QTest::qCompare(actual, expected, #actual, #expected, __FILE__, __LINE__))                                \
            return false;                                                                                              \
    } while (false)

// Runs a command as the user does, by its name: chooses the menu entry,
// clicks the marker or the button, or, for kCloseBox, closes the window from
// its frame.
inline constexpr std::string_view kCloseBox = "close box";
[[nodiscard]] bool trigger(ui::Window* window, std::string_view command);

enum class Arrow { Left, Right };
enum class Track { LeftOfThumb, RightOfThumb };

// Makes the window the active one, as the window manager does when the
// user clicks it, and waits until it is; false if it never becomes active.
[[nodiscard]] bool activate(QWidget& window);

// The names of the controls the Tab key visits, starting from the one with the focus.
QStringList tabOrder(ui::Window* window);

[[nodiscard]] bool click(QAbstractButton* button);
void clickArrow(QScrollBar* bar, Arrow arrow);
void clickTrack(QScrollBar* bar, Track side);
// Drags the thumb to the given fraction of the track; returns the value seen
// while still dragging, before the release.
int dragThumb(QScrollBar* bar, double fraction);

} // namespace vantrel::test

#define VANTREL_UI_TEST_MAIN(TestClass)                                                                                \
    int main(int argc, char* argv[])                                                                                   \
    {                                                                                                                  \
        vantrel::test::prepareHeadlessEnvironment();                                                                   \
        QApplication application(argc, argv);                                                                          \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }

namespace vantrel::test {

// Where the keyboard goes now: an open menu, else the control with the focus.
QWidget* keyboardTarget();
// Presses each key of the sequence where the keyboard goes at that moment,
// as a user types them: QKeySequence("Alt+F, X").
[[nodiscard]] bool pressKeys(const QKeySequence& keys);

} // namespace vantrel::test
