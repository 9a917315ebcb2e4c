// In-process timings of the program on a real (virtual) display:
//  - the first Show of each window, from the call to its first paint
//    (and, with "show-first" or "show-again" and a window's name, that
//    Show alone, for callgrind to count);
//  - a calculation press, from the click to the result label's paint;
//  - File, Print, from the menu entry to the job handed to the print system.
// Each figure is the median of several runs.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <QThread>

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "ui/app/program.h"
#include "ui/model/windows.h"
#include "ui/screens/screens.h"

using namespace vantrel::ui;

namespace {

constexpr int kRuns = 15;

// Waits until the widget has been painted once after arm().
class PaintWatch : public QObject {
public:
    void arm(QWidget* widget)
    {
        m_painted = false;
        widget->installEventFilter(this);
    }
    void wait()
    {
        QElapsedTimer limit;
        limit.start();
        while (!m_painted && limit.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            m_painted = true;
            watched->removeEventFilter(this);
        }
        return false;
    }

private:
    bool m_painted = false;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void firstShows(Windows& windows)
{
    std::printf("first Show of each window to its first paint, median of %d runs\n", kRuns);
    for (const WindowDesign* design : screens::programWindows()) {
        const std::string_view name = design->name;
        if (name == "Form1")
            continue; // the start-up benchmark measures the main screen
        std::vector<double> times;
        for (int run = 0; run < kRuns; ++run) {
            windows.unload(name);
            settle();
            PaintWatch watch;
            QElapsedTimer timer;
            timer.start();
            Window* window = windows.load(name);
            watch.arm(window);
            windows.show(name);
            watch.wait();
            times.push_back(timer.nsecsElapsed() / 1e6);
        }
        std::printf("  %-7.*s %6.2f ms\n", int(name.size()), name.data(), median(times));
        windows.unload(name);
        settle();
    }
}

void calculationPress(Windows& windows)
{
    windows.show("Form2");
    Window* empty = windows.find("Form2");
    empty->button("CmdOEW")->click();
    empty->button("CmdECG")->click();
    empty->select("Option1"); // Next Step: Form4 with the carried results
    Window* loaded = windows.find("Form4");
    settle();
    QAbstractButton* button = loaded->button("Cmdrwcg");
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        loaded->setText("Lblrcg", " ");
        loaded->setText("Lbld1", run % 2 ? "7" : "8"); // a new result each time
        settle();
        PaintWatch watch;
        watch.arm(loaded->label("Lblrcg"));
        QElapsedTimer timer;
        timer.start();
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        watch.wait();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::printf("calculation press (Form4, Calculate C.G.), click to painted result: %.2f ms\n", median(times));
}

// The newest PDF in the folder a PDF queue writes to, if it is newer than `since`.
QFileInfo newPdf(const QDir& folder, const QDateTime& since)
{
    const QFileInfoList files = folder.entryInfoList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time);
    if (files.isEmpty() || files.first().lastModified() < since.addMSecs(-1000) || files.first().size() < 10000)
        return {};
    return files.first();
}

void printing(Windows& windows, const QDir& pdfFolder, int runs)
{
    Window* main = windows.find("Form1");
    std::vector<double> handedOver, written;
    for (int run = 0; run < runs; ++run) {
        const QDateTime since = QDateTime::currentDateTime();
        QElapsedTimer timer;
        timer.start();
        main->menuEntry("mnuFilePrint")->trigger();
        handedOver.push_back(timer.nsecsElapsed() / 1e6);
        QFileInfo pdf;
        while ((pdf = newPdf(pdfFolder, since)).fileName().isEmpty() && timer.elapsed() < 20000)
            QThread::msleep(5);
        written.push_back(timer.nsecsElapsed() / 1e6);
        QThread::msleep(200); // let the queue finish the file before it goes
        QFile::remove(pdf.filePath());
        settle();
    }
    std::printf("File, Print of the main screen, median of %d:\n", runs);
    std::printf("  menu entry to the job handed to the print system: %7.1f ms\n", median(handedOver));
    std::printf("  menu entry to the PDF written by the queue:       %7.1f ms\n", median(written));
}

// The first Show of a window, from the call to its first paint, alone: run
// under callgrind with --toggle-collect on this function, it counts the
// instructions of that and nothing else. Kept out of line for that.
[[gnu::noinline]] void measuredShowUntilPainted(Windows& windows, std::string_view name)
{
    PaintWatch watch;
    Window* window = windows.load(name);
    watch.arm(window);
    windows.show(name);
    watch.wait();
}

// A first Show in a program that has only shown its main screen, or ("again")
// after the window was loaded, shown and unloaded once.
void countedShow(Windows& windows, std::string_view name, bool again)
{
    // The main screen is painted first; its paint is not counted.
    PaintWatch mainScreen;
    mainScreen.arm(windows.find("Form1"));
    mainScreen.wait();
    settle();
    if (again) {
        windows.show(name);
        settle();
        windows.unload(name);
        settle();
    }
    measuredShowUntilPainted(windows, name);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    const bool print = mode == "print";
    Program program;
    program.start();
    if ((mode == "show-first" || mode == "show-again") && argc > 2) {
        countedShow(program.windows(), argv[2], mode == "show-again");
        return 0;
    }
    settle();
    if (print) {
        // The PDF queue writes into the printing user's own folder.
        const QDir pdfFolder(QString::fromLocal8Bit(getpwuid(getuid())->pw_dir) + QStringLiteral("/PDF"));
        printing(program.windows(), pdfFolder, argc > 2 ? std::atoi(argv[2]) : 5);
    } else {
        firstShows(program.windows());
        calculationPress(program.windows());
    }
    return 0;
}
