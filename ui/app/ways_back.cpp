#include "ui/app/ways_back.h"

#include <QRadioButton>

#include <array>
#include <string_view>

#include "ui/model/windows.h"
#include "ui/screens/window_names.h"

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
// The table's window names, checked against the program's windows.
constexpr const WindowList& named = screens::windowNamed;

constexpr Action Show(WindowName window)
{
    return {Step::Show, window};
}
constexpr Action Unload(WindowName window)
{
    return {Step::Unload, window};
}

// Stands for the frame's close box among a window's commands.
constexpr std::string_view CloseBox = "(close box)";

struct WayBack {
    WindowName window;
    std::array<std::string_view, 2> commands;
    std::array<Action, 3> steps; // run in this order
};

// Every way back to the main screen. A window closed by its frame unloads;
// where its exits re-arm the main screen, closing it re-arms too, so the
// marker that led there can be chosen again.
constexpr WayBack kWaysBack[] = {
    {named("Form1"), {"mnuFileExit", "Command1"}, {End}},
    {named("Form1"), {CloseBox}, {End}},
    {named("Form2"), {"munFileExit", "Command1"}, {ReArm, Show(named("Form1"))}},
    {named("Form2"), {CloseBox}, {ReArm, UnloadSelf}},
    {named("Form3"), {"mnuexit", "Command1"}, {ReArm, Unload(named("Form3"))}},
    {named("Form3"), {CloseBox}, {ReArm, UnloadSelf}},
    {named("Form4"), {"mnuFileExit", "Cmdret"}, {ReArm, Show(named("Form1"))}},
    {named("Form4"), {CloseBox}, {ReArm, UnloadSelf}},
    {named("Form5"), {"mnuFileExit", "CmdExit"}, {ReArm, Show(named("Form1"))}},
    {named("Form5"), {CloseBox}, {ReArm, UnloadSelf}},
    {named("Form6"), {"mnuFileExit", "Command3"}, {ReArm, Show(named("Form1"))}},
    {named("Form6"), {CloseBox}, {ReArm, UnloadSelf}},
    {named("Form7"), {"mnuFileExit"}, {ReArm, Unload(named("Form7"))}},
    {named("Form7"), {"cmdexithelp"}, {Unload(named("Form7"))}},
    {named("Form7"), {CloseBox}, {UnloadSelf}},
    {named("Form9"), {"mnuFileExit"}, {ReArm, Show(named("Form1"))}},
    {named("Form9"), {"CmdExit"}, {ReArm, Show(named("Form1")), Unload(named("Form11"))}},
    {named("Form9"), {CloseBox}, {ReArm, UnloadSelf}},
    {named("Form10"), {"mnuFileExit", "Cmdexit"}, {Unload(named("Form10"))}},
    {named("Form10"), {CloseBox}, {UnloadSelf}},
    {named("Form11"), {"CmdIagree"}, {Show(named("Form9"))}},
    {named("Form11"), {"cmdIdisagree"}, {End}},
    {named("Form11"), {CloseBox}, {ReArm, UnloadSelf}},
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

constexpr WindowName kMainScreen = named("Form1");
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
