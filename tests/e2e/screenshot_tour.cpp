// Opens every window the program has, the way a user reaches it, and saves
// a picture of each into the folder given as the only argument.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QTimer>

#include <cstdio>

#include "ui/program.h"
#include "ui/screens/screens.h"
#include "ui/windows.h"

using namespace vantrel::ui;

namespace {

// The loaded C.G. screens are reached through their empty C.G. screen's
// Next Step, after both calculations, so that they show carried values.
void walkToLoadedScreen(Windows& windows, std::string_view emptyScreen, std::string_view nextStep)
{
    Window* empty = windows.load(emptyScreen);
    if (!empty)
        return;
    windows.show(emptyScreen);
    for (std::string_view button : {"CmdOEW", "CmdECG"}) {
        if (QAbstractButton* calculate = empty->button(button))
            calculate->click();
    }
    empty->select(nextStep);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());

    Program program;
    program.start();
    Windows& windows = program.windows();
    for (const ScreenDefinition& screen : screens::programScreens()) {
        const std::string_view name = screen.design->name;
        if (name == "Form4")
            walkToLoadedScreen(windows, "Form2", "Option1");
        else if (name == "Form6")
            walkToLoadedScreen(windows, "Form5", "Optrcg");
        else
            windows.show(name);
    }

    QTimer::singleShot(500, [&] {
        int saved = 0;
        for (const ScreenDefinition& screen : screens::programScreens()) {
            Window* window = windows.find(screen.design->name);
            if (!window)
                continue;
            const QString file = out.filePath(window->objectName() + QStringLiteral(".png"));
            if (window->grab().save(file))
                ++saved;
            std::printf("%s\n", qPrintable(file));
        }
        windows.end();
        QCoreApplication::exit(saved > 0 ? 0 : 1);
    });
    return application.exec();
}
