#pragma once

// What a print job came to: shared by the printing itself (print_page.h),
// in the print module, and the program's side of it (printing.h).

#include <QString>

namespace vantrel::ui {

// What became of a print job, or of the page saved as a PDF file instead.
enum class PrintResult {
    Printed,
    NoPrintServer,    // the print server cannot be reached
    NoPrinter,        // no printer is set up
    NoDefaultPrinter, // printers, but none chosen as the default
    NotAcceptingJobs, // the printer refuses jobs
    Paused,           // the printer is stopped
    WouldNotStart,    // the printer, or the file, could not be opened
    FailedAtTheEnd,   // the job, or the file, was lost as it was finished
};

struct PrintOutcome {
    PrintResult result = PrintResult::Printed;
    QString printer; // the printer's name, once one is chosen
    QString detail;  // the print system's or the file system's own words, if any
};

} // namespace vantrel::ui
