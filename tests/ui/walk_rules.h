#pragma once

// The rules that must hold after every step of the random walk, and what the
// walk expects of the program's labels, kept beside it from step to step:
//  1. markers: exactly one of Form1's five selected, at most one elsewhere; a
//     main-screen choice stays selected only while its window is loaded; the
//     other windows' markers are one-shots, clear once their handler is done;
//  2. Form1 is loaded and visible until End;
//  3. a value label shows its initial text until its bar moves, then the bar's
//     value; a receiving label also what the last Next Step carried;
//  4. a result label shows its initial text or what the core gives for the
//     texts at the last press, and its initial text after a failure;
//  5. the windows that exist are the loaded ones, and all of them are visible;
//  6. End comes from the endings alone, and no window outlives it;
//  7. a range label shows its initial text or the last range typed;
//  8. modal boxes appear only where the program asks, and block other windows;
//  9. a click on a label changes nothing;
// 10. a loaded window stays where it was centred;
// 11. a window loads with its initial values.

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "walk_actions.h"
#include "widget_fixture.h"

namespace vantrel::ui {
class Window;
class Windows;
} // namespace vantrel::ui

namespace vantrel::test::walk {

// A modal box that appeared during a step, and how the walk answered it.
struct AnsweredBox {
    SeenBox box;
    Reply reply;
    QString meanwhile = {}; // a click elsewhere tried while it was open
};

// Everything a user can see of the loaded windows, one line per control.
QStringList snapshot(const ui::Windows& windows);

class Rules {
public:
    explicit Rules(ui::Windows& windows);

    // Just before the action runs: notes what it should change.
    void before(const Action& action);
    // After it, once deferred deletes are done: the rules broken, each named.
    QStringList after(const Action& action, const std::vector<AnsweredBox>& boxes);

private:
    struct Expected {
        QString text;
        const char* rule;
    };
    struct Bar {
        std::string_view label; // the value label it echoes into
        int value;
    };
    // One loaded window as the walk last saw it.
    struct Tracked {
        QPointer<ui::Window> window;
        QPoint position; // centred when loaded, and nothing moves it after
        std::map<std::string_view, Bar> bars;
        std::map<std::string_view, Expected> labels;
    };
    struct Carried {
        std::string_view window;
        std::string_view label;
        QString text;
    };
    // What the step about to run should do.
    struct Pending {
        std::vector<Carried> carried;  // a Next Step hand-over
        std::optional<Carried> result; // a calculation: its result, or the initial text after a failure
        bool calculationFails = false;
        std::optional<Carried> rangeEntry; // the range label an entry replaces
        bool printing = false;
        std::optional<QStringList> unchanged; // a label click changes nothing
    };

    void follow();
    void track(ui::Window& window);
    QStringList checkFresh(const ui::Window& window) const;
    void apply(const std::vector<AnsweredBox>& boxes);
    QStringList checkEnd(const Action& action) const;
    QStringList checkMarkers() const;
    QStringList checkLabels() const;
    QStringList checkWindows() const;
    QStringList checkBoxes(const std::vector<AnsweredBox>& boxes) const;

    ui::Windows& m_windows;
    std::map<std::string_view, Tracked> m_tracked;
    Pending m_pending;
    QStringList m_freshFaults; // found when a window was first seen, reported with the step
};

} // namespace vantrel::test::walk
