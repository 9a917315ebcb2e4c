#pragma once

// The user actions of the random walk: what can be done on the windows that
// are visible, and doing one of them through the real event path.

#include <QString>

#include <optional>
#include <random>
#include <string_view>
#include <vector>

namespace vantrel::ui {
class Windows;
}

namespace vantrel::test::walk {

enum class Act {
    ClickMarker,
    ClickButton,
    ClickArrow,
    ClickTrack,
    DragThumb,
    KeyOnBar,
    Menu,
    TypeText,
    ClickLabel,
    CloseBox
};

struct Action {
    Act act;
    std::string_view window;
    std::string_view control; // a control or menu entry; empty for the close box
    double weight = 1;

    // Details drawn just before it is done.
    bool towardsRight = false; // arrow or track side
    double fraction = 0;       // where a dragged thumb is let go, across the track
    int key = 0;
    QString text = {}; // typed into a text box
};

// The windows the program has, in a fixed order so that a seed replays.
std::vector<std::string_view> windowNames();

// Every action the visible windows offer, in a fixed order.
std::vector<Action> possibleActions(ui::Windows& windows);

// Picks one action by weight.
const Action& pick(const std::vector<Action>& actions, std::mt19937& random);

// A click on a marker or command button of a visible window, for trying
// while a modal box is open; nothing when there is none.
std::optional<Action> pickClick(ui::Windows& windows, std::mt19937& random);

// Clicks as the window system delivers a click, so that a modal box can block it.
void clickThroughWindowSystem(const Action& click, ui::Windows& windows);

// Draws the action's details (side, place, key, text) from `random`.
void drawDetails(Action& action, std::mt19937& random);

// One short line, such as "click Form2.CmdECG", enough to follow a replay.
QString describe(const Action& action);

// Does the action through the real event path; fails the test and gives
// false where it cannot.
[[nodiscard]] bool perform(const Action& action, ui::Windows& windows);

// A text a user might type: empty, blanks, markup, long, ordinary.
QString randomText(std::mt19937& random);

// Whether the action ends the program: Quit Program, File, Exit and the
// close box of the main screen, and the disclaimer's "I  Disagree".
bool endsProgram(const Action& action);

} // namespace vantrel::test::walk
