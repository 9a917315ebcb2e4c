/*
 * Checks, after each step of the random walk, that the program's windows keep the numbered rules,
 * and names each rule broken. Rules::before must run just before a step: from the action and the
 * label texts as they stand it fills m_pending with what the step should change, running the core
 * itself for a calculation button. Rules::after then runs follow to pick up loads, unloads and
 * moved bars, folds m_pending and the answered boxes into the expected labels through apply, and
 * runs the check functions. m_tracked keeps, for each loaded window, its position, bar values and
 * expected label texts; a window that is loaded again is tracked afresh.
 */
#include "walk_rules.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "core/weight_balance.h"
#include "ui/model/control_kinds.h"
#include "ui/model/window.h"
#include "ui/model/windows.h"

namespace vantrel::test::walk {

namespace {

// Rule names put at the front of each fault line and stored with each expected label, so a label
// fault names the rule it comes from.
const char* const kValueRule = "rule 3, value labels";
const char* const kResultRule = "rule 4, result labels";
const char* const kRangeRule = "rule 7, range labels";

// The calculations of the four calculation screens: which label texts each
// button passes to the core, in which order, and where its result goes.
enum class Op { EmptyWeight, EmptyCg, TotalPlain, TotalPattern, LoadedCg };
// One calculation button; the order of inputs is the order compute passes the texts to the core.
struct Calculation {
    std::string_view window, button, result;
    Op op;
    std::vector<std::string_view> inputs; // for LoadedCg the seven weights, then the seven arms
};

// Takes a by value so the caller's list stays as it is; for LoadedCg seven weights and seven arms
// give fourteen inputs, which compute reads as seven from 0 and seven from 7.
std::vector<std::string_view> joined(std::vector<std::string_view> a, const std::vector<std::string_view>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Function-local statics, built once on the first call; the views point at string literals, so
// they stay valid. Form4 and Form6 name some labels differently (Lbloil and lbloil, for one), so
// each window keeps its own lists.
const std::vector<Calculation>& calculations()
{
    static const std::vector<std::string_view> form4Weights = {"Lbleaw",  "Lblfuel", "Lblpilot", "Lblother",
                                                               "Lblpass", "Lblbag",  "Lbloil"};
    static const std::vector<std::string_view> form4Arms = {"Lbld1", "Lbld3", "Lbld8", "Lbld9",
                                                            "Lbld5", "Lbld6", "Lbld7"};
    static const std::vector<std::string_view> form6Weights = {"Lbleaw",  "Lblfuel", "Lblpilot", "Lblother",
                                                               "Lblpass", "Lblbag",  "lbloil"};
    static const std::vector<std::string_view> form6Arms = {"Lbld1", "Lbld3", "Lbld4", "Lbld8",
                                                            "Lbld5", "Lbld6", "lbld7"};
    static const std::vector<Calculation> all = {
        {"Form2", "CmdOEW", "lblOEW", Op::EmptyWeight, {"lblrw", "LblLW", "LblTW"}},
        {"Form2", "CmdECG", "lblECG", Op::EmptyCg, {"lblrw", "LblLW", "LblTW", "Lbld2"}},
        {"Form5", "CmdOEW", "lblOEW", Op::EmptyWeight, {"LblRW", "LblLW", "LblNW"}},
        {"Form5", "CmdECG", "lblecg", Op::EmptyCg, {"LblRW", "LblLW", "LblNW", "lbld2"}},
        {"Form4", "CmdTwt", "Lbltwt", Op::TotalPlain, form4Weights},
        {"Form4", "Cmdrwcg", "Lblrcg", Op::LoadedCg, joined(form4Weights, form4Arms)},
        {"Form6", "Command2", "Lbltwt", Op::TotalPattern, form6Weights},
        {"Form6", "Command1", "Lblrcg", Op::LoadedCg, joined(form6Weights, form6Arms)},
    };
    return all;
}

// The core's result text for the texts, or nothing when the calculation fails.
std::optional<std::string> compute(Op op, const std::vector<std::string>& t)
{
    // Turns the core's outcome into its text, or into nothing when the outcome tests false, which
    // marks a failed calculation.
    const auto text = [](const auto& outcome) { return outcome ? std::optional(outcome->text) : std::nullopt; };
    // Views into t from index from; t must hold at least from + 7 texts, and the array is used
    // only within the call, while t is alive.
    const auto seven = [&t](std::size_t from) {
        std::array<std::string_view, 7> texts;
        std::copy_n(t.begin() + std::ptrdiff_t(from), 7, texts.begin());
        return texts;
    };
    switch (op) {
    case Op::EmptyWeight: return text(core::EmptyWeight(t[0], t[1], t[2]));
    case Op::EmptyCg: return text(core::EmptyCg(t[0], t[1], t[2], t[3]));
    case Op::TotalPlain: return text(core::LoadedTotalWeight(seven(0), core::WeightStyle::Plain));
    case Op::TotalPattern: return text(core::LoadedTotalWeight(seven(0), core::WeightStyle::Pattern));
    case Op::LoadedCg: return text(core::LoadedCg(seven(0), seven(7)));
    }
    // Reached only when op holds none of the five enumerators; counted as a failure.
    return std::nullopt;
}

// Next Step: the sender's labels copied into the receiving labels of the target.
struct HandOver {
    // The sender window, the marker whose handler does the hand-over, and the window that
    // receives; each copy pairs a sender label with a target label.
    std::string_view window, marker, target;
    std::array<std::pair<std::string_view, std::string_view>, 3> copies;
};
// Form2's Option1 carries into Form4 and Form5's Optrcg into Form6, three labels each; the design
// label and the empty weight and CG results.
constexpr HandOver kHandOvers[] = {
    {"Form2", "Option1", "Form4", {{{"lbldesign", "Lbldesign"}, {"lblOEW", "Lbleaw"}, {"lblECG", "Lbld1"}}}},
    {"Form5", "Optrcg", "Form6", {{{"Lbldesign", "Lbldesign"}, {"lblOEW", "Lbleaw"}, {"lblecg", "Lbld1"}}}},
};

// The design range entry: the marker that asks for it and the label it fills.
struct RangeEntry {
    std::string_view window, marker, label;
};
// Form2's Option2 and Form5's Option1 each ask for a range and fill their design label.
constexpr RangeEntry kRangeEntries[] = {{"Form2", "Option2", "lbldesign"}, {"Form5", "Option1", "Lbldesign"}};

// The main screen's choices and the window each one opens; a choice stays
// selected only while that window is loaded, as every way back re-arms.
constexpr std::pair<std::string_view, std::string_view> kMainChoices[] = {
    {"Option1", "Form3"}, {"Optadjust", "Form11"}, {"Option2", "Form2"}, {"Option3", "Form5"}};

// The echo a bar writes, as the core formats an integer; the value is narrowed to int16_t first,
// so a value outside -32768..32767 would wrap.
QString echoOf(int value)
{
    return QString::fromStdString(core::IntegerToText(std::int16_t(value)));
}

QString quoted(const QString& text)
{
    // Texts over 60 characters are cut to their first 57 plus "...", so a 100-character text shows
    // as 60 characters between the quotes.
    return u'"' + (text.size() > 60 ? text.left(57) + "..." : text) + u'"';
}

bool isPrintEntry(const ui::Window& window, std::string_view entry)
{
    // True only for a menu entry of that name whose design role is Print.
    return std::ranges::any_of(
        window.design().menu, [&](const ui::MenuEntry& e) { return e.name == entry && e.role == ui::MenuRole::Print; });
}

// Box kinds in the order they appeared, as "message, input", or "none"; checkBoxes compares this
// string verbatim, so its names and ", " separator must match the expected strings there.
QString kinds(const std::vector<AnsweredBox>& boxes)
{
    QStringList names;
    for (const AnsweredBox& b : boxes)
        names << (b.box.isInput ? "input" : b.box.isFileChooser ? "file chooser" : "message");
    return names.isEmpty() ? QStringLiteral("none") : names.join(", ");
}

} // namespace

// Windows are walked in windowNames order, so two snapshots of the same state line up line by
// line; unloaded windows give no lines, and a window's controls give a text, a marker state, a bar
// value or a text box's content by their traits, while unnamed text-holders and other kinds give
// none.
QStringList snapshot(const ui::Windows& windows)
{
    QStringList lines;
    for (std::string_view name : windowNames()) {
        const ui::Window* window = windows.find(name);
        if (!window)
            continue;
        lines << ui::toQString(name) + (window->isVisible() ? " visible" : " hidden");
        for (const ui::Control& c : window->design().controls) {
            const QString at = ui::toQString(name) + u'.' + ui::toQString(c.name) + ": ";
            const ui::ControlTraits traits = ui::traitsOf(c.kind);
            if (traits.holdsText && !c.name.empty())
                lines << at + quoted(window->text(c.name));
            else if (traits.input == ui::Input::Select)
                lines << at + (window->marker(c.name)->isChecked() ? "selected" : "clear");
            else if (traits.input == ui::Input::Slide)
                lines << at + QString::number(window->bar(c.name)->value());
            else if (traits.input == ui::Input::Type)
                lines << at + quoted(window->textBox(c.name)->toPlainText());
        }
    }
    return lines;
}

// Tracks the windows already loaded, so the first step has a baseline; faults found there are
// reported with the first after.
Rules::Rules(ui::Windows& windows) : m_windows(windows)
{
    follow();
}

void Rules::before(const Action& action)
{
    // Cleared first, so nothing expected by the last step carries over; with the action's window
    // not loaded nothing is expected at all.
    m_pending = {};
    const ui::Window* window = m_windows.find(action.window);
    if (!window)
        return;
    // The core runs on the input labels as they read before the click; on failure the result label
    // should fall back to its initial text. Example: Form2's CmdOEW passes lblrw, LblLW and LblTW,
    // in that order, to EmptyWeight.
    if (action.act == Act::ClickButton) {
        for (const Calculation& calc : calculations()) {
            if (calc.window != action.window || calc.button != action.control)
                continue;
            std::vector<std::string> texts;
            for (std::string_view input : calc.inputs)
                texts.push_back(window->text(input).toStdString());
            const std::optional<std::string> result = compute(calc.op, texts);
            m_pending.calculationFails = !result;
            m_pending.result = {calc.window, calc.result,
                                result ? QString::fromStdString(*result) : window->initialText(calc.result)};
        }
    }
    // A marker that is already selected runs nothing.
    if (action.act == Act::ClickMarker && !window->marker(action.control)->isChecked()) {
        // The sender's texts are read now, before the handler changes anything.
        for (const HandOver& h : kHandOvers) {
            if (h.window == action.window && h.marker == action.control) {
                for (const auto& [from, to] : h.copies)
                    m_pending.carried.push_back({h.target, to, window->text(from)});
            }
        }
        // The text stays empty here; apply takes it from the input box's reply.
        for (const RangeEntry& r : kRangeEntries) {
            if (r.window == action.window && r.marker == action.control)
                m_pending.rangeEntry = {r.window, r.label, {}};
        }
    }
    // Set for every action, false unless the menu entry has the print role; checkBoxes uses it to
    // expect a printer message.
    m_pending.printing = action.act == Act::Menu && isPrintEntry(*window, action.control);
    // Everything visible before a label click, compared line by line in after.
    if (action.act == Act::ClickLabel)
        m_pending.unchanged = snapshot(m_windows);
}

QStringList Rules::after(const Action& action, const std::vector<AnsweredBox>& boxes)
{
    // On an ending, or once the program has ended, only checkEnd runs, since the windows are gone
    // or should be.
    if (m_windows.ended() || endsProgram(action))
        return checkEnd(action);
    // follow runs before apply, so a hand-over target loaded during this step is already tracked
    // when apply writes the carried texts into it.
    follow();
    apply(boxes);
    // Faults from windows first seen since the last step, taken out and cleared so each is
    // reported once.
    QStringList broken = std::exchange(m_freshFaults, {});
    broken << checkMarkers();
    const ui::Window* main = m_windows.find("Form1");
    if (!main || !main->isVisible())
        broken << QStringLiteral("rule 2, main screen: Form1 is %1").arg(main ? "hidden" : "not loaded");
    broken << checkLabels() << checkWindows() << checkBoxes(boxes);
    if (m_pending.unchanged) {
        const QStringList now = snapshot(m_windows);
        // Runs to the longer list; value(i) gives an empty string past the end, so an added or
        // vanished line also counts as a change. Only the first difference is reported.
        for (qsizetype i = 0; i < std::max(now.size(), m_pending.unchanged->size()); ++i) {
            const QString was = m_pending.unchanged->value(i), is = now.value(i);
            if (was != is) {
                broken << "rule 9, a click on a label does nothing: " + was + " became " + is;
                break;
            }
        }
    }
    return broken;
}

// Unloaded windows are dropped; a new window, or a different object under the same name (the old
// one was unloaded and another loaded), is tracked from scratch; for a window kept, each bar whose
// value changed makes its echo label expect the new value.
void Rules::follow()
{
    for (std::string_view name : windowNames()) {
        ui::Window* window = m_windows.find(name);
        const auto found = m_tracked.find(name);
        if (!window) {
            if (found != m_tracked.end())
                m_tracked.erase(found);
        } else if (found == m_tracked.end() || found->second.window != window) {
            track(*window); // freshly loaded: its initial texts
        } else {
            // A bar that moved has echoed its new value.
            for (auto& [barName, bar] : found->second.bars) {
                const int value = window->bar(barName)->value();
                if (value != bar.value)
                    found->second.labels[bar.label] = {echoOf(value), kValueRule};
                bar.value = value;
            }
        }
    }
}

// checkFresh runs first, on the window exactly as loaded, before any expectation is written. The
// position taken here is the one rule 10 holds the window to. Echo labels, receiving labels,
// result labels and range labels all start out expecting their initial texts; when a label appears
// in two lists, the later loop's rule is the one kept.
void Rules::track(ui::Window& window)
{
    m_freshFaults << checkFresh(window);
    Tracked t{&window, window.pos(), {}, {}};
    auto expectInitial = [&](std::string_view label, const char* rule) {
        t.labels[label] = {window.initialText(label), rule};
    };
    for (const ui::Control& c : window.design().controls) {
        if (!c.echoTarget.empty()) { // a bar that echoes its value into a label
            t.bars[c.name] = {c.echoTarget, window.bar(c.name)->value()};
            expectInitial(c.echoTarget, kValueRule);
        }
    }
    for (const HandOver& h : kHandOvers) {
        if (h.target == window.name()) {
            for (const auto& [from, to] : h.copies)
                expectInitial(to, kValueRule);
        }
    }
    for (const Calculation& calc : calculations()) {
        if (calc.window == window.name())
            expectInitial(calc.result, kResultRule);
    }
    for (const RangeEntry& r : kRangeEntries) {
        if (r.window == window.name())
            expectInitial(r.label, kRangeRule);
    }
    m_tracked[window.name()] = std::move(t);
}

// Compares every control with its design's initial state; labels this step's hand-over carries in
// are skipped, as they already show the sender's texts, and checkLabels checks them instead.
QStringList Rules::checkFresh(const ui::Window& window) const
{
    // The texts the step's hand-over has just written are checked with the other labels.
    auto carriedHere = [&](std::string_view label) {
        return std::ranges::any_of(m_pending.carried,
                                   [&](const Carried& c) { return c.window == window.name() && c.label == label; });
    };
    QStringList broken;
    auto report = [&](const ui::Control& c, const QString& shown, const QString& initial) {
        broken << QStringLiteral("rule 11, a window loads with its initial values: %1.%2 shows %3, not %4")
                      .arg(ui::toQString(window.name()), ui::toQString(c.name), quoted(shown), quoted(initial));
    };
    for (const ui::Control& c : window.design().controls) {
        const ui::ControlTraits traits = ui::traitsOf(c.kind);
        if (traits.holdsText && !c.name.empty() && !carriedHere(c.name) && window.text(c.name) != ui::toQString(c.text))
            report(c, window.text(c.name), ui::toQString(c.text));
        if (traits.input == ui::Input::Slide && window.bar(c.name)->value() != c.start)
            report(c, QString::number(window.bar(c.name)->value()), QString::number(c.start));
        if (traits.input == ui::Input::Select && window.marker(c.name)->isChecked() != c.isSelected)
            report(c, c.isSelected ? "clear" : "selected", c.isSelected ? "selected" : "clear");
        if (traits.input == ui::Input::Type) {
            // A text box's design text names a file whose content is its initial text; when the
            // file cannot be opened readAll gives nothing and the empty text is expected.
            QFile resource(ui::toQString(c.text));
            resource.open(QIODevice::ReadOnly);
            const QString stored = QString::fromUtf8(resource.readAll());
            if (window.textBox(c.name)->toPlainText() != stored)
                report(c, window.textBox(c.name)->toPlainText(), stored);
        }
    }
    return broken;
}

// Only windows still tracked get expectations: a carried text whose target did not load is dropped
// here, and checkLabels reports the missing target instead.
void Rules::apply(const std::vector<AnsweredBox>& boxes)
{
    auto expect = [this](const Carried& c, const char* rule) {
        const auto found = m_tracked.find(c.window);
        if (found != m_tracked.end())
            found->second.labels[c.label] = {c.text, rule};
    };
    for (const Carried& c : m_pending.carried)
        expect(c, kValueRule);
    if (m_pending.result)
        expect(*m_pending.result, kResultRule);
    if (m_pending.rangeEntry) {
        // The typed text on OK; "" on Cancel or the close box.
        for (const AnsweredBox& b : boxes) {
            if (b.box.isInput) {
                Carried typed = *m_pending.rangeEntry;
                typed.text = b.reply.answer == Answer::Ok ? b.reply.typed : QString();
                expect(typed, kRangeRule);
            }
        }
    }
}

// Catches both directions: an ending action that left the program running, and an end that came
// from another action; any ui::Window still among the top-level widgets is also reported.
QStringList Rules::checkEnd(const Action& action) const
{
    QStringList broken;
    if (!m_windows.ended())
        broken << "rule 6, End: " + describe(action) + " did not end the program";
    else if (!endsProgram(action))
        broken << "rule 6, End: the program ended on " + describe(action);
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<ui::Window*>(widget))
            broken << "rule 6, End: a window is left after End: " + quoted(widget->objectName());
    }
    return broken;
}

