#include "workflow/worked_solution.h"

#include "calc/errors.h"
#include "calc/motor.h"
#include "text/spaces.h"
#include "workflow/window_texts.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace workflow {
namespace {

using calc::Extended;
using calc::NumberFormat;

// A calculator shows this many significant digits; a student works a line
// with one and rounds what it shows.
constexpr int calculatorDigits = 15;
constexpr int mostDigits = 18;

using calc::exactText;
using calc::plainText;

// A number put into a formula: its symbol, and either the text the
// calculation read (a rating, a shown parameter, a constant) or the value it
// kept unrounded, written with as many digits as the line needs.
struct Operand {
    std::string symbol;
    std::string readText;
    std::optional<Extended> keptValue;
};

Operand read(std::string symbol, std::string text) { return {std::move(symbol), std::move(text), std::nullopt}; }
Operand kept(std::string symbol, const Extended& value) { return {std::move(symbol), {}, value}; }
// A constant of the formula: its symbol is its number.
Operand constant(std::string text) { return {text, text, std::nullopt}; }

// The formulas as a student works them, on the operands in their order.
// (Named, not passed as functions: the page's module keeps calls it cannot
// follow ready to pause, which would make every step larger there.)
enum class Formula { Quotient, RatedTorque, RatedSlip, CriticalSlip, Decreasing, Kloss };

Extended minus(const Extended& a, const Extended& b) { return a - b; }

Extended evaluate(Formula formula, const std::vector<Extended>& v)
{
    switch (formula) {
    case Formula::Quotient: return v[0] / v[1];
    case Formula::RatedTorque: return v[0] * 1000 / v[1];
    case Formula::RatedSlip: return minus(v[0], v[1]) / v[0];
    case Formula::CriticalSlip: return v[0] * (v[1] + sqrt(minus(v[1] * v[1], 1)));
    case Formula::Decreasing: return minus(v[0], v[0] * v[1]);
    case Formula::Kloss: return 2 * v[0] / (v[1] / v[2] + v[2] / v[1]);
    }
    return {};
}

// One step: "quantity = formula = numbers = result unit". The pattern names
// operands as {0}, {1}, ...
struct Step {
    std::string quantity;
    std::string pattern;
    std::vector<Operand> operands;
    Formula formula;
    std::string result; // as the windows show it
    int resultDigits;   // its significant digits
    std::string unit;   // empty: none
};

std::string substitute(const std::string& pattern, const std::vector<std::string>& texts)
{
    std::string line;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            const std::size_t close = pattern.find('}', i);
            line += texts.at(std::stoul(pattern.substr(i + 1, close - i - 1)));
            i = close;
        } else {
            line += pattern[i];
        }
    }
    return line;
}

// A negative number goes into a formula in parentheses: "157,1 · (-0,05)".
std::string asOperand(const std::string& number)
{
    return !number.empty() && number[0] == '-' ? "(" + number + ")" : number;
}

class StepWriter {
public:
    explicit StepWriter(const NumberFormat& format) : m_format(format) {}

    std::string line(const Step& step) const
    {
        std::vector<std::string> symbols;
        for (const Operand& operand : step.operands)
            symbols.push_back(operand.symbol);

        // The fewest digits with which the line, worked with a calculator,
        // gives the shown result; the most there are when none does.
        std::vector<std::string> numbers;
        std::string worked;
        for (int digits = step.resultDigits; digits <= mostDigits; ++digits) {
            numbers = operandTexts(step, digits);
            worked = calculatorResult(step, numbers);
            if (worked == step.result)
                break;
        }

        std::vector<std::string> substituted;
        for (const std::string& number : numbers)
            substituted.push_back(asOperand(number));
        std::string text = step.quantity + " = " + substitute(step.pattern, symbols) + " = " +
                           substitute(step.pattern, substituted) + " = " + step.result;
        if (!step.unit.empty())
            text += " " + step.unit;
        if (!worked.empty() && worked != step.result)
            text += roundingNote(step, numbers, worked);
        return text;
    }

private:
    std::vector<std::string> operandTexts(const Step& step, int digits) const
    {
        std::vector<std::string> texts;
        for (const Operand& operand : step.operands)
            texts.push_back(operand.keptValue ? plainText(*operand.keptValue, digits, m_format) : operand.readText);
        return texts;
    }

