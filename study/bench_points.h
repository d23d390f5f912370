#pragma once

// The bench's measured points against the calculated characteristic: pairs
// of speed (or slip) and torque the student measured, as typed, pasted from a
// spreadsheet or read from a CSV file; each point's calculated torque at its
// slip and its deviation in per cent, the largest and the mean.

#include "calc/extended.h"
#include "calc/number_text.h"
#include "study/kloss_parameters.h"
#include "study/slip_range.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace study {

// What the first number of a pair is.
enum class MeasuredAxis { speed, slip }; // n, об/хв, or S

// A measured point, with the line it was read from (1 for the first line).
struct BenchPoint {
    std::size_t line = 0;
    calc::Extended slip;   // as read, or from the speed: (n синхр. - n) / n синхр.
    calc::Extended torque; // N·m, as read
    std::string firstText; // the speed or slip as typed, trimmed
    std::string torqueText; // as typed, trimmed
};

// Reads the points, one pair a line. The two numbers are separated by a tab,
// ";" or spaces, or by "," where the decimal separator is "."; numbers use the
// format's decimal separator. Empty lines are skipped. A first line whose
// first field is no number is a header: "n" (or "швидкість", "об/хв") makes
// the first column speeds, "S" (or "ковзання") slips, whatever `axis` says.
// Raises StudyError with a line per bad row ("рядок 3: …"), for no points at
// all, and for a point whose slip lies outside `range`.
std::vector<BenchPoint> readBenchPoints(std::string_view text, MeasuredAxis axis,
                                        const KlossParameters& characteristic, const SlipRange& range,
                                        const calc::NumberFormat& format);

// One point against the calculation.
struct PointComparison {
    BenchPoint point;
    calc::Extended calculatedTorque;
    calc::Extended deviationPercent; // (M виміряний - M розрахунковий) / M розрахунковий · 100
    std::string slipText;            // 4 significant digits
    std::string calculatedTorqueText; // 5 significant digits, as the table
    std::string deviationText;       // 3 significant digits, signed
};

struct BenchComparison {
    std::vector<PointComparison> points;
    std::size_t largestPoint = 0;    // index into points of the largest |deviation|
    std::string largestText;         // that |deviation|, 3 significant digits
    std::string meanText;            // the mean |deviation|, 3 significant digits
    std::string conclusion;          // a sentence for the report's conclusions
};

// Raises StudyError naming the row where the calculated torque is zero (a
// point at S = 0), since no deviation can be taken from it.
BenchComparison compareWithCalculation(const std::vector<BenchPoint>& points, const KlossParameters& characteristic,
                                       const calc::NumberFormat& format);

} // namespace study
