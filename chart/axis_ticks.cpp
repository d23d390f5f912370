#include "chart/axis_ticks.h"

#include "calc/extended.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace chart {

namespace {

// About this many ticks over a range: the range is divided by a hair more,
// so that a range of exactly five steps is not rounded up to the next one.
constexpr double ticksWanted = 5 + 1e-10;
constexpr double slipStep = 0.05;
constexpr int slipSubTicks = 5;

// 10^exponent, the double nearest it: exact up to 10^22, and its reciprocal
// rounded once below 1.
double powerOfTen(long exponent)
{
    double power = 1;
    for (long i = 0; i < std::labs(exponent); ++i)
        power *= 10;
    return exponent < 0 ? 1 / power : power;
}

// A positive value as mantissa × 10^n with 1 <= mantissa < 10; n from the
// value's exact decimal digits, rather than from a logarithm, which libraries
// round differently.
struct Scientific {
    double mantissa;
    double magnitude;
};
Scientific scientific(double value)
{
    const long exponent = calc::Extended(value).decimalDigits18().exponent - 1;
    const double magnitude = powerOfTen(exponent);
    return {value / magnitude, magnitude};
}

// The candidate nearest the target; the larger one on a tie.
double closest(double target, const std::array<double, 5>& candidates)
{
    const auto above = std::lower_bound(candidates.begin(), candidates.end(), target);
    if (above == candidates.end())
        return candidates.back();
    if (above == candidates.begin())
        return candidates.front();
    return target - *(above - 1) < *above - target ? *(above - 1) : *above;
}

// The values within the range, with the nearest one beyond each end where
// `withOneBeyond`.
std::vector<double> within(const std::vector<double>& values, const Range& range, bool withOneBeyond)
{
    const auto low = std::find_if(values.begin(), values.end(), [&](double v) { return v >= range.lower; });
    const auto high = std::find_if(values.rbegin(), values.rend(), [&](double v) { return v <= range.upper; });
    if (low == values.end() || high == values.rend())
        return {};
    std::ptrdiff_t from = low - values.begin();
    std::ptrdiff_t to = values.rend() - high - 1;
    if (withOneBeyond) {
        from = std::max<std::ptrdiff_t>(0, from - 1);
        to = std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(values.size()) - 1, to + 1);
    }
    if (from > to)
        return {};
    return {values.begin() + from, values.begin() + to + 1};
}

} // namespace

double readableTickStep(const Range& range)
{
    const Scientific exact = scientific(range.size() / ticksWanted);
    return closest(exact.mantissa, {1, 2, 2.5, 5, 10}) * exact.magnitude;
}

int subTickCount(double step)
{
    // The desktop's chart has always split these steps once, at their half:
    // its ticker took their leading digit from a logarithm that comes out
    // just below the whole number there. Kept, so that no chart changes.
    constexpr std::array<double, 6> splitOnce = {1e3, 1e6, 1e9, 1e12, 1e13, 1e15};
    if (std::find(splitOnce.begin(), splitOnce.end(), step) != splitOnce.end())
        return 1;
    constexpr double near = 0.01;
    const double mantissa = scientific(step).mantissa;
    int whole = static_cast<int>(mantissa);
    const double fraction = mantissa - whole;
    if (fraction < near || 1 - fraction < near) {
        if (1 - fraction < near)
            ++whole;
        constexpr std::array<int, 10> forWhole = {1, 4, 3, 2, 3, 4, 2, 6, 3, 2};
        return whole < 10 ? forWhole[whole] : 1;
    }
    if (std::fabs(fraction - 0.5) < near) {
        constexpr std::array<int, 10> forHalf = {1, 2, 4, 4, 2, 4, 4, 2, 4, 4};
        return whole < 10 ? forHalf[whole] : 1;
    }
    return 1;
}

AxisTicks axisTicks(const Range& range, double step, int subTicks)
{
    const double first = std::floor(range.lower / step);
    const double last = std::ceil(range.upper / step);
    std::vector<double> ticks;
    for (double i = first; i <= last; ++i)
        ticks.push_back(i * step);
    ticks = within(ticks, range, true);
    std::vector<double> between;
    for (std::size_t i = 1; i < ticks.size(); ++i) {
        const double subStep = (ticks[i] - ticks[i - 1]) / (subTicks + 1);
        for (int k = 1; k <= subTicks; ++k)
            between.push_back(ticks[i - 1] + k * subStep);
    }
    return {within(ticks, range, false), within(between, range, false)};
}

AxisTicks torqueTicks(const Range& torque)
{
    const double step = readableTickStep(torque);
    return axisTicks(torque, step, subTickCount(step));
}

AxisTicks slipTicks(const Range& slip) { return axisTicks(slip, slipStep, slipSubTicks); }

std::string axisLabel(double value, const calc::NumberFormat& format)
{
    // The value in thousandths, rounded half up from its exact decimal digits.
    std::string thousandths;
    if (value != 0 && std::isfinite(value)) {
        const calc::Extended::DecimalDigits exact = calc::Extended(std::fabs(value)).decimalDigits18();
        const long kept = exact.exponent + 3;
        if (kept >= 0) {
            const auto digits = static_cast<std::size_t>(kept);
            thousandths = exact.digits.substr(0, digits);
            thousandths.resize(digits, '0');
            if (digits < exact.digits.size() && exact.digits[digits] >= '5') {
                std::size_t i = thousandths.size();
                while (i > 0 && thousandths[i - 1] == '9')
                    thousandths[--i] = '0';
                if (i == 0)
                    thousandths.insert(thousandths.begin(), '1');
                else
                    ++thousandths[i - 1];
            }
        }
    }
    if (thousandths.find_first_not_of('0') == std::string::npos)
        return "0";
    if (thousandths.size() < 4)
        thousandths.insert(0, 4 - thousandths.size(), '0');
    std::string whole = thousandths.substr(0, thousandths.size() - 3);
    std::string decimals = thousandths.substr(thousandths.size() - 3);
    decimals.erase(decimals.find_last_not_of('0') + 1);
    for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(whole.size()) - 3; i > 0; i -= 3)
        whole.insert(static_cast<std::size_t>(i), format.groupSeparator);
    std::string label = value < 0 ? "-" : "";
    label += whole;
    if (!decimals.empty())
        label += format.decimalSeparator + decimals;
    return label;
}

} // namespace chart
