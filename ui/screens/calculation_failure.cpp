/*
 * Clears a failed calculation's result and explains the failure in a message box.
 * showCalculationFailure blanks the result label, then looks through the carried inputs for the
 * first whose text does not read as an integer and hands it to explain, which chooses the words.
 * Only a NotANumber failure makes use of that input.
 */
#include "ui/screens/calculation_failure.h"

#include "ui/model/dialogs.h"
#include "ui/model/window.h"

namespace vantrel::ui::screens {

namespace {

// The words for every failed calculation on the four calculation screens.
QString explain(core::Failure failure, const CarriedInput* culprit, const QString& text)
{
    switch (failure) {
    case core::Failure::Overflow:
        return QStringLiteral("The result lies outside the range this program can compute. "
                              "Check the weights and distances on this screen.");
    case core::Failure::DivisionByZero:
        return QStringLiteral("The total weight is zero, so there is no C.G. to compute. "
                              "Set the weights on this screen.");
    // NotANumber leaves the switch to reach the input-based texts below; the other two failures
    // return before any input is looked at.
    case core::Failure::NotANumber: break;
    }
    // With no unreadable carried text, the bad value was set on this screen itself, and there is
    // no caption to name.
    if (!culprit)
        return QStringLiteral("A value on this screen is not a number. Move its bar to set it again.");
    if (text.trimmed().isEmpty())
        return QStringLiteral("%1 has not been calculated yet: it came across empty from the previous screen. "
                              "Calculate it there and choose Next Step again, or set it here with the %2 bar.")
            .arg(culprit->what, culprit->barCaption);
    // Tested after the empty case and on the trimmed text, so " . " with blanks round it matches
    // as well.
    if (text.trimmed() == u'.')
        return QStringLiteral("%1 came across from the previous screen as exactly zero, shown as a lone point \".\", "
                              "which cannot be read as a number. Set it here with the %2 bar.")
            .arg(culprit->what, culprit->barCaption);
    return QStringLiteral("%1 shows \"%2\", which is not a number. Set it here with the %3 bar.")
        .arg(culprit->what, text, culprit->barCaption);
}

} // namespace

void showCalculationFailure(Window& window, std::string_view resultLabel, const QString& calculation,
                            core::Failure failure, std::span<const CarriedInput> carried)
{
    // No earlier result may stand as if it were current.
    window.setText(resultLabel, window.initialText(resultLabel));
    const CarriedInput* culprit = nullptr;
    QString culpritText;
    // Scans in the order of `carried` and stops at the first unreadable text; an empty span leaves
    // culprit null.
    for (const CarriedInput& input : carried) {
        const QString text = window.text(input.label);
        if (!core::TextToInteger(text.toStdString())) {
            culprit = &input;
            culpritText = text;
            break;
        }
    }
    // culpritText stays empty when there is no culprit, but explain returns before reading it in
    // that case.
    showMessage(window, explain(failure, culprit, culpritText), calculation);
}

} // namespace vantrel::ui::screens
