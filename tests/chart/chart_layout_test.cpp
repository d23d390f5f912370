/*
 * Tests the chart's geometry. chartLayout places the labelled ticks and sub-ticks of the torque
 * and slip axes inside a fixed frame, and axisLabel writes one tick value. readableTickStep and
 * subTickCount choose the spacing, and fittedTorqueRange picks the torque range from what is
 * drawn. Each table row carries the expected result, so a case is added by adding a row.
 */
#include "chart/axis_ticks.h"
#include "chart/chart_layout.h"
#include "tests/support/number_formats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace chart;

namespace {

// Gathers the labels in tick order, so a whole axis compares in one EXPECT_EQ.
std::vector<std::string> labelsOf(const PlacedAxis& axis)
{
    std::vector<std::string> labels;
    for (const PlacedTick& tick : axis.ticks)
        labels.push_back(tick.label);
    return labels;
}

// The views the chart window and the report show, with the ticks the desktop
// chart has drawn for them: the typical motor's markers (0 … 218,3 N·m), a
// rectangle zoomed into and dragged past s = 0, and its whole curve with
// the rated and critical points (0 … 220 N·m with 3 % either side).
struct View {
    const char* name;
    Range torque, slip;
    std::vector<std::string> torqueLabels;
    // Counts sub-ticks between labelled ticks, which are not counted twice. For 0 … 218,3 with
    // step 50 and 4 sub-ticks per step, the marks fall every 10 from 10 to 210, which is 21
    // positions. Four of them are the labels 50 … 200, leaving 17.
    std::size_t torqueSubTicks;
    std::vector<std::string> slipLabels;
    std::size_t slipSubTicks;
    int left; // the frame's left side, after the widest slip label
};

class ChartViews : public testing::TestWithParam<View> {};

TEST_P(ChartViews, HaveTheTicksAndLabelsTheDesktopDrew)
{
    const View& view = GetParam();
    const ChartLayout layout = chartLayout(view.torque, view.slip, decimalComma);
    EXPECT_EQ(labelsOf(layout.torqueAxis), view.torqueLabels);
    EXPECT_EQ(layout.torqueAxis.subTicks.size(), view.torqueSubTicks);
    EXPECT_EQ(labelsOf(layout.slipAxis), view.slipLabels);
    EXPECT_EQ(layout.slipAxis.subTicks.size(), view.slipSubTicks);
    EXPECT_EQ(layout.left, view.left);
    // Top, right and bottom are the same for every view; only left varies with the slip labels'
    // width.
    EXPECT_EQ(layout.top, 41);
    EXPECT_EQ(layout.right, 757);
    EXPECT_EQ(layout.bottom, 447);
    // Every tick within the frame, the ends of a range on its sides.
    for (const PlacedTick& tick : layout.torqueAxis.ticks) {
        EXPECT_GE(tick.at, layout.left);
        EXPECT_LE(tick.at, layout.right);
    }
    // Torque runs along x from the frame's left side, and slip runs along y with its upper end at
    // the bottom, so slip grows downwards.
    EXPECT_DOUBLE_EQ(layout.xOf(view.torque.lower), layout.left);
    EXPECT_DOUBLE_EQ(layout.yOf(view.slip.upper), layout.bottom);
}

INSTANTIATE_TEST_SUITE_P(
    Views, ChartViews,
    testing::Values(
        View{"TypicalMotor", {0, 218.3}, {0, 1}, {"0", "50", "100", "150", "200"}, 17,
             {"0", "0,05", "0,1", "0,15", "0,2", "0,25", "0,3", "0,35", "0,4", "0,45", "0,5", "0,55", "0,6", "0,65",
              "0,7", "0,75", "0,8", "0,85", "0,9", "0,95", "1"},
             100, 69},
        View{"Zoomed", {152.3, 167.9}, {-0.02, 0.13}, {"152,5", "155", "157,5", "160", "162,5", "165", "167,5"}, 24,
             {"0", "0,05", "0,1"}, 15, 69},
        View{"WholeCurve", {-6.6, 226.6}, {0, 1}, {"0", "50", "100", "150", "200"}, 18,
             {"0", "0,05", "0,1", "0,15", "0,2", "0,25", "0,3", "0,35", "0,4", "0,45", "0,5", "0,55", "0,6", "0,65",
              "0,7", "0,75", "0,8", "0,85", "0,9", "0,95", "1"},
             100, 69}),
    [](const testing::TestParamInfo<View>& info) { return std::string(info.param.name); });

struct Label {
    double value;
    calc::NumberFormat format;
    const char* label;
};

class AxisLabels : public testing::TestWithParam<Label> {};

// Values round to at most three decimals: 0,0625 gives "0,063" and 0,0005 gives "0,001". ±0,0004
// shows as "0" with no sign. Trailing zeros are dropped. 999,9996 rounds up to 1000 and so gets
// the group separator, which is a no-break space under decimalComma.
TEST_P(AxisLabels, ReadAsThePattern) { EXPECT_EQ(axisLabel(GetParam().value, GetParam().format), GetParam().label); }

INSTANTIATE_TEST_SUITE_P(
    Values, AxisLabels,
    testing::Values(Label{0, decimalComma, "0"}, Label{0.05, decimalComma, "0,05"}, Label{0.1, decimalComma, "0,1"},
                    Label{0.15000000000000002, decimalComma, "0,15"}, Label{1, decimalComma, "1"},
                    Label{-0.25, decimalComma, "-0,25"}, Label{0.0004, decimalComma, "0"},
                    Label{-0.0004, decimalComma, "0"}, Label{0.0005, decimalComma, "0,001"},
                    Label{0.0625, decimalComma, "0,063"}, Label{999.9996, decimalComma, "1\u00a0000"},
                    Label{1234.5, {',', " "}, "1 234,5"}, Label{1e6, {',', " "}, "1 000 000"},
                    Label{-12.5, decimalPoint, "-12.5"}, Label{-1234.5, decimalPoint, "-1,234.5"}));

struct Step {
    Range range;
    double step;
    int subTicks;
};

class TickSteps : public testing::TestWithParam<Step> {};

TEST_P(TickSteps, AreReadable)
{
    // Steps here come out as 1, 2, 2,5 or 5 times a power of ten. A span of 218,3 gives 50, 15,6
    // gives 2,5, 0,012 gives 0,0025 and 5000 gives 1000. The sub-tick count depends on the step
    // alone, not on the range.
    EXPECT_EQ(readableTickStep(GetParam().range), GetParam().step);
    EXPECT_EQ(subTickCount(GetParam().step), GetParam().subTicks);
}

INSTANTIATE_TEST_SUITE_P(Ranges, TickSteps,
                         testing::Values(Step{{0, 218.3}, 50, 4}, Step{{152.3, 167.9}, 2.5, 4}, Step{{0, 5}, 1, 4},
                                         Step{{0, 0.012}, 0.0025, 4}, Step{{0, 10}, 2, 3}, Step{{0, 1}, 0.2, 3},
                                         Step{{-1000, 4000}, 1000, 1}, Step{{0, 50000}, 10000, 4}, Step{{0, 37}, 5, 4}));

struct Fit {
    const char* name;
    std::optional<Range> markers, extras;
    Range fitted;
};

class TorqueFits : public testing::TestWithParam<Fit> {};

TEST_P(TorqueFits, CoverWhatIsDrawn)
{
    // The fallback {0, 5} is used when nothing is drawn. A single value (markers 0 … 0) is centred
    // in a span of that fallback's width, giving −2,5 … 2,5.
    const Range fitted = fittedTorqueRange(GetParam().markers, GetParam().extras, {0, 5});
    EXPECT_DOUBLE_EQ(fitted.lower, GetParam().fitted.lower);
    EXPECT_DOUBLE_EQ(fitted.upper, GetParam().fitted.upper);
}

INSTANTIATE_TEST_SUITE_P(
    Drawn, TorqueFits,
    testing::Values(Fit{"Nothing", {}, {}, {0, 5}}, Fit{"MarkersAlone", Range{49.22, 218.3}, {}, {49.22, 218.3}},
                    Fit{"OneValueCentred", Range{0, 0}, {}, {-2.5, 2.5}},
                    Fit{"ExtrasWithAMargin", Range{0, 218.3}, Range{0, 220}, {-6.6, 226.6}},
                    Fit{"ExtrasAlone", {}, Range{100, 200}, {97, 203}}),
    [](const testing::TestParamInfo<Fit>& info) { return std::string(info.param.name); });

} // namespace
