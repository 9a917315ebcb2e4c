// Started once per measurement by the startup benchmark. It starts either the
// program as its main() does or, for comparison, a bare Qt window with one
// label, and at the first paint of that window prints the monotonic clock and
// its peak memory, then leaves at once.

#include <QApplication>
#include <QLabel>

#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>

#include "ui/program.h"
#include "ui/windows.h"

namespace {

class FirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // Report once this paint has been drawn and handed to the display.
            QMetaObject::invokeMethod(this, &FirstPaint::report, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void report()
    {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("%lld %ld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec, usage.ru_maxrss);
        std::fflush(stdout);
        std::_Exit(0);
    }

    bool m_seen = false;
};

} // namespace

int main(int argc, char* argv[])
{
    const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
    QApplication application(argc, argv);
    FirstPaint watcher;
    std::unique_ptr<vantrel::ui::Program> program;
    std::unique_ptr<QLabel> label;
    if (bare) {
        label = std::make_unique<QLabel>(QStringLiteral("Vantrel"));
        label->installEventFilter(&watcher);
        label->show();
    } else {
        program = std::make_unique<vantrel::ui::Program>();
        program->start();
        program->windows().find("Form1")->installEventFilter(&watcher);
    }
    return application.exec();
}
