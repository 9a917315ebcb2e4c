#include "ui/print_page.h"

#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

#include <algorithm>

namespace vantrel::ui {

PrintResult printInside(const QWidget& inside, QPrinter& printer)
{
    // Widgets render onto a printer as one bitmap; onto a picture they draw
    // their text, lines and shapes, which the printer then takes as they are.
    QPicture drawing;
    QPainter recorder(&drawing);
    const_cast<QWidget&>(inside).render(&recorder, QPoint(), QRegion(),
                                        QWidget::DrawWindowBackground | QWidget::DrawChildren);
    recorder.end();

    QPainter painter;
    if (!painter.begin(&printer))
        return PrintResult::WouldNotStart;
    // A picture plays at its own resolution, so on paper the window keeps
    // its size on the screen, unless it is wider or taller than the page.
    const QRectF page = painter.viewport();
    const QSizeF onPaper = QSizeF(inside.size()) * printer.logicalDpiX() / double(drawing.logicalDpiX());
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

PrintResult printOnDefaultPrinter(const QWidget& inside, const QString& documentName, QString& printerName)
{
    const QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
    if (printerInfo.isNull())
        return PrintResult::NoPrinter;
    QPrinter printer(printerInfo, QPrinter::HighResolution);
    printerName = printer.printerName();
    return printOn(printer, inside, documentName);
}

} // namespace vantrel::ui
