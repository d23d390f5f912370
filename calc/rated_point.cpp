/*
 * Derives the rated point's five parameters from the four catalogue ratings, each from the stored
 * doubles of the ones before it, and formats them for display.
 */
#include "calc/rated_point.h"

#include "calc/float_ops.h"
#include "calc/number_text.h"

namespace calc {
namespace {

// Revolutions per minute to radians per second, as the catalogue tables do
// it: the extended value nearest 9.55, not 30/pi.
const Extended& rpmPerRadianPerSecond()
{
    static const Extended value = Extended::fromDecimal("9.55");
    return value;
}

} // namespace

RatedPoint computeRatedPoint(const MotorRatings& ratings)
{
    RatedPoint point;
    // With the ratings {15, 1460, 1500, 220}, 1460 / 9.55 ≈ 152.88 1/s and 1500 / 9.55 ≈ 157.07
    // 1/s; the torque is then 15 000 W / 152.88 ≈ 98.116 N·m.
    point.omegaRated = storeDouble(divide(ratings.ratedSpeedRpm, rpmPerRadianPerSecond()));
    point.omegaSync = storeDouble(divide(ratings.syncSpeedRpm, rpmPerRadianPerSecond()));
    point.torqueRated = storeDouble(divide(Extended(ratings.ratedPowerKw) * 1000, point.omegaRated));
    point.slipRated = storeDouble(
        divide(Extended(point.omegaSync) - point.omegaRated, point.omegaSync));
    const Extended overload = divide(ratings.maxTorqueNm, point.torqueRated);
    // The critical slip is s_rated · (λ + √(λ² − 1)), with λ the overload ratio; in the example λ
    // ≈ 220 / 98.116 ≈ 2.242 and the root ≈ 2.007, so 0.02667 × 4.249 ≈ 0.1133.
    point.slipCritical = storeDouble(Extended(point.slipRated) * (overload + squareRoot(overload * overload - 1)));
    return point;
}

std::array<std::string, 5> ratedPointTexts(const RatedPoint& point, const NumberFormat& format)
{
    return {formatGeneral(point.omegaRated, 4, format), formatGeneral(point.omegaSync, 4, format),
            formatGeneral(point.torqueRated, 5, format), formatGeneral(point.slipRated, 4, format),
            formatGeneral(point.slipCritical, 4, format)};
}

} // namespace calc
