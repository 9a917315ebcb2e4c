// Started once per measurement by the startup benchmark: the program as its
// main() starts it, reporting at the main screen's first paint.

#include <QApplication>

#include "first_paint.h"
#include "ui/app/program.h"
#include "ui/model/windows.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    FirstPaint watcher;
    vantrel::ui::Program program;
    program.start();
    program.windows().find("Form1")->installEventFilter(&watcher);
    return application.exec();
}
