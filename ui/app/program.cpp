#include "ui/app/program.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "ui/accessibility/accessibility.h"
#include "ui/accessibility/accessible_names.h"
#include "ui/accessibility/told_results.h"
#include "ui/app/ways_back.h"
#include "ui/desktop/look.h"
#include "ui/desktop/picture_file.h"
#include "ui/model/window_hooks.h"
#include "ui/model/windows.h"
#include "ui/printing/printing.h"
#include "ui/screens/screens.h"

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

// A window's File, Print prints it; its ways back as the one table gives them.
void wireLoadedWindow(Window& window, Windows& windows)
{
    for (const MenuEntry& entry : window.design().menu) {
        if (entry.role == MenuRole::Print)
            window.onClick(entry.name, [&window] { printWindow(window); });
    }
    bindWaysBack(window, windows);
}

} // namespace

void installWindowHooks()
{
    setWindowHooks({.beforeBuilding = &accessibility::install,
                    .controlsBuilt = &accessibility::nameControls,
                    .labelSet = &accessibility::tellResult,
                    .loaded = &wireLoadedWindow});
}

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
    installWindowHooks();
    setUpLook();
    m_windows = std::make_unique<Windows>(screens::programWindows());
    for (const std::string_view name : screens::windowNamed.names())
        requireWindow(*m_windows, name, "the list of the program's windows");
    checkWaysBack(*m_windows);
}

Program::~Program() = default;

void Program::start()
{
    m_windows->show(screens::windowNamed("Form1"));
}

Windows& Program::windows()
{
    return *m_windows;
}

} // namespace vantrel::ui
