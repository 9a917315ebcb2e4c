#include "ui/program.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "ui/look.h"
#include "ui/picture_file.h"
#include "ui/screens/screens.h"
#include "ui/ways_back.h"
#include "ui/windows.h"

namespace vantrel::ui {

namespace {

void setUpLook()
{
    // The windows were laid out for one style, palette and font; a desktop's
    // own would cut off their texts and hide their colours.
    look::install();
    // Taken straight from its bytes: reading a PNG, Qt loads every image
    // format plugin first, even when told the format.
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(loadPicture(QStringLiteral(":/assets/icon.bmp")))));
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
    checkWaysBack(*m_windows);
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
