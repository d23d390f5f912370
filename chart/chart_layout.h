#pragma once

// The chart laid out once for a view (a stretch of torque along, of slip
// down): where its plot area stands, each axis's ticks and sub-ticks at
// their pixels with their labels, the title's and the axis titles' places
// and the landmarks' captions beside their points. QCustomPlot on the
// desktop is handed these (its ticker asks here, its margins are set from
// here); the page's canvas draws them as the module hands them over. Pixels
// count from the chart's top left corner, 788 × 496 (chart_style.h).

#include "chart/axis_ticks.h"
#include "chart/chart_style.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace chart {

// Around the plot: the space the chart keeps free at its edges (1 % of its
// width left, top and bottom, 2 % right), the title's row at the top.
inline constexpr int edgeLeft = 8;
inline constexpr int edgeTop = 5;
inline constexpr int edgeRight = 16;
inline constexpr int edgeBottom = 5;
inline constexpr int titlePadding = 2; // around the title
inline constexpr int titleRowHeight = titlePadding + textHeight + titlePadding;
inline constexpr int titleSpacing = 5; // between the title's row and the plot's box

// Where a plot area and its axes stand, the frame's ticks, labels and the
// axes' titles within.
struct PlotBox {
    int left, top, right, bottom;
};
// The chart's, below the title's row.
inline constexpr PlotBox chartPlotBox{edgeLeft, edgeTop + titleRowHeight + titleSpacing, chartWidth - edgeRight,
                                      chartHeight - edgeBottom};

// From the frame outwards on an axis's side: the ticks, a gap, the labels,
// a gap, the axis's title, and room up to the box's edge. An axis's title
// stands in a box one pixel taller than a label's (as the desktop's painter
// measures a line centred both ways). The frame's other two sides stand
// `frameInset` inside the box.
inline constexpr int axisTitleHeight = textHeight + 1;
inline constexpr int torqueLabelGap = 3;
inline constexpr int torqueTitleGap = 3;
inline constexpr int slipLabelGap = 5;
inline constexpr int slipTitleGap = 10;
inline constexpr int axisPadding = 5;
inline constexpr int frameInset = 15;

// A caption set off from its point: the caption's corner nearest the point
// (its left or right, its top or bottom) stands `dx`, `dy` pixels from it.
struct LandmarkCaption {
    int dx, dy;
    bool rightAligned, bottomAligned;
};
// The rated point's caption, then the critical point's (their texts are
// workflow::landmarkCaptions), towards the side where the curve leaves
// room: below right of the rated point, above left of the critical one.
extern const std::array<LandmarkCaption, 2> landmarkCaptions;

// The margin around drawn extras, of the torque range they span, so that
// they stand clear of the frame.
inline constexpr double extrasMargin = 0.03;

struct PlacedTick {
    double value;
    double at; // the pixel along its axis, as the view maps it (unrounded)
    std::string label;
};

struct PlacedAxis {
    std::vector<PlacedTick> ticks;
    std::vector<double> subTicks; // pixels along the axis
};

// The slip axis is the chart's left one; a figure in the chart's look may
// show another value up it (the speed), growing upwards.
struct ChartLayout {
    Range torque, slip;
    bool upwards = false;
    // The plot area: the frame's left and top pixel, and those past its
    // right and bottom side (the axes' ranges end there).
    int left, top, right, bottom;
    PlacedAxis torqueAxis; // pixels across: 0 at the chart's left
    PlacedAxis slipAxis;   // pixels down, slip growing downwards
    // Where the texts stand: each by its centre, but for the slip labels,
    // which end at `slipLabelsRight`; a torque label is centred on its tick
    // across, a slip label on its tick down; the slip axis's title is turned
    // a quarter to the left.
    double titleX, titleY;
    double torqueLabelsY;
    double slipLabelsRight;
    double torqueTitleX, torqueTitleY;
    double slipTitleX, slipTitleY;

    double xOf(double torque) const;
    double yOf(double slip) const;
};

ChartLayout chartLayout(const Range& torque, const Range& slip, const calc::NumberFormat& format);

// The axes alone (no title) in `box`, ticked as given.
ChartLayout axesLayout(const Range& torque, const AxisTicks& torqueValues, const Range& left,
                       const AxisTicks& leftValues, bool upwards, const PlotBox& box,
                       const calc::NumberFormat& format);

// The torque axis over the markers and the extras drawn (the latter with
// `extrasMargin` around all of it); over one value alone, the current
// range's width centred on it; the current range where nothing is drawn.
Range fittedTorqueRange(const std::optional<Range>& markers, const std::optional<Range>& extras,
                        const Range& current);

} // namespace chart
