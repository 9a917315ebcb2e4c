#pragma once

// Value texts and the numbers they carry.
//
// Every number in Vantrel travels as text: a scroll bar's value is echoed into
// a label, a calculation reads the label texts, and its result is written back
// as text. This header holds the conversions both ways, the result pattern
// "####.##" and the 16-bit whole-number arithmetic with its overflow failure.
//
// All functions are pure: no state, no locale. The decimal point is always "."
// and the minus sign "-".

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

namespace vantrel::core {

// Why a calculation gave no result.
enum class Failure {
    NotANumber,     // a text that is no number
    Overflow,       // a whole number outside -32768..32767
    DivisionByZero, // a total weight of 0
};

// A result, or the failure that stopped the calculation.
template <class T>
using Outcome = std::expected<T, Failure>;

// A number text is, in this order:
//   1. any number of blanks (ASCII space only);
//   2. an optional sign, "+" or "-";
//   3. ASCII digits 0-9 with at most one decimal point among, before or after
//      them, and at least one digit in all ("5", "5.", ".5", "5.25");
//   4. any number of blanks, and nothing else.
// Every other shape ("", " ", ".", "-", exponents, thousands separators, tabs,
// "inf", "nan", hexadecimal, digits of other scripts) is not a number.
// TextToInteger and TextToDouble accept exactly the same texts.

// The nearest whole number to the number in the text, decided on its exact
// decimal digits; exactly halfway goes to the even neighbour ("2.5" gives 2,
// "7.5" gives 8, "2.5000000000000000001" gives 3). Fails with NotANumber, or
// with Overflow when that whole number lies outside -32768..32767 (however
// many digits the text has).
Outcome<std::int16_t> TextToInteger(std::string_view text);

// The double nearest to the number in the text (correctly rounded). Fails only
// with NotANumber. A number beyond the double range (more than 308 digits
// before the point) gives an infinity of its sign, as IEEE rounding to nearest
// does; one too small for the smallest subnormal gives a zero of its sign.
Outcome<double> TextToDouble(std::string_view text);

// The floor: the largest whole number not greater than the value
// (7.9 gives 7, -7.5 gives -8).
double WholePart(double value);

// Plain decimal digits, "-" before a negative number, no blanks, no plus sign:
// 0 gives "0", -32768 gives "-32768".
std::string IntegerToText(std::int16_t value);

// The value under the pattern "####.##": the magnitude of the value as stored
// (the exact binary double) rounded to two decimals, a value exactly halfway
// going away from zero (6.125 gives "6.13"); then the whole part without
// leading zeros (none at all for 0, and no limit of four digits), the point
// always, the two decimals less their trailing zeros, and "-" in front of a
// negative value unless it comes to zero at two decimals.
// So 7.105691 gives "7.11", 0.05 gives ".05", 12 gives "12.", 0 gives ".",
// -0.25 gives "-.25", -0.002 gives ".". Every finite value gives a text of the
// shape -?([1-9][0-9]*)?\.([0-9]?[1-9])? other than "-.".
// Values that no calculation gives: NaN writes "nan", the infinities "inf"
// and "-inf" (texts that are not numbers when read back).
std::string FormatCg(double value);

// Whole-number arithmetic: the exact sum, or Overflow when it lies outside
// -32768..32767.
Outcome<std::int16_t> CheckedSum(std::int16_t a, std::int16_t b);

} // namespace vantrel::core
