#include "calc/characteristic.h"

#include "calc/float_ops.h"
#include "calc/number_text.h"

namespace calc {

long double angularSpeedAt(long double slip, double omegaSyncShown)
{
    return omegaSyncShown - omegaSyncShown * slip;
}

long double speedAt(long double slip, double syncSpeedRpm)
{
    return syncSpeedRpm - syncSpeedRpm * slip;
}

long double torqueAt(long double slip, double maxTorqueNm, double slipCriticalShown)
{
    const long double toCritical = divide(slip, slipCriticalShown);
    const long double fromCritical = divide(slipCriticalShown, slip);
    return divide(2 * static_cast<long double>(maxTorqueNm), toCritical + fromCritical);
}

CharacteristicRow characteristicRow(long double slip, double syncSpeedRpm, double maxTorqueNm,
                                    double omegaSyncShown, double slipCriticalShown, const RowTextSink& show)
{
    const auto shown = [&](Quantity quantity, const std::string& text) {
        if (show)
            show(quantity, text);
        return text;
    };
    CharacteristicRow row;
    row.slip = slip;
    row.omega = angularSpeedAt(slip, omegaSyncShown);
    row.omegaText = shown(Quantity::W, formatGeneral(row.omega, 5));
    row.speed = speedAt(slip, syncSpeedRpm);
    row.speedText = shown(Quantity::n, formatGeneral(row.speed, 5));
    row.torque = torqueAt(slip, maxTorqueNm, slipCriticalShown);
    row.torqueText = shown(Quantity::M, formatGeneral(row.torque, 5));
    return row;
}

void chartSeriesPoints(double maxTorqueNm, double slipCriticalShown,
                       const std::function<void(const ChartPoint&)>& sink)
{
    sink({0, 0});
    double slip = 0.05;
    for (std::size_t i = 0; i < SlipGrid.size(); ++i) {
        sink({storeDouble(torqueAt(slip, maxTorqueNm, slipCriticalShown)), slip});
        slip = storeDouble(slip + SlipGrid[0]);
    }
}

std::vector<ChartPoint> klossCurve(double maxTorqueNm, double slipCriticalShown, std::size_t segments)
{
    std::vector<ChartPoint> points;
    points.reserve(segments + 2);
    points.push_back({0, 0});
    for (std::size_t i = 1; i <= segments; ++i) {
        const long double slip = static_cast<long double>(i) / segments;
        const long double previous = static_cast<long double>(i - 1) / segments;
        if (slipCriticalShown > previous && slipCriticalShown < slip)
            points.push_back({storeDouble(torqueAt(slipCriticalShown, maxTorqueNm, slipCriticalShown)), slipCriticalShown});
        points.push_back({storeDouble(torqueAt(slip, maxTorqueNm, slipCriticalShown)), static_cast<double>(slip)});
    }
    return points;
}

} // namespace calc
