#pragma once

// Control names checked against a window's tables while the program is
// compiled: a name the window does not have stops the build, and the
// compiler's message says which name, and in a table which window. Window
// names likewise, against the list of the program's windows.

#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>
#include <utility>

#include "ui/model/window_design.h"

namespace vantrel::ui {

class WindowNames;
class WindowList;

// A name found where it belongs when the program was compiled. Only its
// checker makes one, so a binding that takes a checked name cannot be
// handed one that is not there.
template <class Checker>
class CheckedName {
public:
    constexpr operator std::string_view() const { return m_name; }

private:
    friend Checker;
    constexpr explicit CheckedName(std::string_view name) : m_name(name) {}

    std::string_view m_name;
};

// A name found in its window's tables; only WindowNames makes one.
using ControlName = CheckedName<WindowNames>;
// A name found in the list of the program's windows; only WindowList makes one.
using WindowName = CheckedName<WindowList>;

namespace name_check {

// Declared, never defined and not constexpr: a check that reaches one
// while compiling stops the build there. The name (and the window) come
// in the compiler's message as the argument or the template arguments.
void no_control_of_this_name_in_the_window(std::string_view name);
void no_window_of_this_name_in_the_program(std::string_view name);

template <std::size_t N>
struct FixedName {
    char chars[N + 1] = {};
    consteval explicit FixedName(std::string_view name) { std::ranges::copy(name, chars); }
};
template <FixedName Window, FixedName Name>
void no_control_of_this_name_in_the_window();

constexpr bool has(std::span<const Control> controls, std::span<const MenuEntry> menu, std::string_view name)
{
    return std::ranges::find(controls, name, &Control::name) != controls.end()
           || std::ranges::find(menu, name, &MenuEntry::name) != menu.end();
}

template <const WindowDesign& Design, std::string_view Control::* Reference, std::size_t Row>
consteval void checkReference()
{
    constexpr std::string_view name = Design.controls[Row].*Reference;
    if constexpr (!name.empty() && !has(Design.controls, {}, name))
        no_control_of_this_name_in_the_window<FixedName<Design.name.size()>(Design.name),
                                              FixedName<name.size()>(name)>();
}

template <const WindowDesign& Design, std::size_t Stop>
consteval void checkTabStop()
{
    constexpr std::string_view name = Design.tabOrder[Stop];
    if constexpr (!has(Design.controls, {}, name))
        no_control_of_this_name_in_the_window<FixedName<Design.name.size()>(Design.name),
                                              FixedName<name.size()>(name)>();
}

template <const WindowDesign& Design, std::size_t Entry>
consteval void checkMenuParent()
{
    constexpr std::string_view name = Design.menu[Entry].parent;
    if constexpr (!name.empty() && !has({}, Design.menu, name))
        no_control_of_this_name_in_the_window<FixedName<Design.name.size()>(Design.name),
                                              FixedName<name.size()>(name)>();
}

template <const WindowDesign& Design>
consteval void checkHeading()
{
    constexpr std::string_view name = Design.heading;
    if constexpr (!name.empty() && !has(Design.controls, {}, name))
        no_control_of_this_name_in_the_window<FixedName<Design.name.size()>(Design.name),
                                              FixedName<name.size()>(name)>();
}

template <const WindowDesign& Design, std::size_t... Rows, std::size_t... Stops, std::size_t... Entries>
consteval void checkTables(std::index_sequence<Rows...>, std::index_sequence<Stops...>, std::index_sequence<Entries...>)
{
    checkHeading<Design>();
    (checkReference<Design, &Control::echoTarget, Rows>(), ...);
    (checkReference<Design, &Control::namingLabel, Rows>(), ...);
    (checkReference<Design, &Control::describingControl, Rows>(), ...);
    (checkReference<Design, &Control::unitLabel, Rows>(), ...);
    (checkTabStop<Design, Stops>(), ...);
    (checkMenuParent<Design, Entries>(), ...);
}

} // namespace name_check

// Checks every name a window's tables refer to (echo targets, naming and
// describing controls, the tab order, menu parents, the heading) against
// the window's own controls and menu.
template <const WindowDesign& Design>
consteval void checkTableNames()
{
    name_check::checkTables<Design>(std::make_index_sequence<Design.controls.size()>(),
                                    std::make_index_sequence<Design.tabOrder.size()>(),
                                    std::make_index_sequence<Design.menu.size()>());
}

// A window's names, for its bindings: with `constexpr WindowNames in{kControls, kMenu}`,
// in("lblrw") is the window's control "lblrw", or a compile error if it has none.
class WindowNames {
public:
    constexpr WindowNames(std::span<const Control> controls, std::span<const MenuEntry> menu = {})
        : m_controls(controls), m_menu(menu)
    {}

    consteval ControlName operator()(std::string_view name) const
    {
        if (!name_check::has(m_controls, m_menu, name))
            name_check::no_control_of_this_name_in_the_window(name);
        return ControlName(name);
    }

private:
    std::span<const Control> m_controls;
    std::span<const MenuEntry> m_menu;
};

// The program's windows by name, for the names one window uses of another:
// with `constexpr WindowList windowNamed{kWindowNames}`, windowNamed("Form3")
// is the window "Form3", or a compile error if the program has none.
class WindowList {
public:
    constexpr explicit WindowList(std::span<const std::string_view> names) : m_names(names) {}

    consteval WindowName operator()(std::string_view name) const
    {
        if (std::ranges::find(m_names, name) == m_names.end())
            name_check::no_window_of_this_name_in_the_program(name);
        return WindowName(name);
    }

    constexpr std::span<const std::string_view> names() const { return m_names; }

private:
    std::span<const std::string_view> m_names;
};

} // namespace vantrel::ui
