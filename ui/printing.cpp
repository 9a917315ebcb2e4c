#include "ui/printing.h"

#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

#include "ui/dialogs.h"
#include "ui/window.h"

namespace vantrel::ui {

namespace {

const QString kPrintTitle = QStringLiteral("Print");

void reportFailure(const Window& window, const QString& why)
{
    showMessage(window, QStringLiteral("This window could not be printed: %1").arg(why), kPrintTitle);
}

} // namespace

PrintResult printInside(const Window& window, QPrinter& printer)
{
    // Widgets render onto a printer as one bitmap; onto a picture they draw
    // their text, lines and shapes, which the printer then takes as they are.
    QWidget* inside = window.inside();
    QPicture drawing;
    QPainter recorder(&drawing);
    inside->render(&recorder, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    recorder.end();

    QPainter painter;
    if (!painter.begin(&printer))
        return PrintResult::WouldNotStart;
    // A picture plays at its own resolution, so on paper the window keeps
    // its size on the screen, unless it is wider or taller than the page.
    const QRectF page = painter.viewport();
    const QSizeF onPaper = QSizeF(inside->size()) * printer.logicalDpiX() / double(drawing.logicalDpiX());
    const double shrink = std::min({1.0, page.width() / onPaper.width(), page.height() / onPaper.height()});
    painter.scale(shrink, shrink);
    painter.drawPicture(0, 0, drawing);
    // The job is handed on when the painter ends; a job lost there is a failure too.
    return painter.end() ? PrintResult::Printed : PrintResult::FailedAtTheEnd;
}

void printWindow(const Window& window, QPrinter& printer)
{
    printer.setDocName(window.windowTitle().trimmed());
    if (printInside(window, printer) == PrintResult::Printed)
        return;
    reportFailure(window, QStringLiteral("the printer \"%1\" would not start. Check that it is ready, then choose File, Print again.")
                      .arg(printer.printerName()));
}

void printWindow(const Window& window)
{
    const QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
    if (printerInfo.isNull()) {
        reportFailure(window, QStringLiteral("no printer is set up. Set up a default printer, then choose File, Print again."));
        return;
    }
    QPrinter printer(printerInfo, QPrinter::HighResolution);
    printWindow(window, printer);
}

} // namespace vantrel::ui
