#include "calc/motor.h"
#include "workflow/course.h"
#include "workflow/worked_solution.h"
#include "workflow/workflow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <utility>
#include <map>
#include <string>
#include <vector>

using namespace workflow;

namespace {

// Each line is worked again here the way a student works it: the numbers
// it puts in, read as decimals, through its own arithmetic (wider than the
// program's doubles), and the result compared with the shown one.
class Calculator {
public:
    Calculator(std::string text, char separator) : m_text(std::move(text)), m_separator(separator) {}

    long double value()
    {
        const long double result = sum();
        EXPECT_EQ(m_pos, m_text.size()) << "unread: " << m_text.substr(m_pos);
        return result;
    }

private:
    bool take(const std::string& token)
    {
        while (m_pos < m_text.size() && m_text[m_pos] == ' ')
            ++m_pos;
        if (m_text.compare(m_pos, token.size(), token) != 0)
            return false;
        m_pos += token.size();
        return true;
    }

    long double sum()
    {
        long double value = product();
        for (;;) {
            if (take("+"))
                value += product();
            else if (take("−"))
                value -= product();
            else
                return value;
        }
    }

    long double product()
    {
        long double value = power();
        for (;;) {
            if (take("·"))
                value *= power();
            else if (take("/"))
                value /= power();
            else
                return value;
        }
    }

    long double power()
    {
        const long double value = factor();
        return take("²") ? value * value : value;
    }

    long double factor()
    {
        if (take("√"))
            return std::sqrt(factor());
        if (take("(")) {
            const long double value = sum();
            EXPECT_TRUE(take(")")) << m_text;
            return value;
        }
        std::string number;
        for (; m_pos < m_text.size(); ++m_pos) {
            const char c = m_text[m_pos];
            const bool sign = (c == '-' || c == '+') && (number.empty() || number.back() == 'E');
            if (c == m_separator)
                number += '.';
            else if (std::isdigit(static_cast<unsigned char>(c)) || c == 'E' || sign)
                number += c;
            else
                break;
        }
        EXPECT_FALSE(number.empty()) << "no number at " << m_text.substr(m_pos);
        return std::strtold(number.c_str(), nullptr);
    }

