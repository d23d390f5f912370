/*
 * Builds each formula as text from the ones before it, wrapping every reused formula in
 * parentheses so its meaning survives inside a larger one. For example, ratedTorque gives
 * "{Pn}*1000/({nn}/9.55)"; without the parentheses, "{Pn}*1000/{nn}/9.55" would divide by 9.55
 * instead of multiplying.
 */
#include "quiz/formulas.h"

namespace quiz::formula {
namespace {

// The program's rev/min per rad/s, not 30/π.
constexpr const char* rpmPerRadian = "9.55";

std::string inParentheses(std::string_view formula) { return "(" + std::string(formula) + ")"; }

std::string overload() { return "{Mmax}/" + inParentheses(ratedTorque()); }

} // namespace

std::string ratedOmega() { return std::string("{nn}/") + rpmPerRadian; }

std::string syncOmega() { return std::string("{n0}/") + rpmPerRadian; }

std::string ratedTorque() { return "{Pn}*1000/" + inParentheses(ratedOmega()); }

std::string ratedSlip() { return "({n0}-{nn})/{n0}"; }

std::string criticalSlip()
{
    // λ is written out twice in the text, since Moodle takes no variables.
    const std::string lambda = inParentheses(overload());
    return inParentheses(ratedSlip()) + "*(" + lambda + "+sqrt(pow(" + lambda + ",2)-1))";
}

std::string torqueAt(std::string_view slip)
{
    const std::string s = inParentheses(slip);
    const std::string critical = inParentheses(criticalSlip());
    return "2*{Mmax}/(" + s + "/" + critical + "+" + critical + "/" + s + ")";
}

} // namespace quiz::formula
