#pragma once

// The print server's own account of the default printer, asked before a job
// is handed to it, and of how it took the job: through CUPS, which Qt's
// print support uses too, but whose answers Qt does not pass on (it finds
// no printer alike whether none is set up or the server cannot be reached,
// and drops a job that the server refuses without a word).

#include <QString>

namespace vantrel::ui {

struct DefaultPrinter {
    enum class State {
        Ready,
        NoPrintServer,    // the print server cannot be reached
        NoPrinter,        // the server has no printer
        NoDefault,        // it has printers, but none is the default
        NotAcceptingJobs, // the printer refuses new jobs
        Paused,           // the printer is stopped: a job would wait in its queue
    };
    State state = State::NoPrinter;
    QString name;   // as Qt names the printer, with its instance if any
    QString detail; // the print system's words for a problem, if any
};

// The default printer as the print server sees it now: the user's choice
// (PRINTER, LPDEST, lpoptions), else the server's.
DefaultPrinter defaultPrinter();

// Why the print server did not take the job just handed to it from this
// thread, in its own words; empty when it took it.
QString refusalOfLastJob();

// Whether that refusal was the printer not accepting jobs.
bool lastJobFoundPrinterNotAccepting();

} // namespace vantrel::ui
