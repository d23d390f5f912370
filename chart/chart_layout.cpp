/*
 * Lays the chart out for a torque range and a slip range. chartLayout picks both axes' ticks,
 * hands them with the chart's plot box to axesLayout, and adds the title's centre. axesLayout
 * measures the slip labels first, because the widest one sets the frame's left side; it maps ticks
 * to pixels through xOf and yOf only after all four sides are set, since both read them.
 * fittedTorqueRange chooses a torque range from what is drawn.
 */
#include "chart/chart_layout.h"

#include "chart/label_width.h"

#include <algorithm>
#include <cmath>

namespace chart {

// Pixels count downwards. The rated point's caption has its top left corner 10 right of its point
// and 6 below it; the critical point's caption has its bottom right corner 28 left of its point
// and 2 above it.
const std::array<LandmarkCaption, 2> landmarkCaptions = {{
    {10, 6, false, false},
    {-28, -2, true, true},
}};

double ChartLayout::xOf(double value) const
{
    // The map is linear from torque.lower at left to torque.upper at right: over (0, 220) with
    // left 69 and right 757, the value 110 lands at 413.
    return left + (value - torque.lower) / torque.size() * (right - left);
}

double ChartLayout::yOf(double value) const
{
    const double along = (value - slip.lower) / slip.size() * (bottom - top);
    return upwards ? bottom - along : top + along;
}

ChartLayout chartLayout(const Range& torque, const Range& slip, const calc::NumberFormat& format)
{
    ChartLayout layout = axesLayout(torque, torqueTicks(torque), slip, slipTicks(slip), false, chartPlotBox, format);
    // The title is centred between the edges at (8 + 788 − 16) / 2 = 390, and its row's middle is
    // at 5 + 2 + 6.5 = 13.5.
    layout.titleX = (edgeLeft + chartWidth - edgeRight) / 2.0;
    layout.titleY = edgeTop + titlePadding + textHeight / 2.0;
    return layout;
}

ChartLayout axesLayout(const Range& torque, const AxisTicks& torqueValues, const Range& slip,
                       const AxisTicks& slipValues, bool upwards, const PlotBox& box,
                       const calc::NumberFormat& format)
{
    std::vector<std::string> slipLabels;
    int widest = 0;
    for (double value : slipValues.ticks) {
        slipLabels.push_back(axisLabel(value, format));
        widest = std::max(widest, labelWidth(slipLabels.back()));
    }

    ChartLayout layout{};
    layout.torque = torque;
    layout.slip = slip;
    layout.upwards = upwards;
    // The frame's top and bottom sides are lines on the rows where slip's
    // range begins and ends.
    // An axis without a tick in view has no room for ticks or labels.
    const int slipTicksRoom = slipLabels.empty() ? 0 : tickLength;
    const int slipLabelsRoom = slipLabels.empty() ? 0 : slipLabelGap + widest;
    const int slipTitleRoom = slipTitleGap + axisTitleHeight;
    // The rooms outward from the frame are summed back from the box's edge: in the chart's box
    // (left 8) with "0,05" as the widest label (22 px), 8 + 5 + 24 + 27 + 5 = 69.
    layout.left = box.left + axisPadding + slipTitleRoom + slipLabelsRoom + slipTicksRoom;
    layout.top = box.top + frameInset - 1;
    layout.right = box.right - frameInset;
    const int torqueTicksRoom = torqueValues.ticks.empty() ? 0 : tickLength;
    const int torqueLabelsRoom = torqueValues.ticks.empty() ? 0 : torqueLabelGap + textHeight;
    const int torqueTitleRoom = torqueTitleGap + axisTitleHeight;
    // In the chart's box (bottom 491) with torque ticks in view, the bottom is 491 − 1 − (5 + 16 +
    // 17 + 5) = 447.
    layout.bottom = box.bottom - 1 - (torqueTicksRoom + torqueLabelsRoom + torqueTitleRoom + axisPadding);

    for (std::size_t i = 0; i < torqueValues.ticks.size(); ++i) {
        const double value = torqueValues.ticks[i];
        layout.torqueAxis.ticks.push_back({value, layout.xOf(value), axisLabel(value, format)});
    }
    for (double value : torqueValues.subTicks)
        layout.torqueAxis.subTicks.push_back(layout.xOf(value));
    for (std::size_t i = 0; i < slipValues.ticks.size(); ++i) {
        const double value = slipValues.ticks[i];
        layout.slipAxis.ticks.push_back({value, layout.yOf(value), slipLabels[i]});
    }
    for (double value : slipValues.subTicks)
        layout.slipAxis.subTicks.push_back(layout.yOf(value));

    layout.torqueLabelsY = layout.bottom + torqueTicksRoom + torqueLabelGap + textHeight / 2.0;
    layout.slipLabelsRight = layout.left - slipTicksRoom - slipLabelGap;
    layout.torqueTitleX = (layout.left + layout.right) / 2.0;
    layout.torqueTitleY = layout.bottom + torqueTicksRoom + torqueLabelsRoom + torqueTitleGap + axisTitleHeight / 2.0;
    // The title's centre is found by backing out through every room to the title's box, then
    // moving half its height in: with the figures above, 69 − 5 − 27 − 24 + 7 = 20.
    layout.slipTitleX = layout.left - slipTicksRoom - slipLabelsRoom - slipTitleRoom + axisTitleHeight / 2.0;
    layout.slipTitleY = (layout.top + layout.bottom) / 2.0;
    return layout;
}

Range fittedTorqueRange(const std::optional<Range>& markers, const std::optional<Range>& extras,
                        const Range& current)
{
    std::optional<Range> range = markers;
    if (extras)
        range = range ? Range{std::min(range->lower, extras->lower), std::max(range->upper, extras->upper)} : *extras;
    if (!range)
        return current;
    // A single value takes the current range's width around it: a marker at 100 with current (0,
    // 220) gives (−10, 210).
    if (range->lower == range->upper) {
        const double half = current.size() / 2;
        range = Range{range->lower - half, range->lower + half};
    }
    // The margin applies only when extras are drawn, and after any widening: over (50, 150) it is
    // 3 on each side, giving (47, 153).
    if (extras) {
        const double margin = range->size() * extrasMargin;
        range = Range{range->lower - margin, range->upper + margin};
    }
    return *range;
}

} // namespace chart
