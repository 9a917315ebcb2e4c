#include "core/numeric_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <system_error>

namespace vantrel::core {
namespace {

constexpr std::int32_t kWholeMin = std::numeric_limits<std::int16_t>::min();
constexpr std::int32_t kWholeMax = std::numeric_limits<std::int16_t>::max();

constexpr bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The parts of a text that has the shape of a number.
struct NumberParts {
    bool negative = false;
    std::string_view wholeDigits;    // the digits before the point, maybe none
    std::string_view fractionDigits; // the digits after the point, maybe none
    std::string_view body;           // digits and point, without blanks or sign
};

// Checks the number grammar by hand: std::from_chars and strtod accept shapes
// that are not numbers here (exponents, "inf", "nan", hexadecimal), so the
// converter only ever sees a body that passed this scan.
std::optional<NumberParts> Scan(std::string_view text)
{
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && text[i] == ' ')
        ++i;

    NumberParts parts;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        parts.negative = text[i] == '-';
        ++i;
    }
    const std::size_t bodyStart = i;
    while (i < n && IsDigit(text[i]))
        ++i;
    parts.wholeDigits = text.substr(bodyStart, i - bodyStart);
    if (i < n && text[i] == '.') {
        ++i;
        const std::size_t fractionStart = i;
        while (i < n && IsDigit(text[i]))
            ++i;
        parts.fractionDigits = text.substr(fractionStart, i - fractionStart);
    }
    parts.body = text.substr(bodyStart, i - bodyStart);
    if (parts.wholeDigits.empty() && parts.fractionDigits.empty())
        return std::nullopt;

    while (i < n && text[i] == ' ')
        ++i;
    if (i != n)
        return std::nullopt;
    return parts;
}

std::string_view WithoutLeadingZeros(std::string_view digits)
{
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view{} : digits.substr(first);
}

Outcome<std::int16_t> ToWhole(std::int64_t exact)
{
    if (exact < kWholeMin || exact > kWholeMax)
        return std::unexpected(Failure::Overflow);
    return static_cast<std::int16_t>(exact);
}

// Appends the decimal digits of n.
void AppendDigits(std::string& out, std::uint64_t n)
{
    std::array<char, 20> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), n);
    out.append(buffer.data(), result.ptr);
}

} // namespace

Outcome<std::int16_t> TextToInteger(std::string_view text)
{
    const std::optional<NumberParts> parts = Scan(text);
    if (!parts)
        return std::unexpected(Failure::NotANumber);

    // Six or more significant whole digits mean at least 100000: out of range
    // whatever follows, and no digit string is long enough to wrap around.
    const std::string_view whole = WithoutLeadingZeros(parts->wholeDigits);
    if (whole.size() > 5)
        return std::unexpected(Failure::Overflow);
    std::int32_t magnitude = 0;
    for (const char c : whole)
        magnitude = magnitude * 10 + (c - '0');

    // Round on the exact decimal digits: above half up, below half down,
    // exactly half to the even neighbour.
    const std::string_view fraction = parts->fractionDigits;
    if (!fraction.empty()) {
        if (fraction[0] > '5') {
            ++magnitude;
        } else if (fraction[0] == '5') {
            const bool aboveHalf = fraction.find_first_not_of('0', 1) != std::string_view::npos;
            if (aboveHalf || magnitude % 2 != 0)
                ++magnitude;
        }
    }
    return ToWhole(parts->negative ? -std::int64_t{magnitude} : std::int64_t{magnitude});
}

Outcome<double> TextToDouble(std::string_view text)
{
    const std::optional<NumberParts> parts = Scan(text);
    if (!parts)
        return std::unexpected(Failure::NotANumber);

    // The body is digits with at most one point: the fixed format of
    // std::from_chars reads all of it and rounds correctly.
    const std::string_view body = parts->body;
    double magnitude = 0.0;
    const auto result = std::from_chars(body.data(), body.data() + body.size(), magnitude, std::chars_format::fixed);
    if (result.ec == std::errc::result_out_of_range) {
        // Beyond the largest double, or below half the smallest subnormal.
        const bool large = !WithoutLeadingZeros(parts->wholeDigits).empty();
        magnitude = large ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (result.ec != std::errc{}) {
        return std::unexpected(Failure::NotANumber); // cannot happen after Scan
    }
    return parts->negative ? -magnitude : magnitude;
}

double WholePart(double value)
{
    return std::floor(value);
}

std::string IntegerToText(std::int16_t value)
{
    std::array<char, 8> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

std::string FormatCg(double value)
{
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";

    const bool negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    std::string out;

    // From 2^52 on every double is a whole number: no decimals to round, and
    // the whole part may have up to 309 digits, written exactly.
    constexpr double kAllWhole = 4503599627370496.0; // 2^52
    if (magnitude >= kAllWhole) {
        std::array<char, 320> buffer{};
        const auto result =
            std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, std::chars_format::fixed, 0);
        if (negative)
            out += '-';
        out.append(buffer.data(), result.ptr);
        out += '.';
        return out;
    }

    // Below 2^52 the magnitude is m / 2^k exactly, with m < 2^53 and k >= 1.
    // Then magnitude * 100 = m * 100 / 2^k, where m * 100 < 2^60 fits in 64 bits:
    // the hundredths are rounded exactly, half away from zero.
    int exponent = 0;
    const double significand = std::frexp(magnitude, &exponent); // in [0.5, 1) or 0
    const auto m = static_cast<std::uint64_t>(std::ldexp(significand, 53));
    const int k = 53 - exponent;
    const std::uint64_t scaled = m * 100;
    std::uint64_t hundredths = 0;
    if (k < 61) { // from k = 61 on, scaled / 2^k < 1/2
        const std::uint64_t half = std::uint64_t{1} << (k - 1);
        hundredths = scaled >> k;
        const std::uint64_t remainder = scaled & ((half << 1) - 1);
        if (remainder >= half)
            ++hundredths;
    }

    if (hundredths == 0)
        return "."; // no sign before a zero
    if (negative)
        out += '-';
    const std::uint64_t whole = hundredths / 100;
    const std::uint64_t cents = hundredths % 100;
    if (whole != 0)
        AppendDigits(out, whole);
    out += '.';
    if (cents != 0) {
        out += static_cast<char>('0' + cents / 10);
        if (cents % 10 != 0)
            out += static_cast<char>('0' + cents % 10);
    }
    return out;
}

Outcome<std::int16_t> CheckedSum(std::int16_t a, std::int16_t b)
{
    return ToWhole(std::int64_t{a} + std::int64_t{b});
}

} // namespace vantrel::core
