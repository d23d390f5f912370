// Moodle's formulas against the program: worked out as Moodle works them for
// a motor's datasets, they give the program's results, and they keep to what
// Moodle's formula language allows.

#include "classwork/variants.h"
#include "quiz/formula_value.h"
#include "quiz/formulas.h"
#include "quiz/quiz.h"
#include "quiz/quiz_results.h"
#include "workflow/course.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

using namespace quiz;

namespace {

const calc::NumberFormat comma{','};

std::vector<std::size_t> allSlipRows()
{
    std::vector<std::size_t> rows;
    for (std::size_t row = 1; row <= workflow::tableRows; ++row)
        rows.push_back(row);
    return rows;
}

// The typical motor, the catalogues' corners and a few groups' variants.
std::vector<workflow::CalculatedMotor> motors()
{
    std::vector<classwork::Variant> variants = classwork::extremeVariants(comma);
    for (std::uint64_t seed : {1, 2, 3})
        for (const classwork::Variant& variant : classwork::makeVariants(30, seed, comma))
            variants.push_back(variant);
    std::vector<workflow::CalculatedMotor> calculated = {
        workflow::calculateMotor({"15", "1460", "1500", "220"}, comma),
        workflow::calculateMotor({"4", "1430", "1500", "70"}, comma),
    };
    for (const classwork::Variant& variant : variants)
        calculated.push_back(workflow::calculateMotor(variant.ratings, comma));
    return calculated;
}

std::map<std::string, std::string> datasets(const workflow::CalculatedMotor& motor)
{
    const RatingTexts texts = ratingTexts(motor);
    std::map<std::string, std::string> values;
    for (std::size_t i = 0; i < texts.size(); ++i)
        values[formula::datasetNames[i]] = texts[i];
    return values;
}

double relative(double a, double b) { return std::fabs(a - b) / std::fabs(b); }

// Kloss's formula at the rated slip gives the rated torque, and at the
// critical slip the maximum: what S кр. is worked out for.
TEST(Formulas, KlossGivesTheRatedTorqueAtTheRatedSlipAndTheMaximumAtTheCritical)
{
    for (const workflow::CalculatedMotor& motor : motors()) {
        const auto values = datasets(motor);
        const double maximum = formulaValue("{Mmax}", values);
        EXPECT_LT(relative(formulaValue(formula::torqueAt(formula::ratedSlip()), values),
                           formulaValue(formula::ratedTorque(), values)),
                  1e-12)
            << motor.ratings[0] << " " << motor.ratings[1];
        EXPECT_LT(relative(formulaValue(formula::torqueAt(formula::criticalSlip()), values), maximum), 1e-12)
            << motor.ratings[0] << " " << motor.ratings[1];
    }
}

// Each result worked out by its formula lies within the default tolerance of
// what the windows show: a student who types the windows' text is right.
TEST(Formulas, AgreeWithTheWindowsTextsWithinTheDefaultTolerance)
{
    const double tolerance = defaultTolerance().toDouble();
    const std::vector<QuizResult> results = quizResults(allSlipRows());
    for (const workflow::CalculatedMotor& motor : motors())
        for (const QuizResult& result : results) {
            const double shown = calc::parseNumber(shownText(result, motor), motor.numberFormat).toDouble();
            EXPECT_LE(relative(shown, formulaValue(result.formula, datasets(motor))), tolerance)
                << result.name << " of " << motor.ratings[0] << "; " << motor.ratings[1] << "; " << motor.ratings[2]
                << "; " << motor.ratings[3];
        }
}

TEST(Formulas, The15kWMotorsResults)
{
    const auto values = datasets(workflow::calculateMotor({"15", "1460", "1500", "220"}, comma));
    const std::vector<QuizResult> results = quizResults(allSlipRows());
    EXPECT_NEAR(formulaValue(results[0].formula, values), 152.8796, 1e-4);
    EXPECT_NEAR(formulaValue(results[1].formula, values), 157.0681, 1e-4);
    EXPECT_NEAR(formulaValue(results[2].formula, values), 98.1164, 1e-4);
    EXPECT_NEAR(formulaValue(results[3].formula, values), 0.0266667, 1e-7);
    EXPECT_NEAR(formulaValue(results[4].formula, values), 0.113310, 1e-6);
    // The table's 218,3 at S = 0,10 comes from S кр. shown as 0,1133.
    EXPECT_NEAR(formulaValue(results[5 + 1].formula, values), 218.3, 0.1);
}

// Moodle's formula check lets through numbers, operators, parentheses and
// its functions; "^" would pass it but is PHP's exclusive or, and Moodle has
// no variables between steps: every name is a dataset.
TEST(Formulas, UseOnlyWhatMoodlesFormulaLanguageHas)
{
    for (const QuizResult& result : quizResults(allSlipRows())) {
        const std::string& f = result.formula;
        EXPECT_EQ(f.find('^'), std::string::npos) << f;
        std::string rest;
        for (std::size_t i = 0; i < f.size(); ++i) {
            if (f[i] == '{') {
                const std::size_t close = f.find('}', i);
                const std::string name = f.substr(i + 1, close - i - 1);
                EXPECT_NE(std::find(formula::datasetNames.begin(), formula::datasetNames.end(), name),
                          formula::datasetNames.end())
                    << name;
                i = close;
            } else {
                rest += f[i];
            }
        }
        for (const char* function : {"pow(", "sqrt("})
            for (std::size_t at; (at = rest.find(function)) != std::string::npos;)
                rest.erase(at, std::string(function).size() - 1);
        EXPECT_EQ(rest.find_first_not_of("0123456789.+-*/(),"), std::string::npos) << f;
    }
}

TEST(FormulaValue, WorksTheSubsetAndRefusesTheRest)
{
    const std::map<std::string, std::string> values = {{"nn", "1460"}, {"a", "-2"}};
    struct Case {
        const char* formula;
        double value;
    };
    for (const Case& c : {Case{"{nn}/9.55", 1460 / 9.55}, Case{"pow(2,3)", 8}, Case{"sqrt(16)+1", 5},
                          Case{"-{a}*3", 6}, Case{"{a}-{a}", 0}, Case{"2*pi()", 2 * 3.141592653589793},
                          Case{"1e3/4", 250}, Case{"((1))", 1}})
        EXPECT_DOUBLE_EQ(formulaValue(c.formula, values), c.value) << c.formula;
    for (const char* bad : {"2^3", "exp(1)", "{x}+1", "(1", "1+", "1,5", "{nn"})
        EXPECT_THROW(formulaValue(bad, values), FormulaError) << bad;
}

} // namespace
