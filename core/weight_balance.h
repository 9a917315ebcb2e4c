#pragma once

// Weight and balance from value texts.
//
// Distances are measured from the vertical line through the main-gear axle,
// aft positive, forward negative. Weights are pounds, distances inches. Every
// operation reads all its texts afresh (see numeric_text.h for the number
// grammar) and gives its number together with the text a screen shows, or the
// failure that stopped it; on failure there is no text.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/numeric_text.h"

namespace vantrel::core {

struct WeightResult {
    std::int16_t value; // pounds
    std::string text;
};

struct EmptyCgResult {
    double value; // inches from the datum
    std::string text;
};

struct LoadedCgResult {
    float value; // inches from the datum
    std::string text;
};

// Empty weight = (RW + LW) + third wheel, each text read with TextToInteger in
// that order, the sums in whole-number arithmetic. Text: IntegerToText.
Outcome<WeightResult> EmptyWeight(std::string_view rw, std::string_view lw, std::string_view thirdWheel);

// Empty C.G. = (t * d) / empty weight in double arithmetic, where the empty
// weight is worked out as by EmptyWeight, t = WholePart(TextToDouble(thirdWheel))
// and d = WholePart(TextToDouble(d2)) (d2 is negative for a nose wheel ahead of
// the datum). Fails with DivisionByZero for an empty weight of 0, and with
// Overflow if the quotient is not finite (only texts of hundreds of digits get
// there). Text: FormatCg.
Outcome<EmptyCgResult> EmptyCg(std::string_view rw, std::string_view lw, std::string_view thirdWheel,
                               std::string_view d2);

// How LoadedTotalWeight writes its total: IntegerToText ("750") or the
// "####.##" pattern of FormatCg ("750.").
enum class WeightStyle { Plain, Pattern };

// The seven load items, always in this order: empty aircraft, fuel, pilot,
// other, passenger, baggage, oil.
//
// Total weight = ((((((w1 + w2) + w3) + w4) + w5) + w6) + w7) in whole-number
// arithmetic: each partial sum must stay in -32768..32767.
Outcome<WeightResult> LoadedTotalWeight(const std::array<std::string_view, 7>& weights, WeightStyle style);

// Loaded C.G. = total moment / total weight, taken to the nearest float.
// All seven weights, then all seven arms, are read with TextToInteger (the
// first failure stops it); the total weight is summed as by LoadedTotalWeight.
// Each moment weight * arm and their sum are exact 64-bit integers, so no load
// of 16-bit weights and arms overflows there. Fails with DivisionByZero for a
// total weight of 0. Text: FormatCg of the float, widened exactly.
Outcome<LoadedCgResult> LoadedCg(const std::array<std::string_view, 7>& weights,
                                 const std::array<std::string_view, 7>& arms);

} // namespace vantrel::core
