#include "ui/program.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QPixmap>

#include "ui/screens/screens.h"
#include "ui/windows.h"

namespace vantrel::ui {

namespace {

void setUpLook()
{
    // The platform's default sans (DejaVu or Noto here) is too wide for the
    // labels. The windows were laid out with an 8-point interface font drawn
    // 13 pixels high at 120 dots per inch, that is 7.8 points; Liberation Sans
    // at that size fits the labels' boxes (the layout test checks every one).
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont interfaceFont(QStringLiteral("Liberation Sans"));
    interfaceFont.setPointSizeF(7.8);
    QApplication::setFont(interfaceFont);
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
