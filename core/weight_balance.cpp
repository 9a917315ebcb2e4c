#include "core/weight_balance.h"

#include <cmath>
#include <cstddef>

namespace vantrel::core {
namespace {

// Reads the seven texts with TextToInteger, in order; the first failure stops.
Outcome<std::array<std::int16_t, 7>> ReadAll(const std::array<std::string_view, 7>& texts)
{
    std::array<std::int16_t, 7> numbers{};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Outcome<std::int16_t> number = TextToInteger(texts[i]);
        if (!number)
            return std::unexpected(number.error());
        numbers[i] = *number;
    }
    return numbers;
}

// ((((((w1 + w2) + w3) + w4) + w5) + w6) + w7), failing on the first partial
// sum that leaves the whole-number range.
Outcome<std::int16_t> TotalOf(const std::array<std::int16_t, 7>& weights)
{
    std::int16_t total = weights[0];
    for (std::size_t i = 1; i < weights.size(); ++i) {
        const Outcome<std::int16_t> sum = CheckedSum(total, weights[i]);
        if (!sum)
            return sum;
        total = *sum;
    }
    return total;
}

// (RW + LW) + third wheel, from the texts.
Outcome<std::int16_t> EmptyWeightOf(std::string_view rw, std::string_view lw, std::string_view thirdWheel)
{
    const Outcome<std::int16_t> right = TextToInteger(rw);
    if (!right)
        return right;
    const Outcome<std::int16_t> left = TextToInteger(lw);
    if (!left)
        return left;
    const Outcome<std::int16_t> third = TextToInteger(thirdWheel);
    if (!third)
        return third;
    const Outcome<std::int16_t> mains = CheckedSum(*right, *left);
    if (!mains)
        return mains;
    return CheckedSum(*mains, *third);
}

} // namespace

Outcome<WeightResult> EmptyWeight(std::string_view rw, std::string_view lw, std::string_view thirdWheel)
{
    const Outcome<std::int16_t> weight = EmptyWeightOf(rw, lw, thirdWheel);
    if (!weight)
        return std::unexpected(weight.error());
    return WeightResult{*weight, IntegerToText(*weight)};
}

Outcome<EmptyCgResult> EmptyCg(std::string_view rw, std::string_view lw, std::string_view thirdWheel,
                               std::string_view d2)
{
    const Outcome<std::int16_t> weight = EmptyWeightOf(rw, lw, thirdWheel);
    if (!weight)
        return std::unexpected(weight.error());
    // The third wheel's text is read a second time, now as a double.
    const Outcome<double> third = TextToDouble(thirdWheel);
    if (!third)
        return std::unexpected(third.error());
    const Outcome<double> distance = TextToDouble(d2);
    if (!distance)
        return std::unexpected(distance.error());
    if (*weight == 0)
        return std::unexpected(Failure::DivisionByZero);

    const double moment = WholePart(*third) * WholePart(*distance);
    const double cg = moment / static_cast<double>(*weight);
    if (!std::isfinite(cg))
        return std::unexpected(Failure::Overflow);
    return EmptyCgResult{cg, FormatCg(cg)};
}

Outcome<WeightResult> LoadedTotalWeight(const std::array<std::string_view, 7>& weightTexts, WeightStyle style)
{
    const Outcome<std::array<std::int16_t, 7>> weights = ReadAll(weightTexts);
    if (!weights)
        return std::unexpected(weights.error());
    const Outcome<std::int16_t> total = TotalOf(*weights);
    if (!total)
        return std::unexpected(total.error());
    return WeightResult{*total,
                        style == WeightStyle::Plain ? IntegerToText(*total) : FormatCg(static_cast<double>(*total))};
}

Outcome<LoadedCgResult> LoadedCg(const std::array<std::string_view, 7>& weightTexts,
                                 const std::array<std::string_view, 7>& armTexts)
{
    const Outcome<std::array<std::int16_t, 7>> weights = ReadAll(weightTexts);
    if (!weights)
        return std::unexpected(weights.error());
    const Outcome<std::array<std::int16_t, 7>> arms = ReadAll(armTexts);
    if (!arms)
        return std::unexpected(arms.error());
    const Outcome<std::int16_t> total = TotalOf(*weights);
    if (!total)
        return std::unexpected(total.error());

    // Seven products of 16-bit factors stay below 7 * 2^30 in magnitude: exact
    // in 64 bits, and exact as a double (below 2^53).
    std::int64_t moment = 0;
    for (std::size_t i = 0; i < weights->size(); ++i) {
        moment += std::int64_t{(*weights)[i]} * std::int64_t{(*arms)[i]};
    }
    if (*total == 0)
        return std::unexpected(Failure::DivisionByZero);

    // Dividing in double and then rounding to float gives the float nearest to
    // the exact quotient: moment and total are exact doubles, and a quotient
    // M / W with |M| < 2^33 and |W| < 2^15 that is not itself a float midpoint
    // lies at least 2^-48 (relative) away from every midpoint, far beyond the
    // double's rounding error of 2^-53, so the second rounding cannot go the
    // other way; a quotient on a midpoint is held exactly by the double.
    const double quotient = static_cast<double>(moment) / static_cast<double>(*total);
    const float cg = static_cast<float>(quotient);
    return LoadedCgResult{cg, FormatCg(static_cast<double>(cg))};
}

} // namespace vantrel::core
