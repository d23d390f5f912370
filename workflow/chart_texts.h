#pragma once

// What the chart says beyond its markers, as texts and points: a marker's
// tooltip, the pointer's read-out, and the calculated motor's extras (the
// Kloss curve and the rated and critical points, each with its text). The
// desktop chart and the browser page's chart both show these.

#include "calc/characteristic.h"
#include "workflow/state.h"

#include <array>
#include <string>
#include <vector>

namespace workflow {

// The tooltip of a marker: the slip and torque texts the table shows for its
// slip, or for a marker whose column is empty its torque in the table's form
// (written in `format`).
// (0, 0) -> "S = 0   M = 0"; the marker of s = 0.10 -> "S = 0,10   M = 218,3 Н м"
std::string markerToolTip(const SeriesPoint& marker, const TableWindowState& table, const calc::NumberFormat& format);

// The values under the pointer, four digits each: "S = 0,1234   M = 210,5"
std::string pointerReadout(double slip, double torque, const calc::NumberFormat& format);

// The calculated motor's extras: the curve where the maximum torque and the
// critical slip read as numbers, the two landmarks (rated, then critical)
// where the rated point does too; empty where they do not.
struct MotorChartExtras {
    std::vector<calc::ChartPoint> curve;     // x torque, y slip, in order of slip
    std::vector<SeriesPoint> landmarks;      // none or two
    std::array<std::string, 2> landmarkTexts; // "М ном., S ном.: S = 0,02667   M = 98,116 Н м", ...
};
MotorChartExtras motorChartExtras(const CalculatedMotor& motor);

// The landmarks' captions on the chart, rated then critical.
inline constexpr std::array<const char*, 2> landmarkCaptions = {"М ном., S ном.", "М max, S кр."};

} // namespace workflow
