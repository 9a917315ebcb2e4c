#pragma once

// What the four calculation screens share: their calculations, the design
// C.G. range entry and the Next Step hand-over, each bound to a screen by
// the names of its controls.

#include <array>
#include <string_view>

#include "core/weight_balance.h"
#include "ui/windows.h"

namespace vantrel::ui::screens {

// An empty C.G. screen's value labels, buttons and result labels.
struct EmptyCalculations {
    std::string_view rw, lw, thirdWheel, d2;
    std::string_view weightButton, weightResult;
    std::string_view cgButton, cgResult;
};
void bindEmptyCalculations(Window& window, const EmptyCalculations& names);

// A loaded C.G. screen's seven weight and arm labels, in the order empty
// aircraft, fuel, pilot, other, passenger, baggage, oil; its buttons and
// result labels; and the captions of the two rows whose texts are carried
// over from the empty C.G. screen, for the failure message.
struct LoadedCalculations {
    std::array<std::string_view, 7> weights, arms;
    core::WeightStyle totalStyle;
    std::string_view weightButton, weightResult;
    std::string_view cgButton, cgResult;
    std::string_view emptyWeightCaption, emptyCgCaption;
};
void bindLoadedCalculations(Window& window, const LoadedCalculations& names);

// The design C.G. range entry: a reminder, then an input box whose text
// (or "" on Cancel) replaces the range label's; then the screen re-arms.
struct RangeEntry {
    std::string_view marker;
    std::string_view rangeLabel;
    std::string_view prompt;
    std::string_view title;
    std::string_view hiddenMarker;
};
void bindRangeEntry(Window& window, const RangeEntry& entry);

// The Next Step hand-over: the target window is loaded if need be, the
// texts are copied unchanged in this order, the screen re-arms, and the
// target comes to the front.
struct Carry {
    std::string_view from;
    std::string_view to;
};
struct NextStep {
    std::string_view marker;
    std::string_view target;
    std::array<Carry, 3> carries;
    std::string_view hiddenMarker;
};
void bindNextStep(Window& window, Windows& windows, const NextStep& step);

} // namespace vantrel::ui::screens