    // What a calculator shows for the line, rounded as the windows round
    // (half up) to the result's digits; empty where the line cannot be
    // worked (a number that is no longer finite).
    Extended calculatorValue(const Step& step, const std::vector<std::string>& numbers) const
    {
        std::vector<Extended> values;
        for (const std::string& number : numbers)
            values.push_back(calc::parseNumber(number, m_format));
        const Extended exact = evaluate(step.formula, values);
        if (!exact.isFinite())
            return exact;
        return calc::parseNumber(calc::formatGeneral(exact, calculatorDigits, m_format), m_format);
    }

    std::string calculatorResult(const Step& step, const std::vector<std::string>& numbers) const
    {
        const Extended value = calculatorValue(step, numbers);
        return value.isFinite() ? calc::formatGeneral(value, step.resultDigits, m_format) : std::string();
    }

    // The shown result and a calculator's differ in the last digit: the
    // exact value lies on (or next to) the half-way point, and the program's
    // binary arithmetic put it on the other side.
    std::string roundingNote(const Step& step, const std::vector<std::string>& numbers,
                             const std::string& worked) const
    {
        const Extended calculator = calculatorValue(step, numbers);
        const bool programBelow = calc::parseNumber(step.result, m_format) < calc::parseNumber(worked, m_format);
        return " (калькулятор дає " + calc::formatGeneral(calculator, calculatorDigits, m_format) +
               ", що округлюється до " + worked + "; у двійковій арифметиці розрахунку це значення трохи " +
               (programBelow ? "менше" : "більше") + ", тому результат " + step.result + ")";
    }

    const NumberFormat& m_format;
};

// The ratings as the calculation read them, without the spaces around.
std::string trimmed(const std::string& text) { return std::string(text::withoutSpacesAround(text)); }

std::string dataLine(const std::string& power, const std::string& ratedSpeed, const std::string& syncSpeed,
                     const std::string& maxTorque)
{
    return "Вихідні дані: Рн = " + power + " кВт, n ном. = " + ratedSpeed + " об/хв, n синхр. = " + syncSpeed +
           " об/хв, М max. = " + maxTorque + " Н м.";
}

