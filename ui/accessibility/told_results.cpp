#include "ui/accessibility/told_results.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleObject>
#include <QPointer>

#include <algorithm>
#include <utility>

#include "ui/model/control_kinds.h"
#include "ui/model/window.h"

namespace vantrel::ui::accessibility {

namespace {

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// Words shown to a screen reader as a notification, which Orca speaks as it
// shows. It belongs to the window but is none of its controls: nothing
// lists it, so it is never met while reading the window.
class NotificationInterface : public QAccessibleObject {
public:
    NotificationInterface(QObject* holder, QWidget* area, QString words)
        : QAccessibleObject(holder), m_area(area), m_words(std::move(words))
    {}

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_area); }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text which) const override { return which == QAccessible::Name ? m_words : QString(); }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QPointer<QWidget> m_area;
    QString m_words;
};

// Made afresh each time, so that nothing of the last one is remembered.
void showNotification(Window& window, const QString& words)
{
    if (!QAccessible::isActive())
        return;
    const QString holderName = QStringLiteral("told result");
    delete window.findChild<QObject*>(holderName, Qt::FindDirectChildrenOnly);
    auto* holder = new QObject(&window);
    holder->setObjectName(holderName);
    auto* notification = new NotificationInterface(holder, window.inside(), words);
    QAccessible::registerAccessibleInterface(notification);
    QAccessibleEvent shown(notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
#endif

} // namespace

void tellResult(Window& window, std::string_view labelName)
{
    const auto& controls = window.design().controls;
    const auto result = std::ranges::find(controls, labelName, &Control::name);
    if (result == controls.end() || !traitsOf(result->kind).holdsText || result->describingControl.empty())
        return;
    const auto filler = std::ranges::find(controls, result->describingControl, &Control::name);
    QAbstractButton* button = traitsOf(filler->kind).input == Input::Press ? window.button(filler->name) : nullptr;
    if (!button)
        return; // a label described by the words beside it, not a result
    QString told = window.text(labelName).simplified();
    if (!told.isEmpty() && !result->unitLabel.empty())
        told += u' ' + window.text(result->unitLabel).simplified();
    const bool changed = button->accessibleDescription() != told;
    button->setAccessibleDescription(told);
    if (told.isEmpty())
        return; // a failed calculation: its message box speaks for it
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt 6.8 tells of the new description, and Orca speaks it for the
    // focused button. The same result again changes nothing: announced.
    if (!changed) {
        QAccessibleAnnouncementEvent announcement(button, told);
        QAccessible::updateAccessibility(&announcement);
    }
#else
    // Qt 6.4 has no announcement, and with a changed description it hands
    // Orca 43 the object instead of the words, which Orca cannot say.
    Q_UNUSED(changed);
    showNotification(window, told);
#endif
}

} // namespace vantrel::ui::accessibility
