// The yardstick of the startup benchmark: a bare Qt window with one label,
// linked against Qt Widgets alone, reporting at its first paint.

#include <QApplication>
#include <QLabel>

#include "first_paint.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    FirstPaint watcher;
    QLabel label(QStringLiteral("Vantrel"));
    label.installEventFilter(&watcher);
    label.show();
    return application.exec();
}