QStringList Rules::checkMarkers() const
{
    QStringList broken;
    if (const ui::Window* main = m_windows.find("Form1")) {
        QStringList selected;
        // Form1 must have exactly one of these five selected; Option4 opens no window in
        // kMainChoices, so only the count holds it.
        for (const char* name : {"Option1", "Optadjust", "Option2", "Option3", "Option4"}) {
            if (main->marker(name)->isChecked())
                selected << name;
        }
        if (selected.size() != 1)
            broken << "rule 1, markers: Form1 has selected: " + selected.join(", ") + " (exactly one expected)";
        for (const auto& [choice, opened] : kMainChoices) {
            if (main->marker(choice)->isChecked() && !m_windows.find(opened))
                broken << "rule 1, markers: Form1." + ui::toQString(choice) + " stays selected, but "
                              + ui::toQString(opened) + " is closed and nothing re-armed the main screen";
        }
    }
    // Form1 is tracked too, so its markers also count towards the at-most-one check here.
    for (const auto& [name, tracked] : m_tracked) {
        QStringList selected;
        for (const ui::Control& c : tracked.window->design().controls) {
            if (ui::traitsOf(c.kind).input != ui::Input::Select || !tracked.window->marker(c.name)->isChecked())
                continue;
            selected << ui::toQString(c.name);
            // Elsewhere a marker is a one-shot: its handler ends by re-arming.
            if (name != "Form1" && !c.isHidden)
                broken << "rule 1, markers: " + ui::toQString(name) + u'.' + ui::toQString(c.name)
                              + " stays selected after its handler";
        }
        if (selected.size() > 1)
            broken << "rule 1, markers: " + ui::toQString(name) + " has selected: " + selected.join(", ");
    }
    return broken;
}

