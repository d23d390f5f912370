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
// format's decimal separator. Empty lines are skipped; a byte-order mark and
// any line ends are taken. A first line that begins with a word is a header:
// "n" (or "швидкість", "об/хв") makes the first column speeds, "S" (or
// "ковзання") slips, whatever `axis` says; units may follow ("n, об/хв").
// Raises StudyError with a line per bad row ("рядок 3: «1,2.5» — не число"):
// no pair of numbers, a number beyond a double, a slip outside `range`, a
// torque whose sign is not the region's (negative only where S < 0); and for
// no points at all.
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
    std::string deviationText;       // 3 significant digits, signed: "+2,02", "-1,97"
};

struct BenchComparison {
    std::vector<PointComparison> points;
    std::size_t largestPoint = 0;    // index into points of the largest |deviation|, the first on ties
    std::string largestText;         // that |deviation|, 3 significant digits
    std::string meanText;            // the mean |deviation|, 3 significant digits
    // For the report's conclusions: the mean and the largest, and a verdict on
    // the mean as shown: within 5 % good, within 10 % fair, beyond poor.
    std::string conclusion;
};

// Raises StudyError naming each row where the calculated torque is zero (a
// point at S = 0), since no deviation can be taken from it.
BenchComparison compareWithCalculation(const std::vector<BenchPoint>& points, const KlossParameters& characteristic,
                                       const calc::NumberFormat& format);

} // namespace study
