/*
 * Checks computeRatedPoint, which turns four motor ratings (power in kW, rated speed, synchronous
 * speed, maximum torque) into angular speeds, rated torque and two slips. The results are checked
 * both as the five texts the main window shows, through ratedPointTexts with a decimal comma, and
 * as the doubles stored at each step. A fault table expects a calc::CalcError whose message
 * matches word for word. A last test pins storeDouble's rules at the edges of the double range.
 */
#include "calc/errors.h"
#include "calc/float_ops.h"
#include "calc/number_text.h"
#include "calc/rated_point.h"
#include "test_support.h"

#include <array>
#include <string>

using calc::computeRatedPoint;
using calc::MotorRatings;
using calc::ratedPointTexts;

namespace {

using Texts = std::array<std::string, 5>;

// One motor of the texts table: its ratings and the five texts, in the order ratedPointTexts gives
// them.
struct RatedCase {
    const char* name;
    MotorRatings ratings;
    Texts expected;
};

class RatedPointTexts : public ::testing::TestWithParam<RatedCase> {};

TEST_P(RatedPointTexts, AreTheMainWindowTexts)
{
    // The texts come in order: rated angular speed, synchronous angular speed, rated torque, rated
    // slip, critical slip. For 15 kW at 1460 of 1500 rpm: 1460/9.55 ≈ 152,9 and 1500/9.55 ≈ 157,1.
    // Torque is 15000/152,88 ≈ 98,116 and slip is (1500 − 1460)/1500 ≈ 0,02667. With λ =
    // 220/98,116 ≈ 2,242, the critical slip 0,02667·(λ + √(λ² − 1)) ≈ 0,1133 agrees with the
    // table.
    EXPECT_EQ(ratedPointTexts(computeRatedPoint(GetParam().ratings), decimalComma), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Motors, RatedPointTexts,
    ::testing::Values(
        RatedCase{"Motor15kW", {15, 1460, 1500, 220}, {"152,9", "157,1", "98,116", "0,02667", "0,1133"}},
        RatedCase{"Motor4kW", {4, 1430, 1500, 70}, {"149,7", "157,1", "26,713", "0,04667", "0,2353"}},
        RatedCase{"RatedAtSynchronousSpeed", {15, 1500, 1500, 220}, {"157,1", "157,1", "95,5", "0", "0"}},
        RatedCase{"RatedAboveSynchronousSpeed", {15, 1550, 1500, 220}, {"162,3", "157,1", "92,419", "-0,03333", "-0,1514"}}),
    RowName());

TEST(RatedPoint, StoresEveryStepAsADouble)
{
    const calc::RatedPoint p = computeRatedPoint({15, 1460, 1500, 220});
    // The quotient is taken in extended precision and rounded to double once, when stored.
    EXPECT_EQ(p.omegaRated, (1460 / ext("9.55")).toDouble());
    EXPECT_EQ(p.omegaSync, (1500 / ext("9.55")).toDouble());
    // Rated torque starts from the double already stored for omegaRated, widened back to extended,
    // so each step builds on what the previous step stored.
    EXPECT_EQ(p.torqueRated, (15000 / calc::Extended(p.omegaRated)).toDouble());
    // 9.55 held in extended precision, not 30/pi.
    EXPECT_NE(p.omegaSync, static_cast<double>(1500 / 9.55));
}

TEST(RatedPoint, OverloadRatioOfOneGivesTheRatedSlip)
{
    const calc::RatedPoint first = computeRatedPoint({15, 1460, 1500, 220});
    // Feeding the computed rated torque back as the maximum makes the overload ratio exactly 1.
    // The critical slip must then equal the rated slip bit for bit.
    const calc::RatedPoint p = computeRatedPoint({15, 1460, 1500, first.torqueRated});
    EXPECT_EQ(p.slipCritical, p.slipRated);
}

TEST(RatedPoint, NegativeMaximumTorqueTurnsTheCriticalSlip)
{
    // A negative maximum torque leaves the rated slip positive but gives the critical slip the
    // opposite sign.
    const calc::RatedPoint p = computeRatedPoint({15, 1460, 1500, -220});
    EXPECT_GT(p.slipRated, 0);
    EXPECT_LT(p.slipCritical, 0);
}

// One row of ratings the calculation refuses, with the exact what() text expected.
struct FaultCase {
    const char* name;
    MotorRatings ratings;
    std::string message;
};

class RatedPointFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(RatedPointFaults, RaiseTheFloatingPointError)
{
    try {
        computeRatedPoint(GetParam().ratings);
        // Reached only if no exception was thrown, which fails the row.
        FAIL() << "no error";
    } catch (const calc::CalcError& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().message);
    }
}

// MaximumBelowRatedTorque: 50 < 98,116 makes the overload ratio fall below 1, and the message is
// an invalid operation. ZeroPower gives a rated torque of 0, and the ratio 220/0 is a division by
// zero. ZeroPowerAndSpeed gives 0/0, an invalid operation. In RatedTorqueUnderflowsToZero the
// torque 1e-297/(1e300/9.55) is too small for a double, is stored as 0, and the ratio again
// divides by zero.
INSTANTIATE_TEST_SUITE_P(
    Ratings, RatedPointFaults,
    ::testing::Values(
        FaultCase{"MaximumBelowRatedTorque", {15, 1460, 1500, 50}, "Invalid floating point operation"},
        FaultCase{"ZeroRatedSpeed", {15, 0, 1500, 220}, "Floating point division by zero"},
        FaultCase{"ZeroSynchronousSpeed", {15, 1460, 0, 220}, "Floating point division by zero"},
        FaultCase{"ZeroPower", {0, 1460, 1500, 220}, "Floating point division by zero"},
        FaultCase{"ZeroPowerAndSpeed", {0, 0, 1500, 220}, "Invalid floating point operation"},
        FaultCase{"RatedTorqueUnderflowsToZero", {1e-300, 1e300, 1500, 220}, "Floating point division by zero"},
        FaultCase{"HugePowerOverflowsTorque", {1e306, 1e-300, 1500, 1e308}, "Floating point overflow"}),
    RowName());

TEST(StoreDouble, RaisesOverflowBeyondTheDoubleRange)
{
    // Magnitudes past the largest double raise EOverflow in either sign. 1e-400 is stored as 0
    // without an error, and 0.1 rounds to the nearest double.
    EXPECT_THROW(calc::storeDouble(ext("1e500")), calc::EOverflow);
    EXPECT_THROW(calc::storeDouble(ext("-1e309")), calc::EOverflow);
    EXPECT_EQ(calc::storeDouble(ext("1e-400")), 0.0);
    EXPECT_EQ(calc::storeDouble(ext("0.1")), 0.1);
}

} // namespace
