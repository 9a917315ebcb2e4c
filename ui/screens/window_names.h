#pragma once

// The names of the program's windows: the one list that every name one
// window uses of another is checked against as the program compiles. A
// window's own design takes its name from here too, and the program stops
// at start if a name here has no design.

#include <string_view>

#include "ui/model/control_names.h"

namespace vantrel::ui::screens {

// clang-format off
inline constexpr std::string_view kWindowNames[] = {
    "Form1",  // main_screen.cpp: the main screen
    "Form2",  // taildragger_empty.cpp
    "Form3",  // information.cpp: how the program works
    "Form4",  // taildragger_loaded.cpp
    "Form5",  // tricycle_empty.cpp
    "Form6",  // tricycle_loaded.cpp
    "Form7",  // weighing_help.cpp
    "Form9",  // range_guide.cpp: the C.G. range guide
    "Form10", // limitations.cpp
    "Form11", // disclaimer.cpp: the gate to the range guide
};
// clang-format on

// windowNamed("Form3") is the window "Form3", or a compile error.
inline constexpr WindowList windowNamed{kWindowNames};

} // namespace vantrel::ui::screens
