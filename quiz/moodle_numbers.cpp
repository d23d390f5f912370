#include "quiz/moodle_numbers.h"

namespace quiz {
namespace {

// Enough for a margin: a tolerance is no result to be read to the last digit.
constexpr int toleranceDigits = 3;
// A teacher's per cent divided by 100 is off in the 19th digit at most.
constexpr int relativeToleranceDigits = 15;

// A number text with "." as it stands, its exponent (if any) worked into
// the digits: "-1.2346E5" -> "-123460", "2.67E-5" -> "0.0000267".
std::string withoutExponent(const std::string& number)
{
    const std::size_t e = number.find('E');
    if (e == std::string::npos)
        return number;
    const bool negative = number[0] == '-';
    const std::string mantissa = number.substr(negative ? 1 : 0, e - (negative ? 1 : 0));
    const long exponent = std::stol(number.substr(e + 1));
    const std::size_t dot = mantissa.find('.');
    std::string digits = mantissa;
    if (dot != std::string::npos)
        digits.erase(dot, 1);
    const long point = long(dot == std::string::npos ? mantissa.size() : dot) + exponent;
    std::string plain;
    if (point <= 0)
        plain = "0." + std::string(std::size_t(-point), '0') + digits;
    else if (point >= long(digits.size()))
        plain = digits + std::string(std::size_t(point - long(digits.size())), '0');
    else
        plain = digits.substr(0, std::size_t(point)) + "." + digits.substr(std::size_t(point));
    return (negative ? "-" : "") + plain;
}

} // namespace

std::string fileNumber(std::string_view shown, const calc::NumberFormat& format)
{
    std::string number(shown);
    for (char& c : number)
        if (c == format.decimalSeparator)
            c = fileNumberFormat.decimalSeparator;
    return withoutExponent(number);
}

std::string ratingNumber(double value) { return withoutExponent(calc::exactText(value, fileNumberFormat)); }

std::string relativeToleranceText(const calc::Extended& tolerance)
{
    return withoutExponent(calc::formatGeneral(tolerance, relativeToleranceDigits, fileNumberFormat));
}

std::string absoluteToleranceText(std::string_view answer, const calc::Extended& tolerance)
{
    const calc::Extended value = calc::parseNumber(answer, fileNumberFormat);
    return withoutExponent(calc::formatGeneral((value * tolerance).abs(), toleranceDigits, fileNumberFormat));
}

} // namespace quiz
