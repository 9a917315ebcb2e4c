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
// windows and labels, white behind text boxes, black text and lines.
inline const QColor kDialogGrey{0xEF, 0xEF, 0xEF};
inline const QColor kTextBoxWhite{0xFF, 0xFF, 0xFF};
inline const QColor kTextBlack{0x00, 0x00, 0x00};
// The keyboard focus: the style's selection blue, darkened until it stands
// out on every back colour of the windows (pale cyan, white, orange, grey).
inline const QColor kFocusRing{0x1F, 0x5A, 0x80};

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
