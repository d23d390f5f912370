#pragma once

// An independent reading of the number-text grammar, for checking
// parseNumber against strtold: the text rewritten in the C locale, or
// nothing when the grammar rejects it.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace fuzz {

struct ReadText {
    std::string cLocaleText; // for strtold
    std::size_t digitCount;  // mantissa digits, integer and fraction
    long long scale;         // exponent less the fraction digits
};

inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The value of a digit run, saturated above 999.
inline long long saturatedValue(std::string_view digits)
{
    long long value = 0;
    for (char c : digits)
        value = value > 999 ? value : value * 10 + (c - '0');
    return value;
}

inline std::optional<ReadText> readByGrammar(std::string_view text, char separator)
{
    std::size_t i = 0;
    const auto run = [&](auto accept) {
        const std::size_t start = i;
        while (i < text.size() && accept(text[i]))
            ++i;
        return text.substr(start, i - start);
    };
    const auto spaces = [](char c) { return c == ' '; };

    run(spaces);
    std::string sign;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        sign = text[i++];
    const std::string_view whole = run(isDigit);
    bool separatorSeen = false;
    std::string_view fraction;
    if (i < text.size() && text[i] == separator) {
        ++i;
        separatorSeen = true;
        fraction = run(isDigit);
    }
    if (whole.empty() && !separatorSeen)
        return std::nullopt;

    long long exponent = 0;
    bool negativeExponent = false;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        const std::string_view digits = run(isDigit);
        // Digits are taken while the exponent read so far is below 500, so
        // a run is wholly taken exactly when all of it but its last digit
        // stays below 500; a digit left over is a stray character.
        if (!digits.empty() && saturatedValue(digits.substr(0, digits.size() - 1)) >= 500)
            return std::nullopt;
        exponent = saturatedValue(digits);
    }
    run(spaces);
    if (i != text.size())
        return std::nullopt;

    if (negativeExponent)
        exponent = -exponent;
    ReadText read;
    read.cLocaleText = sign + "0" + std::string(whole) + "." + std::string(fraction) + "e" + std::to_string(exponent);
    read.digitCount = whole.size() + fraction.size();
    read.scale = exponent - static_cast<long long>(fraction.size());
    return read;
}

} // namespace fuzz
