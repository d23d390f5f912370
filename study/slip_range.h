#pragma once

// The slips a study's tables and curves run over: by default the natural
// table's 0,05 … 1,00; the whole range, generator (S < 0), motor (0 … 1) and
// counter-current braking (S > 1), where the student asks for it. Always in
// steps of 0,05, so that every slip the natural table has is the same value
// here and gives the same texts.

#include "calc/extended.h"
#include "calc/number_text.h"

#include <string>
#include <string_view>
#include <vector>

namespace study {

// From first to last, both counted in twentieths (0,05): -20 … 40 is S = -1 … 2.
struct SlipRange {
    int first = 1;
    int last = 20;
    friend bool operator==(const SlipRange&, const SlipRange&) = default;
};

inline constexpr SlipRange tableRange{1, 20};
inline constexpr SlipRange wholeRange{-20, 40};
// Beyond S = ±5 the curve says nothing a lab needs, and the tables grow long.
inline constexpr int farthestTwentieth = 100;

// The stretch a figure shows and the bench's points may lie in: the range,
// widened to idle (S = 0) where it starts beyond it, since a lightly loaded
// motor runs at slips below the table's first.
SlipRange figureRange(const SlipRange& range);

// The slips of the range, each the extended value nearest the decimal one.
std::vector<calc::Extended> slipsOf(const SlipRange& range);

// A slip's text as the table's column headers write it: "0,05", "-0,95", "2,00".
std::string slipText(int twentieths, const calc::NumberFormat& format);

// Reads "FIRST;LAST", for instance "-1;2"; spaces around either are allowed.
// Raises StudyError for anything else, a slip that is no multiple of 0,05, a
// first slip not below the last, or one beyond ±5.
SlipRange readSlipRange(std::string_view text, const calc::NumberFormat& format);

// The range as readSlipRange reads it: "-1;2", "0,05;1".
std::string slipRangeText(const SlipRange& range, const calc::NumberFormat& format);

// Where a slip lies on the whole curve.
enum class Region { generator, motor, braking };
Region regionOf(const calc::Extended& slip);
// "генераторний режим", "руховий режим", "гальмування противмиканням"
const char* regionName(Region region);

} // namespace study
