#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <string_view>
#include <unordered_map>

#include "ui/model/units.h"
#include "ui/model/window_design.h"

class QAbstractButton;
class QAction;
class QLabel;
class QMenuBar;
class QPlainTextEdit;
class QRadioButton;
class QScrollBar;

namespace vantrel::ui {

class FocusRing;

// A window's inside area, below its menu bar, that holds its controls. A
// class of its own, so that assistive technology can be given the controls
// in reading order (accessibility.h) rather than in stacking order.
class InsideArea : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

// One of the program's windows, built from its WindowDesign. The controls are
// children of inside(), the window's client area below the menu bar, so a
// control's geometry() is its place in logical pixels.
class Window : public QWidget {
    Q_OBJECT
public:
    explicit Window(const WindowDesign& design);

    std::string_view name() const { return m_design.name; }
    const WindowDesign& design() const { return m_design; }
    QWidget* inside() const { return m_inside; }

    QWidget* control(std::string_view name) const;
    QLabel* label(std::string_view name) const;
    QScrollBar* bar(std::string_view name) const;
    QRadioButton* marker(std::string_view name) const;
    QAbstractButton* button(std::string_view name) const;
    QPlainTextEdit* textBox(std::string_view name) const;
    QAction* menuEntry(std::string_view name) const;
    // The value label the bar echoes into; nullptr for a bar without one.
    QLabel* echoLabel(const QWidget* bar) const;

    // text(), setText() and select() stop the program, naming the window and
    // the name, if the window has no control of the name and kind; the
    // lookups above give nullptr, and initialText() an empty text.
    QString text(std::string_view labelName) const;
    // The text a label starts with when the window is loaded.
    QString initialText(std::string_view labelName) const;
    void setText(std::string_view labelName, const QString& text);

    // Selects a marker as a handler does: the others of the window clear,
    // and its handler runs at once if it was not already selected.
    void select(std::string_view markerName);

    // Handlers: a click on a command button or a menu entry, the selection of a marker.
    void onClick(std::string_view name, std::function<void()> handler);
    void onSelect(std::string_view markerName, std::function<void()> handler);
    // What the frame's close box does instead of closing the window.
    void onCloseBox(std::function<void()> handler);

    // The window whose handler runs now (the innermost, where a handler
    // selects another window's marker), or nullptr between handlers: the
    // window from which the user opens whatever a handler opens.
    static Window* handlerWindow();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void placeMenuAndInside();
    void buildMenu();
    void buildControls();
    QWidget* buildControl(const Control& control);
    // The widget of the control's kind, as its row sets it up.
    QWidget* newControl(const Control& control);
    void connectEchoes();
    void applyTabOrder();
    void showFocus();
    // Stops the program, naming the window and the name: a handler or the
    // window's own table asked for a control the window does not have.
    [[noreturn]] void missing(std::string_view name, const char* kind) const;
    // Runs one of the window's handlers, as handlerWindow() tells.
    void run(const std::function<void()>& handler);

    const WindowDesign& m_design;
    QMenuBar* m_menuBar = nullptr;
    QWidget* m_inside;
    FocusRing* m_focusRing = nullptr;
    std::unordered_map<std::string_view, QWidget*> m_controls;
    std::unordered_map<std::string_view, QAction*> m_menuEntries;
    std::function<void()> m_closeBox;
};

} // namespace vantrel::ui
