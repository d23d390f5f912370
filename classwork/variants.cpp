/*
 * Draws catalogue-like motor ratings for a group. makeVariants samples a power class, a
 * synchronous speed, a slip and an overload ratio with Draw, and extremeVariants walks the ends of
 * the same ranges. Both turn each choice into rounded rating strings through catalogueRatings,
 * which keeps only motors whose whole calculation succeeds, and they number the kept motors
 * consecutively from 1.
 */
#include "classwork/variants.h"

#include "calc/errors.h"
#include "classwork/whole_number.h"
#include "workflow/course.h"

#include <cmath>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>

namespace classwork {
namespace {

struct PowerClass {
    double kilowatts;
    double slipFrom, slipTo;
};

constexpr std::array<PowerClass, 19> powers = {{
    {0.75, 0.05, 0.085}, {1.1, 0.05, 0.085}, {1.5, 0.05, 0.085},
    {2.2, 0.035, 0.06}, {3, 0.035, 0.06}, {4, 0.035, 0.06},
    {5.5, 0.025, 0.045}, {7.5, 0.025, 0.045}, {11, 0.025, 0.045}, {15, 0.025, 0.045},
    {18.5, 0.015, 0.03}, {22, 0.015, 0.03}, {30, 0.015, 0.03}, {37, 0.015, 0.03}, {45, 0.015, 0.03},
    {55, 0.01, 0.02}, {75, 0.01, 0.02}, {90, 0.01, 0.02}, {110, 0.01, 0.02},
}};
constexpr std::array<int, 4> syncSpeeds = {3000, 1500, 1000, 750};
constexpr double overloadFrom = 2.0, overloadTo = 3.0;
constexpr std::size_t triesPerVariant = 1000;

// Draws from the engine's own output only: the standard distributions
// differ between libraries, and the same seed must give the same group.
class Draw {
public:
    explicit Draw(std::uint64_t seed) : m_engine(seed) {}
    // Takes the raw 64-bit output modulo the size, so the pick depends only on the engine and not
    // on a library's distribution.
    std::size_t index(std::size_t size) { return static_cast<std::size_t>(m_engine() % size); }
    double between(double from, double to)
    {
        // The top 53 bits scaled by 2^-53 fill a double's mantissa exactly, giving a value below 1
        // that is the same on every platform.
        const double unit = static_cast<double>(m_engine() >> 11) * 0x1p-53; // [0, 1)
        return from + (to - from) * unit;
    }

private:
    std::mt19937_64 m_engine;
};

bool calculates(const std::array<std::string, 4>& ratings, const calc::NumberFormat& format)
{
    try {
        // The result is discarded; only whether the course completes matters.
        workflow::calculateMotor(ratings, format);
        return true;
    } catch (const calc::CalcError&) {
        return false;
    } catch (const workflow::EnterUnavailable&) {
        return false;
    }
}

// The ratings of a motor drawn so, rounded as a catalogue gives them; none
// where the maximum torque rounds to the rated one or below, or the motor does
// not calculate.
std::optional<std::array<std::string, 4>> catalogueRatings(const PowerClass& power, int sync, double slip,
                                                           double overload, const calc::NumberFormat& format)
{
    // For 3 kW at 1500 rev/min with slip 0,04 and overload 2,5, the rated speed is 1440, the rated
    // torque about 19,9 and the maximum torque lround(49,74) = 50.
    const long rated = std::lround(sync * (1 - slip));
    const double ratedTorque = power.kilowatts * 1000 / (rated / 9.55);
    const long maxTorque = std::lround(overload * ratedTorque);
    // Written as the windows write numbers, never by the C library's
    // locale, which would give "15," for 15 under uk_UA.
    const std::array<std::string, 4> ratings = {calc::formatGeneral(power.kilowatts, 4, format),
                                                wholeNumberText(rated), wholeNumberText(sync),
                                                wholeNumberText(maxTorque)};
    // The rounded maximum torque is compared against the unrounded rated torque.
    if (maxTorque <= ratedTorque || !calculates(ratings, format))
        return std::nullopt;
    return ratings;
}

} // namespace

std::vector<Variant> extremeVariants(const calc::NumberFormat& format)
{
    std::vector<Variant> variants;
    // This gives at most 19 powers × 4 speeds × 2 slips × 2 overload ratios, or 304 variants.
    // Numbers count only the kept variants, so they stay consecutive.
    for (const PowerClass& power : powers)
        for (int sync : syncSpeeds)
            for (double slip : {power.slipFrom, power.slipTo})
                for (double overload : {overloadFrom, overloadTo})
                    if (const auto ratings = catalogueRatings(power, sync, slip, overload, format))
                        variants.push_back({wholeNumberText(variants.size() + 1), {}, *ratings, {}});
    return variants;
}

std::vector<Variant> makeVariants(std::size_t count, std::uint64_t seed, const calc::NumberFormat& format)
{
    Draw draw(seed);
    std::vector<Variant> variants;
    std::set<std::array<std::string, 4>> taken;
    // Rejected and duplicate draws also count as tries. A count of 30 gives up after 31000 draws,
    // and a count of 0 returns at once.
    for (std::size_t tries = 0; variants.size() < count; ++tries) {
        if (tries >= triesPerVariant * (count + 1))
            throw std::invalid_argument("cannot make that many distinct variants");
        const PowerClass& power = powers[draw.index(powers.size())];
        const int sync = syncSpeeds[draw.index(syncSpeeds.size())];
        const double slip = draw.between(power.slipFrom, power.slipTo);
        const double overload = draw.between(overloadFrom, overloadTo);
        const std::optional<std::array<std::string, 4>> ratings = catalogueRatings(power, sync, slip, overload, format);
        // Duplicates are judged by the four rating strings, so two draws that round to the same
        // numbers give one variant.
        if (!ratings || taken.count(*ratings))
            continue;
        taken.insert(*ratings);
        variants.push_back({wholeNumberText(variants.size() + 1), {}, *ratings, {}});
    }
    return variants;
}

} // namespace classwork
