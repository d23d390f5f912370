/*
 * Measures, for each result, how far simulated student answers fall from the quiz's keys. For each
 * motor, studentAnswers works the results in doubles three ways: carefully with 9.55, carefully
 * with 30/π, and once per wrong formula. Each answer is compared with two keys: the formula's
 * value, used by the randomised quiz, and the windows' text, used by own variants. Each result
 * keeps the largest careful deviation and the smallest deviation of a wrong formula that is that
 * result's own step. marginMotors supplies the motors, and measureToleranceMargins consumes them
 * with the chosen slips.
 */
#include "quiz/tolerance_margins.h"

#include "classwork/variants.h"
#include "quiz/formula_value.h"
#include "quiz/formulas.h"
#include "quiz/moodle_numbers.h"
#include "quiz/quiz_results.h"
#include "workflow/course.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace quiz {
namespace {

// none is the careful student. Each other value changes exactly one step in studentAnswers.
enum class Mistake {
    none,
    syncForRated,
    ratedForSync,
    kilowatts,
    slipOverRated,
    minusRoot,
    noFactorTwo,
    firstTermOnly,
    secondTermOnly,
    ratedTorqueForMax,
};

// A wrong formula, and the results whose own step it is: a mistake made in
// an earlier step is marked in that step's question (the torque hardly
// depends on S кр. near the maximum, so a wrong S ном. may still give it).
// S ном. for S кр. in the Kloss formula is left out: the formula gives the
// same torque for S кр. and S²/S кр., so at S = √(S ном.·S кр.) that mistake
// is right, whatever the tolerance.
struct NamedMistake {
    Mistake mistake;
    const char* name;
    std::vector<std::size_t> parameters; // W ном., W синхр., М ном., S ном., S кр. as 0 ... 4
    bool torques = false;
};

// syncForRated marks both W ном. and М ном., since the rated torque is divided by the wrong ω
// directly. The four Kloss mistakes mark only the torques.
const NamedMistake wrongFormulas[] = {
    {Mistake::syncForRated, "n синхр. замість n ном.", {0, 2}},
    {Mistake::ratedForSync, "n ном. замість n синхр.", {1}},
    {Mistake::kilowatts, "кВт без ×1000", {2}},
    {Mistake::slipOverRated, "S ном. = (n синхр. − n ном.)/n ном.", {3}},
    {Mistake::minusRoot, "λ − √(λ² − 1) замість +", {4}},
    {Mistake::noFactorTwo, "без множника 2", {}, true},
    {Mistake::firstTermOnly, "лише S/S кр. у знаменнику", {}, true},
    {Mistake::secondTermOnly, "лише S кр./S у знаменнику", {}, true},
    {Mistake::ratedTorqueForMax, "М ном. замість М max.", {}, true},
};

// A torque result counts only for mistakes flagged as torques. A parameter result counts when its
// index is listed, so syncForRated is not counted against S ном. even though it changes it.
bool isStepOf(const NamedMistake& mistake, const QuizResult& result)
{
    if (!result.parameter)
        return mistake.torques;
    return std::find(mistake.parameters.begin(), mistake.parameters.end(), *result.parameter) !=
           mistake.parameters.end();
}

constexpr std::size_t variantsPerSeed = 100;

// Half up to the significant digits, as the windows and the worked solution round.
double rounded(double value, int digits)
{
    if (!std::isfinite(value))
        return value;
    // Rounds by formatting to the digits and reading back, so rounding matches the formatter
    // exactly. Non-finite values are returned without formatting.
    return calc::parseNumber(calc::formatGeneral(value, digits, fileNumberFormat), fileNumberFormat).toDouble();
}

// A student's answers, in the results' order, worked in doubles.
std::vector<double> studentAnswers(const std::array<double, 4>& r, double rpmPerRadian, Mistake mistake,
                                   const std::vector<std::size_t>& slipRows)
{
    // The ratings come in order: power in kW, rated rpm, synchronous rpm, then M max.
    const auto [power, rated, sync, maxTorque] = r;
    // For the typical motor, 1460/9.55 ≈ 152.88 rad/s.
    const double omegaRated = (mistake == Mistake::syncForRated ? sync : rated) / rpmPerRadian;
    const double omegaSync = (mistake == Mistake::ratedForSync ? rated : sync) / rpmPerRadian;
    // The careful student gets 15000/152.88 ≈ 98.12 N·m. The kilowatts mistake leaves out the
    // ×1000.
    const double ratedTorque = power * (mistake == Mistake::kilowatts ? 1 : 1000) / omegaRated;
    // The careful slip uses the unrounded ω values: (157.07 − 152.88)/157.07 ≈ 0.02667.
    const double ratedSlip =
        mistake == Mistake::slipOverRated ? (sync - rated) / rated : (omegaSync - omegaRated) / omegaSync;
    const double overload = maxTorque / ratedTorque;
    // λ = 220/98.12 ≈ 2.242, and the root ≈ 2.007. When λ < 1 the root is NaN, and the comparisons
    // below never keep it.
    const double root = std::sqrt(overload * overload - 1);
    // S кр. ≈ 0.02667 · 4.249 ≈ 0.11331, rounded to 0.1133 before the torques use it, as the
    // worked solution does.
    const double criticalShown = rounded(ratedSlip * (overload + (mistake == Mistake::minusRoot ? -root : root)), 4);
    std::vector<double> answers = {rounded(omegaRated, 4), rounded(omegaSync, 4), rounded(ratedTorque, 5),
                                   rounded(ratedSlip, 4), criticalShown};
    const double torque = mistake == Mistake::ratedTorqueForMax ? ratedTorque : maxTorque;
    for (std::size_t row : slipRows) {
        // The header is read with a comma, independent of the file's number format.
        const double s = calc::parseNumber(workflow::slipHeader(row), {','}).toDouble();
        const double denominator = mistake == Mistake::firstTermOnly    ? s / criticalShown
                                   : mistake == Mistake::secondTermOnly ? criticalShown / s
                                                                        : s / criticalShown + criticalShown / s;
        // At S = 1: 2·220/(1/0.1133 + 0.1133) ≈ 49.22.
        answers.push_back(rounded((mistake == Mistake::noFactorTwo ? 1 : 2) * torque / denominator, 5));
    }
    return answers;
}

// Relative to the key: a key of 0 gives infinity or NaN.
double deviation(double answer, double key) { return std::fabs(answer - key) / std::fabs(key); }

// Only a strictly larger deviation replaces the kept one, so NaN is never kept and ties keep the
// first motor.
void keepLargest(Deviation& kept, double relative, const std::string& motor)
{
    if (relative > kept.relative)
        kept = {relative, motor, {}};
}

} // namespace

