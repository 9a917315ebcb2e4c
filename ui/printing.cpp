#include "ui/printing.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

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

void printWindow(const Window& window)
{
    const QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
    if (printerInfo.isNull()) {
        reportFailure(window, QStringLiteral("no printer is set up. Set up a default printer, then choose File, Print again."));
        return;
    }
    const QImage image = window.inside()->grab().toImage();
    QPrinter printer(printerInfo, QPrinter::HighResolution);
    printer.setDocName(window.windowTitle().trimmed());
    QPainter painter;
    if (!painter.begin(&printer)) {
        reportFailure(window, QStringLiteral("the printer \"%1\" would not start. Check that it is ready, then choose File, Print again.")
                          .arg(printerInfo.printerName()));
        return;
    }
    // The window keeps its size on paper, unless that is wider or taller than the page.
    const QRectF page = painter.viewport();
    const double dotsPerPixel = printer.resolution() / double(window.inside()->logicalDpiX());
    QSizeF size = QSizeF(image.size()) / image.devicePixelRatio() * dotsPerPixel;
    size.scale(size.boundedTo(page.size()), Qt::KeepAspectRatio);
    painter.drawImage(QRectF(page.topLeft(), size), image);
    painter.end();
}

} // namespace vantrel::ui
