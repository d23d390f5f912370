/*
 * Converts between number texts and Extended values. parseNumber scans by hand, gathering all
 * digits into one extended integer and applying the decimal exponent by a single multiplication or
 * division by a power of ten. formatGeneral rounds the 18 digits from Extended half up to the
 * wanted count and lays them out plainly or in E notation. plainText and exactText search over
 * digit counts through formatGeneral, exactText also reading each candidate back through
 * parseNumber.
 */
#include "calc/number_text.h"

#include "calc/errors.h"

#include <algorithm>
#include <string>

namespace calc {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The extended value nearest 10^n, n >= 0; infinity beyond the range.
// Up to 10^27 the products are exact; beyond, the decimal text is rounded once.
Extended powerOfTen(long long n)
{
    // Each product stays exact because 10^27 = 2^27 × 5^27 and 5^27 fits in 64 bits.
    if (n <= 27) {
        Extended power = 1;
        for (long long i = 0; i < n; ++i)
            power *= 10;
        return power;
    }
    return Extended::fromDecimal("1e" + std::to_string(n));
}

[[noreturn]] void notANumber(std::string_view text)
{
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

} // namespace

Extended parseNumber(std::string_view text, const NumberFormat& format)
{
    std::size_t pos = 0;
    const auto peek = [&] { return pos < text.size() ? text[pos] : '\0'; };
    const auto atEnd = [&] { return pos >= text.size(); };

    while (!atEnd() && peek() == ' ')
        ++pos;

    bool negative = false;
    if (!atEnd() && (peek() == '+' || peek() == '-'))
        negative = text[pos++] == '-';

    Extended mantissa = 0;
    bool tookAny = false;
    while (!atEnd() && isDigit(peek())) {
        mantissa = mantissa * 10 + Extended(text[pos++] - '0');
        tookAny = true;
    }
    long long fractionDigits = 0;
    // The separator alone marks the text as a number, so "," reads as 0.
    if (!atEnd() && peek() == format.decimalSeparator) {
        ++pos;
        tookAny = true;
        while (!atEnd() && isDigit(peek())) {
            mantissa = mantissa * 10 + Extended(text[pos++] - '0');
            ++fractionDigits;
        }
    }
    if (!tookAny)
        notANumber(text);

    long long exponent = 0;
    if (!atEnd() && (peek() == 'E' || peek() == 'e')) {
        ++pos;
        bool negativeExponent = false;
        if (!atEnd() && (peek() == '+' || peek() == '-'))
            negativeExponent = text[pos++] == '-';
        // Digits left once the exponent reaches 500 stay unread and fail the end check: "1E5000"
        // reads 5, 50, 500, then stops before the last "0".
        while (!atEnd() && isDigit(peek()) && exponent < 500)
            exponent = exponent * 10 + (text[pos++] - '0');
        if (negativeExponent)
            exponent = -exponent;
    }

    while (!atEnd() && peek() == ' ')
        ++pos;
    if (!atEnd())
        notANumber(text);

    Extended value = 0;
    // A zero mantissa skips the scaling, so "0E999" gives 0 and "-," gives -0.
    if (!mantissa.isZero()) {
        // "12,5E2" gives mantissa 125, one fraction digit and exponent 2, so scale 1 and 125 × 10
        // = 1250.
        const long long scale = exponent - fractionDigits;
        const Extended power = powerOfTen(scale < 0 ? -scale : scale);
        if (!mantissa.isFinite() || !power.isFinite())
            notANumber(text);
        // Dividing by the exact power, not multiplying by a rounded tenth, keeps "0,5" a single
        // rounding of 5 / 10.
        value = scale < 0 ? mantissa / power : mantissa * power;
        if (!value.isFinite())
            notANumber(text);
    }
    return negative ? -value : value;
}

std::string formatGeneral(const Extended& value, int digits, const NumberFormat& format)
{
    digits = std::clamp(digits, 2, 18);
    if (value.isNan())
        return "NAN";
    if (value.isInf())
        return value.signBit() ? "-INF" : "INF";
    if (value.isZero())
        return "0";

    // 18 significant digits, rounded to nearest from the binary value.
    const auto [mantissaDigits, magnitudeExponent] = value.decimalDigits18();
    long exponent = magnitudeExponent; // value = 0.d1d2... x 10^exponent

    std::string kept = mantissaDigits.substr(0, static_cast<std::size_t>(digits));
    // At 18 digits the index is the string's end, where std::string yields '\0', below '5', so
    // nothing rounds.
    if (mantissaDigits[static_cast<std::size_t>(digits)] >= '5') {
        int i = digits - 1;
        // The carry runs through trailing nines: 9999.5 at 4 digits turns "9999" into "0000", then
        // "1000" with the exponent raised from 4 to 5.
        while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9')
            kept[static_cast<std::size_t>(i--)] = '0';
        if (i < 0) {
            kept.insert(kept.begin(), '1');
            kept.pop_back();
            ++exponent;
        } else {
            ++kept[static_cast<std::size_t>(i)];
        }
    }
    kept.erase(kept.find_last_not_of('0') + 1);
    const long keptCount = static_cast<long>(kept.size());

    std::string text = value.signBit() ? "-" : "";
    // The exponent counts the digits before the point, so E notation shows exponent - 1: 15000 at
    // 4 digits has exponent 5, beyond 4, giving "1,5E4".
    if (exponent > digits || exponent < -3) {
        text += kept[0];
        if (keptCount > 1) {
            text += format.decimalSeparator;
            text.append(kept, 1);
        }
        text += 'E';
        text += std::to_string(exponent - 1);
    } else if (exponent <= 0) {
        text += '0';
        text += format.decimalSeparator;
        text.append(static_cast<std::size_t>(-exponent), '0');
        text += kept;
    } else {
        // 1500 keeps "15" with exponent 4, so two zeros fill the integer part.
        text.append(kept, 0, static_cast<std::size_t>(std::min(exponent, keptCount)));
        if (keptCount < exponent)
            text.append(static_cast<std::size_t>(exponent - keptCount), '0');
        if (keptCount > exponent) {
            text += format.decimalSeparator;
            text.append(kept, static_cast<std::size_t>(exponent));
        }
    }
    return text;
}

namespace {

constexpr int mostDigits = 18;

bool isScientific(std::string_view text) { return text.find('E') != std::string_view::npos; }

} // namespace

std::string plainText(const Extended& value, int digits, const NumberFormat& format)
{
    // If even 18 digits give E notation, no count gives plain text, so the first try is returned.
    const bool plainPossible = !isScientific(formatGeneral(value, mostDigits, format));
    for (; digits < mostDigits; ++digits) {
        std::string text = formatGeneral(value, digits, format);
        if (!plainPossible || !isScientific(text))
            return text;
    }
    return formatGeneral(value, mostDigits, format);
}

std::string exactText(double value, const NumberFormat& format)
{
    // Candidates grow from 2 digits until parsing the text back and rounding to double gives the
    // same value.
    for (int digits = 2; digits < mostDigits; ++digits) {
        const std::string text = plainText(value, digits, format);
        if (parseNumber(text, format).toDouble() == value)
            return text;
    }
    return plainText(value, mostDigits, format);
}

} // namespace calc
