#pragma once

#include <QString>

#include "ui/printing/print_outcome.h"

class QDate;

namespace vantrel::ui {

class Window;

// Prints the window on the default printer with no dialog. Where it does
// not print, a message box with the warning icon says what happened and
// what to do, and nothing else changes. Where there is no printer (none set
// up, or no print server), the box offers to save the page as a PDF file
// instead, the one file the program ever writes, and only when asked to.
//
// The printing itself lives in a module of its own, loaded on the first
// Print: with it comes Qt's print support, which every start would
// otherwise load and set up for a user who may never print.
void printWindow(const Window& window);

// The message box for a job that did not print, with the offer of a PDF
// where there is no printer; nothing for one that did.
void reportPrintResult(const Window& window, const PrintOutcome& outcome);

// The name a printed window's job goes by: its title.
QString documentName(const Window& window);

// The file the page of a window is first offered to be saved as: in
// `folder`, named after the window's title and the date; a name that is
// taken gets a number.
QString suggestedPdfFile(const Window& window, const QString& folder, const QDate& date);

} // namespace vantrel::ui
