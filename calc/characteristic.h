#pragma once

// The mechanical characteristic: torque against slip by the Kloss formula,
// computed from the values the main window shows, read back from its texts.

#include "calc/extended.h"
#include "calc/number_text.h"

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace calc {

// The table's twenty slips 0.05 ... 1.00, each the extended value nearest
// the decimal one. Rounding them to double instead would change texts.
inline constexpr std::size_t slipCount = 20;
const std::array<Extended, slipCount>& SlipGrid();

// The three quantities of a table column, in the order the table shows them.
enum class Quantity : std::size_t { W = 0, n = 1, M = 2 };

// One column of the table: the values in extended precision and their texts
// with five significant digits.
struct CharacteristicRow {
    Extended slip;
    Extended omega;  // 1/s, row "W"
    Extended speed;  // rev/min, row "n"
    Extended torque; // N·m, row "M"
    std::string omegaText;
    std::string speedText;
    std::string torqueText;
};

// The three quantities one at a time.
Extended angularSpeedAt(const Extended& slip, double omegaSyncShown);
Extended speedAt(const Extended& slip, double syncSpeedRpm);
// Raises EZeroDivide for a zero critical slip.
Extended torqueAt(const Extended& slip, double maxTorqueNm, double slipCriticalShown);

// Receives each text of a column as soon as it is made.
using RowTextSink = std::function<void(Quantity, const std::string&)>;

// The column for one slip. Its texts go to `show` in the order W, n, M as
// they are made, since the table shows the angular speed and the speed of a
// column before its torque can fail.
// With 1500 rev/min, 220 N·m, 157.1 1/s and 0.1133 shown, decimal comma:
//   s = 0.05 -> "149,24", "1425", "162,52"    s = 0.10 -> "141,39", "1350", "218,3"
//   s = 1.00 -> "0", "0", "49,22"
CharacteristicRow characteristicRow(const Extended& slip, double syncSpeedRpm, double maxTorqueNm,
                                    double omegaSyncShown, double slipCriticalShown, const NumberFormat& format,
                                    const RowTextSink& show = {});

// A chart point: x is the torque in N·m, y the slip.
struct ChartPoint {
    double x = 0;
    double y = 0;
};

// The 21 chart points in order: (0, 0), then the torque at twenty slips that
// start at 0.05 and step by the table's first slip, each sum stored as a
// double (so they drift: the last is one unit in the last place above 1).
// Each point goes to `sink` as soon as it is made, so a consumer has (0, 0)
// before a zero critical slip raises EZeroDivide.
void chartSeriesPoints(double maxTorqueNm, double slipCriticalShown,
                       const std::function<void(const ChartPoint&)>& sink);

// The Kloss curve M(s) for drawing as a line: the torque at `segments` + 1
// evenly spaced slips from 0 to 1 (0 at s = 0), with the critical slip itself
// added where it lies inside, so that the line passes through the maximum.
// Points are (torque, slip) in slip order. Raises EZeroDivide for a zero
// critical slip.
// With 220 N·m and 0.1133: (0, 0) ... (220, 0.1133) ... (49.22..., 1)
std::vector<ChartPoint> klossCurve(double maxTorqueNm, double slipCriticalShown, std::size_t segments);

} // namespace calc
