#include "quiz/moodle_numbers.h"

namespace quiz {
namespace {

// Enough for a margin: a tolerance is no result to be read to the last digit.
constexpr int toleranceDigits = 3;
// A teacher's per cent divided by 100 is off in the 19th digit at most.
constexpr int relativeToleranceDigits = 15;

} // namespace

std::string fileNumber(std::string_view shown, const calc::NumberFormat& format)
{
    std::string number(shown);
    for (char& c : number)
        if (c == format.decimalSeparator)
            c = fileNumberFormat.decimalSeparator;
    return number;
}

std::string ratingNumber(double value) { return calc::exactText(value, fileNumberFormat); }

std::string relativeToleranceText(const calc::Extended& tolerance)
{
    return calc::formatGeneral(tolerance, relativeToleranceDigits, fileNumberFormat);
}

std::string absoluteToleranceText(std::string_view answer, const calc::Extended& tolerance)
{
    const calc::Extended value = calc::parseNumber(answer, fileNumberFormat);
    return calc::formatGeneral((value * tolerance).abs(), toleranceDigits, fileNumberFormat);
}

} // namespace quiz
