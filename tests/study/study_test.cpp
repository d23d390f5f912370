/*
 * Tests makeStudy's bench comparison, where typed speed–torque points get a slip and the table's
 * torque there, and their plotting. It also tests tableLines, which sets the characteristics'
 * tables side by side, one header line and one line per slip.
 */
#include "study/study.h"

#include "motor_15kw_study.h"
#include "study/study_chart.h"
#include "tests/support/number_formats.h"

#include <gtest/gtest.h>

namespace {

TEST(Study, TheBenchsPointsAtLightLoadLieBelowTheTablesFirstSlip)
{
    study::StudyRequest request;
    // The "n;M" heading line yields no point; only the two number lines do.
    request.measuredPoints = "n;M\n1440;70\n1350;215\n";
    const auto studied = study::makeStudy(calculated15kW(decimalComma), request);
    ASSERT_TRUE(studied.bench);
    ASSERT_EQ(studied.bench->points.size(), 2u);
    // (1500 − 1440) / 1500 = 0,04, below the table's first slip of 0,05.
    EXPECT_EQ(studied.bench->points[0].slipText, "0,04");
    // 1350 rev/min gives S = 0,10, whose calculated torque is the table's 218,3.
    EXPECT_EQ(studied.bench->points[1].calculatedTorqueText, "218,3"); // the table's, at S = 0,10
    const auto figure = study::studyFigure(studied, calculated15kW(decimalComma), study::ChartAxes::speedTorque);
    ASSERT_EQ(figure.measured.size(), 2u);
    // On speed axes a measured point is drawn at its typed speed and torque.
    EXPECT_DOUBLE_EQ(figure.measured[1].torque, 215);
    EXPECT_DOUBLE_EQ(figure.measured[1].up, 1350);
}

TEST(Study, TablesSideBySideForASpreadsheet)
{
    study::StudyRequest request;
    request.changes = {{study::Change::voltage, calc::Extended::fromDecimal("0.8")}};
    // Twentieths −1 to 20 give 22 rows, plus the header, for 23 lines.
    request.range = {-1, 20};
    const auto lines = study::tableLines(study::makeStudy(calculated15kW(decimalPoint), request));
    ASSERT_EQ(lines.size(), 23u);
    EXPECT_EQ(lines[0], (std::vector<std::string>{"S", "W (1/с), природна", "n (об/хв), природна",
                                                  "M (Н м), природна", "W (1/с), U/Uн = 0.8",
                                                  "n (об/хв), U/Uн = 0.8", "M (Н м), U/Uн = 0.8"}));
    // The voltage curve's torque is 0,64 times the natural one: −162,52 · 0,64 = −104,01.
    EXPECT_EQ(lines[1], (std::vector<std::string>{"-0.05", "164.95", "1575", "-162.52", "164.95", "1575", "-104.01"}));
    EXPECT_EQ(lines[3], (std::vector<std::string>{"0.05", "149.24", "1425", "162.52", "149.24", "1425", "104.01"}));
}

} // namespace
