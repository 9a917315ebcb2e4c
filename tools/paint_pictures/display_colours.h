#pragma once

#include <QRgb>

// The classic 16-colour display palette: every colour of the window icon and
// the hand is one of these, and the menu icon's drawing uses the window
// icon's, so that both icons are plainly one aircraft.
namespace display_colours {

inline constexpr QRgb kBlack = 0xFF000000;
inline constexpr QRgb kNavy = 0xFF000080;
inline constexpr QRgb kTeal = 0xFF008080;
inline constexpr QRgb kGrey = 0xFF808080;
inline constexpr QRgb kSilver = 0xFFC0C0C0;
inline constexpr QRgb kCyan = 0xFF00FFFF;
inline constexpr QRgb kYellow = 0xFFFFFF00;
inline constexpr QRgb kWhite = 0xFFFFFFFF;

} // namespace display_colours