    std::string m_text;
    char m_separator;
    std::size_t m_pos = 0;
};

// The place of a shown text's last digit: "0,02667" -> 1e-5, "1425" -> 1,
// "6,5411E300" -> 1e296.
long double lastPlace(const std::string& shown, char separator)
{
    const std::size_t exponentAt = shown.find('E');
    const std::string mantissa = shown.substr(0, exponentAt);
    const int exponent = exponentAt == std::string::npos ? 0 : std::stoi(shown.substr(exponentAt + 1));
    const std::size_t point = mantissa.find(separator);
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
    return std::pow(10.0L, exponent - decimals);
}

std::vector<std::string> split(const std::string& text, const std::string& separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + separator.size())
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

struct Motor {
    const char* name;
    std::array<std::string, 4> ratings;
    char separator;
};

// The maximum torque equal to the rated torque, λ = 1: the rated torque's
// double written out in full.
std::string ratedTorqueInFull(const std::array<double, 3>& ratings, char separator)
{
    const calc::RatedPoint point = calc::computeRatedPoint({ratings[0], ratings[1], ratings[2], 1E6});
    return calc::formatGeneral(point.torqueRated, 18, {separator});
}

std::vector<Motor> motors()
{
    return {
        {"typical", {"15", "1460", "1500", "220"}, ','},
        {"typical_with_point", {"15", "1460", "1500", "220"}, '.'},
        {"typed_otherwise", {" 15,0", "1,46E3", "1500 ", "+220"}, ','},
        {"negative_slips", {"15", "1550", "1500", "220"}, ','},
        {"overload_one", {"15", "1460", "1500", ratedTorqueInFull({15, 1460, 1500}, ',')}, ','},
        {"small_two_pole", {"0.37", "2730", "3000", "3"}, '.'},
        {"large_slow", {"315", "591", "600", "12000"}, ','},
        {"negative_torque", {"15", "1460", "1500", "-220"}, ','},
        {"huge", {"1E300", "1460", "1500", "1E304"}, ','},
        {"tiny", {"1E-6", "0,001", "0,0011", "20"}, ','},
    };
}

class WorkedSolution : public testing::TestWithParam<Motor> {};

// Every step recomputed from its own numbers gives its result to within the
// rounding of the last digit; where it does not round to it, the line says
// how the program rounded. Every result is the windows' text.
TEST_P(WorkedSolution, EveryStepRecomputesToTheShownText)
{
    const Motor& motor = GetParam();
    const CalculatedMotor calculated = calculateMotor(motor.ratings, {motor.separator});
    const std::vector<std::string> lines = workedSolution(calculated);

    std::map<std::string, std::string> windowTexts = {
        {"W ном.", calculated.parameters[0]}, {"W синхр.", calculated.parameters[1]},
        {"М ном.", calculated.parameters[2]}, {"S ном.", calculated.parameters[3]},
        {"S кр.", calculated.parameters[4]},
    };
    for (std::size_t row : {std::size_t{1}, tableRows}) {
        std::string slip = slipHeader(row);
        slip[1] = motor.separator;
        for (Quantity q : {Quantity::W, Quantity::n, Quantity::M})
            windowTexts["При S = " + slip + ": " + "WnM"[static_cast<std::size_t>(q)]] = calculated.cells.at(row, q);
    }

    std::size_t steps = 0;
    for (const std::string& line : lines) {
        std::vector<std::string> parts = split(line, " = ");
        if (line.starts_with("При S = ")) { // the slip belongs to the quantity
            parts[1] = parts[0] + " = " + parts[1];
            parts.erase(parts.begin());
        }
        if (parts.size() != 4)
            continue;
        ++steps;
        SCOPED_TRACE(line);
        const std::string shown = parts[3].substr(0, parts[3].find(' '));
        const auto window = windowTexts.find(parts[0]);
        if (window != windowTexts.end())
            EXPECT_EQ(shown, window->second);
        else
            EXPECT_EQ(parts[0], "λ");

        const long double worked = Calculator(parts[2], motor.separator).value();
        const long double shownValue = calc::parseNumber(shown, {motor.separator}).toDouble();
        const long double half = lastPlace(shown, motor.separator) / 2;
        const long double off = std::fabs(worked - shownValue);
        if (parts[3].find("(калькулятор дає") == std::string::npos)
            EXPECT_LE(off, half * (1 + 1e-12L)) << "worked out: " << static_cast<double>(worked);
        else
            EXPECT_TRUE(off >= half * (1 - 1e-9L) && off <= 2 * half) << "worked out: " << static_cast<double>(worked);
    }
    EXPECT_EQ(steps, 12u); // five parameters, λ, and W, n, M at two slips
}

INSTANTIATE_TEST_SUITE_P(Motors, WorkedSolution, testing::ValuesIn(motors()),
                         [](const testing::TestParamInfo<Motor>& info) { return std::string(info.param.name); });

// Every line a reader of the report sees, as the report puts it: no
// window, no program, only the calculation.
TEST(WorkedSolutionTexts, TypicalMotorAsALabReportWritesIt)
{
    const auto lines = workedSolution(calculateMotor({"15", "1460", "1500", "220"}, {','}));
    const std::vector<std::string> expected = {
        "Вихідні дані: Рн = 15 кВт, n ном. = 1460 об/хв, n синхр. = 1500 об/хв, М max. = 220 Н м.",
        "Результати округлено до 4 або 5 значущих цифр, половину вгору.",
        "Проміжні значення підставлено з тими цифрами, з якими їх використано в розрахунку.",
        "Параметри для розрахунку:",
        "W ном. = n ном. / 9,55 = 1460 / 9,55 = 152,9 1/с",
        "W синхр. = n синхр. / 9,55 = 1500 / 9,55 = 157,1 1/с",
        "М ном. = Рн · 1000 / W ном. = 15 · 1000 / 152,88 = 98,116 Н м",
        "S ном. = (W синхр. − W ном.) / W синхр. = (157,0681 − 152,8796) / 157,0681 = 0,02667",
        "λ = М max. / М ном. = 220 / 98,116 = 2,2422",
        "S кр. = S ном. · (λ + √(λ² − 1)) = 0,02667 · (2,242 + √(2,242² − 1)) = 0,1133",
        "Механічна характеристика за формулою Клосса, з округлених W синхр. = 157,1 1/с і S кр. = 0,1133:",
        "При S = 0,05: W = W синхр. − W синхр. · S = 157,1 − 157,1 · 0,05 = 149,24 1/с (калькулятор дає 149,245, "
        "що округлюється до 149,25; у двійковій арифметиці розрахунку це значення трохи менше, тому результат 149,24)",
        "При S = 0,05: n = n синхр. − n синхр. · S = 1500 − 1500 · 0,05 = 1425 об/хв",
        "При S = 0,05: M = 2 · М max. / (S / S кр. + S кр. / S) = 2 · 220 / (0,05 / 0,1133 + 0,1133 / 0,05) = 162,52 Н м",
        "При S = 1,00: W = W синхр. − W синхр. · S = 157,1 − 157,1 · 1 = 0 1/с",
        "При S = 1,00: n = n синхр. − n синхр. · S = 1500 − 1500 · 1 = 0 об/хв",
        "При S = 1,00: M = 2 · М max. / (S / S кр. + S кр. / S) = 2 · 220 / (1 / 0,1133 + 0,1133 / 1) = 49,22 Н м",
        "Для решти ковзань (0,10 … 0,95) W, n і M обчислено за тими самими формулами; результати — у таблиці.",
    };
    EXPECT_EQ(lines, expected);
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("вікн"), std::string::npos) << line;
        EXPECT_EQ(line.find("програм"), std::string::npos) << line;
    }
}

