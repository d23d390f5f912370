/*
 * Tests calc's characteristic rows, slip grid, chart points and Kloss curve for the 15 kW motor
 * against the values the main window shows. Texts and slip values are compared exactly, so a slip
 * computed in double rather than extended, or one grid step off, fails. The zero-critical-slip
 * tests pin how much a row or a series has already handed to its callback when EZeroDivide is
 * raised.
 */
#include "calc/characteristic.h"
#include "calc/errors.h"
#include "test_support.h"
#include "tests/support/motor_15kw.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

using calc::characteristicRow;
using calc::SlipGrid;

namespace {

// The 15 kW motor as the main window shows it.
constexpr double syncSpeed = 1500, maxTorque = 220, omegaSyncShown = 157.1, slipCriticalShown = 0.1133;

// Every column, so that a slip constant off by a step shows as a wrong column.
TEST(CharacteristicTable, EveryColumnOfThe15kWMotor)
{
    // Column i is checked against the grid's i-th slip. The expected slip text has its decimal
    // comma turned into a point so that ext can read it.
    for (std::size_t i = 0; i < motor15kW::table.size(); ++i) {
        const motor15kW::Column& expected = motor15kW::table[i];
        const calc::CharacteristicRow r =
            characteristicRow(SlipGrid()[i], syncSpeed, maxTorque, omegaSyncShown, slipCriticalShown, decimalComma);
        std::string slip = expected.slip;
        std::replace(slip.begin(), slip.end(), ',', '.');
        EXPECT_EQ(r.slip, ext(slip.c_str())) << expected.slip;
        EXPECT_EQ(r.omegaText, expected.W) << expected.slip;
        EXPECT_EQ(r.speedText, expected.n) << expected.slip;
        EXPECT_EQ(r.torqueText, expected.M) << expected.slip;
    }
}

TEST(SlipGrid, HoldsTheExtendedValuesNearestTheDecimalSlips)
{
    EXPECT_EQ(SlipGrid().size(), 20u);
    EXPECT_EQ(SlipGrid()[0], ext("0.05"));
    EXPECT_EQ(SlipGrid()[4], ext("0.25"));
    EXPECT_EQ(SlipGrid()[19], 1);
    // A double 0.35 would make the W text of that row "102,12".
    EXPECT_NE(SlipGrid()[6], calc::Extended(0.35));
}

TEST(Characteristic, DoubleSlipConstantWouldChangeAText)
{
    const auto shown = [](const calc::Extended& slip) { return calc::formatGeneral(calc::angularSpeedAt(slip, omegaSyncShown), 5, decimalComma); };
    // The grid's 0,35 and the double 0.35 differ only in the last digit of the W text: "102,11"
    // against "102,12".
    EXPECT_EQ(shown(SlipGrid()[6]), "102,11");
    EXPECT_EQ(shown(0.35), "102,12");
}

TEST(Characteristic, TorqueAtTheCriticalSlipIsTheMaximum)
{
    // At S = S кр. the Kloss formula gives 2 · M max / (1 + 1) = M max, here 220.
    EXPECT_EQ(calc::torqueAt(ext("0.25"), 220, 0.25), 220);
}

TEST(Characteristic, NegativeCriticalSlipGivesNegativeTorques)
{
    // With a negative critical slip both terms of the denominator are negative for any positive
    // slip, so each torque is negative.
    for (const calc::Extended& s : SlipGrid())
        EXPECT_LT(calc::torqueAt(s, 220, -0.1133), 0);
}

TEST(Characteristic, ZeroCriticalSlipFailsAfterTheSpeedTextsAreShown)
{
    // The callback collects texts until the failure. For S = 0,05, W = 157,1 · 0,95 = 149,245,
    // shown as "149,24", and n = 1500 · 0,95 = 1425; the torque's division by zero then throws.
    std::vector<std::pair<calc::Quantity, std::string>> shown;
    EXPECT_THROW(characteristicRow(SlipGrid()[0], 1500, 220, 157.1, 0, decimalComma,
                                   [&](calc::Quantity q, const std::string& text) { shown.emplace_back(q, text); }),
                 calc::EZeroDivide);
    const std::vector<std::pair<calc::Quantity, std::string>> expected = {{calc::Quantity::W, "149,24"},
                                                                         {calc::Quantity::n, "1425"}};
    EXPECT_EQ(shown, expected);
}

// Collects the series' points in the order chartSeriesPoints hands them over.
std::vector<calc::ChartPoint> chartPoints(double maxTorqueNm, double slipCriticalShown)
{
    std::vector<calc::ChartPoint> points;
    calc::chartSeriesPoints(maxTorqueNm, slipCriticalShown, [&](const calc::ChartPoint& p) { points.push_back(p); });
    return points;
}

TEST(ChartPoints, StartAtTheOriginAndFollowTheDriftingSlips)
{
    const auto points = chartPoints(maxTorque, slipCriticalShown);
    // 21 points: the origin, then one per grid slip.
    ASSERT_EQ(points.size(), 21u);
    EXPECT_EQ(points[0].x, 0);
    EXPECT_EQ(points[0].y, 0);
    EXPECT_EQ(points[1].y, 0.05);
    // Sums of doubles and the extended 0.05 stored as doubles drift from the grid.
    EXPECT_LT(points[5].y, 0.25);
    EXPECT_GT(points[5].y, std::nextafter(0.25, 0.0) - 1e-16);
    EXPECT_LT(points[10].y, 0.5);
    // The last slip lands one step of double precision above 1.
    EXPECT_EQ(points[20].y, std::nextafter(1.0, 2.0));
    // Point 2 is S = 0,10: 440 / (0,10/0,1133 + 0,1133/0,10) ≈ 218,3. Point 20 is S = 1: 440 /
    // (8,826 + 0,1133) ≈ 49,22.
    EXPECT_NEAR(points[2].x, 218.3, 0.05);
    EXPECT_NEAR(points[20].x, 49.22, 0.005);
    for (std::size_t i = 1; i < points.size(); ++i)
        EXPECT_LE(points[i].x, maxTorque) << i;
}

TEST(ChartPoints, ZeroCriticalSlipFailsAfterTheOrigin)
{
    int received = 0;
    EXPECT_THROW(calc::chartSeriesPoints(220, 0, [&](const calc::ChartPoint&) { ++received; }),
                 calc::EZeroDivide);
    // Only the origin reaches the callback before the throw.
    EXPECT_EQ(received, 1);
}

TEST(KlossCurve, FollowsTheFormulaAndPeaksAtTheShownMaximum)
{
    const auto curve = calc::klossCurve(maxTorque, slipCriticalShown, 1000);
    // 1000 steps give 1001 slips from 0 to 1; the critical slip 0,1133 falls between two steps and
    // adds the 1002nd.
    ASSERT_EQ(curve.size(), 1002u); // the critical slip added between two steps
    EXPECT_EQ(curve.front().x, 0);
    EXPECT_EQ(curve.front().y, 0);
    EXPECT_EQ(curve.back().y, 1);
    for (std::size_t i = 1; i < curve.size(); ++i)
        ASSERT_LT(curve[i - 1].y, curve[i].y) << i;

    // The Kloss formula at known slips.
    for (const auto& [slip, torque] : {std::pair{0.5, 2 * 220 / (0.5 / 0.1133 + 0.1133 / 0.5)},
                                       std::pair{1.0, 2 * 220 / (1 / 0.1133 + 0.1133)}}) {
        // Found by exact equality, so the curve must hold 0.5 and 1.0 as exactly these doubles.
        const auto point = std::find_if(curve.begin(), curve.end(), [at = slip](const auto& p) { return p.y == at; });
        ASSERT_NE(point, curve.end()) << slip;
        EXPECT_NEAR(point->x, torque, 1e-12) << slip;
    }
    const auto peak = std::max_element(curve.begin(), curve.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    EXPECT_EQ(peak->x, maxTorque);
    EXPECT_EQ(peak->y, slipCriticalShown);
}

TEST(KlossCurve, CriticalSlipOnAStepIsNotDoubled)
{
    // With 100 steps the slip 0,25 is step 25 itself, so no point is added: 101 points, with
    // curve[25] at the maximum 220.
    const auto curve = calc::klossCurve(220, 0.25, 100);
    EXPECT_EQ(curve.size(), 101u);
    EXPECT_EQ(curve[25].x, 220);
    EXPECT_THROW(calc::klossCurve(220, 0, 100), calc::EZeroDivide);
}

} // namespace
