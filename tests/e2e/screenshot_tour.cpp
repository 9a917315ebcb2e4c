// Opens every window the program has, the way a user reaches it, and saves
// a picture of each into the folder given as the only argument; then the
// main screen's open File menu, the message box and input box of the
// design range entry, and File, Print with no print server: its box and
// the file chooser it offers for a PDF instead. Run it under
// QT_SCALE_FACTOR or a platform theme to see the program as a desktop
// shows it.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <cstdio>

#include "ui/app/program.h"
#include "ui/desktop/look.h"
#include "ui/model/windows.h"
#include "ui/screens/screens.h"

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

// Saves each modal box as it opens, then closes it as Escape would, but
// for a box that offers a way on, which it takes, to reach what comes next.
class BoxTaker : public QObject {
public:
    BoxTaker(const QDir& out, const QString& prefix) : m_out(out), m_prefix(prefix)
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
        // Taken once it has the keyboard and has settled: the activation,
        // which may come after the box is shown, gives its text field the
        // focus, and a caret that clearing the focus before then would not
        // take away; the file chooser reads its folder in the background.
        if (!box->isActiveWindow() && ++m_waited < kPatience) {
            box->activateWindow();
            return;
        }
        if (++m_polls < kPollsToSettle)
            return;
        m_waited = 0;
        m_polls = 0;
        m_last = box;
        if (save(box, m_out, m_prefix + box->objectName()))
            ++m_taken;
        if (auto* message = qobject_cast<QMessageBox*>(box)) {
            for (QAbstractButton* button : message->buttons()) {
                if (message->buttonRole(button) == QMessageBox::AcceptRole
                    && button != message->button(QMessageBox::Ok)) {
                    QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
                    return;
                }
            }
        }
        QMetaObject::invokeMethod(box, "reject", Qt::QueuedConnection);
    }

    static constexpr int kPatience = 40; // polls: two seconds
    static constexpr int kPollsToSettle = 10;
    QDir m_out;
    QString m_prefix;
    int m_polls = 0;
    QTimer m_poll;
    int m_waited = 0;
    // Guarded: the next box may be built where the last one stood.
    QPointer<QWidget> m_last;
    int m_taken = 0;
};

} // namespace

int main(int argc, char* argv[])
{
    look::beforeApplication(); // as the program starts
    // No printer to print on, whatever this machine has; and a home folder
    // of the tour's own, always the same and empty, for the file chooser
    // to show.
    qputenv("CUPS_SERVER", "/nonexistent/vantrel-screenshot-tour.sock");
    const QString home = QDir::temp().filePath(QStringLiteral("vantrel-screenshot-tour"));
    QDir().mkpath(home + QStringLiteral("/Documents"));
    qputenv("HOME", QFile::encodeName(home));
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
    for (const WindowDesign* design : screens::programWindows()) {
        const std::string_view name = design->name;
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
        for (const WindowDesign* design : screens::programWindows()) {
            if (Window* window = windows.find(design->name))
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
        if (Window* taildragger = windows.find("Form2")) {
            BoxTaker boxes(out, QString());
            windows.show("Form2");
            taildragger->select("Option2");
            saved += boxes.taken();
        }
        // File, Print, with no printer: the box, and the file chooser it offers.
        if (Window* taildragger = windows.find("Form2")) {
            BoxTaker boxes(out, QStringLiteral("Form2-Print-"));
            taildragger->menuEntry("mnuFilePrint")->trigger();
            saved += boxes.taken();
        }

        windows.end();
        QCoreApplication::exit(saved == int(screens::programWindows().size()) + 5 ? 0 : 1);
    });
    return application.exec();
}
