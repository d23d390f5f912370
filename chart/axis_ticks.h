#pragma once

// Which ticks each axis of the chart has over a range, and how their labels
// read. The torque axis takes about five ticks a readable step apart (1, 2,
// 2.5 or 5 times a power of ten) with sub-ticks between them; the slip axis
// one every 0.05 with five between. Every value comes from the four
// operations and exact decimal powers, so that the same range gives the same
// ticks and labels on every processor and in every browser.

#include "calc/number_text.h"

#include <string>
#include <vector>

namespace chart {

struct Range {
    double lower = 0;
    double upper = 0;
    double size() const { return upper - lower; }
    bool operator==(const Range&) const = default;
};

struct AxisTicks {
    std::vector<double> ticks;
    std::vector<double> subTicks;
    bool operator==(const AxisTicks&) const = default;
};

// The step of about five ticks over the range, the readable one nearest:
// (0, 220) -> 50   (152.3, 167.9) -> 2.5   (0, 5) -> 1   (0, 0.012) -> 0.0025
double readableTickStep(const Range& range);

// The sub-ticks between two ticks `step` apart, by the step's leading digits:
// 1 -> 4, 2 -> 3, 2.5 -> 4, 5 -> 4 (a sub-tick a readable step apart); but
// 1000 -> 1.
int subTickCount(double step);

// The multiples of `step` within the range, and `subTicks` evenly between
// each two of them (reaching out from the ticks just beyond each end).
AxisTicks axisTicks(const Range& range, double step, int subTicks);

AxisTicks torqueTicks(const Range& torque);
AxisTicks slipTicks(const Range& slip);

// A tick's label in the pattern "#,##0.###": up to three decimals, trailing
// zeros dropped, thousands grouped; a value that rounds to zero is "0".
// (0.05, ',', " ") -> "0,05"   (0.1, ...) -> "0,1"   (1, ...) -> "1"   (1234.5, ',', " ") -> "1 234,5"
// (-12.5, '.', ",") -> "-12.5"   (0.0625, ',', " ") -> "0,063"   (-0.0004, ...) -> "0"
std::string axisLabel(double value, const calc::NumberFormat& format);

} // namespace chart
