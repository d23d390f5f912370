/*
 * Evaluates the quiz's formulas in doubles. A recursive-descent Evaluator walks the formula once,
 * left to right, and its only state is m_at. Each {name} is replaced by its value from the map,
 * read as a number. Any text outside the grammar, and any number that cannot be parsed, raises
 * FormulaError with the position reached.
 */
#include "quiz/formula_value.h"

#include "quiz/moodle_numbers.h"

#include <cmath>
#include <numbers>

namespace quiz {
namespace {

// Any exception from parsing becomes FormulaError, so callers catch one type.
double numberValue(std::string_view text)
{
    try {
        return calc::parseNumber(text, fileNumberFormat).toDouble();
    } catch (const std::exception&) {
        throw FormulaError("not a number: " + std::string(text));
    }
}

// Recursive descent: sum := product {(+|-) product}; product := unary {(*|/) unary};
// unary := [-] primary; primary := number | {name} | (sum) | function(arguments).
class Evaluator {
public:
    Evaluator(std::string_view formula, const std::map<std::string, std::string>& values)
        : m_text(formula), m_values(values)
    {
    }

    // The whole text must be read and no spaces are skipped, so "1 + 2" stops after "1" and fails
    // with "unexpected text at 1".
    double whole()
    {
        const double value = sum();
        if (m_at != m_text.size())
            fail("unexpected text");
        return value;
    }

private:
    [[noreturn]] void fail(const std::string& why) const
    {
        throw FormulaError(why + " at " + std::to_string(m_at) + " in " + std::string(m_text));
    }

    bool take(char c)
    {
        if (m_at < m_text.size() && m_text[m_at] == c) {
            ++m_at;
            return true;
        }
        return false;
    }

    void expect(char c)
    {
        if (!take(c))
            fail(std::string("expected ") + c);
    }

    // Left-associative: "8-2-1" is (8-2)-1 = 5.
    double sum()
    {
        double value = product();
        for (;;) {
            if (take('+'))
                value += product();
            else if (take('-'))
                value -= product();
            else
                return value;
        }
    }

    double product()
    {
        double value = unary();
        for (;;) {
            if (take('*'))
                value *= unary();
            else if (take('/'))
                value /= unary();
            else
                return value;
        }
    }

    // Recursive, so "--3" is 3; the sign binds tighter than * and /, so "-2*3" is (-2)*3.
    double unary() { return take('-') ? -unary() : primary(); }

    double primary()
    {
        if (take('(')) {
            const double value = sum();
            expect(')');
            return value;
        }
        if (take('{')) {
            const std::size_t close = m_text.find('}', m_at);
            if (close == std::string_view::npos)
                fail("unclosed name");
            // The name is everything up to the first "}", so "{a{b}" looks up "a{b".
            const std::string name(m_text.substr(m_at, close - m_at));
            m_at = close + 1;
            const auto value = m_values.find(name);
            if (value == m_values.end())
                fail("no value for {" + name + "}");
            return numberValue(value->second);
        }
        // A run of lower-case letters is a function's name. Since letters are taken first, a
        // number cannot begin with "e", and an "e" after digits is read as its exponent, as in
        // "1.5e-3".
        const std::size_t start = m_at;
        while (m_at < m_text.size() && m_text[m_at] >= 'a' && m_text[m_at] <= 'z')
            ++m_at;
        if (m_at > start)
            return function(m_text.substr(start, m_at - start));
        while (m_at < m_text.size() && ((m_text[m_at] >= '0' && m_text[m_at] <= '9') || m_text[m_at] == '.'))
            ++m_at;
        if (m_at < m_text.size() && (m_text[m_at] == 'e' || m_text[m_at] == 'E')) {
            ++m_at;
            if (!take('-'))
                take('+');
            while (m_at < m_text.size() && m_text[m_at] >= '0' && m_text[m_at] <= '9')
                ++m_at;
        }
        if (m_at == start)
            fail("expected a number");
        return numberValue(m_text.substr(start, m_at - start));
    }

    double function(std::string_view name)
    {
        expect('(');
        if (name == "pi") {
            expect(')');
            return std::numbers::pi;
        }
        // An unknown name is reported only after its first argument is read, so "foo(1)" fails at
        // 5.
        const double first = sum();
        if (name == "sqrt") {
            expect(')');
            // Doubles follow IEEE rules throughout: sqrt of a negative gives NaN, and division by
            // zero gives an infinity (NaN for 0/0), with no error raised.
            return std::sqrt(first);
        }
        if (name == "pow") {
            expect(',');
            const double second = sum();
            expect(')');
            return std::pow(first, second);
        }
        fail("unknown function " + std::string(name));
    }

    std::string_view m_text;
    const std::map<std::string, std::string>& m_values;
    std::size_t m_at = 0;
};

} // namespace

double formulaValue(std::string_view formula, const std::map<std::string, std::string>& values)
{
    return Evaluator(formula, values).whole();
}

} // namespace quiz
