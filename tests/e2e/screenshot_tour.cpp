// Opens every window the program has, the way a user reaches it, and saves
// a picture of each into the folder given as the only argument; then the
// main screen's open File menu, and the message box and input box of the
// design range entry. Run it under QT_SCALE_FACTOR or a platform theme to
// see the program as a desktop shows it.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

#include <cstdio>

#include "ui/look.h"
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

bool save(QWidget* widget, const QDir& out, const QString& name)
{
    // No caret or focus mark, which would differ from one run to the next.
    if (QWidget* focused = widget->focusWidget())
        focused->clearFocus();
    const QString file = out.filePath(name + QStringLiteral(".png"));
    std::printf("%s\n", qPrintable(file));
    return widget->grab().save(file);
}

// Saves each modal box as it opens, then closes it as Escape would.
class BoxTaker : public QObject {
public:
    explicit BoxTaker(const QDir& out) : m_out(out)
    {
        connect(&m_poll, &QTimer::timeout, this, &BoxTaker::take);
        m_poll.start(50);
    }
    int taken() const { return m_taken; }

private:
    void take()
    {
        QWidget* box = QApplication::activeModalWidget();
        if (!box || !box->isVisible() || box == m_last)
            return;
        m_last = box;
        if (save(box, m_out, box->objectName()))
            ++m_taken;
        QMetaObject::invokeMethod(box, "reject", Qt::QueuedConnection);
    }

    QDir m_out;
    QTimer m_poll;
    // Guarded: the next box may be built where the last one stood.
    QPointer<QWidget> m_last;
    int m_taken = 0;
};

} // namespace

int main(int argc, char* argv[])
{
    look::keepTextsAtLayoutSize(); // as the program starts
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

    // Time for the windows to be drawn, and for a platform theme to apply
    // its settings, as it does once the event loop runs.
    QTimer::singleShot(500, [&] {
        int saved = 0;
        for (const ScreenDefinition& screen : screens::programScreens()) {
            if (Window* window = windows.find(screen.design->name))
                saved += save(window, out, window->objectName()) ? 1 : 0;
        }

        Window* main = windows.find("Form1");
        if (auto* file = main ? main->findChild<QMenu*>(QStringLiteral("mnuFile")) : nullptr) {
            windows.show("Form1");
            file->popup(main->mapToGlobal(QPoint(0, main->findChild<QMenuBar*>()->height())));
            QCoreApplication::processEvents();
            saved += save(file, out, QStringLiteral("Form1-File-menu")) ? 1 : 0;
            file->close();
        }

        // The design range entry asks with a message box, then an input box.
        BoxTaker boxes(out);
        if (Window* taildragger = windows.find("Form2")) {
            windows.show("Form2");
            taildragger->select("Option2");
        }
        saved += boxes.taken();

        windows.end();
        QCoreApplication::exit(saved == int(screens::programScreens().size()) + 3 ? 0 : 1);
    });
    return application.exec();
}
