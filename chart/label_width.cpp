#include "chart/label_width.h"

#include "fonts/liberation.h"

namespace chart {

namespace {

const fonts::FaceMetrics& face = fonts::sansRegular;

// The font is hinted at whole pixels to the em (8 pt at 96 to the inch comes
// to 11), each advance cut down to a 64th of a pixel.
constexpr int hintedEm = 11;
int hintedAdvance64(char32_t c) { return face.advance(c) * hintedEm * 64 / face.unitsPerEm; }

bool isLabelCharacter(char32_t c)
{
    return (c >= U'0' && c <= U'9') || c == U',' || c == U'.' || c == U' ' || c == U'\u00A0' || c == U'-';
}

template <typename Width64>
int wholePixels(std::string_view text, Width64 width64Of)
{
    int width64 = 0;
    for (std::size_t at = 0; at < text.size();)
        width64 += width64Of(fonts::nextCharacter(text, at));
    return (width64 + 63) / 64;
}

} // namespace

int labelWidth(std::string_view text)
{
    const int width = wholePixels(text, [](char32_t c) { return hintedAdvance64(isLabelCharacter(c) ? c : U'0'); });
    return width + width % 2;
}

int textWidth(std::string_view text) { return wholePixels(text, hintedAdvance64); }

} // namespace chart
