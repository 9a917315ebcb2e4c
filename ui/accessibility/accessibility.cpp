#include "ui/accessibility/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>

#include <algorithm>

#include "ui/accessibility/accessible_bar.h"
#include "ui/accessibility/accessible_names.h"
#include "ui/accessibility/accessible_text_box.h"
#include "ui/model/control_kinds.h"
#include "ui/model/image_box.h"
#include "ui/model/label.h"
#include "ui/model/scroll_bar.h"
#include "ui/model/window.h"

namespace vantrel::ui::accessibility {

namespace {

// A label's words name or describe a control beside it that shows none of
// its own (a bar, a marker): they are read as part of that control.
bool wordsOfAnotherControl(const Control& label, const WindowDesign& design)
{
    return std::ranges::any_of(design.controls, [&label](const Control& other) {
        return traitsOf(other.kind).wordsFromLabels
               && (other.namingLabel == label.name || other.describingControl == label.name);
    });
}

bool isRead(const Control& control, const WindowDesign& design)
{
    if (control.isHidden || control.name.empty())
        return false;
    switch (traitsOf(control.kind).reading) {
    case Reading::Always: break;
    case Reading::Never: return false;
    case Reading::WhenItDepicts: return !control.depicts.empty();
    case Reading::WhenItsWordsAreItsOwn: return !wordsOfAnotherControl(control, design);
    }
    return true;
}

int indexIn(const std::vector<QWidget*>& widgets, const QAccessibleInterface* child)
{
    if (!child)
        return -1;
    const auto found = std::ranges::find(widgets, child->object());
    return found == widgets.end() ? -1 : int(found - widgets.begin());
}

QAccessibleInterface* interfaceAt(const std::vector<QWidget*>& widgets, int index)
{
    if (index < 0 || index >= int(widgets.size()))
        return nullptr;
    return QAccessible::queryAccessibleInterface(widgets[std::size_t(index)]);
}

// A window of the program: a frame, named by its title as it reads, with
// its menu bar and then its inside area. Where the title does not say what
// the window is for, the name goes on with the words that do: a screen
// reader says the name when the window opens and when asked for the title.
// (Orca reads a frame's description only as it opens, and says nothing at
// all for a title when the frame is also labelled by a heading.)
class WindowInterface : public QAccessibleWidget {
public:
    explicit WindowInterface(Window* window) : QAccessibleWidget(window, QAccessible::Window) {}

    QString text(QAccessible::Text which) const override
    {
        if (which != QAccessible::Name)
            return QAccessibleWidget::text(which);
        const QString title = widget()->windowTitle().trimmed();
        const QString purpose = purposeOf(*programWindow());
        return purpose.isEmpty() ? title : title + QStringLiteral(", ") + purpose;
    }
    int childCount() const override { return int(parts().size()); }
    QAccessibleInterface* child(int index) const override { return interfaceAt(parts(), index); }
    int indexOfChild(const QAccessibleInterface* child) const override { return indexIn(parts(), child); }

private:
    const Window* programWindow() const { return static_cast<const Window*>(widget()); }
    std::vector<QWidget*> parts() const
    {
        const Window* window = programWindow();
        std::vector<QWidget*> parts;
        if (auto* menu = window->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly))
            parts.push_back(menu);
        parts.push_back(window->inside());
        return parts;
    }
};

// The inside area: its controls in reading order, not in the order they are stacked.
class InsideInterface : public QAccessibleWidget {
public:
    explicit InsideInterface(QWidget* inside) : QAccessibleWidget(inside, QAccessible::Client) {}

