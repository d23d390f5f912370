#pragma once

// The study's figure laid out once for every place that draws it (the
// desktop's window, the page, the printed report): a curve per
// characteristic with its caption and line style, the regions of the whole
// curve, the rated and critical points, and the bench's points. Torque runs
// along the bottom; up the left axis runs the slip, as in the chart of the
// natural characteristic, or the speed, the electric drive's n = f(M).

#include "study/study.h"

#include <cstddef>
#include <string>
#include <vector>

namespace study {

enum class ChartAxes { torqueSlip, speedTorque, angularSpeedTorque };

// Told apart on a printed page in black and white, in this order.
enum class LineStyle { solid, dashed, dotted, dashDot, dashDotDot };

struct FigurePoint {
    double torque = 0; // N·m, across
    double up = 0;     // S, n (об/хв) or W (1/с)
    friend bool operator==(const FigurePoint&, const FigurePoint&) = default;
};

struct FigureCurve {
    std::string caption; // "природна", "U/Uн = 0,8", as the tables name them
    LineStyle style = LineStyle::solid;
    std::vector<FigurePoint> points; // in slip order
};

// A stretch of the left axis and what the motor does there, by the natural
// characteristic's slips (against speed, its speeds).
struct FigureRegion {
    Region region;
    double from = 0; // on the left axis, from < to
    double to = 0;
};

struct FigureLandmark {
    FigurePoint at;
    std::string label; // "S ном.", "S кр.", "S' кр. (U/Uн = 0,8)"
};

struct StudyFigure {
    ChartAxes axes = ChartAxes::torqueSlip;
    std::string torqueTitle; // "M, Н м"
    std::string upTitle;     // "S", "n, об/хв", "W, 1/с"
    bool upIsSlip = true;    // the slip axis runs from 0 at the top down, as the natural chart's
    double upFrom = 0;       // the left axis's ends: the range's, in its units, widened to every curve's ends
    double upTo = 1;
    std::vector<FigureCurve> curves;
    std::vector<FigureRegion> regions; // only where the range goes beyond the motor region
    std::vector<FigureLandmark> landmarks;
    std::vector<FigurePoint> measured; // the bench's points, where there are any
};

// The torque across everything a figure draws (its curves and measured
// points), with a twentieth of that span free at either side, as every
// place that draws it sets its bottom axis.
struct TorqueSpan {
    double lower = 0;
    double upper = 1;
};
TorqueSpan torqueSpan(const StudyFigure& figure);

// The figure of a study over its range, widened to idle (S = 0) where it
// starts beyond: each curve drawn through `segments` + 1 evenly spaced slips
// and through its critical slips inside.
StudyFigure studyFigure(const Study& study, const workflow::CalculatedMotor& motor, ChartAxes axes,
                        std::size_t segments = 300);

} // namespace study
