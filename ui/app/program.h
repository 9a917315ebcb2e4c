#pragma once

#include <QByteArray>

#include <memory>

namespace vantrel::ui {

// The Qt platform the program runs on, from the desktop's environment: the
// platform asked for in QT_QPA_PLATFORM, if any; otherwise X11 wherever an
// X display is named (every Wayland desktop offers one through XWayland),
// because only there can the program centre its windows and bring them to
// the front; natively on Wayland when there is no X display or it cannot be
// reached. Each is tried in turn.
QByteArray platformFor(const QByteArray& requested, const QByteArray& display);

// Sets that choice for the QApplication about to be made.
void choosePlatform();

class Windows;

// Gives the window model what the program adds to every window: the
// accessible interfaces, results told as they come, the Print entries and
// the ways back. The program does it as it is made; a test or benchmark
// that builds windows without it calls it first.
void installWindowHooks();

// The program as a whole: its fonts, icon and windows. Needs a QApplication.
class Program {
public:
    Program();
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Start-up: the main screen is loaded, centred and shown; nothing else opens.
    void start();

    Windows& windows();

private:
    std::unique_ptr<Windows> m_windows;
};

} // namespace vantrel::ui
