#include "ui/program.h"

#include <QApplication>
#include <QFont>
#include <QIcon>

#include "ui/screens/screens.h"
#include "ui/windows.h"

namespace vantrel::ui {

namespace {

void setUpLook()
{
    // The platform's default sans (DejaVu or Noto here) is too wide for the
    // labels; Liberation Sans fits them all, in its 8-point interface size.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont interfaceFont(QStringLiteral("Liberation Sans"));
    interfaceFont.setPointSizeF(8.0);
    QApplication::setFont(interfaceFont);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/icon.png")));
    // Only End stops the program, whatever windows are closed or hidden.
    QApplication::setQuitOnLastWindowClosed(false);
}

} // namespace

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
