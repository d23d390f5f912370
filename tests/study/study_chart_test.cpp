/*
 * Tests studyFigure, which turns a study made by makeStudy from a StudyRequest into curves,
 * regions and landmarks for the chosen ChartAxes. It checks one curve per characteristic in its
 * own line style, with points sorted along the up axis and a peak at the critical slip. It also
 * checks the regions over the whole range, speed axes running from each curve's own synchronous
 * speed, and a natural table with no regions.
 */
#include "study/study_chart.h"

#include "motor_15kw_study.h"
#include "tests/support/number_formats.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The natural characteristic plus three artificial ones over slips −1 to 2. Two tests share it.
study::Study familyOverTheWholeRange()
{
    study::StudyRequest request;
    request.changes = {{study::Change::voltage, calc::Extended::fromDecimal("0.8")},
                       {study::Change::rotorResistance, 2},
                       {study::Change::frequency, calc::Extended::fromDecimal("0.5")}};
    request.range = study::wholeRange;
    return study::makeStudy(calculated15kW(decimalComma), request);
}

TEST(StudyFigure, ACurvePerCharacteristicInItsOwnStyleThroughItsMaxima)
{
    const study::Study family = familyOverTheWholeRange();
    const auto figure = study::studyFigure(family, calculated15kW(decimalComma), study::ChartAxes::torqueSlip, 300);
    // Four curves: the natural one and one per change, in the study's order.
    ASSERT_EQ(figure.curves.size(), 4u);
    const study::LineStyle styles[] = {study::LineStyle::solid, study::LineStyle::dashed, study::LineStyle::dotted,
                                       study::LineStyle::dashDot};
    for (std::size_t i = 0; i < figure.curves.size(); ++i) {
        const auto& curve = figure.curves[i];
        EXPECT_EQ(curve.caption, family.characteristics[i].caption);
        EXPECT_EQ(curve.style, styles[i]);
        // On torque–slip axes the up value is the slip, so the curve spans −1 to 2 over the whole
        // range.
        EXPECT_DOUBLE_EQ(curve.points.front().up, -1);
        EXPECT_DOUBLE_EQ(curve.points.back().up, 2);
        EXPECT_TRUE(std::is_sorted(curve.points.begin(), curve.points.end(),
                                   [](const auto& a, const auto& b) { return a.up < b.up; }));
        // The motoring maximum is drawn at the maximum the parameters give, and
        // the generating one mirrors it.
        const auto [low, high] = std::minmax_element(curve.points.begin(), curve.points.end(),
                                                     [](const auto& a, const auto& b) { return a.torque < b.torque; });
        // The maximum-torque text carries five digits, hence the relative tolerance of 1e-4.
        const double peak = calc::parseNumber(family.characteristics[i].parameters.maxTorque, decimalComma).toDouble();
        EXPECT_NEAR(high->torque, peak, peak * 1e-4) << curve.caption;
        // The peak point lies exactly at the critical slip, so the curve's points must include
        // that slip.
        EXPECT_DOUBLE_EQ(high->up, family.characteristics[i].characteristic.parameters.slipCritical);
        // The lowest torque, in the generating half, must be the exact negation of the peak.
        EXPECT_DOUBLE_EQ(low->torque, -high->torque);
    }
    ASSERT_EQ(figure.regions.size(), 3u);
    EXPECT_EQ(figure.regions[0].region, study::Region::generator);
    EXPECT_EQ(figure.regions[2].region, study::Region::braking);
    EXPECT_DOUBLE_EQ(figure.regions[2].from, 1);
    EXPECT_EQ(figure.landmarks.size(), 5u); // S ном., S кр. and each S' кр.
    // The last landmark belongs to the frequency change, the last in the request.
    EXPECT_EQ(figure.landmarks[4].label, "S' кр. (f/fн = 0,5)");
}

TEST(StudyFigure, SpeedAgainstTorqueRunsEachCurveFromItsOwnSynchronousSpeed)
{
    const study::Study family = familyOverTheWholeRange();
    const auto figure = study::studyFigure(family, calculated15kW(decimalComma), study::ChartAxes::speedTorque);
    EXPECT_EQ(figure.upTitle, "n, об/хв");
    EXPECT_FALSE(figure.upIsSlip);
    // The speed is 1500 · (1 − S): S = 2 gives −1500 and S = −1 gives 3000.
    EXPECT_DOUBLE_EQ(figure.upFrom, -1500); // S = 2
    EXPECT_DOUBLE_EQ(figure.upTo, 3000);    // S = -1
    const auto atZeroTorque = [](const study::FigureCurve& curve) {
        // Finds the first point with exactly zero torque, at S = 0, where the speed is the curve's
        // synchronous speed. It assumes such a point exists.
        return std::find_if(curve.points.begin(), curve.points.end(), [](const auto& p) { return p.torque == 0; })->up;
    };
    EXPECT_DOUBLE_EQ(atZeroTorque(figure.curves[0]), 1500);
    EXPECT_DOUBLE_EQ(atZeroTorque(figure.curves[3]), 750); // f/fн = 0,5
    EXPECT_EQ(figure.regions[0].region, study::Region::generator);
    // The generating region runs from S = 0 (1500) to S = −1 (3000) on the speed axis.
    EXPECT_DOUBLE_EQ(figure.regions[0].from, 1500);
    EXPECT_DOUBLE_EQ(figure.regions[0].to, 3000);

    study::StudyRequest faster;
    faster.changes = {{study::Change::frequency, calc::Extended::fromDecimal("1.5")}};
    faster.range = study::wholeRange;
    const auto raised = study::studyFigure(study::makeStudy(calculated15kW(decimalComma), faster),
                                           calculated15kW(decimalComma), study::ChartAxes::speedTorque);
    // The top of the axis follows the raised curve's synchronous speed, 1500 · 1,5 = 2250, not the
    // natural one.
    EXPECT_DOUBLE_EQ(raised.upTo, 4500); // 2250 об/хв · (1 - (-1))
    EXPECT_DOUBLE_EQ(raised.upFrom, -2250);

    const auto omega = study::studyFigure(family, calculated15kW(decimalComma), study::ChartAxes::angularSpeedTorque);
    EXPECT_EQ(omega.upTitle, "W, 1/с");
    EXPECT_DOUBLE_EQ(atZeroTorque(omega.curves[0]), 157.1);
}

TEST(StudyFigure, OverTheTableStartsAtIdleAndHasNoRegions)
{
    // An empty request asks for the natural table alone.
    const auto natural = study::makeStudy(calculated15kW(decimalComma), {});
    const auto figure = study::studyFigure(natural, calculated15kW(decimalComma), study::ChartAxes::torqueSlip);
    // Over the table range, the figure runs from idle (0) to S = 1, so it has no regions, and only
    // the natural S ном. and S кр. are landmarks.
    EXPECT_TRUE(figure.regions.empty());
    EXPECT_DOUBLE_EQ(figure.upFrom, 0);
    EXPECT_DOUBLE_EQ(figure.upTo, 1);
    EXPECT_EQ(figure.curves[0].points.front(), (study::FigurePoint{0, 0}));
    ASSERT_EQ(figure.landmarks.size(), 2u);
    EXPECT_EQ(figure.landmarks[0].label, "S ном.");
    EXPECT_NEAR(figure.landmarks[0].at.torque, 98.1, 0.2); // the Kloss curve's torque near М ном. = 98,116
}

} // namespace