class NoPause : public RevealPacer {
public:
    void revealPause(int) override {}
};

void type(Workflow& flow, const std::array<const char*, 4>& ratings)
{
    for (std::size_t i = 0; i < ratings.size(); ++i)
        flow.inputChanged(static_cast<Input>(i), ratings[i]);
}

// The window follows the motor every saved file describes: a new table
// replaces the lines, a table that cannot be calculated leaves them, and a
// Reset empties them.
TEST(WorkedSolutionWindow, FollowsTheCalculatedMotor)
{
    NoPause pacer;
    Workflow flow(pacer, {','});
    EXPECT_TRUE(flow.state().solutionWindow.lines.empty());

    type(flow, {"15", "1460", "1500", "220"});
    flow.enterParameters();
    flow.calculateTable();
    const auto first = flow.state().solutionWindow.lines;
    EXPECT_EQ(first, workedSolution(*flow.calculatedMotor()));

    type(flow, {"15", "1500", "1500", "220"}); // a zero rated slip: the table divides by zero
    flow.enterParameters();
    EXPECT_THROW(flow.calculateTable(), calc::EZeroDivide);
    EXPECT_EQ(flow.state().solutionWindow.lines, first);
    EXPECT_THROW(calculateMotor({"15", "1500", "1500", "220"}, {','}), calc::EZeroDivide);

    type(flow, {"4", "1430", "1500", "60"});
    flow.enterParameters();
    flow.calculateTable();
    EXPECT_NE(flow.state().solutionWindow.lines, first);
    EXPECT_EQ(flow.state().solutionWindow.lines, workedSolution(*flow.calculatedMotor()));

    flow.resetParameters();
    EXPECT_TRUE(flow.state().solutionWindow.lines.empty());
}

// Types into a field during the first pause of the paced reveal, as a user
// can while the parameters appear one after another.
class TypingDuringPause : public RevealPacer {
public:
    std::function<void()> typing;
    void revealPause(int) override
    {
        if (const auto typeNow = std::exchange(typing, nullptr))
            typeNow();
    }
};

// The table reads the rated power without using it: a power beyond the
// doubles, typed while the parameters appeared, must not fail the table
// because its worked solution cannot be written.
TEST(WorkedSolutionWindow, UnusedRatingBeyondTheRangeKeepsTheTable)
{
    NoPause pacer;
    Workflow reference(pacer, {','});
    type(reference, {"15", "1460", "1500", "220"});
    reference.enterParameters();
    reference.calculateTable();

    TypingDuringPause typingPacer;
    Workflow flow(typingPacer, {','});
    type(flow, {"15", "1460", "1500", "220"});
    typingPacer.typing = [&] { flow.inputChanged(Input::RatedPower, "1E400"); };
    flow.enterParameters();
    EXPECT_NO_THROW(flow.calculateTable());
    EXPECT_EQ(flow.state().tableWindow.cells, reference.state().tableWindow.cells);
    ASSERT_TRUE(flow.calculatedMotor());
    EXPECT_EQ(flow.calculatedMotor()->ratings[0], "1E400");
    const std::vector<std::string> expected = {
        "Вихідні дані: Рн = 1E400 кВт, n ном. = 1460 об/хв, n синхр. = 1500 об/хв, М max. = 220 Н м.",
        "Хід розрахунку не наведено: параметри за цими даними не обчислюються (Floating point overflow).",
    };
    EXPECT_EQ(flow.state().solutionWindow.lines, expected);
}

} // namespace
