#pragma once

// The study's figure (study_chart.h) laid out once, at the size it is drawn,
// for every place that draws it (the desktop's window and pictures, the
// page's canvas and its PDF): the axes in the natural chart's look, the
// legend in rows of its own under the plot, where it hides no line, the
// regions' bands with their names, and the landmarks' labels beside their
// points, clear of each other. Pixels count from the figure's top left
// corner; the painters map the figure's values with `axes.xOf` and `yOf`.

#include "chart/chart_layout.h"
#include "study/study_chart.h"

#include <optional>
#include <string>
#include <vector>

namespace study {

inline constexpr int legendColumns = 4;
inline constexpr int legendIconWidth = 44;
inline constexpr int legendRowHeight = chart::textHeight + 4;
inline constexpr int figureGap = 6; // between a point and its label, a band's edge and its name, an icon and its caption

struct PlacedBand {
    Region region;
    double top, bottom; // pixels down, top < bottom, not yet clipped to the plot
    // The name at the band's upper edge, on the side its curves leave free:
    // generating, the torque is negative and the curves keep to the left.
    // Its top left corner, or its top right one where `nameRightAligned`.
    double nameX, nameTop;
    bool nameRightAligned;
};

// Characteristics that share a point (in M = f(S), (R2 + Rд)/R2 = k and
// f/fн = 1/k share their critical one) share a label, a line each.
struct PlacedLabel {
    FigurePoint at;
    std::vector<std::string> lines;
    int left, top, width, height;
};

struct LegendEntry {
    std::string caption;
    std::optional<LineStyle> line; // none: the bench's cross
    int iconLeft, iconRight, captionLeft;
    double middle; // of the entry's row, down
};

struct FigureLayout {
    chart::ChartLayout axes; // the slip's fields hold the left axis, slip or speed
    std::vector<PlacedBand> bands;
    std::vector<PlacedLabel> labels;
    std::vector<LegendEntry> legend;
};

// An empty figure (no curves) lays out the frame alone, without ticks.
FigureLayout figureLayout(const StudyFigure& figure, const calc::NumberFormat& format, int width, int height);

} // namespace study
