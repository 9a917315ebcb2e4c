// The print module: Qt's print support and the program's printing, loaded
// by the program on the first Print (printing.cpp).

#include <type_traits>

#include "ui/print_page.h"

extern "C" __attribute__((visibility("default"))) vantrel::ui::PrintResult
vantrel_print_on_default_printer(const QWidget& inside, const QString& documentName, QString& printerName)
{
    return vantrel::ui::printOnDefaultPrinter(inside, documentName, printerName);
}

// The program finds the entry point by this name and calls it through this type.
static_assert(std::is_same_v<decltype(&vantrel_print_on_default_printer), vantrel::ui::PrintEntryPoint>);
