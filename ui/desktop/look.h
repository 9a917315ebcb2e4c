#pragma once

// The program's own look: one widget style, one palette and one interface
// font, the same on every desktop. The windows were laid out for this look
// alone, so no desktop style, colour scheme, font or platform theme may
// replace it.

#include <QColor>

class QFont;
class QPalette;
class QStyle;
class QWidget;

namespace vantrel::ui::look {

// The colours of a control that has none of its own: dialog grey behind
// windows and labels, white behind text boxes, black text and lines. They
// are the palette's own (palette() gives them to its roles), written once
// here as 0xAARRGGBB like every other colour of the look.
namespace rgb {
inline constexpr QRgb kDialogGrey = 0xFFEFEFEF;
inline constexpr QRgb kTextBoxWhite = 0xFFFFFFFF;
inline constexpr QRgb kTextBlack = 0xFF000000;
// The keyboard focus: the style's selection blue, darkened until it stands
// out on every back colour of the windows (pale cyan, white, orange, grey).
inline constexpr QRgb kFocusRing = 0xFF1F5A80;
} // namespace rgb
inline const QColor kDialogGrey = QColor::fromRgba(rgb::kDialogGrey);
inline const QColor kTextBoxWhite = QColor::fromRgba(rgb::kTextBoxWhite);
inline const QColor kTextBlack = QColor::fromRgba(rgb::kTextBlack);
inline const QColor kFocusRing = QColor::fromRgba(rgb::kFocusRing);

// Every role of every colour group set, so that nothing is taken from a theme.
QPalette palette();

// Liberation Sans at 7.8 points, standing in for the 8-point "MS Sans Serif"
// the windows were drawn with; every property set.
QFont interfaceFont();

// Call before the QApplication exists. Nothing of a desktop's look reaches
// the program: no colours, fonts or icons of its theme, not in the windows,
// the boxes or the file chooser. And the windows and their texts are laid
// out for a font DPI of 96 at every scale: a desktop's font DPI may scale
// the windows, as Qt does by default, but never the texts alone.
void beforeApplication();

// A new instance of the program's widget style (Fusion).
QStyle* newStyle();

// Puts the look on the application, for the windows, menus, message and
// input boxes alike, and keeps it there: a platform theme that later puts
// back its own palette, font, style or style sheet finds the program's
// look put back in turn. Needs a QApplication.
void install();

// Makes the look a top-level window's own, so that what the application
// holds, even for a moment, does not reach its controls.
void holdOn(QWidget* window);

} // namespace vantrel::ui::look
