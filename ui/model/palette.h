#pragma once

// The colours the windows share, named by what they colour. A colour that
// only one window uses stays in that window's unit.

#include "ui/model/window_design.h"

namespace vantrel::ui {

// The pale cyan of most windows, and of the captions and markers standing on them.
inline constexpr Colour kWindowBack("&H00FFFFC0&");
// The light cyan of the value labels beside their bars; the lines dividing
// groups of bars and the range guide's datum labels take it too.
inline constexpr Colour kValueLabel("&H00FFFF80&");
// The loaded results and the design C.G. range, and the range guide's
// labels for the program's datum.
inline constexpr Colour kResultLabel("&H0080C0FF&");
// Carried values, the empty results, the datum and scale tags.
inline constexpr Colour kWhite("&H00FFFFFF&");
inline constexpr Colour kBlack("&H00000000&");
// The datum line, the C.G. symbol and the loaded results' text.
inline constexpr Colour kRed("&H000000FF&");
// The seats of the empty views and the tricycle's d2 dimension.
inline constexpr Colour kBlue("&H00FF0000&");
inline constexpr Colour kWheelGrey("&H00C0C0C0&");

// The load items that both loaded screens colour alike: each item's weight
// label, arm label and part of the side view.
inline constexpr Colour kFuel("&H0080FFFF&");
inline constexpr Colour kPilot("&H0080FF80&");
inline constexpr Colour kBaggage("&H008080FF&");
inline constexpr Colour kOil("&H00C0C0FF&");
// The back of the rear (passenger's) seat on both loaded views.
inline constexpr Colour kRearSeatBack("&H00FF00FF&");

} // namespace vantrel::ui
