/*
 * Builds random user actions for walks through the program's windows and performs them with
 * simulated input. possibleActions lists, for each visible program window, the actions its visible
 * named controls accept by input kind, its leaf menu entries and its close box, and weights each
 * one by kind, with the program-ending actions in kEndings weighted down. pick draws one action by
 * weight, or pickClick draws a marker or button click uniformly. drawDetails fills the random
 * side, fraction, key and text that describe and perform read. perform carries the action out
 * through the window's widgets.
 */
#include "walk_actions.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QtTest>

#include <algorithm>
#include <array>
#include <iterator>

#include "ui/model/control_kinds.h"
#include "ui/model/window.h"
#include "ui/model/windows.h"
#include "ui/screens/screens.h"
#include "widget_fixture.h"

namespace vantrel::test::walk {

// Keeps the order of programWindows, which fixes the order of possibleActions and so makes walks
// repeatable for a given random seed.
std::vector<std::string_view> windowNames()
{
    std::vector<std::string_view> names;
    for (const ui::WindowDesign* design : ui::screens::programWindows())
        names.push_back(design->name);
    return names;
}

namespace {

// How often each kind of action is picked, per control. Labels are many and
// do nothing, so each counts little; a walk should reach the deep screens
// before it ends, so the endings count little too.
double weightOf(Act act)
{
    // Weights add up per control: a scroll bar offers four actions, worth 1.5 + 1 + 1 + 1 = 4.5
    // together.
    switch (act) {
    case Act::ClickMarker: return 6;
    case Act::ClickButton: return 4;
    case Act::ClickArrow: return 1.5;
    case Act::ClickTrack:
    case Act::DragThumb:
    case Act::KeyOnBar: return 1;
    case Act::Menu: return 2;
    case Act::TypeText: return 1.5;
    case Act::ClickLabel: return 0.2;
    case Act::CloseBox: return 1.5;
    }
    // Reached only for a value outside the listed acts.
    return 1;
}
constexpr double kEndingWeight = 0.25;

struct Ending {
    std::string_view window;
    // Matches CloseBox actions, which are built with an empty control.
    std::string_view control; // empty for the close box
};
// Matched against both window and control, so Form1's close box ends the program while the close
// boxes of other windows do not.
constexpr Ending kEndings[] = {
    {"Form1", "Command1"}, {"Form1", "mnuFileExit"}, {"Form1", ""}, {"Form11", "cmdIdisagree"}};

QString where(const Action& a)
{
    return ui::toQString(a.window) + u'.' + ui::toQString(a.control);
}

template <class T>
const T& oneOf(const std::vector<T>& choices, std::mt19937& random)
{
    // Choices must not be empty, because size() - 1 sets the top of the range; pickClick returns
    // early instead of calling this with an empty list.
    return choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random)];
}

bool isLeaf(const ui::WindowDesign& design, const ui::MenuEntry& entry)
{
    // An entry is a leaf when no entry names it as parent, so only entries without a submenu
    // become Menu actions.
    return std::ranges::none_of(design.menu, [&](const ui::MenuEntry& e) { return e.parent == entry.name; });
}

void addControlActions(const ui::Window& window, std::vector<Action>& actions)
{
    const std::string_view name = window.name();
    for (const ui::Control& c : window.design().controls) {
        // Controls without a name cannot be looked up and are skipped, as are hidden ones.
        QWidget* widget = c.name.empty() ? nullptr : window.control(c.name);
        if (!widget || !widget->isVisible())
            continue;
        auto add = [&](Act act) { actions.push_back({act, name, c.name}); };
        const ui::ControlTraits traits = ui::traitsOf(c.kind);
        switch (traits.input) {
        case ui::Input::Select: add(Act::ClickMarker); break;
        case ui::Input::Press: add(Act::ClickButton); break;
        case ui::Input::Slide:
            for (Act act : {Act::ClickArrow, Act::ClickTrack, Act::DragThumb, Act::KeyOnBar})
                add(act);
            break;
        case ui::Input::Type: add(Act::TypeText); break;
        case ui::Input::None:
            // Only controls that hold text offer a click; other controls without input offer none.
            if (traits.holdsText) // a click on words, where nothing may happen
                add(Act::ClickLabel);
            break;
        }
    }
}

struct NamedKey {
    Qt::Key key;
    const char* name;
};
constexpr NamedKey kBarKeys[] = {{Qt::Key_Left, "Left"}, {Qt::Key_Right, "Right"},   {Qt::Key_Up, "Up"},
                                 {Qt::Key_Down, "Down"}, {Qt::Key_PageUp, "PageUp"}, {Qt::Key_PageDown, "PageDown"}};

// Keys and typing go to the focused control of the active window, as a user's do.
[[nodiscard]] bool focus(ui::Window& window, QWidget* control)
{
    // Activating the window first makes the keys go where a user's would, to the focused control
    // of the active window.
    VANTREL_VERIFY(activate(window));
    control->setFocus(Qt::OtherFocusReason);
    return true;
}

// Each character as a key press carrying it; QTest::keyClicks knows ASCII only.
void typeText(QWidget* control, const QString& text)
{
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, control, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
}

} // namespace

std::vector<Action> possibleActions(ui::Windows& windows)
{
    std::vector<Action> actions;
    for (std::string_view name : windowNames()) {
        ui::Window* window = windows.find(name);
        // Windows that are not loaded or are hidden offer nothing; a visible one always offers its
        // close box.
        if (!window || !window->isVisible())
            continue;
        addControlActions(*window, actions);
        for (const ui::MenuEntry& entry : window->design().menu) {
            if (isLeaf(window->design(), entry))
                actions.push_back({Act::Menu, name, entry.name});
        }
        actions.push_back({Act::CloseBox, name, {}});
    }
    for (Action& a : actions)
        a.weight = weightOf(a.act) * (endsProgram(a) ? kEndingWeight : 1);
    return actions;
}

