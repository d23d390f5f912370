// The bench's points as a student types or pastes them, against the 15 kW
// motor's natural characteristic. The expected deviations were worked out
// apart from the program, in exact rational arithmetic: the Kloss formula from
// the shown 157,1 and 0,1133 (as the doubles they read as), the exact slips,
// each text rounded half up; none lies near a tie. On the table's slips the
// calculated torques are the table's own texts.

#include "study/bench_points.h"
#include "study/study_error.h"

#include "motor_15kw_study.h"
#include "tests/support/number_formats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace study;

namespace {

// Kloss parameters of the natural characteristic, always read with a decimal comma, whatever
// number format a case uses.
KlossParameters natural15kW() { return naturalParameters(calculated15kW(decimalComma)); }

// One expected compared point: the input line it came from, counted from 1 with headers and blank
// lines, and the slip, calculated torque and signed deviation as shown texts.
struct Compared {
    std::size_t line;
    const char* slip;
    const char* calculatedTorque;
    const char* deviation;
};

// largestPoint is the zero-based index of the largest absolute deviation, while the conclusion
// names it by its one-based number and its line, as index 5 is "точка 6, рядок 7". The mean is
// taken over absolute values: 2,02 + 1,97 + 1,62 + 2,01 + 3,27 + 4,83 + 1,79 = 17,51, and 17,51/7
// ≈ 2,5.
struct ComparisonCase {
    const char* name;
    calc::NumberFormat format;
    MeasuredAxis axis;
    SlipRange range;
    std::string text;
    std::vector<Compared> points;
    std::size_t largestPoint;
    const char* largest;
    const char* mean;
    std::string conclusion;
};

class Comparison : public testing::TestWithParam<ComparisonCase> {};

// Reads the text and compares its points in one pass. Every field of every point, and the summary,
// must match the expected texts.
TEST_P(Comparison, GivesEachPointsDeviationAndTheVerdict)
{
    const ComparisonCase& c = GetParam();
    const KlossParameters characteristic = natural15kW();
    const BenchComparison result = compareWithCalculation(
        readBenchPoints(c.text, c.axis, characteristic, c.range, c.format), characteristic, c.format);
    ASSERT_EQ(result.points.size(), c.points.size());
    for (std::size_t i = 0; i < c.points.size(); ++i) {
        SCOPED_TRACE("point " + std::to_string(i + 1));
        EXPECT_EQ(result.points[i].point.line, c.points[i].line);
        EXPECT_EQ(result.points[i].slipText, c.points[i].slip);
        EXPECT_EQ(result.points[i].calculatedTorqueText, c.points[i].calculatedTorque);
        EXPECT_EQ(result.points[i].deviationText, c.points[i].deviation);
    }
    EXPECT_EQ(result.largestPoint, c.largestPoint);
    EXPECT_EQ(result.largestText, c.largest);
    EXPECT_EQ(result.meanText, c.mean);
    EXPECT_EQ(result.conclusion, c.conclusion);
}

// The verdict goes by the mean: up to 5 % is good, up to 10 % fair, and above that poor. A single
// point gets its own opening sentence.
const std::string good = "Формула Клосса добре описує характеристику двигуна на стенді.";
const std::string fair = "Формула Клосса описує характеристику двигуна задовільно.";
const std::string poor = "Розрахунок помітно відрізняється від досліду: перевірте вимірювання й паспортні дані.";
const std::string onePoint = "Виміряна точка відхиляється від розрахункової характеристики на ";

// A speed gives the slip (1500 − n)/1500, as 1300 → 0,1333. The deviation is (M − Mcalc)/Mcalc, as
// (84,1 − 80,226)/80,226 ≈ +4,83 %. A generating point with both torques negative keeps the sign
// of the ratio: (-231 + 218,3)/(-218,3) ≈ +5,82 %. With a decimal point, "1410, 172" splits at the
// comma.
INSTANTIATE_TEST_SUITE_P(
    BenchPoints, Comparison,
    testing::Values(
        // Pasted from a spreadsheet; the header names speeds whatever the axis says.
        ComparisonCase{"spreadsheet_speeds", decimalComma, MeasuredAxis::slip, tableRange,
                       "n, об/хв\tM, Н·м\r\n1425\t165,8\r\n1350\t214\r\n1300\t213,6\r\n1200\t192,5\r\n"
                       "900\t111,6\r\n600\t84,1\r\n0\t50,1\r\n",
                       {{2, "0,05", "162,52", "+2,02"},
                        {3, "0,1", "218,3", "-1,97"},
                        {4, "0,1333", "217,12", "-1,62"},
                        {5, "0,2", "188,7", "+2,01"},
                        {6, "0,4", "115,37", "-3,27"},
                        {7, "0,6", "80,226", "+4,83"},
                        {8, "1", "49,22", "+1,79"}},
                       5, "4,83", "2,5",
                       "Виміряні точки відхиляються від розрахункової характеристики в середньому на 2,5 %, "
                       "найбільше — на 4,83 % (точка 6, рядок 7). " + good},
        // The generator's point mirrors the first: the same deviation, and the first is the largest.
        ComparisonCase{"whole_range_slips", decimalComma, MeasuredAxis::slip, wholeRange,
                       "0,1;231\n-0,1;-231\n0,15;200\n1,5;34,8\n2;26\n",
                       {{1, "0,1", "218,3", "+5,82"},
                        {2, "-0,1", "-218,3", "+5,82"},
                        {3, "0,15", "211,61", "-5,49"},
                        {4, "1,5", "33,046", "+5,31"},
                        {5, "2", "24,846", "+4,64"}},
                       0, "5,82", "5,42",
                       "Виміряні точки відхиляються від розрахункової характеристики в середньому на 5,42 %, "
                       "найбільше — на 5,82 % (точка 1, рядок 1). " + fair},
        ComparisonCase{"decimal_point", decimalPoint, MeasuredAxis::speed, tableRange,
                       "1410, 172\n1275, 236.5\n1050, 131\n750, 81.2\n",
                       {{1, "0.06", "181.98", "-5.48"},
                        {2, "0.15", "211.61", "+11.8"},
                        {3, "0.3", "145.43", "-9.92"},
                        {4, "0.5", "94.834", "-14.4"}},
                       3, "14.4", "10.4",
                       "Виміряні точки відхиляються від розрахункової характеристики в середньому на 10.4 %, "
                       "найбільше — на 14.4 % (точка 4, рядок 4). " + poor},
        // The verdict goes by the mean as shown: 5,0043 shows as 5, 10,002 as 10.
        ComparisonCase{"one_point_shown_as_5", decimalComma, MeasuredAxis::speed, tableRange, "1350;229,22",
                       {{1, "0,1", "218,3", "+5"}}, 0, "5", "5", onePoint + "5 %. " + good},
        ComparisonCase{"one_point_above_5", decimalComma, MeasuredAxis::speed, tableRange, "1350;229,23",
                       {{1, "0,1", "218,3", "+5,01"}}, 0, "5,01", "5,01", onePoint + "5,01 %. " + fair},
        ComparisonCase{"one_point_shown_as_10", decimalComma, MeasuredAxis::speed, tableRange, "1350;240,13",
                       {{1, "0,1", "218,3", "+10"}}, 0, "10", "10", onePoint + "10 %. " + fair},
        ComparisonCase{"one_point_above_10", decimalComma, MeasuredAxis::speed, tableRange, "1350;240,35",
                       {{1, "0,1", "218,3", "+10,1"}}, 0, "10,1", "10,1", onePoint + "10,1 %. " + poor}),
    [](const auto& info) { return std::string(info.param.name); });

// The slip is a decimal text that must read as the same Extended value. The first column and the
// torque are kept exactly as typed, and the torque's value must equal parseNumber of that text in
// the case's format.
struct Read {
    std::size_t line;
    const char* slip; // decimal, the nearest extended value expected
    const char* first;
    const char* torque;
};

struct ReadingCase {
    const char* name;
    calc::NumberFormat format;
    MeasuredAxis axis;
    SlipRange range;
    std::string text;
    std::vector<Read> points;
};

class Reading : public testing::TestWithParam<ReadingCase> {};

// Reads only, without comparing, so the slip found from each first column and the texts kept from
// its line can be checked alone.
TEST_P(Reading, TakesThePairsAsTyped)
{
    const ReadingCase& c = GetParam();
    const std::vector<BenchPoint> points = readBenchPoints(c.text, c.axis, natural15kW(), c.range, c.format);
    ASSERT_EQ(points.size(), c.points.size());
    for (std::size_t i = 0; i < c.points.size(); ++i) {
        SCOPED_TRACE("point " + std::to_string(i + 1));
        EXPECT_EQ(points[i].line, c.points[i].line);
        EXPECT_EQ(points[i].slip, calc::Extended::fromDecimal(c.points[i].slip));
        EXPECT_EQ(points[i].firstText, c.points[i].first);
        EXPECT_EQ(points[i].torqueText, c.points[i].torque);
        EXPECT_EQ(points[i].torque, calc::parseNumber(c.points[i].torque, c.format));
    }
}

INSTANTIATE_TEST_SUITE_P(
    BenchPoints, Reading,
    testing::Values(
        ReadingCase{"byte_order_mark_crlf_and_units_in_brackets", decimalComma, MeasuredAxis::slip, tableRange,
                    "\xEF\xBB\xBFn (об/хв)\tM (Н·м)\r\n1425\t165,8\r\n\r\n  900 \t 111,6\t\t\r\n",
                    {{2, "0.05", "1425", "165,8"}, {4, "0.4", "900", "111,6"}}},
        ReadingCase{"header_of_slips", decimalComma, MeasuredAxis::speed, tableRange, "Ковзання;Момент\n0,05;170",
                    {{2, "0.05", "0,05", "170"}}},
        ReadingCase{"header_in_capitals", decimalComma, MeasuredAxis::slip, tableRange,
                    "ШВИДКІСТЬ, об/хв;М, Н·м\n1425;170", {{2, "0.05", "1425", "170"}}},
        ReadingCase{"header_of_units", decimalComma, MeasuredAxis::slip, tableRange, "об/хв;Н·м\n1425;170",
                    {{2, "0.05", "1425", "170"}}},
        ReadingCase{"runs_of_spaces", decimalComma, MeasuredAxis::speed, tableRange, "1425    165,8\n   1350 214  \n",
                    {{1, "0.05", "1425", "165,8"}, {2, "0.1", "1350", "214"}}},
        ReadingCase{"spaces_around_semicolons", decimalComma, MeasuredAxis::speed, tableRange, "1425 ; 165,8",
                    {{1, "0.05", "1425", "165,8"}}},
        // Rows a spreadsheet leaves empty, and its empty columns to the right.
        ReadingCase{"empty_cells", decimalComma, MeasuredAxis::speed, tableRange, "1425;165,8;;\n;;\n1350;214",
                    {{1, "0.05", "1425", "165,8"}, {3, "0.1", "1350", "214"}}},
        ReadingCase{"carriage_returns_alone", decimalComma, MeasuredAxis::speed, tableRange, "1425;165,8\r1350;214",
                    {{1, "0.05", "1425", "165,8"}, {2, "0.1", "1350", "214"}}},
        ReadingCase{"decimal_point_with_commas", decimalPoint, MeasuredAxis::slip, tableRange,
                    "\"n, об/хв\",\"M, Н·м\"\n1425, 165.8\n1350 ;214\n+1.2E3\t1.887E2",
                    {{2, "0.05", "1425", "165.8"}, {3, "0.1", "1350", "214"}, {4, "0.2", "+1.2E3", "1.887E2"}}},
        // Above the synchronous speed the motor generates; below zero it brakes.
        ReadingCase{"whole_range_speeds", decimalComma, MeasuredAxis::speed, wholeRange, "1650;-150\n-750;30\n1500;0",
                    {{1, "-0.1", "1650", "-150"}, {2, "1.5", "-750", "30"}, {3, "0", "1500", "0"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// failures lists one message per bad row, in line order: each bad row is reported, not only the
// first.
struct FailureCase {
    const char* name;
    calc::NumberFormat format;
    MeasuredAxis axis;
    SlipRange range;
    std::string text;
    std::vector<std::string> failures;
};

class Failure : public testing::TestWithParam<FailureCase> {};

// Any run that ends without a StudyError fails. The messages are compared as one list, so their
// count and order both matter.
TEST_P(Failure, NamesEveryBadRow)
{
    const FailureCase& c = GetParam();
    const KlossParameters characteristic = natural15kW();
    try {
        compareWithCalculation(readBenchPoints(c.text, c.axis, characteristic, c.range, c.format), characteristic,
                               c.format);
        FAIL() << "no StudyError";
    } catch (const StudyError& error) {
        EXPECT_EQ(error.failures(), c.failures);
    }
}

// The separators named depend on the number format: with a decimal point, «,» is offered as well.
const std::string twoSpeeds = "потрібні два числа, швидкість і момент, через табуляцію, «;» або пробіли";
const std::string inTable = " поза діапазоном ковзань 0,05 … 1,00: розширте діапазон або виправте рядок";
const std::string noPoints = "у списку немає жодної точки: по рядку на точку, швидкість (або ковзання) і момент";
const std::string notGenerating = "; від'ємним він буває лише в генераторному режимі (S < 0)";
const std::string generating = "; у генераторному режимі (S < 0) момент від'ємний";

// A row with both columns bad gets one message naming both. A header that fits neither a speed nor
// a slip is one failure, and the row after it is still checked. Range checks use the derived slip:
// 1440 → 0,04 is below 0,05, and -75 → 1,05 is above 1,00. The torque's sign must fit the region,
// negative only for S < 0, so -0,1 with -200 passes. S = 0 is refused, because a deviation from
// zero torque has no per cent. Input with no data row, even a header alone, gives only the
// no-points message.
INSTANTIATE_TEST_SUITE_P(
    BenchPoints, Failure,
    testing::Values(
        FailureCase{"not_numbers", decimalComma, MeasuredAxis::speed, tableRange,
                    "1425;165,8\n1350;abc\n1,2.5;3\nn;M",
                    {"рядок 2: «abc» — не число", "рядок 3: «1,2.5» — не число", "рядок 4: «n» і «M» — не числа"}},
        FailureCase{"beyond_the_doubles", decimalComma, MeasuredAxis::speed, tableRange, "1425;1E400\n-1E309;50",
                    {"рядок 1: «1E400» — завелике число", "рядок 2: «-1E309» — завелике число"}},
        FailureCase{"not_two_numbers", decimalComma, MeasuredAxis::speed, tableRange,
                    "1425\n1425;165,8;3\n;165,8\n1425,165,8\n1425;165,8",
                    {"рядок 1: " + twoSpeeds, "рядок 2: " + twoSpeeds, "рядок 3: " + twoSpeeds,
                     "рядок 4: " + twoSpeeds}},
        FailureCase{"not_two_numbers_decimal_point", decimalPoint, MeasuredAxis::slip, tableRange, "0.1",
                    {"рядок 1: потрібні два числа, ковзання і момент, через табуляцію, «;», «,» або пробіли"}},
        FailureCase{"header_unknown", decimalComma, MeasuredAxis::speed, tableRange, "Момент, Н·м\tn\n1425\tx",
                    {"рядок 1: заголовок «Момент, Н·м» не підходить: перший стовпець — швидкість (n, об/хв) "
                     "або ковзання (S), другий — момент",
                     "рядок 2: «x» — не число"}},
        FailureCase{"beyond_the_range", decimalComma, MeasuredAxis::speed, tableRange,
                    "1440;150\n1425;165,8\n-75;50\n1500;0",
                    {"рядок 1: швидкість 1440 об/хв (ковзання 0,04)" + inTable,
                     "рядок 3: швидкість -75 об/хв (ковзання 1,05)" + inTable,
                     "рядок 4: швидкість 1500 об/хв (ковзання 0)" + inTable}},
        FailureCase{"slips_beyond_the_range", decimalComma, MeasuredAxis::speed, tableRange, "S;M\n1,35;30\n0;0",
                    {"рядок 2: ковзання 1,35" + inTable, "рядок 3: ковзання 0" + inTable}},
        FailureCase{"beyond_the_whole_range", decimalPoint, MeasuredAxis::slip, wholeRange, "2.5,20",
                    {"рядок 1: ковзання 2.5 поза діапазоном ковзань -1.00 … 2.00: розширте діапазон або виправте "
                     "рядок"}},
        FailureCase{"torque_against_the_region", decimalComma, MeasuredAxis::slip, wholeRange,
                    "0,30;-12,5\n-0,1;12,5\n-0,1;-200",
                    {"рядок 1: момент -12,5 від'ємний при ковзанні 0,30" + notGenerating,
                     "рядок 2: момент 12,5 додатний при ковзанні -0,1" + generating}},
        FailureCase{"torque_against_the_region_by_speed", decimalComma, MeasuredAxis::speed, wholeRange,
                    "1650;150", {"рядок 1: момент 150 додатний при ковзанні -0,1" + generating}},
        // At S = 0 the calculated torque is zero: no per cent of it.
        FailureCase{"zero_slip", decimalComma, MeasuredAxis::slip, wholeRange, "S;M\n-0,05;-160\n0;0\n0,05;165",
                    {"рядок 3: при ковзанні 0 розрахунковий момент нульовий, відхилення від нього не обчислити: "
                     "приберіть цю точку"}},
        FailureCase{"empty", decimalComma, MeasuredAxis::speed, tableRange, "", {noPoints}},
        FailureCase{"blank_lines", decimalComma, MeasuredAxis::speed, tableRange, "\xEF\xBB\xBF\r\n \t \r\n",
                    {noPoints}},
        FailureCase{"header_alone", decimalComma, MeasuredAxis::speed, tableRange, "n;M\n", {noPoints}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