std::vector<std::string> solutionLines(const CalculatedMotor& motor)
{
    const NumberFormat& format = motor.numberFormat;
    const auto typed = [&](std::size_t i) { return calc::storeDouble(calc::parseNumber(motor.ratings[i], format)); };
    calc::MotorRatings ratings;
    ratings.ratedPowerKw = typed(0);
    ratings.ratedSpeedRpm = typed(1);
    ratings.syncSpeedRpm = typed(2);
    ratings.maxTorqueNm = typed(3);
    const calc::RatedPoint point = calc::computeRatedPoint(ratings);
    const auto parameterTexts = calc::ratedPointTexts(point, format);
    const Extended overload = calc::divide(ratings.maxTorqueNm, point.torqueRated);

    const std::string power = exactText(ratings.ratedPowerKw, format);
    const std::string ratedSpeed = exactText(ratings.ratedSpeedRpm, format);
    const std::string syncSpeed = exactText(ratings.syncSpeedRpm, format);
    const std::string maxTorque = exactText(ratings.maxTorqueNm, format);
    const std::string rpmPerRadian = std::string("9") + format.decimalSeparator + "55";

    std::vector<Step> steps = {
        {"W ном.", "{0} / {1}", {read("n ном.", ratedSpeed), constant(rpmPerRadian)}, Formula::Quotient, parameterTexts[0], 4,
         "1/с"},
        {"W синхр.", "{0} / {1}", {read("n синхр.", syncSpeed), constant(rpmPerRadian)}, Formula::Quotient, parameterTexts[1],
         4, "1/с"},
        {"М ном.", "{0} · 1000 / {1}", {read("Рн", power), kept("W ном.", point.omegaRated)},
         Formula::RatedTorque, parameterTexts[2], 5, "Н м"},
        {"S ном.", "({0} − {1}) / {0}", {kept("W синхр.", point.omegaSync), kept("W ном.", point.omegaRated)},
         Formula::RatedSlip, parameterTexts[3], 4, ""},
        {"λ", "{0} / {1}", {read("М max.", maxTorque), kept("М ном.", point.torqueRated)}, Formula::Quotient,
         calc::formatGeneral(overload, 5, format), 5, ""},
        {"S кр.", "{0} · ({1} + √({1}² − 1))", {kept("S ном.", point.slipRated), kept("λ", overload)},
         Formula::CriticalSlip, parameterTexts[4], 4, ""},
    };

    // The table reads W синхр. and S кр. back from the main window.
    const std::string omegaSyncShown = motor.parameters[1];
    const std::string slipCriticalShown = motor.parameters[4];
    const std::vector<std::size_t> workedRows = {1, tableRows};
    for (std::size_t row : workedRows) {
        const std::string at = "При S = " + slipHeader(row, format) + ": ";
        const std::string slip = calc::formatGeneral(calc::SlipGrid()[row - 1], 5, format);
        steps.push_back({at + "W", "{0} − {0} · {1}", {read("W синхр.", omegaSyncShown), read("S", slip)},
                         Formula::Decreasing, motor.cells.at(row, Quantity::W), 5, "1/с"});
        steps.push_back({at + "n", "{0} − {0} · {1}", {read("n синхр.", syncSpeed), read("S", slip)}, Formula::Decreasing,
                         motor.cells.at(row, Quantity::n), 5, "об/хв"});
        steps.push_back({at + "M", "2 · {0} / ({1} / {2} + {2} / {1})",
                         {read("М max.", maxTorque), read("S", slip), read("S кр.", slipCriticalShown)},
                         Formula::Kloss,
                         motor.cells.at(row, Quantity::M), 5, "Н м"});
    }

    const StepWriter writer(format);
    std::vector<std::string> lines;
    lines.push_back(dataLine(power, ratedSpeed, syncSpeed, maxTorque));
    lines.push_back("Результати округлено до 4 або 5 значущих цифр, половину вгору.");
    lines.push_back("Проміжні значення підставлено з тими цифрами, з якими їх використано в розрахунку.");
    lines.push_back("Параметри для розрахунку:");
    for (std::size_t i = 0; i < 6; ++i)
        lines.push_back(writer.line(steps[i]));
    lines.push_back("Механічна характеристика за формулою Клосса, з округлених W синхр. = " + omegaSyncShown +
                    " 1/с і S кр. = " + slipCriticalShown + ":");
    for (std::size_t i = 6; i < steps.size(); ++i)
        lines.push_back(writer.line(steps[i]));
    lines.push_back("Для решти ковзань (" + slipHeader(2, format) + " … " + slipHeader(tableRows - 1, format) +
                    ") W, n і M обчислено за тими самими формулами; результати — у таблиці.");
    return lines;
}

} // namespace

std::vector<std::string> workedSolution(const CalculatedMotor& motor)
{
    // The calculation reads the rated power without using it, and may use
    // parameters entered for other ratings: it can succeed where working the
    // ratings out again fails. The report then says why the steps are missing.
    try {
        return solutionLines(motor);
    } catch (const calc::CalcError& error) {
        const auto& r = motor.ratings;
        return {dataLine(trimmed(r[0]), trimmed(r[1]), trimmed(r[2]), trimmed(r[3])),
                "Хід розрахунку не наведено: параметри за цими даними не обчислюються (" + error.message() + ")."};
    }
}

} // namespace workflow
