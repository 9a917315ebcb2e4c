#pragma once

// What the four calculation screens share: their calculations, the design
// C.G. range entry and the Next Step hand-over, each bound to a screen by
// the names of its controls, checked against its tables as it compiles
// (WindowNames).

#include <array>
#include <string_view>

#include "core/weight_balance.h"
#include "ui/model/windows.h"

namespace vantrel::ui::screens {

// An empty C.G. screen's value labels, buttons and result labels.
struct EmptyCalculations {
    ControlName rw, lw, thirdWheel, d2;
    ControlName weightButton, weightResult;
    ControlName cgButton, cgResult;
};
void bindEmptyCalculations(Window& window, const EmptyCalculations& names);

// A loaded C.G. screen's seven weight and arm labels, in the order empty
// aircraft, fuel, pilot, other, passenger, baggage, oil; its buttons and
// result labels; and the captions of the two rows whose texts are carried
// over from the empty C.G. screen, for the failure message.
struct LoadedCalculations {
    std::array<ControlName, 7> weights, arms;
    core::WeightStyle totalStyle;
    ControlName weightButton, weightResult;
    ControlName cgButton, cgResult;
    ControlName emptyWeightCaption, emptyCgCaption;
};
void bindLoadedCalculations(Window& window, const LoadedCalculations& names);

// The design C.G. range entry: a reminder, then an input box whose text
// (or "" on Cancel) replaces the range label's; then the screen re-arms.
struct RangeEntry {
    ControlName marker;
    ControlName rangeLabel;
    std::string_view prompt;
    std::string_view title;
    ControlName hiddenMarker;
};
void bindRangeEntry(Window& window, const RangeEntry& entry);

// The Next Step hand-over: the target window is loaded if need be, the
// texts are copied unchanged in this order, the screen re-arms, and the
// target comes to the front. The target's names are another window's:
// they are checked when the screen is bound, and a name the target does
// not have stops the program there, naming both.
struct Carry {
    ControlName from;
    std::string_view to;
};
struct NextStep {
    ControlName marker;
    std::string_view target;
    std::array<Carry, 3> carries;
    ControlName hiddenMarker;
};
void bindNextStep(Window& window, Windows& windows, const NextStep& step);

} // namespace vantrel::ui::screens
