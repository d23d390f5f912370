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
                                    double omegaSyncShown, double slipCriticalShown)
{
    CharacteristicRow row;
    row.slip = slip;
    row.omega = angularSpeedAt(slip, omegaSyncShown);
    row.speed = speedAt(slip, syncSpeedRpm);
    row.torque = torqueAt(slip, maxTorqueNm, slipCriticalShown);
    row.omegaText = formatGeneral(row.omega, 5);
    row.speedText = formatGeneral(row.speed, 5);
    row.torqueText = formatGeneral(row.torque, 5);
    return row;
}

void emitChartSeriesPoints(double maxTorqueNm, double slipCriticalShown,
                           const std::function<void(const ChartPoint&)>& sink)
{
    sink({0, 0});
    double slip = 0.05;
    for (std::size_t i = 0; i < SlipGrid.size(); ++i) {
        sink({storeDouble(torqueAt(slip, maxTorqueNm, slipCriticalShown)), slip});
        slip = storeDouble(slip + SlipGrid[0]);
    }
}

std::vector<ChartPoint> chartSeriesPoints(double maxTorqueNm, double slipCriticalShown)
{
    std::vector<ChartPoint> points;
    emitChartSeriesPoints(maxTorqueNm, slipCriticalShown, [&](const ChartPoint& p) { points.push_back(p); });
    return points;
}

} // namespace calc
