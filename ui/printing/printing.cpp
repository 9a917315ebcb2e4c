/*
 * Runs the program's side of printing: it loads the print module once through QLibrary, calls its
 * table of entries, and turns a PrintOutcome into a message. When no printer can be had at all (no
 * print server, no printer, no default), the message offers to save the page as a PDF instead;
 * other failures only warn. saveWindowAsPdf suggests a file named after the window and the date,
 * placed in the folder last saved to this session, else documents, else home. It remembers the
 * folder only after a save succeeds.
 */
#include "ui/printing/printing.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStandardPaths>
#include <QString>

#include "ui/model/dialogs.h"
#include "ui/model/window.h"
#include "ui/printing/print_page.h"

namespace vantrel::ui {

namespace {

const QString kPrintTitle = QStringLiteral("Print");
const QString kSaveTitle = QStringLiteral("Save as PDF");

// Where the print module may be: installed beside the program (the same
// way from its folder wherever it is installed), else where the build
// made it, for the program, tests and benchmarks run from the build.
QStringList printModuleCandidates()
{
    QStringList candidates;
#ifdef VANTREL_PRINT_MODULE_FROM_PROGRAM
    candidates << QCoreApplication::applicationDirPath() + u'/' + QStringLiteral(VANTREL_PRINT_MODULE_FROM_PROGRAM);
#endif
#ifdef VANTREL_PRINT_MODULE_IN_BUILD
    candidates << QStringLiteral(VANTREL_PRINT_MODULE_IN_BUILD);
#endif
    return candidates;
}

struct PrintModule {
    const PrintModuleEntries* entries = nullptr;
    QString problem; // why it could not be loaded
};

// Loaded once, on the first Print, and kept.
const PrintModule& printModule()
{
    static const PrintModule module = [] {
        PrintModule loaded;
        const QStringList candidates = printModuleCandidates();
        for (const QString& path : candidates) {
            if (!QFileInfo::exists(path))
                continue;
            // Kept loaded for the rest of the run: a QLibrary never unloads on its own.
            QLibrary library(path);
            // Every symbol is bound as the module loads, so a module missing any of them fails
            // here, with its reason kept, rather than at the first call.
            library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
            if (!library.load()) {
                loaded.problem = library.errorString();
                continue;
            }
            if (const QFunctionPointer entry = library.resolve(kPrintEntryPoint)) {
                // The entry is called once. The table it returns is a static in the module, which
                // stays loaded, so the pointer stays good for the run.
                loaded.entries = reinterpret_cast<PrintEntryPoint>(entry)();
                return loaded;
            }
            loaded.problem = path + QStringLiteral(" has no ") + QLatin1String(kPrintEntryPoint);
        }
        if (loaded.problem.isEmpty())
            loaded.problem = QStringLiteral("not found at ") + candidates.join(QStringLiteral(" or "));
        return loaded;
    }();
    return module;
}

// The print system's words, ended as a sentence.
QString asSentence(const QString& words)
{
    // For example "Printer busy" becomes "Printer busy.", while text already ending in a full stop
    // is left alone.
    return words.endsWith(u'.') ? words : words + u'.';
}

void reportFailure(const Window& window, const QString& why)
{
    showMessage(window, QStringLiteral("This window could not be printed: %1").arg(why), kPrintTitle,
                MessageIcon::Warning);
}

// The folder the last page was saved in, for the next one this session.
QString& lastPdfFolder()
{
    // Empty until a save succeeds; it lives only for this run and is not written anywhere.
    static QString folder;
    return folder;
}

// Where the file chooser opens: where the last page went, else the user's
// documents folder, else the home folder.
QString pdfFolder()
{
    // The folder may have been removed or renamed since, so it is checked again each time.
    if (!lastPdfFolder().isEmpty() && QFileInfo(lastPdfFolder()).isDir())
        return lastPdfFolder();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

void saveWindowAsPdf(const Window& window, const PrintModuleEntries& module)
{
    const QString file =
        chooseFileToWrite(window, kSaveTitle, suggestedPdfFile(window, pdfFolder(), QDate::currentDate()),
                          QStringLiteral("PDF files (*.pdf)"), QStringLiteral("pdf"));
    if (file.isEmpty())
        return; // cancelled: nothing is written
    // On failure, detail holds the file system's words for the file, shown after the file's native
    // path.
    const PrintOutcome saved = module.saveAsPdf(*window.inside(), documentName(window), file);
    if (saved.result != PrintResult::Printed) {
        showMessage(window,
                    QStringLiteral("The page could not be saved as \"%1\": %2. Choose File, Print again to save it "
                                   "in another folder or under another name.")
                        .arg(QDir::toNativeSeparators(file), saved.detail),
                    kSaveTitle, MessageIcon::Warning);
        return;
    }
    // Set only here, after a successful save, so a failed save leaves the next chooser opening
    // where it did before.
    lastPdfFolder() = QFileInfo(file).absolutePath();
}

// Where there is no printer to print on, the page can go into a PDF file.
void offerPdf(const Window& window, const QString& why)
{
    const PrintModule& module = printModule();
    const QString prompt = QStringLiteral("This window could not be printed: %1\n\nYou can save the page as a PDF file "
                                          "instead, to print it elsewhere or send it on.")
                               .arg(why);
    // offerChoice comes first, so the prompt appears even without the module; the save runs only
    // when the user accepts and the module's entries are there.
    if (offerChoice(window, prompt, kPrintTitle, QStringLiteral("Save as PDF...")) && module.entries)
        saveWindowAsPdf(window, *module.entries);
}

} // namespace

QString documentName(const Window& window)
{
    return window.windowTitle().trimmed();
}

QString suggestedPdfFile(const Window& window, const QString& folder, const QDate& date)
{
    // For example a title "Rates / Terms" becomes "Vantrel Rates - Terms" followed by the date as
    // year-month-day; simplified also folds runs of spaces and line breaks into single spaces.
    QString name = documentName(window).simplified();
    if (!name.startsWith(QLatin1String("Vantrel")))
        name.prepend(QStringLiteral("Vantrel "));
    // A slash would turn part of the name into a folder.
    name.replace(u'/', u'-');
    name += u' ' + date.toString(Qt::ISODate);
    const QDir in(folder);
    QString file = in.filePath(name + QStringLiteral(".pdf"));
    // Counts from 2 until a name is free: if "X.pdf" exists the next try is "X (2).pdf", then "X
    // (3).pdf", so no file already there is suggested.
    for (int number = 2; QFileInfo::exists(file); ++number)
        file = in.filePath(QStringLiteral("%1 (%2).pdf").arg(name).arg(number));
    return file;
}

void reportPrintResult(const Window& window, const PrintOutcome& outcome)
{
    const QString printer = outcome.printer;
    switch (outcome.result) {
    case PrintResult::Printed: return;
    // The three cases where no printer can be had offer a PDF; the rest, which name a printer,
    // only warn.
    case PrintResult::NoPrintServer:
        offerPdf(window, QStringLiteral("the print server cannot be reached. Check that the print server (CUPS) is "
                                        "running, then choose File, Print again."));
        return;
    case PrintResult::NoPrinter:
        offerPdf(window,
                 QStringLiteral("no printer is set up. Set up a default printer, then choose File, Print again."));
        return;
    case PrintResult::NoDefaultPrinter:
        offerPdf(window, QStringLiteral("no printer is chosen as the default printer. Choose one, then choose File, "
                                        "Print again."));
        return;
    case PrintResult::NotAcceptingJobs:
        reportFailure(window, QStringLiteral("the printer \"%1\" is not accepting jobs. Let it accept jobs again in "
                                             "the printer settings, then choose File, Print again.")
                                  .arg(printer));
        return;
    case PrintResult::Paused:
        reportFailure(window, QStringLiteral("the printer \"%1\" is paused. Resume it in the printer settings, then "
                                             "choose File, Print again.")
                                  .arg(printer));
        return;
    case PrintResult::WouldNotStart:
        reportFailure(window, QStringLiteral("the printer \"%1\" would not start. Check that it is ready, then choose "
                                             "File, Print again.")
                                  .arg(printer));
        return;
    case PrintResult::FailedAtTheEnd: {
        // Detail is empty when the page device failed as it finished. It holds the server's words
        // when the server refused the job after Qt handed it on.
        const QString what =
            outcome.detail.isEmpty()
                ? QStringLiteral("the job for the printer \"%1\" was lost as it was handed on.").arg(printer)
                : QStringLiteral("the print server did not take the job for the printer \"%1\": %2")
                      .arg(printer, asSentence(outcome.detail));
        reportFailure(window, what + QStringLiteral(" Check the printer, then choose File, Print again."));
        return;
    }
    }
}

void printWindow(const Window& window)
{
    const PrintModule& module = printModule();
    if (!module.entries) {
        reportFailure(window, QStringLiteral("the program's printing module could not be loaded (%1). Reinstall the "
                                             "program, then choose File, Print again.")
                                  .arg(module.problem));
        return;
    }
    // module.entries was checked just above, and the outcome carries the printer's name for the
    // messages.
    reportPrintResult(window, module.entries->printOnDefaultPrinter(*window.inside(), documentName(window)));
}

} // namespace vantrel::ui
