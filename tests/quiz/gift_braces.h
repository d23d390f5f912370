#pragma once

// The braces of a line of GIFT that open and close answers: those not
// escaped by a "\". A question has one answer, a "$CATEGORY:" line none
// (Moodle takes it as it stands).

#include <cstddef>
#include <string_view>

struct GiftBraces {
    std::size_t open = 0;
    std::size_t close = 0;
};

inline GiftBraces giftBraces(std::string_view line)
{
    GiftBraces braces;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\\')
            ++i;
        else if (line[i] == '{')
            ++braces.open;
        else if (line[i] == '}')
            ++braces.close;
    }
    return braces;
}