// Builds the motor set: catalogue corners, the typical motor, then 100 variants for each seed from
// 1 to seeds, all calculated with a comma.
std::vector<workflow::CalculatedMotor> marginMotors(std::size_t seeds)
{
    const calc::NumberFormat format{','};
    std::vector<classwork::Variant> variants = classwork::extremeVariants(format);
    variants.push_back({"", "", {"15", "1460", "1500", "220"}, ""});
    for (std::size_t seed = 1; seed <= seeds; ++seed)
        for (classwork::Variant& variant : classwork::makeVariants(variantsPerSeed, seed, format))
            variants.push_back(std::move(variant));
    std::vector<workflow::CalculatedMotor> motors;
    for (const classwork::Variant& variant : variants)
        motors.push_back(workflow::calculateMotor(variant.ratings, format));
    return motors;
}

ToleranceMargins measureToleranceMargins(const std::vector<workflow::CalculatedMotor>& motors,
                                         const std::vector<std::size_t>& slipRows)
{
    const std::vector<QuizResult> results = quizResults(slipRows);
    ToleranceMargins margins;
    for (const QuizResult& result : results) {
        // Careful deviations start at 0 and the wrong one at infinity, so the first counted value
        // of each replaces its start.
        const Deviation none{0, {}, {}};
        const Deviation infinite{INFINITY, {}, {}};
        margins.randomised.push_back({result.name, none, none, infinite});
        margins.ownVariants.push_back({result.name, none, none, infinite});
    }
    for (const workflow::CalculatedMotor& motor : motors) {
        const RatingTexts texts = ratingTexts(motor);
        std::map<std::string, std::string> datasets;
        std::array<double, 4> ratings;
        std::string name;
        // The map uses the names the formulas expect, and the motor's name reads "15; 1460; 1500;
        // 220".
        for (std::size_t i = 0; i < texts.size(); ++i) {
            datasets[formula::datasetNames[i]] = texts[i];
            ratings[i] = calc::parseNumber(texts[i], fileNumberFormat).toDouble();
            name += (i ? "; " : "") + texts[i];
        }
        const std::vector<double> careful = studentAnswers(ratings, 9.55, Mistake::none, slipRows);
        // 30/π ≈ 9.5493 instead of 9.55.
        const std::vector<double> carefulPi = studentAnswers(ratings, 30 / std::numbers::pi, Mistake::none, slipRows);
        std::vector<std::vector<double>> wrong;
        for (const NamedMistake& mistake : wrongFormulas)
            wrong.push_back(studentAnswers(ratings, 9.55, mistake.mistake, slipRows));
        for (std::size_t i = 0; i < results.size(); ++i) {
            // The first key serves the randomised quiz and the second the own variants, and k
            // walks both.
            const double keys[] = {formulaValue(results[i].formula, datasets),
                                   calc::parseNumber(shownText(results[i], motor), motor.numberFormat).toDouble()};
            ResultMargins* kept[] = {&margins.randomised[i], &margins.ownVariants[i]};
            for (std::size_t k = 0; k < 2; ++k) {
                keepLargest(kept[k]->careful, deviation(careful[i], keys[k]), name);
                keepLargest(kept[k]->carefulPi, deviation(carefulPi[i], keys[k]), name);
                for (std::size_t w = 0; w < wrong.size(); ++w) {
                    const double relative = deviation(wrong[w][i], keys[k]);
                    // Only mistakes of this result's own step count, and NaN deviations are
                    // skipped.
                    if (!isStepOf(wrongFormulas[w], results[i]) || std::isnan(relative))
                        continue;
                    if (relative < kept[k]->wrong.relative)
                        kept[k]->wrong = {relative, name, wrongFormulas[w].name};
                }
            }
        }
    }
    return margins;
}

} // namespace quiz
