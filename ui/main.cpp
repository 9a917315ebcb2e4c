/*
 * Creates the Qt application, starts the program, then returns the event loop's exit code.
 */
#include <QApplication>

#include "ui/program.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    vantrel::ui::Program program;
    program.start();
    return application.exec();
}
