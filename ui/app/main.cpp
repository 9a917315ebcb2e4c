#include <QApplication>

#include "ui/app/program.h"
#include "ui/desktop/look.h"

int main(int argc, char* argv[])
{
    // The program takes no command line. Qt would read its own options from
    // it (-reverse, -style, -stylesheet FILE, -platform and more), so it is
    // given the program's name only.
    static char fallbackName[] = "vantrel";
    char* programOnly[] = {argc > 0 && argv[0] ? argv[0] : fallbackName, nullptr};
    int programOnlyCount = 1;
    vantrel::ui::choosePlatform();
    vantrel::ui::look::beforeApplication();
    QApplication application(programOnlyCount, programOnly);
    vantrel::ui::Program program;
    program.start();
    return application.exec();
}
