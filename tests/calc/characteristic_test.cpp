#include "calc/characteristic.h"
#include "calc/errors.h"
#include "test_support.h"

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

struct RowCase {
    const char* name;
    int row; // 1 ... 20
    const char* omega;
    const char* speed;
    const char* torque;
};

class CharacteristicTable : public DecimalCommaWithParam<RowCase> {};

TEST_P(CharacteristicTable, RowTextsOfThe15kWMotor)
{
    const RowCase& c = GetParam();
    const calc::CharacteristicRow r =
        characteristicRow(SlipGrid[c.row - 1], syncSpeed, maxTorque, omegaSyncShown, slipCriticalShown);
    EXPECT_EQ(r.omegaText, c.omega);
    EXPECT_EQ(r.speedText, c.speed);
    EXPECT_EQ(r.torqueText, c.torque);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CharacteristicTable,
    ::testing::Values(RowCase{"Slip005HalfWayOmega", 1, "149,24", "1425", "162,52"},
                      RowCase{"Slip010", 2, "141,39", "1350", "218,3"},
                      RowCase{"Slip015HalfWayOmega", 3, "133,53", "1275", "211,61"},
                      RowCase{"Slip025HalfWayOmega", 5, "117,82", "1125", "165,43"},
                      RowCase{"Slip035HalfWayOmega", 7, "102,11", "975", "128,92"},
                      RowCase{"Slip045", 9, "86,405", "825", "104,18"},
                      RowCase{"Slip050", 10, "78,55", "750", "94,834"},
                      RowCase{"Slip100StartingTorque", 20, "0", "0", "49,22"}),
    RowName());

TEST(SlipGrid, HoldsTheExtendedValuesNearestTheDecimalSlips)
{
    EXPECT_EQ(SlipGrid.size(), 20u);
    EXPECT_EQ(SlipGrid[0], 0.05L);
    EXPECT_EQ(SlipGrid[4], 0.25L);
    EXPECT_EQ(SlipGrid[19], 1.0L);
    // A double 0.35 would make the W text of that row "102,12".
    EXPECT_NE(SlipGrid[6], static_cast<long double>(0.35));
}

TEST_F(DecimalComma, DoubleSlipConstantWouldChangeAText)
{
    const auto shown = [](long double slip) { return calc::formatGeneral(calc::angularSpeedAt(slip, omegaSyncShown), 5); };
    EXPECT_EQ(shown(SlipGrid[6]), "102,11");
    EXPECT_EQ(shown(0.35), "102,12");
}

TEST(Characteristic, TorqueAtTheCriticalSlipIsTheMaximum)
{
    EXPECT_EQ(calc::torqueAt(0.25L, 220, 0.25), 220);
}

TEST(Characteristic, NegativeCriticalSlipGivesNegativeTorques)
{
    for (long double s : SlipGrid)
        EXPECT_LT(calc::torqueAt(s, 220, -0.1133), 0);
}

TEST_F(DecimalComma, ZeroCriticalSlipFailsAfterTheSpeedTextsAreShown)
{
    std::vector<std::pair<calc::Quantity, std::string>> shown;
    EXPECT_THROW(characteristicRow(SlipGrid[0], 1500, 220, 157.1, 0,
                                   [&](calc::Quantity q, const std::string& text) { shown.emplace_back(q, text); }),
                 calc::EZeroDivide);
    const std::vector<std::pair<calc::Quantity, std::string>> expected = {{calc::Quantity::W, "149,24"},
                                                                         {calc::Quantity::n, "1425"}};
    EXPECT_EQ(shown, expected);
}

std::vector<calc::ChartPoint> chartPoints(double maxTorqueNm, double slipCriticalShown)
{
    std::vector<calc::ChartPoint> points;
    calc::chartSeriesPoints(maxTorqueNm, slipCriticalShown, [&](const calc::ChartPoint& p) { points.push_back(p); });
    return points;
}

TEST(ChartPoints, StartAtTheOriginAndFollowTheDriftingSlips)
{
    const auto points = chartPoints(maxTorque, slipCriticalShown);
    ASSERT_EQ(points.size(), 21u);
    EXPECT_EQ(points[0].x, 0);
    EXPECT_EQ(points[0].y, 0);
    EXPECT_EQ(points[1].y, 0.05);
    // Sums of doubles and the extended 0.05 stored as doubles drift from the grid.
    EXPECT_LT(points[5].y, 0.25);
    EXPECT_GT(points[5].y, std::nextafter(0.25, 0.0) - 1e-16);
    EXPECT_LT(points[10].y, 0.5);
    EXPECT_EQ(points[20].y, std::nextafter(1.0, 2.0));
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
    EXPECT_EQ(received, 1);
}

TEST(KlossCurve, FollowsTheFormulaAndPeaksAtTheShownMaximum)
{
    const auto curve = calc::klossCurve(maxTorque, slipCriticalShown, 1000);
    ASSERT_EQ(curve.size(), 1002u); // the critical slip added between two steps
    EXPECT_EQ(curve.front().x, 0);
    EXPECT_EQ(curve.front().y, 0);
    EXPECT_EQ(curve.back().y, 1);
    for (std::size_t i = 1; i < curve.size(); ++i)
        ASSERT_LT(curve[i - 1].y, curve[i].y) << i;

    // The Kloss formula at known slips.
    for (const auto& [slip, torque] : {std::pair{0.5, 2 * 220 / (0.5 / 0.1133 + 0.1133 / 0.5)},
                                       std::pair{1.0, 2 * 220 / (1 / 0.1133 + 0.1133)}}) {
        const auto point = std::find_if(curve.begin(), curve.end(), [&](const auto& p) { return p.y == slip; });
        ASSERT_NE(point, curve.end()) << slip;
        EXPECT_NEAR(point->x, torque, 1e-12) << slip;
    }
    const auto peak = std::max_element(curve.begin(), curve.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    EXPECT_EQ(peak->x, maxTorque);
    EXPECT_EQ(peak->y, slipCriticalShown);
}

TEST(KlossCurve, CriticalSlipOnAStepIsNotDoubled)
{
    const auto curve = calc::klossCurve(220, 0.25, 100);
    EXPECT_EQ(curve.size(), 101u);
    EXPECT_EQ(curve[25].x, 220);
    EXPECT_THROW(calc::klossCurve(220, 0, 100), calc::EZeroDivide);
}

} // namespace