QStringList Rules::checkLabels() const
{
    QStringList broken;
    // A hand-over target must be loaded and visible; after that, every expected label of each
    // tracked window is compared with what it shows.
    for (const Carried& c : m_pending.carried) {
        const ui::Window* target = m_windows.find(c.window);
        if (!target || !target->isVisible())
            broken << QStringLiteral("%1, Next Step: %2 is not shown after the hand-over")
                          .arg(kValueRule, ui::toQString(c.window));
    }
    for (const auto& [name, tracked] : m_tracked) {
        for (const auto& [label, expected] : tracked.labels) {
            const QString shown = tracked.window->text(label);
            if (shown != expected.text)
                broken << QStringLiteral("%1: %2.%3 shows %4, expected %5")
                              .arg(expected.rule, ui::toQString(name), ui::toQString(label), quoted(shown),
                                   quoted(expected.text));
        }
    }
    return broken;
}

QStringList Rules::checkWindows() const
{
    QStringList broken;
    // A ui::Window with no object name has been unloaded yet still exists; one whose name maps to
    // another object in m_windows is a second copy left over.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<ui::Window*>(widget);
        if (!window)
            continue;
        if (window->objectName().isEmpty())
            broken << "rule 5, windows: an unloaded window still exists: " + quoted(window->windowTitle().trimmed());
        else if (m_windows.find(window->objectName().toStdString()) != window)
            broken << "rule 5, windows: " + window->objectName() + " exists but is not loaded";
    }
    // Tracked windows are the loaded ones after follow; each must be visible, still top-level, and
    // at the position recorded when it was tracked.
    for (const auto& [name, tracked] : m_tracked) {
        // No handler hides a window: a loaded one is hidden only while the handler that loaded it runs.
        if (!tracked.window->isVisible())
            broken << "rule 5, windows: " + ui::toQString(name) + " is loaded but hidden";
        if (!QApplication::topLevelWidgets().contains(tracked.window.data()))
            broken << "rule 5, windows: " + ui::toQString(name) + " is loaded but no window";
        // Showing a loaded window again brings it to the front where it is.
        if (tracked.window->pos() != tracked.position)
            broken << QStringLiteral("rule 10, windows stay put: %1 moved from %2,%3 to %4,%5")
                          .arg(ui::toQString(name))
                          .arg(tracked.position.x())
                          .arg(tracked.position.y())
                          .arg(tracked.window->pos().x())
                          .arg(tracked.window->pos().y());
    }
    return broken;
}

