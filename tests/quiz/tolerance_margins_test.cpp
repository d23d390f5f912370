// The default tolerance against what it must tell apart: every answer of a
// careful student is within it, with margin, and every typical wrong
// formula beyond it, for both quizzes (tools/tolerance_table prints the
// README's table from the same measurement).

#include "quiz/quiz.h"
#include "quiz/tolerance_margins.h"

#include <gtest/gtest.h>

using namespace quiz;

namespace {

// Neither side may come closer to the default than this factor.
constexpr double margin = 1.25;

void expectBetween(const std::vector<ResultMargins>& results, double tolerance, bool with30OverPi)
{
    for (const ResultMargins& r : results) {
        EXPECT_LE(r.careful.relative * margin, tolerance) << r.result << " of " << r.careful.motor;
        if (with30OverPi) {
            EXPECT_LE(r.carefulPi.relative * margin, tolerance) << r.result << " of " << r.carefulPi.motor;
        }
        EXPECT_GE(r.wrong.relative, tolerance * margin)
            << r.result << ": " << r.wrong.formula << " for " << r.wrong.motor;
    }
}

TEST(ToleranceMargins, TheDefaultLiesBetweenACarefulStudentAndAWrongFormula)
{
    const ToleranceMargins margins = measureToleranceMargins(marginMotors(5), defaultSlipRows());
    const double tolerance = defaultTolerance().toDouble();
    // Against Moodle's formulas 30/π is as good as 9,55; against the windows'
    // four-digit texts it can tip a last digit (the README says so).
    expectBetween(margins.randomised, tolerance, true);
    expectBetween(margins.ownVariants, tolerance, false);
}

} // namespace
