#pragma once

class QString;

namespace vantrel::ui {

class Window;

// What became of a print job.
enum class PrintResult { Printed, NoPrinter, WouldNotStart, FailedAtTheEnd };

// Prints the window on the default printer with no dialog. Without a
// printer, or when the printer will not start or fails to finish the job,
// a message box says so and nothing else changes.
//
// The printing itself lives in a module of its own, loaded on the first
// Print: with it comes Qt's print support, which every start would
// otherwise load and set up for a user who may never print.
void printWindow(const Window& window);

// The message box for a job that did not print; nothing for one that did.
void reportPrintResult(const Window& window, PrintResult result, const QString& printerName);

// The name a printed window's job goes by.
QString documentName(const Window& window);

} // namespace vantrel::ui
