#pragma once

// The printing itself, with Qt's print support: in the print module, which
// the program loads on the first Print (printing.h), and in the tests.

#include "ui/printing.h"

class QPrinter;
class QString;
class QWidget;

namespace vantrel::ui {

// Draws a window's inside area as it looks now (typed text, scrolled text
// boxes, results) on one page of the printer, as drawing rather than a
// picture: text stays text and lines stay lines at the printer's
// resolution. On paper it has its size on the screen, unless that is wider
// or taller than the page.
PrintResult printInside(const QWidget& inside, QPrinter& printer);

// The same, as a job of the given name.
PrintResult printOn(QPrinter& printer, const QWidget& inside, const QString& documentName);

// The same on the default printer, whose name is given back; NoPrinter when
// none is set up.
PrintResult printOnDefaultPrinter(const QWidget& inside, const QString& documentName, QString& printerName);

// What the program looks up in the print module, and its type.
inline constexpr char kPrintEntryPoint[] = "vantrel_print_on_default_printer";
using PrintEntryPoint = PrintResult (*)(const QWidget& inside, const QString& documentName, QString& printerName);

} // namespace vantrel::ui
