#include "ui/accessibility/accessible_names.h"

#include <QAbstractButton>
#include <QLabel>

#include "ui/model/control_kinds.h"
#include "ui/model/units.h"
#include "ui/model/window.h"

namespace vantrel::ui::accessibility {

namespace {

// A caption's "&" marks its access key; "&&" stands for one "&".
QString withoutAccessMarks(const QString& caption)
{
    QString plain;
    plain.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&')
            ++i; // the mark goes; of "&&" one "&" stays
        if (i < caption.size())
            plain += caption.at(i);
    }
    return plain;
}

// The windows place words with runs of blanks; a screen reader needs only the words.
QString spoken(const QString& text)
{
    return text.simplified();
}

// The name a control has of its own, where no label names it.
QString ownName(const Window& window, const Control& c)
{
    switch (traitsOf(c.kind).ownName) {
    case OwnName::None: break;
    case OwnName::Caption: return spoken(withoutAccessMarks(toQString(c.text)));
    case OwnName::WindowPurpose: {
        const QString purpose = purposeOf(window);
        return purpose.isEmpty() ? spoken(window.windowTitle()) : purpose;
    }
    case OwnName::Depiction: return toQString(c.depicts);
    }
    return {};
}

} // namespace

void nameControls(Window& window)
{
    const auto wordsOf = [&window](std::string_view name) {
        if (const QLabel* words = window.label(name))
            return spoken(words->text());
        if (const QAbstractButton* caption = window.button(name))
            return spoken(withoutAccessMarks(caption->text()));
        qWarning("%s: no label or button %s", qPrintable(toQString(window.name())), qPrintable(toQString(name)));
        return QString();
    };
    for (const Control& c : window.design().controls) {
        QWidget* widget = window.control(c.name);
        if (!widget || c.isHidden)
            continue;
        if (!c.namingLabel.empty())
            widget->setAccessibleName(wordsOf(c.namingLabel));
        else if (const QString own = ownName(window, c); !own.isEmpty())
            widget->setAccessibleName(own);
        if (!c.describingControl.empty()) {
            QString description = wordsOf(c.describingControl);
            if (!c.unitLabel.empty())
                description += QStringLiteral(", ") + wordsOf(c.unitLabel);
            widget->setAccessibleDescription(description);
        }
        // A value label shows only a number; its bar's caption says what it counts.
        QWidget* value = window.control(c.echoTarget);
        if (value && !c.namingLabel.empty())
            value->setAccessibleDescription(widget->accessibleName());
    }
}

QString purposeOf(const Window& window)
{
    // The heading's words as the table gives them: a heading never changes,
    // and the frame is asked for its name before the controls are built.
    const WindowDesign& design = window.design();
    if (!design.heading.empty())
        return spoken(window.initialText(design.heading));
    return toQString(design.purpose);
}

} // namespace vantrel::ui::accessibility
