#pragma once

// What each kind of control is, written once: the window model builds and
// wires a control by its kind's traits, the accessible tree reads it by
// them, and the tests that visit every control act and check by them.

#include <utility>

#include "ui/model/window_design.h"

namespace vantrel::ui {

// What a user does with a control of the kind.
enum class Input {
    None,   // nothing: it shows words or a drawing
    Press,  // a command: a click, Space or Enter runs its handler
    Select, // a choice among the window's markers
    Slide,  // a value, by arrows, track, thumb or keys
    Type,   // text, typed or pasted
};

// How the keyboard reaches a control of the kind, in the window's tab order.
enum class Focus {
    Never,
    ByTab,        // Tab only: a click leaves the focus where it was
    ByTabOrClick, // Tab, or a click on it
};

// Whether a screen reader reads a control of the kind on its own.
enum class Reading {
    Always,
    Never,                 // a drawing
    WhenItDepicts,         // a picture, only where the table says in words what it shows
    WhenItsWordsAreItsOwn, // a label, unless its words are read as another control's
};

// Where a control's accessible name comes from when no label names it.
enum class OwnName {
    None,
    Caption,       // a button's caption, without its access mark
    WindowPurpose, // what the window is for, or its title: a text box fills its window
    Depiction,     // the words for what a picture shows
};

struct ControlTraits {
    Input input;
    Focus focus;
    // Placed on the box its row gives; otherwise it places itself (a label
    // that follows its text, a line around its strokes, a picture at its own size).
    bool fillsItsBox;
    // Fills its box with its back colour, the dialog grey unless the row
    // gives one, unless the row makes it clear.
    bool opaque;
    // A handler gives it its text (Window::setText): a label.
    bool holdsText;
    Reading reading;
    OwnName ownName;
    // Shows no words of its own: the labels that name and describe it are
    // read as part of it, not on their own.
    bool wordsFromLabels;
};

// One row per kind. A kind added to Kind without its row here fails the
// build (-Wswitch, an error in every preset).
constexpr ControlTraits traitsOf(Kind kind)
{
    // clang-format off
    switch (kind) {
    //                            input          focus                fills  opaque holds  reading                         ownName                 wordsFromLabels
    case Kind::Label:     return {Input::None,   Focus::Never,        false, true,  true,  Reading::WhenItsWordsAreItsOwn, OwnName::None,          false};
    case Kind::ScrollBar: return {Input::Slide,  Focus::ByTab,        true,  false, false, Reading::Always,                OwnName::None,          true};
    case Kind::Marker:    return {Input::Select, Focus::ByTabOrClick, true,  true,  false, Reading::Always,                OwnName::None,          true};
    case Kind::Button:    return {Input::Press,  Focus::ByTabOrClick, true,  false, false, Reading::Always,                OwnName::Caption,       false};
    case Kind::TextBox:   return {Input::Type,   Focus::ByTabOrClick, true,  false, false, Reading::Always,                OwnName::WindowPurpose, false};
    case Kind::Line:      return {Input::None,   Focus::Never,        false, false, false, Reading::Never,                 OwnName::None,          false};
    case Kind::Shape:     return {Input::None,   Focus::Never,        true,  false, false, Reading::Never,                 OwnName::None,          false};
    case Kind::Image:     return {Input::None,   Focus::Never,        false, false, false, Reading::WhenItDepicts,         OwnName::Depiction,     false};
    }
    // clang-format on
    std::unreachable();
}

} // namespace vantrel::ui
