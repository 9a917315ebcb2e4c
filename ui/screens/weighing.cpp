#include "ui/screens/weighing.h"

#include <QString>

#include <string>
#include <vector>

#include "ui/model/dialogs.h"
#include "ui/screens/calculation_failure.h"

namespace vantrel::ui::screens {

namespace {

const QString kRangeReminder =
    QStringLiteral(" Before you enter C.G. range be sure it is modified to read from the datum through the main axle");
const QString kRangeReminderTitle = QStringLiteral("Information");

// The label texts a calculation reads, held for the call.
template <std::size_t N>
struct Texts {
    std::array<std::string, N> owned;
    std::array<std::string_view, N> views;

    Texts(const Window& window, const std::array<ControlName, N>& labels)
    {
        for (std::size_t i = 0; i < N; ++i) {
            owned[i] = window.text(labels[i]).toStdString();
            views[i] = owned[i];
        }
    }
};

// Writes a calculation's result text into its label, or shows the failure.
template <class Result>
void show(Window& window, std::string_view resultLabel, const QString& calculation,
          const core::Outcome<Result>& outcome, std::span<const CarriedInput> carried = {})
{
    if (outcome)
        window.setText(resultLabel, QString::fromStdString(outcome->text));
    else
        showCalculationFailure(window, resultLabel, calculation, outcome.error(), carried);
}

// The caption beside a bar, with its runs of blanks closed up.
QString captionOf(const Window& window, std::string_view label)
{
    return window.text(label).simplified();
}

} // namespace

void bindEmptyCalculations(Window& window, const EmptyCalculations& n)
{
    window.onClick(n.weightButton, [&window, n] {
        const Texts<3> in(window, {n.rw, n.lw, n.thirdWheel});
        show(window, n.weightResult, QStringLiteral("Empty weight"),
             core::EmptyWeight(in.views[0], in.views[1], in.views[2]));
    });
    window.onClick(n.cgButton, [&window, n] {
        const Texts<4> in(window, {n.rw, n.lw, n.thirdWheel, n.d2});
        show(window, n.cgResult, QStringLiteral("Empty C.G."),
             core::EmptyCg(in.views[0], in.views[1], in.views[2], in.views[3]));
    });
}

void bindLoadedCalculations(Window& window, const LoadedCalculations& n)
{
    // Only the empty weight and the empty C.G. arrive as texts from another
    // screen; every other label holds a bar's echo or its initial number.
    auto carried = [&window, n] {
        return std::vector<CarriedInput>{
            {n.weights[0], QStringLiteral("The empty weight"), captionOf(window, n.emptyWeightCaption)},
            {n.arms[0], QStringLiteral("The empty C.G."), captionOf(window, n.emptyCgCaption)},
        };
    };
    window.onClick(n.weightButton, [&window, n, carried] {
        const Texts<7> weights(window, n.weights);
        show(window, n.weightResult, QStringLiteral("Total weight"),
             core::LoadedTotalWeight(weights.views, n.totalStyle), carried());
    });
    window.onClick(n.cgButton, [&window, n, carried] {
        const Texts<7> weights(window, n.weights);
        const Texts<7> arms(window, n.arms);
        show(window, n.cgResult, QStringLiteral("Loaded C.G."), core::LoadedCg(weights.views, arms.views), carried());
    });
}

void bindRangeEntry(Window& window, const RangeEntry& entry)
{
    window.onSelect(entry.marker, [&window, entry] {
        showMessage(window, kRangeReminder, kRangeReminderTitle);
        window.setText(entry.rangeLabel, askText(window, toQString(entry.prompt), toQString(entry.title)));
        window.select(entry.hiddenMarker);
    });
}

void bindNextStep(Window& window, Windows& windows, const NextStep& step)
{
    for (const Carry& carry : step.carries)
        requireControlOf(windows, step.target, carry.to, window.name());
    window.onSelect(step.marker, [&window, &windows, step] {
        // Loaded first, so that the copies land on the loaded window and are
        // not replaced by its initial texts.
        if (Window* target = windows.load(step.target)) {
            for (const Carry& carry : step.carries)
                target->setText(carry.to, window.text(carry.from));
        }
        window.select(step.hiddenMarker);
        windows.show(step.target);
    });
}

} // namespace vantrel::ui::screens
