#pragma once

// Liberation Serif Regular and Bold, with Times New Roman's widths, as far
// as laying out a page needs them:
// each character's advance width, in font units (unitsPerEm to the em), for
// the characters the report can hold. Both painters of the report draw with
// these fonts and without kerning, so a text is as wide on either as here.
// Generated from the installed fonts by font_metrics.py.

#include <array>
#include <cstdint>

namespace report::fonts {

struct CodeRun {
    char32_t first, last;
    std::uint16_t at; // index of `first`'s advance
};

extern const int unitsPerEm;
extern const int ascender;  // above the baseline
extern const int descender; // below it, positive
extern const int lineGap;   // between one line's descent and the next one's ascent
extern const std::array<CodeRun, 19> codeRuns;
extern const std::array<std::uint16_t, 350> regularAdvances;
extern const std::array<std::uint16_t, 350> boldAdvances;

} // namespace report::fonts
