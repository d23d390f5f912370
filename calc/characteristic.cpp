/*
 * Builds the table columns and chart points of the mechanical characteristic from the shown
 * synchronous speed, maximum torque and critical slip. Table columns come from the shared slip
 * grid, and the torque follows the Kloss formula 2·Mmax / (s/sk + sk/s). The chart series and the
 * drawn curve use the same torque but hand on doubles.
 */
#include "calc/characteristic.h"

#include "calc/float_ops.h"
#include "calc/number_text.h"

namespace calc {

const std::array<Extended, slipCount>& SlipGrid()
{
    // Built once, on the first call, from decimal strings, so each slip is the extended value
    // nearest the decimal and not a rounded double.
    static const std::array<Extended, slipCount> grid = [] {
        constexpr std::array<const char*, slipCount> decimals = {
            "0.05", "0.10", "0.15", "0.20", "0.25", "0.30", "0.35", "0.40", "0.45", "0.50",
            "0.55", "0.60", "0.65", "0.70", "0.75", "0.80", "0.85", "0.90", "0.95", "1.00"};
        std::array<Extended, slipCount> slips;
        for (std::size_t i = 0; i < slipCount; ++i)
            slips[i] = Extended::fromDecimal(decimals[i]);
        return slips;
    }();
    return grid;
}

Extended angularSpeedAt(const Extended& slip, double omegaSyncShown)
{
    // With 157.1 shown and s = 0.05 this gives 157.1 − 7.855, shown to five digits as "149,24".
    return Extended(omegaSyncShown) - Extended(omegaSyncShown) * slip;
}

Extended speedAt(const Extended& slip, double syncSpeedRpm)
{
    return Extended(syncSpeedRpm) - Extended(syncSpeedRpm) * slip;
}

Extended torqueAt(const Extended& slip, double maxTorqueNm, double slipCriticalShown)
{
    const Extended toCritical = divide(slip, slipCriticalShown);
    const Extended fromCritical = divide(slipCriticalShown, slip);
    // At s = sk both ratios are 1, so the torque is the maximum torque. The callers here start at
    // s > 0 and emit the origin themselves, since s = 0 would make the second division fail.
    return divide(2 * Extended(maxTorqueNm), toCritical + fromCritical);
}

CharacteristicRow characteristicRow(const Extended& slip, double syncSpeedRpm, double maxTorqueNm,
                                    double omegaSyncShown, double slipCriticalShown, const NumberFormat& format,
                                    const RowTextSink& show)
{
    // Each text goes to the sink before the next quantity is computed, so W and n reach the table
    // even when torqueAt raises.
    const auto shown = [&](Quantity quantity, const std::string& text) {
        if (show)
            show(quantity, text);
        return text;
    };
    CharacteristicRow row;
    row.slip = slip;
    row.omega = angularSpeedAt(slip, omegaSyncShown);
    row.omegaText = shown(Quantity::W, formatGeneral(row.omega, 5, format));
    row.speed = speedAt(slip, syncSpeedRpm);
    row.speedText = shown(Quantity::n, formatGeneral(row.speed, 5, format));
    row.torque = torqueAt(slip, maxTorqueNm, slipCriticalShown);
    row.torqueText = shown(Quantity::M, formatGeneral(row.torque, 5, format));
    return row;
}

void chartSeriesPoints(double maxTorqueNm, double slipCriticalShown,
                       const std::function<void(const ChartPoint&)>& sink)
{
    sink({0, 0});
    double slip = 0.05;
    for (std::size_t i = 0; i < slipCount; ++i) {
        sink({storeDouble(torqueAt(slip, maxTorqueNm, slipCriticalShown)), slip});
        // The steps begin at the double 0.05, not the grid's extended value, and each sum is
        // stored back as a double.
        slip = storeDouble(slip + SlipGrid()[0]);
    }
}

std::vector<ChartPoint> klossCurve(double maxTorqueNm, double slipCriticalShown, std::size_t segments)
{
    std::vector<ChartPoint> points;
    // Room for the origin, one point per segment and at most one critical point.
    points.reserve(segments + 2);
    points.push_back({0, 0});
    for (std::size_t i = 1; i <= segments; ++i) {
        const Extended slip = Extended(static_cast<double>(i)) / Extended(static_cast<double>(segments));
        const Extended previous = Extended(static_cast<double>(i - 1)) / Extended(static_cast<double>(segments));
        // The bounds are strict, so a critical slip that falls on a grid slip is not added twice.
        // With 10 segments and 0.1133, i = 2 inserts (220, 0.1133) between the points at 0.1 and
        // 0.2.
        if (slipCriticalShown > previous && slipCriticalShown < slip)
            points.push_back({storeDouble(torqueAt(slipCriticalShown, maxTorqueNm, slipCriticalShown)), slipCriticalShown});
        points.push_back({storeDouble(torqueAt(slip, maxTorqueNm, slipCriticalShown)), slip.toDouble()});
    }
    return points;
}

} // namespace calc
