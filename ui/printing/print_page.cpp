#include "ui/printing/print_page.h"

#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QWidget>

#include <algorithm>

#include "ui/printing/print_queue.h"

namespace vantrel::ui {

namespace {

// What the print server's account of the printer means for a job.
PrintOutcome outcomeBefore(const DefaultPrinter& printer)
{
    using State = DefaultPrinter::State;
    switch (printer.state) {
    case State::Ready: return {PrintResult::Printed, printer.name, {}};
    case State::NoPrintServer: return {PrintResult::NoPrintServer, {}, printer.detail};
    case State::NoPrinter: return {PrintResult::NoPrinter, {}, {}};
    case State::NoDefault: return {PrintResult::NoDefaultPrinter, {}, {}};
    case State::NotAcceptingJobs: return {PrintResult::NotAcceptingJobs, printer.name, printer.detail};
    case State::Paused: return {PrintResult::Paused, printer.name, printer.detail};
    }
    return {};
}

// The paper a PDF file is laid out for, where no printer says: the size the
// desktop's region uses.
QPageSize regionalPaper()
{
    return QPageSize(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                        : QPageSize::A4);
}

} // namespace

PrintResult printInside(const QWidget& inside, QPagedPaintDevice& paper)
{
    // Widgets render onto a printer as one bitmap; onto a picture they draw
    // their text, lines and shapes, which the printer then takes as they are.
    QPicture drawing;
    QPainter recorder(&drawing);
    const_cast<QWidget&>(inside).render(&recorder, QPoint(), QRegion(),
                                        QWidget::DrawWindowBackground | QWidget::DrawChildren);
    recorder.end();

    QPainter painter;
    if (!painter.begin(&paper))
        return PrintResult::WouldNotStart;
    // A picture plays at its own resolution, so on paper the window keeps
    // its size on the screen, unless it is wider or taller than the page.
    const QRectF page = painter.viewport();
    const QSizeF onPaper = QSizeF(inside.size()) * paper.logicalDpiX() / double(drawing.logicalDpiX());
    const double shrink = std::min({1.0, page.width() / onPaper.width(), page.height() / onPaper.height()});
    painter.scale(shrink, shrink);
    painter.drawPicture(0, 0, drawing);
    // The job is handed on when the painter ends; a job lost there is a failure too.
    return painter.end() ? PrintResult::Printed : PrintResult::FailedAtTheEnd;
}

PrintResult printOn(QPrinter& printer, const QWidget& inside, const QString& documentName)
{
    printer.setDocName(documentName);
    return printInside(inside, printer);
}

PrintOutcome printOnDefaultPrinter(const QWidget& inside, const QString& documentName)
{
    const DefaultPrinter chosen = defaultPrinter();
    if (chosen.state != DefaultPrinter::State::Ready)
        return outcomeBefore(chosen);
    const QPrinterInfo info = QPrinterInfo::printerInfo(chosen.name);
    if (info.isNull())
        return {PrintResult::WouldNotStart, chosen.name, {}};
    QPrinter printer(info, QPrinter::HighResolution);
    PrintOutcome outcome{printOn(printer, inside, documentName), chosen.name, {}};
    // Qt hands the job to the print server as the painter ends, and keeps
    // quiet when the server refuses it: the printer stopped taking jobs a
    // moment ago, or the server went away.
    if (outcome.result == PrintResult::Printed) {
        if (const QString refusal = refusalOfLastJob(); !refusal.isEmpty()) {
            outcome.result =
                lastJobFoundPrinterNotAccepting() ? PrintResult::NotAcceptingJobs : PrintResult::FailedAtTheEnd;
            outcome.detail = refusal;
        }
    }
    return outcome;
}

PrintOutcome saveAsPdf(const QWidget& inside, const QString& documentName, const QString& file)
{
    // Written beside the file and put in its place once whole, so that a
    // failure leaves no half-written file and an older file as it was.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return {PrintResult::WouldNotStart, {}, out.errorString()};
    QPdfWriter pdf(&out); // at 1200 dots per inch, as the printer
    pdf.setTitle(documentName);
    pdf.setCreator(QStringLiteral("Vantrel"));
    pdf.setPageSize(regionalPaper());
    const PrintResult drawn = printInside(inside, pdf);
    if (drawn != PrintResult::Printed)
        return {drawn, {}, out.errorString()};
    if (!out.commit())
        return {PrintResult::FailedAtTheEnd, {}, out.errorString()};
    return {};
}

} // namespace vantrel::ui
