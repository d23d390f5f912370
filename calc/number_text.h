#pragma once

// Number texts: how the program reads the values the user types and writes
// the values it shows. Later steps read shown texts back, so these two
// conversions decide every result the user sees.

#include "calc/extended.h"

#include <string>
#include <string_view>

namespace calc {

// How numbers are written where the user reads them: the decimal separator
// of every number text, and the digit group separator of the chart's axis
// labels (UTF-8; empty for none). The program takes both from the regional
// settings; conversions are given the format they use, so that two formats
// can be in use side by side.
struct NumberFormat {
    char decimalSeparator = '.';
    std::string groupSeparator = ",";

    friend bool operator==(const NumberFormat&, const NumberFormat&) = default;
};

// Reads [spaces][+|-][digits][separator[digits]][(E|e)[+|-][digits]][spaces]
// with at least one digit or the separator before the exponent. Only the
// space character counts as blank. Exponent digits are taken while the
// exponent read so far is below 500. The digits form one integer in
// extended precision, scaled by one power of ten. Anything else throws
// EConvertError "'<text>' is not a valid floating point value".
// With the decimal separator ",":
//   " 12 " -> 12      "1E+3" -> 1000    "1E" -> 1     "," -> 0
//   "5,"   -> 5       ",5"   -> 0.5     "-," -> -0
//   "1.5", "1 5", "12a", "", "-" -> EConvertError
Extended parseNumber(std::string_view text, const NumberFormat& format);

// The value with `digits` significant digits (clamped to 2..18): 18 digits
// exact from the binary value, rounded half up to `digits`, trailing zeros
// dropped; scientific form when the decimal exponent is beyond the digits
// or below -3. With the decimal separator ",":
//   (157.068..., 4) -> "157,1"    (1500, 4)    -> "1500"    (15000, 4) -> "1,5E4"
//   (9999.4, 4)     -> "9999"     (9999.5, 4)  -> "1E4"     (0.0001, 4) -> "0,0001"
//   (0.00001234, 4) -> "1,234E-5" (-0.5, 4)    -> "-0,5"    (-0.0, 4)  -> "0"
//   (123456, 5)     -> "1,2346E5" (0.05, 5)    -> "0,05"
std::string formatGeneral(const Extended& value, int digits, const NumberFormat& format);

// The value with at least `digits` significant digits, in plain notation
// wherever some number of digits up to 18 gives one: (152.8796..., 5) ->
// "152,88", not "1,5288E2"; (1E30, 4) -> "1E30".
std::string plainText(const Extended& value, int digits, const NumberFormat& format);

// The shortest plain text that reads back as the double: "1460" for what was
// typed as "1460,0" or "1,46E3", "0,75" for 0.75.
std::string exactText(double value, const NumberFormat& format);

} // namespace calc
