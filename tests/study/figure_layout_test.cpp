#include "study/figure_layout.h"

#include "chart/label_width.h"
#include "motor_15kw_study.h"
#include "tests/support/number_formats.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Six characteristics and the bench's points over the whole range: two
// rows of legend, three bands, and critical points that share a place.
study::StudyFigure crowdedFigure(study::ChartAxes axes)
{
    study::StudyRequest request;
    request.changes = {{study::Change::voltage, calc::Extended::fromDecimal("0.9")},
                       {study::Change::voltage, calc::Extended::fromDecimal("0.8")},
                       {study::Change::rotorResistance, 2},
                       {study::Change::frequency, calc::Extended::fromDecimal("0.5")},
                       {study::Change::frequency, calc::Extended::fromDecimal("1.2")}};
    request.range = study::wholeRange;
    request.measuredPoints = "1425\t165,8\n900\t111,6\n";
    const auto motor = calculated15kW(decimalComma);
    return study::studyFigure(study::makeStudy(motor, request), motor, axes);
}

class FigureLayoutOf : public testing::TestWithParam<study::ChartAxes> {};

TEST_P(FigureLayoutOf, KeepsTheLegendUnderThePlotAndTheLabelsInsideApart)
{
    const study::StudyFigure figure = crowdedFigure(GetParam());
    const study::FigureLayout laid = study::figureLayout(figure, decimalComma, 788, 496);
    const chart::ChartLayout& axes = laid.axes;

    // Seven entries, four a line, each row under the last, all under the axes' titles.
    ASSERT_EQ(laid.legend.size(), 7u);
    EXPECT_EQ(laid.legend.back().caption, "виміряні точки");
    EXPECT_FALSE(laid.legend.back().line.has_value());
    EXPECT_EQ(laid.legend[4].iconLeft, laid.legend[0].iconLeft);
    EXPECT_EQ(laid.legend[4].middle - laid.legend[0].middle, study::legendRowHeight);
    EXPECT_GT(laid.legend[0].middle - chart::textHeight / 2.0, axes.torqueTitleY + chart::axisTitleHeight / 2.0);
    EXPECT_LE(laid.legend.back().middle + chart::textHeight / 2.0, 496 - chart::edgeBottom);

    // Whatever the axes, the curves' ends stand at the left axis's ends.
    EXPECT_EQ(axes.upwards, GetParam() != study::ChartAxes::torqueSlip);
    const double first = axes.yOf(figure.upFrom), last = axes.yOf(figure.upTo);
    EXPECT_DOUBLE_EQ(std::min(first, last), axes.top);
    EXPECT_DOUBLE_EQ(std::max(first, last), axes.bottom);

    // A label per shared point, inside the plot, none over another.
    std::size_t lines = 0;
    for (std::size_t i = 0; i < laid.labels.size(); ++i) {
        const study::PlacedLabel& label = laid.labels[i];
        lines += label.lines.size();
        EXPECT_GE(label.left, axes.left);
        EXPECT_LE(label.left + label.width, axes.right);
        EXPECT_GE(label.top, axes.top);
        EXPECT_LE(label.top + label.height, axes.bottom);
        for (const std::string& line : label.lines)
            EXPECT_LE(chart::textWidth(line), label.width);
        for (std::size_t k = 0; k < i; ++k) {
            const study::PlacedLabel& other = laid.labels[k];
            const bool apart = label.left + label.width <= other.left || other.left + other.width <= label.left
                || label.top + label.height <= other.top || other.top + other.height <= label.top;
            EXPECT_TRUE(apart) << label.lines.front() << " over " << other.lines.front();
        }
    }
    EXPECT_EQ(lines, figure.landmarks.size());

    // A band per region, in its order down or up the axis.
    ASSERT_EQ(laid.bands.size(), 3u);
    for (const study::PlacedBand& band : laid.bands)
        EXPECT_LT(band.top, band.bottom);
    EXPECT_TRUE(laid.bands[0].nameRightAligned); // generating: the curves keep to the left
    EXPECT_EQ(laid.bands[0].nameX, axes.right - study::figureGap);
}

INSTANTIATE_TEST_SUITE_P(EachAxes, FigureLayoutOf,
                         testing::Values(study::ChartAxes::torqueSlip, study::ChartAxes::speedTorque,
                                         study::ChartAxes::angularSpeedTorque));

TEST(FigureLayout, BeforeAnyFigureIsTheFrameAlone)
{
    const study::FigureLayout laid = study::figureLayout({}, decimalComma, 500, 300);
    EXPECT_TRUE(laid.axes.torqueAxis.ticks.empty());
    EXPECT_TRUE(laid.axes.slipAxis.ticks.empty());
    EXPECT_TRUE(laid.legend.empty());
    EXPECT_TRUE(laid.labels.empty());
    EXPECT_LT(laid.axes.left, laid.axes.right);
    EXPECT_EQ(laid.axes.bottom, 300 - chart::edgeBottom - 1 - chart::torqueTitleGap - chart::axisTitleHeight
                                    - chart::axisPadding);
}

} // namespace
