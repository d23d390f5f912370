/*
 * Builds the list of results a quiz asks for: the five parameters, whose symbols and units come
 * from the summary sheet's labels, then M at each chosen slip row. Each result carries its
 * question wording, digits and Moodle formula. shownText then picks the windows' text that is its
 * answer. The rating helpers give either a motor's numbers or the dataset placeholders, so the
 * same question sentence serves both quizzes.
 */
#include "quiz/quiz_results.h"

#include "calc/number_text.h"
#include "quiz/formulas.h"
#include "quiz/moodle_numbers.h"
#include "workflow/window_texts.h"

namespace quiz {
namespace {

// A symbol as the summary sheet labels it, without the spaces that line up
// its "=": "n ном.    =" -> "n ном.".
std::string symbolOf(const char* label)
{
    std::string symbol;
    for (const char* c = label; *c; ++c) {
        if (*c == '=')
            break;
        // A space is kept only after a non-space, so leading spaces go and runs shrink to one. "n
        // ном.    =" reads "n ном. " at the "=", and the trailing space is then trimmed.
        if (*c != ' ' || (!symbol.empty() && symbol.back() != ' '))
            symbol += *c;
    }
    while (!symbol.empty() && symbol.back() == ' ')
        symbol.pop_back();
    return symbol;
}

// The summary sheet's labels: each rating's symbol and unit, then each
// parameter's symbol and unit (the slips have none).
constexpr std::array<std::size_t, 5> parameterLabels = {8, 10, 12, 14, 15};
// A rating's label sits at an even index of sheetLabels, 2·i for rating i.
std::string ratingSymbol(std::size_t i) { return symbolOf(workflow::sheetLabels[2 * i]); }
std::string ratingUnit(std::size_t i) { return workflow::ratingRows[i].unit; }
std::string parameterUnit(std::size_t i)
{
    // A parameter without a unit gets the empty string, which the wording below reads as "no
    // unit".
    const char* unit = workflow::parameterRows[i].unit;
    return unit ? unit : "";
}

// The table's torque, as the worked solution names it.
constexpr const char* torqueSymbol = "M";

// The slip of a table row as the file writes it: "0.10".
std::string slipText(std::size_t row) { return workflow::slipHeader(row, fileNumberFormat); }

QuizResult parameterResult(std::size_t parameter, const char* what, int digits, std::string formula)
{
    const std::string symbol = symbolOf(workflow::sheetLabels[parameterLabels[parameter]]);
    const std::string unit = parameterUnit(parameter);
    // A unit adds ", 1/с," to the task, and without one the symbol ends it. slipRow stays 0
    // because the parameter is set.
    return {symbol, std::string(what) + " " + symbol + (unit.empty() ? "" : ", " + unit + ","), unit, digits,
            std::move(formula), parameter, 0};
}

} // namespace

std::vector<QuizResult> quizResults(const std::vector<std::size_t>& slipRows)
{
    std::vector<QuizResult> results = {
        parameterResult(0, "кутову номінальну частоту", 4, formula::ratedOmega()),
        parameterResult(1, "кутову синхронну частоту", 4, formula::syncOmega()),
        parameterResult(2, "номінальний момент", 5, formula::ratedTorque()),
        parameterResult(3, "номінальне ковзання", 4, formula::ratedSlip()),
        parameterResult(4, "критичне ковзання", 4, formula::criticalSlip()),
    };
    // M uses the fourth rating's unit, so the torques share M max.'s unit.
    const std::string unit = workflow::ratingRows[3].unit;
    for (std::size_t row : slipRows) {
        const std::string slip = slipText(row);
        const std::string name = std::string(torqueSymbol) + " при S = " + slip;
        // The empty parameter marks a torque result, and shownText and isStepOf branch on it.
        results.push_back({name,
                           std::string("момент ") + torqueSymbol + ", " + unit + ", за формулою Клосса при ковзанні S = " +
                               slip + " (з S кр., округленим до 4 значущих цифр),",
                           unit, 5, formula::torqueAt(slip), std::nullopt, row});
    }
    return results;
}

const std::string& shownText(const QuizResult& result, const workflow::CalculatedMotor& motor)
{
    // The choice follows parameter alone. .at throws for an index or slip row outside the motor's
    // data.
    if (result.parameter)
        return motor.parameters.at(*result.parameter);
    return motor.cells.at(result.slipRow, calc::Quantity::M);
}

RatingTexts ratingTexts(const workflow::CalculatedMotor& motor)
{
    RatingTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = ratingNumber(calc::parseNumber(motor.ratings[i], motor.numberFormat).toDouble());
    return texts;
}

RatingTexts ratingPlaceholders()
{
    RatingTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = std::string("{") + formula::datasetNames[i] + "}";
    return texts;
}

std::string ratingsSentence(const RatingTexts& ratings)
{
    std::string sentence;
    for (std::size_t i = 0; i < ratings.size(); ++i)
        sentence += (i ? ", " : "") + ratingSymbol(i) + " = " + ratings[i] + " " + ratingUnit(i);
    return sentence;
}

std::string questionText(const QuizResult& result, const RatingTexts& ratings)
{
    return "Розрахуйте " + result.task + " двигуна з каталожними даними: " + ratingsSentence(ratings) +
           ". Відповідь округліть до " + std::to_string(result.digits) + " значущих цифр.";
}

} // namespace quiz
