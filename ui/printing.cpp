/*
 * Prints a window on the default printer through a module opened at run time with dlopen, then
 * turns the result into a message box. printModule tries the candidate paths in order, opens the
 * first that exists and looks up the entry point by name. The entry, or the reason there is none,
 * is kept in a function-local static, so the search runs once per process and a failure is not
 * retried. printWindow calls the entry with the window's inside area and trimmed title, then
 * passes its result and printer name to reportPrintResult.
 */
#include "ui/printing.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <dlfcn.h>

#include "ui/dialogs.h"
#include "ui/print_page.h"
#include "ui/window.h"

namespace vantrel::ui {

namespace {

const QString kPrintTitle = QStringLiteral("Print");

void reportFailure(const Window& window, const QString& why)
{
    showMessage(window, QStringLiteral("This window could not be printed: %1").arg(why), kPrintTitle);
}

// Where the print module may be: installed beside the program (the same
// way from its folder wherever it is installed), else where the build
// made it, for the program, tests and benchmarks run from the build.
QStringList printModuleCandidates()
{
    QStringList candidates;
#ifdef VANTREL_PRINT_MODULE_FROM_PROGRAM
    // Resolved against the program's own folder, so the module is found wherever the installed
    // tree is moved.
    candidates << QCoreApplication::applicationDirPath() + u'/' + QStringLiteral(VANTREL_PRINT_MODULE_FROM_PROGRAM);
#endif
#ifdef VANTREL_PRINT_MODULE_IN_BUILD
    candidates << QStringLiteral(VANTREL_PRINT_MODULE_IN_BUILD);
#endif
    return candidates;
}

struct PrintModule {
    PrintEntryPoint entry = nullptr;
    QString problem; // why it could not be loaded
};

// Loaded once, on the first Print, and kept.
const PrintModule& printModule()
{
    // A function-local static: C++ initialises it once, on the first call, even when several
    // threads call at once.
    static const PrintModule module = [] {
        PrintModule loaded;
        const QStringList candidates = printModuleCandidates();
        for (const QString& path : candidates) {
            if (!QFileInfo::exists(path))
                continue;
            void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
            if (!handle) {
                // Only the last failing candidate's reason is kept, and the loop goes on to the
                // next path.
                loaded.problem = QString::fromLocal8Bit(dlerror());
                continue;
            }
            if (void* entry = dlsym(handle, kPrintEntryPoint)) {
                loaded.entry = reinterpret_cast<PrintEntryPoint>(entry);
                return loaded;
            }
            loaded.problem = path + QStringLiteral(" has no ") + QLatin1String(kPrintEntryPoint);
        }
        // Still empty only when no candidate path existed, so the message lists every place
        // looked.
        if (loaded.problem.isEmpty())
            loaded.problem = QStringLiteral("not found at ") + candidates.join(QStringLiteral(" or "));
        return loaded;
    }();
    return module;
}

} // namespace

QString documentName(const Window& window)
{
    return window.windowTitle().trimmed();
}

void reportPrintResult(const Window& window, PrintResult result, const QString& printerName)
{
    switch (result) {
    case PrintResult::Printed: return;
    case PrintResult::NoPrinter:
        reportFailure(window,
                      QStringLiteral("no printer is set up. Set up a default printer, then choose File, Print again."));
        return;
    case PrintResult::WouldNotStart:
    case PrintResult::FailedAtTheEnd:
        reportFailure(
            window,
            QStringLiteral("the printer \"%1\" would not start. Check that it is ready, then choose File, Print again.")
                .arg(printerName));
        return;
    }
}

void printWindow(const Window& window)
{
    const PrintModule& module = printModule();
    if (!module.entry) {
        reportFailure(window, QStringLiteral("the program's printing module could not be loaded (%1). Reinstall the "
                                             "program, then choose File, Print again.")
                                  .arg(module.problem));
        return;
    }
    QString printerName;
    // The entry sets printerName only once a default printer is found, so it stays empty for
    // NoPrinter.
    const PrintResult result = module.entry(*window.inside(), documentName(window), printerName);
    reportPrintResult(window, result, printerName);
}

} // namespace vantrel::ui