const Action& pick(const std::vector<Action>& actions, std::mt19937& random)
{
    std::vector<double> weights;
    for (const Action& a : actions)
        weights.push_back(a.weight);
    std::discrete_distribution<std::size_t> choose(weights.begin(), weights.end());
    // The returned reference points into actions, which must outlive its use.
    return actions[choose(random)];
}

std::optional<Action> pickClick(ui::Windows& windows, std::mt19937& random)
{
    std::vector<Action> clicks;
    // Weights are ignored here; each marker or button click is equally likely, and nullopt comes
    // back when no window offers one.
    std::ranges::copy_if(possibleActions(windows), std::back_inserter(clicks),
                         [](const Action& a) { return a.act == Act::ClickMarker || a.act == Act::ClickButton; });
    if (clicks.empty())
        return std::nullopt;
    return oneOf(clicks, random);
}

void clickThroughWindowSystem(const Action& click, ui::Windows& windows)
{
    ui::Window& window = *windows.find(click.window);
    QWidget* control = window.control(click.control);
    // The click goes to the window handle at the control's centre mapped into window coordinates,
    // so it passes through the window system instead of going straight to the widget.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, control->mapTo(&window, control->rect().center()));
}

void drawDetails(Action& a, std::mt19937& random)
{
    // Every detail is drawn whatever the act, so the random sequence advances the same way each
    // time; only typing draws more.
    a.towardsRight = std::bernoulli_distribution()(random);
    // A little beyond both ends too: the thumb stops there.
    a.fraction = std::uniform_real_distribution<double>(-0.1, 1.1)(random);
    // An index into the six entries of kBarKeys.
    a.key = std::uniform_int_distribution<int>(0, int(std::size(kBarKeys)) - 1)(random);
    if (a.act == Act::TypeText)
        a.text = randomText(random);
}

QString describe(const Action& a)
{
    const QString side = a.towardsRight ? " right" : " left";
    switch (a.act) {
    case Act::ClickMarker:
    case Act::ClickButton: return "click " + where(a);
    case Act::ClickArrow: return "arrow " + where(a) + side;
    case Act::ClickTrack: return "track " + where(a) + side + " of thumb";
    case Act::DragThumb: return "drag " + where(a) + " to " + QString::number(a.fraction, 'f', 3);
    case Act::KeyOnBar: return QStringLiteral("key %1 on ").arg(kBarKeys[a.key].name) + where(a);
    case Act::Menu: return "menu " + where(a);
    case Act::TypeText: return "type \"" + a.text + "\" into " + where(a);
    case Act::ClickLabel: return "click label " + where(a);
    case Act::CloseBox: return "close box " + ui::toQString(a.window);
    }
    return {};
}

bool perform(const Action& a, ui::Windows& windows)
{
    ui::Window& window = *windows.find(a.window);
    switch (a.act) {
    case Act::ClickMarker:
    // Markers and buttons alike are clicked through window.button, and the result of click is
    // passed on; every other act returns true.
    case Act::ClickButton: return click(window.button(a.control));
    case Act::ClickArrow: clickArrow(window.bar(a.control), a.towardsRight ? Arrow::Right : Arrow::Left); break;
    case Act::ClickTrack:
        clickTrack(window.bar(a.control), a.towardsRight ? Track::RightOfThumb : Track::LeftOfThumb);
        break;
    case Act::DragThumb: dragThumb(window.bar(a.control), a.fraction); break;
    case Act::KeyOnBar:
        VANTREL_VERIFY(focus(window, window.bar(a.control)));
        QTest::keyClick(window.bar(a.control), kBarKeys[a.key].key);
        break;
    case Act::Menu: window.menuEntry(a.control)->trigger(); break;
    case Act::TypeText:
        VANTREL_VERIFY(focus(window, window.textBox(a.control)));
        typeText(window.textBox(a.control), a.text);
        break;
    case Act::ClickLabel: {
        QLabel* label = window.label(a.control);
        QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
        break;
    }
    case Act::CloseBox: window.close(); break;
    }
    return true;
}

QString randomText(std::mt19937& random)
{
    static const std::vector<QString> kinds = {"",
                                               " ",
                                               "   ",
                                               "8 to 16",
                                               "<b>8</b> & 16",
                                               "  8.5 - 17.25  ",
                                               "&Exit",
                                               "?",
                                               "-12 1/2 \u00bd \u00e9",
                                               QString("8 to 16 inches aft of the main axle, ").repeated(7)};
    // Three times in ten, 1 to 12 random characters from digits, point, minus and blank.
    if (std::bernoulli_distribution(0.3)(random)) {
        // Digits, points, signs and blanks, as a hurried user types them.
        static const QString keys = QStringLiteral("0123456789.- ");
        QString text;
        const int length = std::uniform_int_distribution<int>(1, 12)(random);
        for (int i = 0; i < length; ++i)
            text += keys[std::uniform_int_distribution<qsizetype>(0, keys.size() - 1)(random)];
        return text;
    }
    // Otherwise one fixed case: empty, blanks, markup, an ampersand, non-ASCII characters, or a
    // long sentence repeated seven times.
    return oneOf(kinds, random);
}

bool endsProgram(const Action& a)
{
    // Only button clicks, menu entries and close boxes can end the program; markers, bars, typing
    // and labels never do.
    const bool byCommand = a.act == Act::ClickButton || a.act == Act::Menu || a.act == Act::CloseBox;
    return byCommand && std::ranges::any_of(kEndings, [&](const Ending& e) {
               return e.window == a.window && e.control == a.control;
           });
}

} // namespace vantrel::test::walk