QStringList Rules::checkBoxes(const std::vector<AnsweredBox>& boxes) const
{
    QStringList broken;
    // Every box should have been answered by the end of a step, so a modal widget still active is
    // itself a fault.
    if (QWidget* modal = QApplication::activeModalWidget())
        broken << "rule 8, modal boxes: one is still open: " + quoted(modal->windowTitle());
    // The later case wins: range entry expects a message then the input; a failed calculation, or
    // a print that raised any box, expects one message; a print whose first box offers a choice
    // the walk took with Ok expects the file chooser after it. A print that raised no box expects
    // "none".
    QString expected = QStringLiteral("none");
    if (m_pending.rangeEntry)
        expected = QStringLiteral("message, input");
    else if (m_pending.calculationFails || (m_pending.printing && !boxes.empty()))
        expected = QStringLiteral("message"); // a failed calculation, or a print with no printer
    // With no printer, the box offers a PDF instead; taking it opens the file chooser.
    if (m_pending.printing && !boxes.empty() && !boxes.front().box.choice.isEmpty()
        && boxes.front().reply.answer == Answer::Ok)
        expected = QStringLiteral("message, file chooser");
    if (kinds(boxes) != expected)
        broken << "rule 8, modal boxes: " + kinds(boxes) + " appeared, expected " + expected;
    return broken;
}

} // namespace vantrel::test::walk
