#include "ui/app/ways_back.h"

#include <QRadioButton>

#include <array>
#include <string_view>

#include "ui/model/windows.h"

namespace vantrel::ui {

namespace {

enum class Step { None, ReArm, Show, Unload, UnloadSelf, End };

struct Action {
    Step step = Step::None;
    std::string_view window = {};
};

constexpr Action ReArm{Step::ReArm};
constexpr Action UnloadSelf{Step::UnloadSelf};
constexpr Action End{Step::End};
constexpr Action Show(std::string_view window)
{
    return {Step::Show, window};
}
constexpr Action Unload(std::string_view window)
{
    return {Step::Unload, window};
}

// Stands for the frame's close box among a window's commands.
constexpr std::string_view CloseBox = "(close box)";

struct WayBack {
    std::string_view window;
    std::array<std::string_view, 2> commands;
    std::array<Action, 3> steps; // run in this order
};

// Every way back to the main screen. A window closed by its frame unloads;
// where its exits re-arm the main screen, closing it re-arms too, so the
// marker that led there can be chosen again.
constexpr WayBack kWaysBack[] = {
    {"Form1", {"mnuFileExit", "Command1"}, {End}},
    {"Form1", {CloseBox}, {End}},
    {"Form2", {"munFileExit", "Command1"}, {ReArm, Show("Form1")}},
    {"Form2", {CloseBox}, {ReArm, UnloadSelf}},
    {"Form3", {"mnuexit", "Command1"}, {ReArm, Unload("Form3")}},
    {"Form3", {CloseBox}, {ReArm, UnloadSelf}},
    {"Form4", {"mnuFileExit", "Cmdret"}, {ReArm, Show("Form1")}},
    {"Form4", {CloseBox}, {ReArm, UnloadSelf}},
    {"Form5", {"mnuFileExit", "CmdExit"}, {ReArm, Show("Form1")}},
    {"Form5", {CloseBox}, {ReArm, UnloadSelf}},
    {"Form6", {"mnuFileExit", "Command3"}, {ReArm, Show("Form1")}},
    {"Form6", {CloseBox}, {ReArm, UnloadSelf}},
    {"Form7", {"mnuFileExit"}, {ReArm, Unload("Form7")}},
    {"Form7", {"cmdexithelp"}, {Unload("Form7")}},
    {"Form7", {CloseBox}, {UnloadSelf}},
    {"Form9", {"mnuFileExit"}, {ReArm, Show("Form1")}},
    {"Form9", {"CmdExit"}, {ReArm, Show("Form1"), Unload("Form11")}},
    {"Form9", {CloseBox}, {ReArm, UnloadSelf}},
    {"Form10", {"mnuFileExit", "Cmdexit"}, {Unload("Form10")}},
    {"Form10", {CloseBox}, {UnloadSelf}},
    {"Form11", {"CmdIagree"}, {Show("Form9")}},
    {"Form11", {"cmdIdisagree"}, {End}},
    {"Form11", {CloseBox}, {ReArm, UnloadSelf}},
};

void run(const WayBack& way, std::string_view self, Windows& windows)
{
    for (const Action& action : way.steps) {
        switch (action.step) {
        case Step::None: return;
        case Step::ReArm: reArmMainScreen(windows); break;
        case Step::Show: windows.show(action.window); break;
        case Step::Unload: windows.unload(action.window); break;
        case Step::UnloadSelf: windows.unload(self); break;
        case Step::End: windows.end(); return;
        }
    }
}

constexpr std::string_view kMainScreen = "Form1";
constexpr std::string_view kMainScreenHiddenMarker = "Option4";

} // namespace

void reArmMainScreen(Windows& windows)
{
    Window* main = windows.load(kMainScreen);
    if (!main)
        return;
    // Selecting the hidden marker runs its handler, which shows the main
    // screen. Already selected (the help screen is reached by a menu), it
    // runs nothing, yet the user may have minimised the main screen: the
    // way back shows it all the same.
    const bool armed = main->marker(kMainScreenHiddenMarker)->isChecked();
    main->select(kMainScreenHiddenMarker);
    if (armed)
        windows.show(kMainScreen);
}

void checkWaysBack(const Windows& windows)
{
    constexpr std::string_view table = "The table of ways back";
    requireControlOf(windows, kMainScreen, kMainScreenHiddenMarker, table);
    for (const WayBack& way : kWaysBack) {
        for (std::string_view command : way.commands) {
            if (!command.empty() && command != CloseBox)
                requireControlOf(windows, way.window, command, table);
        }
        for (const Action& action : way.steps) {
            if (!action.window.empty())
                requireWindow(windows, action.window, table);
        }
    }
}

void bindWaysBack(Window& window, Windows& windows)
{
    for (const WayBack& way : kWaysBack) {
        if (way.window != window.name())
            continue;
        for (std::string_view command : way.commands) {
            if (command.empty())
                continue;
            auto handler = [&way, &windows, self = way.window] { run(way, self, windows); };
            if (command == CloseBox)
                window.onCloseBox(handler);
            else
                window.onClick(command, handler);
        }
    }
}

} // namespace vantrel::ui
