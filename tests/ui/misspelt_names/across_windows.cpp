// Must stop with a message naming both windows and the name: the program's
// Form2 hands a value on to "Lbleax", which Form4 does not have.
#include <QApplication>

#include "ui/model/windows.h"
#include "ui/screens/screens.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const vantrel::ui::Windows windows(vantrel::ui::screens::programWindows());
    vantrel::ui::requireControlOf(windows, "Form4", "Lbleaw", "Form2"); // there: passes
    vantrel::ui::requireControlOf(windows, "Form4", "Lbleax", "Form2");
    return 0;
}
