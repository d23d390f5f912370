#pragma once

// The faces the program lays its texts out in, as far as laying out needs
// them: Liberation Serif Regular and Bold (Times New Roman's widths) for the
// report, Liberation Sans Regular for the charts. Each character's advance
// width in font units (unitsPerEm to the em), for the characters the
// program's texts can hold. Every painter draws them without kerning, so a
// text is as wide on any as here. The tables are generated from the
// installed fonts by font_metrics.py.

#include <cstdint>
#include <span>
#include <string_view>

namespace fonts {

struct CodeRun {
    char32_t first, last;
    std::uint16_t at; // index of `first`'s advance
};

struct FaceMetrics {
    int unitsPerEm;
    int ascender;  // above the baseline
    int descender; // below it, positive
    int lineGap;   // between one line's descent and the next one's ascent
    std::span<const CodeRun> runs;
    std::span<const std::uint16_t> advances;

    // A character the face lacks counts as wide as a digit.
    int advance(char32_t character) const;
};

extern const FaceMetrics serifRegular;
extern const FaceMetrics serifBold;
extern const FaceMetrics sansRegular;

// The next character of UTF-8 text from `at`, which it moves past; a byte
// that begins no character stands for one of its own (U+FFFD).
char32_t nextCharacter(std::string_view text, std::size_t& at);

} // namespace fonts
