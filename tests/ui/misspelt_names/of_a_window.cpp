// Must not compile: a handler opens "Form33", a window the program does not have.
#include "ui/screens/window_names.h"

using namespace vantrel::ui;

int main()
{
    const WindowName opened = screens::windowNamed("Form33");
    return std::string_view(opened).size() > 0 ? 0 : 1;
}
