#pragma once

// The printing itself, with Qt's print support: in the print module, which
// the program loads on the first Print (printing.h), and in the tests.

#include "ui/printing/print_outcome.h"

class QPagedPaintDevice;
class QPrinter;
class QString;
class QWidget;

namespace vantrel::ui {

// Draws a window's inside area as it looks now (typed text, scrolled text
// boxes, results) on one page, as drawing rather than a picture: text stays
// text and lines stay lines at the paper's resolution. On paper it has its
// size on the screen, unless that is wider or taller than the page.
PrintResult printInside(const QWidget& inside, QPagedPaintDevice& paper);

// The same on the printer, as a job of the given name.
PrintResult printOn(QPrinter& printer, const QWidget& inside, const QString& documentName);

// The same on the default printer, once the print server says that it takes
// jobs; else what stands in the way.
PrintOutcome printOnDefaultPrinter(const QWidget& inside, const QString& documentName);

// The same page as a PDF file, written whole or not at all: a file that
// cannot be written is left as it was.
PrintOutcome saveAsPdf(const QWidget& inside, const QString& documentName, const QString& file);

// What the program looks up in the print module, and its type.
struct PrintModuleEntries {
    PrintOutcome (*printOnDefaultPrinter)(const QWidget& inside, const QString& documentName);
    PrintOutcome (*saveAsPdf)(const QWidget& inside, const QString& documentName, const QString& file);
};
inline constexpr char kPrintEntryPoint[] = "vantrel_print_module_entries";
using PrintEntryPoint = const PrintModuleEntries* (*)();

} // namespace vantrel::ui