    int childCount() const override { return int(controls().size()); }
    QAccessibleInterface* child(int index) const override { return interfaceAt(controls(), index); }
    int indexOfChild(const QAccessibleInterface* child) const override { return indexIn(controls(), child); }

private:
    std::vector<QWidget*> controls() const
    {
        const auto* window = qobject_cast<const Window*>(widget()->parentWidget());
        return window ? readingOrder(*window) : std::vector<QWidget*>{};
    }
};

// A label reads its words; the runs of blanks that place them on the screen are not read.
class LabelInterface : public QAccessibleWidget {
public:
    explicit LabelInterface(Label* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text which) const override
    {
        if (which == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLabel*>(widget())->text().simplified();
        return QAccessibleWidget::text(which);
    }
};

// A picture that shows something: an image, named by what it shows.
class PictureInterface : public QAccessibleWidget {
public:
    explicit PictureInterface(ImageBox* picture) : QAccessibleWidget(picture, QAccessible::Graphic) {}
};

QAccessibleInterface* programInterface(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String(Window::staticMetaObject.className()))
        return new WindowInterface(static_cast<Window*>(object));
    if (className == QLatin1String(InsideArea::staticMetaObject.className()))
        return new InsideInterface(static_cast<QWidget*>(object));
    if (className == QLatin1String(Label::staticMetaObject.className()))
        return new LabelInterface(static_cast<Label*>(object));
    if (className == QLatin1String(ImageBox::staticMetaObject.className()))
        return new PictureInterface(static_cast<ImageBox*>(object));
    if (className == QLatin1String(ScrollBar::staticMetaObject.className()))
        return barInterface(static_cast<ScrollBar*>(object));
    if (className == QLatin1String(QPlainTextEdit::staticMetaObject.className()))
        return textBoxInterface(static_cast<QPlainTextEdit*>(object));
    return nullptr;
}

} // namespace

void install()
{
    static const bool installed = (QAccessible::installFactory(programInterface), true);
    Q_UNUSED(installed);
}

std::vector<QWidget*> readingOrder(const Window& window)
{
    const WindowDesign& design = window.design();
    // A unit label is read right after the value it gives the unit of,
    // wherever the drawing around them puts it.
    struct Unit {
        std::string_view of;
        QWidget* label;
    };
    std::vector<Unit> units;
    for (const Control& control : design.controls) {
        const auto unit = std::ranges::find(design.controls, control.unitLabel, &Control::name);
        if (!control.unitLabel.empty() && unit != design.controls.end() && isRead(*unit, design))
            units.push_back({control.name, window.control(unit->name)});
    }

    struct Placed {
        std::string_view name;
        QWidget* widget;
        QRect box;
    };
    std::vector<Placed> placed;
    for (const Control& control : design.controls) {
        QWidget* widget = window.control(control.name);
        if (widget && isRead(control, design) && std::ranges::find(units, widget, &Unit::label) == units.end())
            placed.push_back({control.name, widget, widget->geometry()});
    }
    std::ranges::stable_sort(placed, [](const Placed& a, const Placed& b) {
        return std::pair(a.box.top(), a.box.left()) < std::pair(b.box.top(), b.box.left());
    });

    std::vector<QWidget*> order;
    order.reserve(placed.size() + units.size());
    auto lineStart = placed.begin();
    int lineBottom = 0;
    const auto endLine = [&](auto lineEnd) {
        std::stable_sort(lineStart, lineEnd,
                         [](const Placed& a, const Placed& b) { return a.box.left() < b.box.left(); });
        for (auto it = lineStart; it != lineEnd; ++it) {
            order.push_back(it->widget);
            for (const Unit& unit : units) {
                if (unit.of == it->name)
                    order.push_back(unit.label);
            }
        }
    };
    for (auto it = placed.begin(); it != placed.end(); ++it) {
        const int bottom = it->box.top() + it->box.height();
        if (it != lineStart && it->box.center().y() < lineBottom) {
            lineBottom = std::min(lineBottom, bottom);
            continue;
        }
        endLine(it);
        lineStart = it;
        lineBottom = bottom;
    }
    endLine(placed.end());
    return order;
}

} // namespace vantrel::ui::accessibility
