/*
 * Handles slips as whole twentieths, in steps of 0,05. A range is a pair of twentieth indices, and
 * its slips and texts are built from those integers. A typed range is read by matching each end to
 * an index within ±farthestTwentieth. Regions split the slip axis at 0 and 1.
 */
#include "study/slip_range.h"

#include "calc/errors.h"
#include "study/study_error.h"
#include "text/pieces.h"
#include "text/spaces.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace study {

// Integer arithmetic gives an exact two-decimal text: −3 twentieths is 15 hundredths, written
// "-0,15" with a comma separator.
std::string slipText(int twentieths, const calc::NumberFormat& format)
{
    const int hundredths = std::abs(twentieths) * 5;
    std::string text = (twentieths < 0 ? "-" : "") + std::to_string(hundredths / 100) + format.decimalSeparator;
    text += char('0' + hundredths % 100 / 10);
    text += char('0' + hundredths % 10);
    return text;
}

// A range that starts above slip 0 is extended down to 0, and its end is kept.
SlipRange figureRange(const SlipRange& range) { return {std::min(range.first, 0), range.last}; }

std::vector<calc::Extended> slipsOf(const SlipRange& range)
{
    std::vector<calc::Extended> slips;
    // Each slip is read from its point-separated text rather than computed as i/20, so the
    // Extended holds the exact decimal.
    for (int i = range.first; i <= range.last; ++i)
        slips.push_back(calc::Extended::fromDecimal(slipText(i, {'.', ""})));
    return slips;
}

SlipRange readSlipRange(std::string_view text, const calc::NumberFormat& format)
{
    const calc::Extended farthest(farthestTwentieth / 20.0);
    const std::string why = "діапазон ковзань «" + std::string(text) + "» не підходить: потрібні два ковзання через «;», "
        + "кратні " + slipText(1, format) + ", від " + calc::formatGeneral(-farthest, 4, format) + " до "
        + calc::formatGeneral(farthest, 4, format) + ", перше менше за друге";
    const std::vector<std::string_view> ends = text::piecesBetween(text, ";");
    if (ends.size() != 2)
        throw StudyError(why);
    const auto twentieths = [&](std::string_view given) {
        calc::Extended slip;
        try {
            slip = calc::parseNumber(text::withoutSpacesAround(given), format);
        } catch (const calc::CalcError&) {
            throw StudyError(why);
        }
        // Only a value equal to some twentieth is accepted: 0,07 matches none and raises.
        for (int i = -farthestTwentieth; i <= farthestTwentieth; ++i)
            if (calc::Extended::fromDecimal(slipText(i, {'.', ""})) == slip)
                return i;
        throw StudyError(why);
    };
    const SlipRange range{twentieths(ends[0]), twentieths(ends[1])};
    // Equal ends are refused too, so a range read here always has at least two slips.
    if (range.first >= range.last)
        throw StudyError(why);
    return range;
}

std::string slipRangeText(const SlipRange& range, const calc::NumberFormat& format)
{
    return calc::formatGeneral(slipsOf({range.first, range.first}).front(), 4, format) + ";"
        + calc::formatGeneral(slipsOf({range.last, range.last}).front(), 4, format);
}

Region regionOf(const calc::Extended& slip)
{
    // Slip 0 and slip 1 both fall in the motor region.
    if (slip < 0)
        return Region::generator;
    return slip > 1 ? Region::braking : Region::motor;
}

const char* regionName(Region region)
{
    switch (region) {
    case Region::generator:
        return "генераторний режим";
    case Region::motor:
        return "руховий режим";
    case Region::braking:
        return "гальмування противмиканням";
    }
    return "";
}

} // namespace study
