#include "chart/label_width.h"



namespace chart {

namespace {

// Liberation Sans Regular's advances (2048 units to the em) for what a label
// can hold; any other character (a group separator of some language) counts
// as wide as a digit.
constexpr int unitsPerEm = 2048;
constexpr int digitAdvance = 1139;

int advance(char32_t c)
{
    if (c >= U'0' && c <= U'9')
        return digitAdvance;
    switch (c) {
    case U',':
    case U'.':
    case U' ':
    case U'\u00A0':
        return 569;
    case U'-':
        return 682;
    default:
        return digitAdvance;
    }
}

// The font is hinted at whole pixels to the em (8 pt at 96 to the inch comes
// to 11), each advance cut down to a 64th of a pixel.
constexpr int hintedEm = 11;
int hintedAdvance64(char32_t c) { return advance(c) * hintedEm * 64 / unitsPerEm; }

} // namespace

int labelWidth(std::string_view text)
{
    int width64 = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x80 && byte < 0xC0)
            continue; // within a character already counted
        if (text.substr(i, 2) == "\u00A0")
            width64 += hintedAdvance64(U'\u00A0');
        else
            width64 += hintedAdvance64(byte < 0x80 ? byte : U'\uFFFD');
    }
    // Whole pixels, and an even number of them: a label is centred on a point.
    const int width = (width64 + 63) / 64;
    return width + width % 2;
}

} // namespace chart
