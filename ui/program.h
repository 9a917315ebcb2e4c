#pragma once

#include <memory>

namespace vantrel::ui {

class Windows;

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
