/*
 * Lays out a study figure at a given pixel size. The legend's rows are reserved at the bottom
 * first, and the plot box takes the space above them. The axes computed for that box then place
 * the region bands, the landmarks' labels and the legend entries, so each helper must run after
 * axesLayout. Labels are placed greedily in landmark order, each avoiding the boxes of the labels
 * placed before it.
 */
#include "study/figure_layout.h"

#include "chart/axis_ticks.h"
#include "chart/label_width.h"
#include "workflow/window_texts.h"

#include <algorithm>
#include <cmath>

namespace study {
namespace {

// A half-open pixel rectangle: two boxes that only meet at an edge do not overlap.
struct Box {
    int left, top, right, bottom; // `right` and `bottom` just past it

    bool within(const Box& area) const
    {
        return left >= area.left && top >= area.top && right <= area.right && bottom <= area.bottom;
    }
    bool overlaps(const Box& other) const
    {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

// Each region's band runs between the pixel rows of its two bounds, ordered with min and max so
// that top < bottom. The name sits 3 px under the band's top: a gap inside the plot's right edge
// for the generator region, and a gap inside its left edge otherwise.
std::vector<PlacedBand> bandsOf(const StudyFigure& figure, const chart::ChartLayout& axes)
{
    std::vector<PlacedBand> bands;
    for (const FigureRegion& region : figure.regions) {
        const double a = axes.yOf(region.from), b = axes.yOf(region.to);
        const bool onTheRight = region.region == Region::generator;
        bands.push_back({region.region, std::min(a, b), std::max(a, b),
                         double(onTheRight ? axes.right - figureGap : axes.left + figureGap), std::min(a, b) + 3,
                         onTheRight});
    }
    return bands;
}

// Each label beside its point, clear of the labels placed before it: above
// the point, else below, else farther up or down a line at a time; to the
// point's right, or to its left where the plot ends first. Points close
// together (the rated and critical ones over the whole curve) keep their
// labels apart so.
std::vector<PlacedLabel> labelsOf(const StudyFigure& figure, const chart::ChartLayout& axes)
{
    // With 4, each label tries 10 tops, alternating above and below: first right next to its
    // point, then up to four text lines farther out in each direction.
    constexpr int farthestLines = 4;
    std::vector<PlacedLabel> labels;
    // Landmarks at the same point are merged first, so one label carries a line per landmark, in
    // landmark order. Points are matched with ==, so points that are close but unequal keep
    // separate labels.
    for (const FigureLandmark& landmark : figure.landmarks) {
        const auto shared = std::find_if(labels.begin(), labels.end(),
                                         [&](const PlacedLabel& label) { return label.at == landmark.at; });
        if (shared != labels.end())
            shared->lines.push_back(landmark.label);
        else
            labels.push_back({landmark.at, {landmark.label}, 0, 0, 0, 0});
    }
    const Box area{axes.left, axes.top, axes.right, axes.bottom};
    std::vector<Box> taken;
    for (PlacedLabel& label : labels) {
        const int x = int(std::lround(axes.xOf(label.at.torque)));
        const int y = int(std::lround(axes.yOf(label.at.up)));
        for (const std::string& line : label.lines)
            label.width = std::max(label.width, chart::textWidth(line));
        label.height = int(label.lines.size()) * chart::textHeight;
        // The label goes to its point's right when it fits inside the plot's right edge, and to
        // the left otherwise.
        label.left = x + figureGap + label.width <= area.right ? x + figureGap : x - figureGap - label.width;
        std::vector<int> tops;
        for (int line = 0; line <= farthestLines; ++line) {
            // An upper top subtracts the label's height, so the label's bottom sits half a gap
            // over the point; a lower top starts half a gap under it. For y = 200 and a gap of 6,
            // the first tries are 197 minus the height, then 203.
            tops.push_back(y - figureGap / 2 - label.height - line * chart::textHeight);
            tops.push_back(y + figureGap / 2 + line * chart::textHeight);
        }
        const auto boxAt = [&](int top) { return Box{label.left, top, label.left + label.width, top + label.height}; };
        const auto clear = std::find_if(tops.begin(), tops.end(), [&](int top) {
            const Box box = boxAt(top);
            return box.within(area)
                && std::none_of(taken.begin(), taken.end(), [&](const Box& other) { return other.overlaps(box); });
        });
        // When no top is both inside the plot and clear of earlier labels, the label falls back to
        // just above its point and may overlap another. Its box is still recorded, so later labels
        // avoid it.
        label.top = clear != tops.end() ? *clear : tops.front();
        taken.push_back(boxAt(label.top));
    }
    return labels;
}

// Entries fill legendColumns equal columns left to right, then the next row; the bench's points,
// if there are any, come last with no line style. With five curves and points there are six
// entries, and the one at index 4 opens the second row at the axes' left edge.
std::vector<LegendEntry> legendOf(const StudyFigure& figure, const chart::ChartLayout& axes, int top)
{
    std::vector<LegendEntry> legend;
    for (const FigureCurve& curve : figure.curves)
        legend.push_back({curve.caption, curve.style, 0, 0, 0, 0});
    if (!figure.measured.empty())
        legend.push_back({workflow::measuredPointsLegend, std::nullopt, 0, 0, 0, 0});
    const double columnWidth = double(axes.right - axes.left) / legendColumns;
    for (std::size_t i = 0; i < legend.size(); ++i) {
        LegendEntry& entry = legend[i];
        entry.iconLeft = axes.left + int(std::lround(double(i % legendColumns) * columnWidth));
        entry.iconRight = entry.iconLeft + legendIconWidth;
        entry.captionLeft = entry.iconRight + figureGap;
        entry.middle = top + double(i / legendColumns) * legendRowHeight + legendRowHeight / 2.0;
    }
    return legend;
}

} // namespace

FigureLayout figureLayout(const StudyFigure& figure, const calc::NumberFormat& format, int width, int height)
{
    // This count must match legendOf's entries: one per curve plus one for measured points.
    // Rounding up to whole rows gives 2 rows for 5 entries, and the legend's top sits that many
    // rows above the bottom edge, so the plot ends where the legend begins.
    const std::size_t entries = figure.curves.size() + (figure.measured.empty() ? 0 : 1);
    const int legendRows = int((entries + legendColumns - 1) / legendColumns);
    const int legendTop = height - chart::edgeBottom - legendRows * legendRowHeight;
    const TorqueSpan span = torqueSpan(figure);
    // Torque runs along x and the up value along y, as labelsOf and bandsOf map them with xOf and
    // yOf.
    const chart::Range torque{span.lower, span.upper};
    const chart::Range up{figure.upFrom, figure.upTo};
    const chart::PlotBox box{chart::edgeLeft, chart::edgeTop, width - chart::edgeRight, legendTop};

    FigureLayout layout;
    // Both axes tick by the torque's rule: the speed's and the whole range's
    // slips are spans of any size. Before a figure, there is nothing to tick.
    const bool drawn = !figure.curves.empty();
    layout.axes = chart::axesLayout(torque, drawn ? chart::torqueTicks(torque) : chart::AxisTicks{}, up,
                                    drawn ? chart::torqueTicks(up) : chart::AxisTicks{}, !figure.upIsSlip, box, format);
    layout.bands = bandsOf(figure, layout.axes);
    layout.labels = labelsOf(figure, layout.axes);
    layout.legend = legendOf(figure, layout.axes, legendTop);
    return layout;
}

} // namespace study
