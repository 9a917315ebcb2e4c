#include "ui/accessibility/accessible_bar.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

#include <cmath>

#include "core/numeric_text.h"
#include "ui/model/scroll_bar.h"
#include "ui/model/window.h"

namespace vantrel::ui::accessibility {

namespace {

// A bar's value as its value label shows it: that is the value the
// calculations read, and it need not be where the thumb stands (a label can
// start at another number than its bar, or hold a value carried from the
// previous screen). A label that shows no number gives none.
struct ShownValue {
    QString text; // the label's words, blanks closed up
    bool isNumber = false;
    double number = 0;
    int decimals = 0;
};

ShownValue shownValue(const QScrollBar* bar)
{
    const auto* window = qobject_cast<const Window*>(bar->window());
    const QLabel* label = window ? window->echoLabel(bar) : nullptr;
    if (!label) // a bar without a label speaks for itself
        return {QString::number(bar->value()), true, double(bar->value()), 0};
    ShownValue shown{label->text().simplified()};
    const auto number = core::TextToDouble(label->text().toStdString());
    if (!number)
        return shown;
    shown.isNumber = true;
    shown.number = *number;
    const qsizetype point = shown.text.indexOf(u'.');
    shown.decimals = point < 0 ? 0 : int(shown.text.size() - point - 1);
    return shown;
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
using AttributesInterface = QAccessibleAttributesInterface;
#else
class AttributesInterface {}; // Qt 6.4 gives assistive technology no attributes
#endif

// A scroll bar, read with the value its label shows. The bar itself (its
// thumb, range and steps) is as the table gives it; the actions step it as
// the arrow keys do, and setting a value moves the thumb there.
class BarInterface : public QAccessibleWidget, public QAccessibleValueInterface, public AttributesInterface {
public:
    explicit BarInterface(ScrollBar* bar) : QAccessibleWidget(bar, QAccessible::ScrollBar) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (type == QAccessible::AttributesInterface)
            return static_cast<QAccessibleAttributesInterface*>(this);
#endif
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text which) const override
    {
        if (which == QAccessible::Value) {
            const ShownValue shown = shownValue(bar());
            return shown.isNumber ? shown.text : QString();
        }
        return QAccessibleWidget::text(which);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // A label with no number: the value is not known (AT-SPI's
        // "indeterminate"), so no percentage of it is spoken either.
        state.checkStateMixed = !shownValue(bar()).isNumber;
        return state;
    }

    QVariant currentValue() const override { return shownValue(bar()).number; }
    void setCurrentValue(const QVariant& value) override { bar()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return bar()->maximum(); }
    QVariant minimumValue() const override { return bar()->minimum(); }
    QVariant minimumStepSize() const override
    {
        // Orca 43 (Debian 12), given no "valuetext" (Qt 6.4 can give none),
        // writes the value with as many decimals as the step has, so the
        // step carries the label's decimals ("7.11", not "7"). Given a step
        // that is no step at all, below zero, it says no value: the one way
        // to have it say nothing for a label that shows no number.
        const ShownValue shown = shownValue(bar());
        return shown.isNumber ? std::pow(10.0, -shown.decimals) : -1.0;
    }

    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << increaseAction() << decreaseAction();
    }
    void doAction(const QString& action) override
    {
        if (action == increaseAction())
            bar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        else if (action == decreaseAction())
            bar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
        else
            QAccessibleWidget::doAction(action);
    }

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Orca takes the value in words from "valuetext" where there is one. An
    // empty one it would pass over for the number, so a label with no
    // number gives a blank, which is said as nothing.
    QList<QAccessible::Attribute> attributeKeys() const override { return {QAccessible::Attribute::Custom}; }
    QVariant attributeValue(QAccessible::Attribute key) const override
    {
        if (key != QAccessible::Attribute::Custom)
            return {};
        const ShownValue shown = shownValue(bar());
        const QString words = shown.isNumber ? shown.text : QStringLiteral(" ");
        return QVariant::fromValue(QHash<QString, QString>{{ QStringLiteral("valuetext"), words }});
    }
#endif

private:
    QScrollBar* bar() const { return static_cast<QScrollBar*>(widget()); }
};

} // namespace

QAccessibleInterface* barInterface(ScrollBar* bar)
{
    return new BarInterface(bar);
}

} // namespace vantrel::ui::accessibility
