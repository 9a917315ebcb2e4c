/*
 * Builds a top-level window from a WindowDesign table. The constructor creates the menu bar and
 * the controls inside an inside area, links each bar that names an echo target to that label, sets
 * the tab order and adds a focus ring. It then sizes the window from the design's inside size plus
 * the menu bar. Other code looks up controls and menu entries by their design names, reads and
 * sets label texts, and attaches click, select and close-box handlers. Each handler goes through
 * run(), which makes the window handlerWindow() while the handler runs. Process-wide hooks are
 * called before building, once the controls are built, and after each setText.
 */
#include "ui/model/window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollBar>

#include <cmath>
#include <utility>

#include "core/numeric_text.h"
#include "ui/desktop/look.h"
#include "ui/desktop/picture_file.h"
#include "ui/model/caption_button.h"
#include "ui/model/choice_marker.h"
#include "ui/model/control_kinds.h"
#include "ui/model/focus_ring.h"
#include "ui/model/image_box.h"
#include "ui/model/label.h"
#include "ui/model/line_item.h"
#include "ui/model/scroll_bar.h"
#include "ui/model/shape_item.h"
#include "ui/model/text_box.h"
#include "ui/model/units.h"
#include "ui/model/window_hooks.h"

namespace vantrel::ui {

namespace {

// Shared by every Window: setWindowHooks copies hooks in, and the constructor and setText read
// them.
WindowHooks theHooks;

// Sets the Window role and turns on auto-fill; without auto-fill Qt does not paint that colour
// behind the widget.
void fillBackground(QWidget* widget, QColor colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setTextColour(QWidget* widget, QPalette::ColorRole role, QColor colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

// Align::Left, and any value the switch does not list, maps to Qt::AlignLeft.
Qt::Alignment toQt(Align align)
{
    switch (align) {
    case Align::Centre: return Qt::AlignHCenter;
    case Align::Right: return Qt::AlignRight;
    case Align::Left: break;
    }
    return Qt::AlignLeft;
}

// One stroke of an arrow head, running to the tip p2. "along" is the unit vector from the tip back
// towards the tail, and "across" is that vector turned a quarter turn, to the side chosen by side
// (+1 or -1). For example, a shaft from (0,0) to (10,0) with back 4, spread 3 and side 1 gives
// along (-1,0) and across (0,-1), so the stroke runs from (6,-3) to (10,0).
QLineF headStroke(QLineF shaft, double back, double spread, int side)
{
    const QPointF along = (shaft.p1() - shaft.p2()) / shaft.length();
    const QPointF across(-along.y() * side, along.x() * side);
    return QLineF(shaft.p2() + along * back + across * spread, shaft.p2());
}

} // namespace

// Only windows built afterwards see new beforeBuilding and controlsBuilt hooks, because the
// constructor is the only place that reads them.
void setWindowHooks(const WindowHooks& hooks)
{
    theHooks = hooks;
}

const WindowHooks& windowHooks()
{
    return theHooks;
}

Window::Window(const WindowDesign& design) : m_design(design), m_inside(new InsideArea(this))
{
    // Runs before any part of the window is set up, although the inside area already exists from
    // the initialiser list.
    if (theHooks.beforeBuilding)
        theHooks.beforeBuilding();
    setWindowFlag(Qt::Window);
    look::holdOn(this);
    setObjectName(toQString(design.name));
    // The design's indent becomes leading blanks in the title.
    setWindowTitle(QString(design.titleIndent, u' ') + toQString(design.title));
    if (design.hasBack)
        fillBackground(m_inside, toQColor(design.backColour));
    // The order matters. Echoes need the bars to exist, the hook sees every control, the tab order
    // sets focus policies, and the ring is created last so that it stacks above every control.
    buildMenu();
    buildControls();
    connectEchoes();
    if (theHooks.controlsBuilt)
        theHooks.controlsBuilt(*this);
    applyTabOrder();
    showFocus();
    // The design gives the inside area's size, and the menu bar's height is added on top. For
    // example, an inside 4500 twips high is 300 pixels, and a 22-pixel bar makes the window 322.
    const int menuHeight = m_menuBar ? m_menuBar->sizeHint().height() : 0;
    resize(toWholePixels(design.inside.width), toWholePixels(design.inside.height) + menuHeight);
    // A hidden window gets its resize event only when shown; place the parts now.
    placeMenuAndInside();
}

void Window::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeMenuAndInside();
}

bool Window::event(QEvent* event)
{
    // The menu bar asks for another height when its font changes (a theme's
    // font on the way in and out): the inside area moves to stay below it.
    if (event->type() == QEvent::LayoutRequest)
        placeMenuAndInside();
    return QWidget::event(event);
}

// The menu bar gets the height it asks for at the window's width, and the inside area fills
// everything below it.
void Window::placeMenuAndInside()
{
    const int menuHeight = m_menuBar ? m_menuBar->heightForWidth(width()) : 0;
    if (m_menuBar)
        m_menuBar->setGeometry(0, 0, width(), menuHeight);
    m_inside->setGeometry(0, menuHeight, width(), height() - menuHeight);
}

// An entry with a parent becomes an item in that parent's menu, and menus.at() requires the parent
// to come earlier in the design. A top-level entry that some entry names as its parent becomes a
// menu; any other top-level entry becomes a plain action on the bar. Every entry's action is filed
// by name.
void Window::buildMenu()
{
    if (m_design.menu.empty())
        return;
    m_menuBar = new QMenuBar(this);
    QMenuBar* bar = m_menuBar;
    bar->setNativeMenuBar(false); // the inside area starts below a menu bar of our own
    std::unordered_map<std::string_view, QMenu*> menus;
    for (const MenuEntry& entry : m_design.menu) {
        QAction* action = nullptr;
        if (!entry.parent.empty()) {
            action = menus.at(entry.parent)->addAction(toQString(entry.caption));
        } else if (std::ranges::any_of(m_design.menu, [&](const MenuEntry& e) { return e.parent == entry.name; })) {
            QMenu* menu = bar->addMenu(toQString(entry.caption));
            menu->setObjectName(toQString(entry.name));
            menus[entry.name] = menu;
            action = menu->menuAction();
        } else {
            action = bar->addAction(toQString(entry.caption));
        }
        action->setObjectName(toQString(entry.name));
        m_menuEntries[entry.name] = action;
    }
}

void Window::buildControls()
{
    // Listed front to back; Qt stacks later siblings on top, so build from the back.
    for (auto it = m_design.controls.rbegin(); it != m_design.controls.rend(); ++it) {
        QWidget* widget = buildControl(*it);
        // An unnamed control is built and drawn but cannot be looked up later.
        if (!it->name.empty()) {
            widget->setObjectName(toQString(it->name));
            m_controls[it->name] = widget;
        }
    }
}

// Applies what all kinds share (box, font, background, text and visibility) to the widget that
// newControl makes.
QWidget* Window::buildControl(const Control& c)
{
    const double unit = m_design.verticalUnit;
    const ControlTraits traits = traitsOf(c.kind);
    QWidget* widget = newControl(c);
    // A kind that does not fill its box was placed by newControl, for example a label sized to its
    // text or an unstretched image.
    if (traits.fillsItsBox)
        widget->setGeometry(toPixels(c.rect, unit));
    // A point size of zero or less keeps the inherited font.
    if (c.fontStyle.points > 0)
        widget->setFont(toQFont(c.fontStyle));
    // An opaque control (a label, a marker) with no colour of its own shows
    // the platform's dialog colour, not its window's, unless it is transparent.
    if (traits.opaque && !c.transparent)
        fillBackground(widget, c.hasBack ? toQColor(c.backColour) : look::kDialogGrey);
    // Its text goes in last, in its font and box, which decide its lines.
    if (traits.holdsText) {
        if (c.hasFore)
            setTextColour(widget, QPalette::WindowText, toQColor(c.foreColour));
        // Each kind that holds text is treated as a Label here. showText then sizes or narrows the
        // label for the font and box that were just set.
        static_cast<Label*>(widget)->showText(toQString(c.text));
    }
    if (c.isHidden)
        widget->hide();
    return widget;
}

QWidget* Window::newControl(const Control& c)
{
    const double unit = m_design.verticalUnit;
    switch (c.kind) {
    case Kind::Label: {
        auto* label = new Label(c.hasBorder, c.sizeFollowsText, m_inside);
        label->setAlignment(toQt(c.alignment) | Qt::AlignTop);
        // A label is moved to its corner first. It is sized here only when its size does not
        // follow its text; otherwise showText sizes it later, keeping that corner fixed.
        label->move(toPixels(c.rect, unit).topLeft());
        if (!c.sizeFollowsText)
            label->resize(toPixels(c.rect, unit).size());
        return label;
    }
    // The ends go in the design's order, left end first, even where the left end is the larger
    // value.
    case Kind::ScrollBar: return new ScrollBar(c.minimum, c.maximum, c.large, c.start, m_inside);
    case Kind::Marker: {
        auto* marker = new ChoiceMarker(m_inside);
        marker->setText(toQString(c.text));
        marker->setChecked(c.isSelected);
        return marker;
    }
    case Kind::Button: return new CaptionButton(toQString(c.text), m_inside);
    case Kind::TextBox: {
        auto* box = new TextBox(m_inside);
        // A text box's design text names a file whose UTF-8 contents fill the box; a file that
        // cannot be opened leaves the box empty.
        QFile file(toQString(c.text));
        if (file.open(QIODevice::ReadOnly))
            box->setPlainText(QString::fromUtf8(file.readAll()));
        box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        // Tab walks the window's focus order, as it does from every other control.
        box->setTabChangesFocus(true);
        box->setVerticalScrollBarPolicy(c.verticalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        if (!c.hasBorder)
            box->setFrameShape(QFrame::NoFrame);
        if (c.hasBack) {
            QPalette palette = box->palette();
            palette.setColor(QPalette::Base, toQColor(c.backColour));
            box->setPalette(palette);
        }
        if (c.hasFore)
            setTextColour(box, QPalette::Text, toQColor(c.foreColour));
        return box;
    }
    case Kind::Line: {
        // Both ends of the shaft are scaled by the vertical unit. Of the head, only the spread is
        // scaled: with a unit of 2, a spread of 45 twips becomes 6 pixels, while a back of 60
        // twips stays 4.
        const QLineF shaft(toPixels(c.from, unit), toPixels(c.to, unit));
        QLineF left, right;
        // A headBack of zero or less means no head, so left and right stay null lines, which
        // LineItem leaves out.
        if (c.headBack > 0) {
            const double back = c.headBack / kTwipsPerPixel;
            const double spread = c.headSpread * unit / kTwipsPerPixel;
            left = headStroke(shaft, back, spread, 1);
            right = headStroke(shaft, back, spread, -1);
        }
        const QColor colour = c.hasFore ? toQColor(c.foreColour) : look::kTextBlack;
        return new LineItem(shaft, colour, c.penWidth, left, right, m_inside);
    }
    case Kind::Shape: {
        const QColor border = c.hasFore ? toQColor(c.foreColour) : look::kTextBlack;
        return new ShapeItem(c.shapeKind, border, c.penWidth, c.fillStyle, toQColor(c.fillColour), m_inside);
    }
    case Kind::Image: {
        // The design text names the picture file. An unstretched image keeps its picture's own
        // size and is placed at the box's corner.
        auto* image = new ImageBox(loadPicture(toQString(c.text)), m_inside);
        const QRect place = toPixels(c.rect, unit);
        image->setGeometry(c.stretched ? place : QRect(place.topLeft(), image->picture().size()));
        return image;
    }
    }
    // Every Kind returns from the switch above, so control never reaches this point.
    std::unreachable();
}

// For each bar that names an echo target, every value change writes the value into that label
// through setText, so the labelSet hook sees echoes too.
void Window::connectEchoes()
{
    for (const Control& c : m_design.controls) {
        if (c.echoTarget.empty()) // only a bar has one
            continue;
        connect(bar(c.name), &QAbstractSlider::valueChanged, this, [this, target = c.echoTarget](int value) {
            // The value is narrowed to 16 bits and then formatted by core::IntegerToText.
            setText(target, QString::fromStdString(core::IntegerToText(std::int16_t(value))));
        });
    }
}

// Every named control first loses its focus. Only the controls in the design's tab order get focus
// back, chained in that order, and the first of them takes the focus.
void Window::applyTabOrder()
{
    for (auto& [name, widget] : m_controls) {
        if (widget->focusPolicy() != Qt::NoFocus)
            widget->setFocusPolicy(Qt::NoFocus);
    }
    QWidget* previous = nullptr;
    for (std::string_view name : m_design.tabOrder) {
        QWidget* widget = control(name);
        // missing() ends the program through qFatal, so a name absent from the window never gets
        // past this line.
        if (!widget)
            missing(name, "control for the tab order");
        const Kind kind = std::ranges::find(m_design.controls, name, &Control::name)->kind;
        // A kind focused only by Tab gets Qt::TabFocus; every other kind in the order also takes
        // the focus on a click.
        widget->setFocusPolicy(traitsOf(kind).focus == Focus::ByTab ? Qt::TabFocus : Qt::StrongFocus);
        if (previous)
            QWidget::setTabOrder(previous, widget);
        else
            widget->setFocus();
        previous = widget;
    }
}

void Window::showFocus()
{
    // Above every control, so that the ring shows whole around the one with the focus.
    m_focusRing = new FocusRing(m_inside);
    // The ring follows each application-wide focus change and hides when the new focus is not a
    // control of this area. Because the ring is the context object, the connection ends when the
    // ring is destroyed.
    connect(qApp, &QApplication::focusChanged, m_focusRing,
            [ring = m_focusRing](QWidget*, QWidget* now) { ring->follow(now); });
}

bool Window::focusNextPrevChild(bool next)
{
    // Qt's Tab skips the other option buttons of a group; the windows' focus
    // orders visit every marker, so Tab walks the window's own order.
    const auto& order = m_design.tabOrder;
    // Finds the focused control's place in the design order; if the focus lies outside that order,
    // Qt's own walk is used.
    const auto current =
        std::ranges::find_if(order, [this](std::string_view name) { return control(name) == focusWidget(); });
    if (current == order.end())
        return QWidget::focusNextPrevChild(next);
    const auto count = std::ssize(order);
    auto index = current - order.begin();
    for (qsizetype step = 0; step < count; ++step) {
        // Wraps in both directions, since adding count - 1 steps back one. For example, with four
        // names and the focus on the first, Shift+Tab tries index (0 + 3) % 4 = 3.
        index = (index + (next ? 1 : count - 1)) % count;
        QWidget* candidate = control(order[index]);
        if (candidate->isVisible() && candidate->isEnabled()) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    // When no other control is visible and enabled, the focus stays where it is, but the key still
    // counts as handled.
    return true;
}

// Returns nullptr for an unnamed control or a name the design does not hold.
QWidget* Window::control(std::string_view name) const
{
    const auto found = m_controls.find(name);
    return found == m_controls.end() ? nullptr : found->second;
}

// Each typed lookup returns nullptr when the name is unknown or the control is of another type.
QLabel* Window::label(std::string_view name) const
{
    return qobject_cast<QLabel*>(control(name));
}
QScrollBar* Window::bar(std::string_view name) const
{
    return qobject_cast<QScrollBar*>(control(name));
}
QRadioButton* Window::marker(std::string_view name) const
{
    return qobject_cast<QRadioButton*>(control(name));
}
QAbstractButton* Window::button(std::string_view name) const
{
    return qobject_cast<QAbstractButton*>(control(name));
}
QPlainTextEdit* Window::textBox(std::string_view name) const
{
    return qobject_cast<QPlainTextEdit*>(control(name));
}

QAction* Window::menuEntry(std::string_view name) const
{
    const auto found = m_menuEntries.find(name);
    return found == m_menuEntries.end() ? nullptr : found->second;
}

// Finds the design row whose widget is this bar and which names an echo target; any other widget
// gives nullptr.
QLabel* Window::echoLabel(const QWidget* bar) const
{
    const auto row = std::ranges::find_if(
        m_design.controls, [this, bar](const Control& c) { return !c.echoTarget.empty() && control(c.name) == bar; });
    return row == m_design.controls.end() ? nullptr : label(row->echoTarget);
}

// Ends the program through qFatal, naming the window, what was looked for, and the name it was
// looked for by.
void Window::missing(std::string_view name, const char* kind) const
{
    qFatal("%s has no %s \"%s\"", objectName().toUtf8().constData(), kind,
           QByteArray(name.data(), qsizetype(name.size())).constData());
}

// Returns the label's current text; an unknown name ends the program.
QString Window::text(std::string_view labelName) const
{
    const QLabel* found = label(labelName);
    if (!found)
        missing(labelName, "label");
    return found->text();
}

// Reads the design's text, not the widget's, so changes made by setText do not show here. A name
// the design lacks gives an empty string.
QString Window::initialText(std::string_view labelName) const
{
    const auto found = std::ranges::find(m_design.controls, labelName, &Control::name);
    return found == m_design.controls.end() ? QString() : toQString(found->text);
}

// Goes through showText, so the label resizes or narrows as it did at building. The labelSet hook
// is then told which label changed.
void Window::setText(std::string_view labelName, const QString& text)
{
    auto* found = qobject_cast<Label*>(label(labelName));
    if (!found)
        missing(labelName, "label");
    found->showText(text);
    if (theHooks.labelSet)
        theHooks.labelSet(*this, labelName);
}

void Window::select(std::string_view markerName)
{
    QRadioButton* found = marker(markerName);
    if (!found)
        missing(markerName, "marker");
    // If the marker was not already checked, this emits toggled(true), which runs any onSelect
    // handler.
    found->setChecked(true);
}

namespace {

// The window whose handler is running, or nullptr outside handlers. A nested run restores the
// outer window when it returns.
Window* g_handlerWindow = nullptr;

} // namespace

Window* Window::handlerWindow()
{
    return g_handlerWindow;
}

void Window::run(const std::function<void()>& handler)
{
    Window* const outer = std::exchange(g_handlerWindow, this);
    handler();
    g_handlerWindow = outer;
}

void Window::onClick(std::string_view name, std::function<void()> handler)
{
    // A menu entry takes precedence over a button with the same name, and a name that is neither
    // ends the program. Each click runs the handler through run().
    if (QAction* entry = menuEntry(name))
        connect(entry, &QAction::triggered, this, [this, handler = std::move(handler)] { run(handler); });
    else if (QAbstractButton* found = button(name))
        connect(found, &QAbstractButton::clicked, this, [this, handler = std::move(handler)] { run(handler); });
    else
        missing(name, "button or menu entry");
}

void Window::onSelect(std::string_view markerName, std::function<void()> handler)
{
    QRadioButton* found = marker(markerName);
    if (!found)
        missing(markerName, "marker");
    // toggled(true) fires on a real change of selection only, so clicking
    // the marker that is already selected runs nothing.
    connect(found, &QAbstractButton::toggled, this, [this, handler = std::move(handler)](bool on) {
        if (on)
            run(handler);
    });
}

void Window::onCloseBox(std::function<void()> handler)
{
    // Replaces any earlier close-box handler; an empty function brings back the normal close.
    m_closeBox = std::move(handler);
}

void Window::closeEvent(QCloseEvent* event)
{
    if (!m_closeBox) {
        QWidget::closeEvent(event);
        return;
    }
    // With a handler set, the window does not close on its own; only the handler runs.
    event->ignore();
    run(m_closeBox);
}

} // namespace vantrel::ui
