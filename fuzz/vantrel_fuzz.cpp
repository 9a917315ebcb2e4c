// libFuzzer target for the calculation core. It checks properties, not only
// crashes; a broken property prints what broke and aborts.
//
// The input is used three ways:
//   - as one text for both readers and for FormatCg of what they read;
//   - its first bytes as a whole number (round trip) and as a raw double;
//   - split at '|' into up to fourteen texts (missing ones are "0") that feed
//     EmptyWeight and EmptyCg (texts 1-4) and LoadedTotalWeight and LoadedCg
//     (weights 1-7, arms 8-14).

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "core/numeric_text.h"
#include "core/weight_balance.h"

namespace {

using namespace vantrel::core;

// Prints the broken property and at most the first 200 bytes of the text, together with the text's
// full length, then aborts so that libFuzzer keeps the input as a crash.
[[noreturn]] void Broken(const char* property, std::string_view detail)
{
    std::fprintf(stderr, "\nproperty broken: %s\n  text: [%.*s] (%zu bytes)\n", property,
                 static_cast<int>(detail.size() > 200 ? 200 : detail.size()), detail.data(), detail.size());
    std::abort();
}

// Every property check goes through here; checks that pass no text print an empty one.
void Require(bool holds, const char* property, std::string_view detail = {})
{
    if (!holds)
        Broken(property, detail);
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// -?([1-9][0-9]*)?\.([0-9]?[1-9])? and not "-."
bool IsCgText(std::string_view s)
{
    std::size_t i = 0;
    // A single leading minus is allowed; the whole part, when present, must start with 1-9, so
    // "07." and "0.5" fail because the character after the sign is not the point.
    const bool negative = i < s.size() && s[i] == '-';
    if (negative)
        ++i;
    const std::size_t wholeStart = i;
    if (i < s.size() && s[i] >= '1' && s[i] <= '9') {
        ++i;
        while (i < s.size() && IsDigit(s[i]))
            ++i;
    }
    const bool hasWhole = i > wholeStart;
    if (i >= s.size() || s[i] != '.')
        return false;
    ++i;
    const std::string_view decimals = s.substr(i);
    if (decimals.size() > 2)
        return false;
    for (const char c : decimals) {
        if (!IsDigit(c))
            return false;
    }
    // Decimals may not end in 0: "7.10" fails, while "7.1" and "7.01" pass.
    if (!decimals.empty() && decimals.back() == '0')
        return false;
    // Of the shapes still left, only "-." is rejected here; "." alone, the text for zero, passes,
    // and so do "-.25" and "-5.".
    return !(negative && !hasWhole && decimals.empty());
}

// An independent reckoning of the "####.##" text for |v| < 2^40 in 64-bit
// long double arithmetic: the fraction of the magnitude times 100 is exact
// there (at most 53 + 7 significant bits), so the half-away rounding is too.
std::string ReckonCg(double v)
{
    const long double magnitude = std::fabs(static_cast<long double>(v));
    const long double whole = std::floor(magnitude);
    const long double scaled = (magnitude - whole) * 100.0L;
    // Rounds the magnitude half away from zero: 6.125 gives scaled 12.5 and cents 12, and the
    // remainder 0.5 lifts that to 13, so "6.13"; the sign is put back afterwards.
    auto cents = static_cast<std::uint64_t>(std::floor(scaled));
    if (scaled - std::floor(scaled) >= 0.5L)
        ++cents;
    // Carries a rounded 100 cents into the units: 9.999 gives cents 99 + 1 = 100, so units 10 and
    // cents 0, written "10.".
    auto units = static_cast<std::uint64_t>(whole) + cents / 100;
    cents %= 100;
    // Zero after rounding is "." with no minus, whatever the sign of v, as for -1/501.
    if (units == 0 && cents == 0)
        return ".";
    std::string out = v < 0 ? "-" : "";
    if (units != 0)
        out += std::to_string(units);
    out += '.';
    // Cents drop a trailing zero: 50 cents gives ".5", and 5 cents gives ".05".
    if (cents != 0) {
        out += static_cast<char>('0' + cents / 10);
        if (cents % 10 != 0)
            out += static_cast<char>('0' + cents % 10);
    }
    return out;
}

// Checks FormatCg on one value: fixed words for NaN and the infinities; otherwise the pattern,
// sign symmetry, agreement with ReckonCg where that reckoning is exact, and a read-back within
// half a hundredth.
void CheckFormatCg(double v)
{
    const std::string text = FormatCg(v);
    if (std::isnan(v))
        return Require(text == "nan", "FormatCg(NaN) is \"nan\"", text);
    if (std::isinf(v)) {
        return Require(text == (v < 0 ? "-inf" : "inf"), "FormatCg(inf) is \"inf\"", text);
    }
    Require(IsCgText(text), "FormatCg text has the result pattern", text);

    const std::string positive = FormatCg(std::fabs(v));
    const std::string negative = FormatCg(-std::fabs(v));
    // The negative text is the positive one with a leading minus, except when both round to ".",
    // which never takes a minus.
    Require(negative == (positive == "." ? positive : "-" + positive), "FormatCg(-x) is FormatCg(x) with a minus",
            positive);

    // Needs a long double with at least a 64-bit significand; where long double is no wider than a
    // double, the reckoning is not exact and the comparison is skipped.
    if constexpr (std::numeric_limits<long double>::digits >= 64) {
        if (std::fabs(v) < 0x1p40)
            Require(text == ReckonCg(v), "FormatCg rounds exactly", text);
    }

    // Read back, the text lies within half a hundredth of the value.
    if (text == ".") {
        Require(std::fabs(v) < 0.005, "\".\" only for values that round to 0", text);
    } else {
        const Outcome<double> back = TextToDouble(text);
        Require(back.has_value(), "FormatCg text reads back", text);
        // The 2^-50 relative term lets large values pass, where neighbouring doubles lie more than
        // 0.005 apart and the read-back itself rounds.
        const double slack = 0.005 + std::fabs(v) * 0x1p-50;
        Require(std::fabs(*back - v) <= slack, "FormatCg text is within 0.005", text);
    }
}

// Writes n and reads it back; each of the 65536 values must come back unchanged.
void CheckRoundTrip(std::int16_t n)
{
    const std::string text = IntegerToText(n);
    const Outcome<std::int16_t> back = TextToInteger(text);
    Require(back.has_value() && *back == n, "TextToInteger(IntegerToText(n)) == n", text);
}

void CheckReaders(std::string_view text)
{
    const Outcome<std::int16_t> whole = TextToInteger(text);
    const Outcome<double> real = TextToDouble(text);
    // An Overflow from TextToInteger is not a rejection: "99999" is a number to both readers, only
    // too large for 16 bits.
    const bool wholeRejects = !whole && whole.error() == Failure::NotANumber;
    const bool realRejects = !real && real.error() == Failure::NotANumber;
    Require(wholeRejects == realRejects, "both readers reject the same texts", text);
    // TextToDouble has no Overflow: a text that is too large reads as infinity.
    Require(real || realRejects, "TextToDouble fails only with NotANumber", text);
    Require(whole || whole.error() != Failure::DivisionByZero, "TextToInteger never divides", text);
    if (!real)
        return;

    const double d = *real;
    if (whole) {
        // The whole number is the nearest to d, so at most half a unit away (6.5 gives 6); the
        // 1e-9 covers d being the nearest double rather than the decimal itself.
        Require(std::fabs(d - *whole) <= 0.5 + 1e-9, "TextToInteger gives the nearest", text);
        CheckRoundTrip(*whole);
    } else {
        // Overflow is allowed only at or beyond the halfway points 32767.5 and -32768.5, with the
        // same 1e-9 allowance; -32768.5 itself goes to even -32768 and succeeds.
        Require(d >= 32767.5 - 1e-9 || d <= -32768.5 + 1e-9, "only far numbers overflow", text);
    }
    // A whole number not above d, and the next one above it. Compared as
    // w + 1 > d rather than d - w < 1: for a tiny negative d, d - w rounds to 1.
    // From 2^52 on every double is whole.
    const double w = WholePart(d);
    Require(w <= d && w == std::trunc(w) && (std::isinf(d) || std::fabs(d) >= 0x1p52 || w + 1 > d),
            "WholePart is floor", text);
    // Every value that a text reads as is also put through the FormatCg checks.
    CheckFormatCg(d);
}

void CheckCalculations(std::string_view input)
{
    std::array<std::string_view, 14> texts;
    texts.fill("0");
    std::size_t count = 0;
    std::size_t start = 0;
    // Splits at '|' into at most fourteen fields: "5|6" gives "5" and "6" and leaves the other
    // twelve at "0"; text after a fourteenth bar is dropped, and an empty field stays empty and
    // reads as NotANumber.
    while (count < texts.size()) {
        const std::size_t bar = input.find('|', start);
        // With no bar left, the field runs to the end of the input, since substr takes npos as the
        // rest.
        texts[count++] = input.substr(start, bar == std::string_view::npos ? bar : bar - start);
        if (bar == std::string_view::npos)
            break;
        start = bar + 1;
    }

    const Outcome<WeightResult> empty = EmptyWeight(texts[0], texts[1], texts[2]);
    if (empty)
        Require(empty->text == IntegerToText(empty->value), "empty weight text", input);
    const Outcome<EmptyCgResult> emptyCg = EmptyCg(texts[0], texts[1], texts[2], texts[3]);
    // EmptyCg works out the empty weight first, so when EmptyWeight fails, EmptyCg must fail with
    // the same failure.
    if (!empty) {
        Require(!emptyCg && emptyCg.error() == empty.error(), "EmptyCg fails as EmptyWeight", input);
    } else if (emptyCg) {
        Require(std::isfinite(emptyCg->value), "empty C.G. is finite", input);
        Require(emptyCg->text == FormatCg(emptyCg->value), "empty C.G. text", input);
        Require(IsCgText(emptyCg->text), "empty C.G. text has the result pattern", emptyCg->text);
    }

    // The weights reuse fields 1-7, so the first four fields also feed the empty-weight checks
    // above; the arms are fields 8-14.
    std::array<std::string_view, 7> weights{};
    std::array<std::string_view, 7> arms{};
    for (std::size_t i = 0; i < 7; ++i) {
        weights[i] = texts[i];
        arms[i] = texts[i + 7];
    }
    const Outcome<WeightResult> plain = LoadedTotalWeight(weights, WeightStyle::Plain);
    const Outcome<WeightResult> pattern = LoadedTotalWeight(weights, WeightStyle::Pattern);
    // The style changes only the text, so both calls must succeed or fail together, with the same
    // total or the same failure.
    Require(plain.has_value() == pattern.has_value(), "both styles agree", input);
    if (plain) {
        Require(plain->value == pattern->value, "both styles agree on the total", input);
        Require(plain->text == IntegerToText(plain->value), "plain total text", input);
        Require(pattern->text == FormatCg(pattern->value), "pattern total text", input);
    } else {
        Require(plain.error() == pattern.error(), "both styles fail alike", input);
    }

    // The loaded C.G. again, by hand: exact 64-bit moments.
    bool allRead = true;
    std::int64_t moment = 0;
    for (std::size_t i = 0; i < 7; ++i) {
        const Outcome<std::int16_t> w = TextToInteger(weights[i]);
        const Outcome<std::int16_t> a = TextToInteger(arms[i]);
        if (!w || !a) {
            allRead = false;
            break;
        }
        moment += std::int64_t{*w} * std::int64_t{*a};
    }
    const Outcome<LoadedCgResult> loaded = LoadedCg(weights, arms);
    // Success is expected exactly when all fourteen texts read, the total weight sums without
    // overflow, and the total is not 0.
    const bool expectResult = allRead && plain && plain->value != 0;
    Require(loaded.has_value() == expectResult, "LoadedCg succeeds exactly when it can", input);
    if (!loaded)
        return;

    const float cg = loaded->value;
    Require(loaded->text == FormatCg(static_cast<double>(cg)), "loaded C.G. text", input);
    Require(IsCgText(loaded->text), "loaded C.G. text has the result pattern", loaded->text);
    // cg * W and the neighbours' products are exact doubles (24 + 16 bits).
    const double total = plain->value;
    auto miss = [&](float f) { return std::fabs(static_cast<double>(f) * total - static_cast<double>(moment)); };
    const float up = std::nextafter(cg, std::numeric_limits<float>::infinity());
    const float down = std::nextafter(cg, -std::numeric_limits<float>::infinity());
    // Since |f·W − M| is |W| times the distance from f to M/W, the float with the smallest miss
    // among cg and its two neighbours is the one nearest to the exact quotient.
    Require(miss(cg) <= miss(up) && miss(cg) <= miss(down), "loaded C.G. is the nearest float", input);
}

} // namespace

// Before any input arrives, runs the round trip once over all 65536 whole numbers.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    for (int n = -32768; n <= 32767; ++n)
        CheckRoundTrip(static_cast<std::int16_t>(n));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    try {
        // The first two bytes, in machine byte order, give any 16-bit pattern as a whole number.
        if (size >= 2) {
            std::uint16_t bits = 0;
            std::memcpy(&bits, data, sizeof bits);
            CheckRoundTrip(static_cast<std::int16_t>(bits));
        }
        // The first eight bytes, taken as a raw double, reach NaNs, infinities, subnormals and
        // values of any magnitude directly.
        if (size >= 8) {
            double raw = 0;
            std::memcpy(&raw, data, sizeof raw);
            CheckFormatCg(raw);
        }
        CheckReaders(input);
        CheckCalculations(input);
    } catch (...) {
        Broken("no calculation throws", input);
    }
    return 0;
}
