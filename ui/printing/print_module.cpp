// The print module: Qt's print support and the program's printing, loaded
// by the program on the first Print (printing.cpp).

#include <type_traits>

#include "ui/printing/print_page.h"

extern "C" __attribute__((visibility("default"))) const vantrel::ui::PrintModuleEntries* vantrel_print_module_entries()
{
    static constexpr vantrel::ui::PrintModuleEntries kEntries{&vantrel::ui::printOnDefaultPrinter,
                                                              &vantrel::ui::saveAsPdf};
    return &kEntries;
}

// The program finds the entry point by this name and calls it through this type.
static_assert(std::is_same_v<decltype(&vantrel_print_module_entries), vantrel::ui::PrintEntryPoint>);
