#include "ui/program.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "ui/look.h"
#include "ui/screens/screens.h"
#include "ui/windows.h"

namespace vantrel::ui {

namespace {

void setUpLook()
{
    // The windows were laid out for one style, palette and font; a desktop's
    // own would cut off their texts and hide their colours.
    look::install();
    // Read as what it is: left to guess, Qt asks every picture format first.
    QApplication::setWindowIcon(QIcon(QPixmap(QStringLiteral(":/assets/icon.png"), "PNG")));
    // Only End stops the program, whatever windows are closed or hidden.
    QApplication::setQuitOnLastWindowClosed(false);
}

} // namespace

QByteArray platformFor(const QByteArray& requested, const QByteArray& display)
{
    if (!requested.isEmpty())
        return requested;
    return display.isEmpty() ? QByteArrayLiteral("wayland;xcb") : QByteArrayLiteral("xcb;wayland");
}

void choosePlatform()
{
    qputenv("QT_QPA_PLATFORM", platformFor(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY")));
}

Program::Program()
{
    setUpLook();
    m_windows = std::make_unique<Windows>(screens::programScreens());
}

Program::~Program() = default;

void Program::start()
{
    m_windows->show("Form1");
}

Windows& Program::windows()
{
    return *m_windows;
}

} // namespace vantrel::ui
