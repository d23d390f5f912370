#pragma once

// A formula of Moodle's formula language worked out as Moodle works it: each
// {name} replaced by its dataset value in parentheses, then the arithmetic
// in doubles, as PHP computes. For the subset the quiz writes: numbers,
// {names}, + - * /, parentheses, pow(a,b), sqrt(a) and pi().
//   ("{nn}/9.55", {{"nn", "1460"}}) -> 152.879...

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quiz {

// A formula outside that subset, or a name without a value.
class FormulaError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

double formulaValue(std::string_view formula, const std::map<std::string, std::string>& values);

} // namespace quiz
