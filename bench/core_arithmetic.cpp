// What the portable extended arithmetic costs: the rated point of a motor
// (five parameters and their texts) and a table fill (twenty columns and
// their texts) through the core, against the same steps in x86's native
// 80-bit long double with the C library's formatting. Paired, alternated
// runs; the medians and the median of the ratios.
// Usage: bench_core_arithmetic [RUNS]

#include "calc/motor.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int repetitions = 200; // per timed run, so that a run takes about a millisecond or more

// A sink the optimiser cannot see through.
volatile std::size_t g_sink = 0;

template <typename Work>
double microsecondsPerCall(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repetitions; ++i)
        work();
    const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / repetitions;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

const calc::NumberFormat decimalComma{','};

void coreMotor()
{
    const auto texts = calc::ratedPointTexts(calc::computeRatedPoint({15, 1460, 1500, 220}), decimalComma);
    g_sink = g_sink + texts[4].size();
}

void coreTable()
{
    for (const calc::Extended& slip : calc::SlipGrid())
        g_sink = g_sink + calc::characteristicRow(slip, 1500, 220, 157.1, 0.1133, decimalComma).torqueText.size();
}

#if defined(__x86_64__) || defined(__i386__)
std::string nativeText(long double value, int digits)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*Lg", digits, value);
    return text;
}

void nativeMotor()
{
    const long double per = 9.55L;
    const double omegaRated = static_cast<double>(1460 / per);
    const double omegaSync = static_cast<double>(1500 / per);
    const double torqueRated = static_cast<double>(15.0L * 1000 / omegaRated);
    const double slipRated = static_cast<double>((static_cast<long double>(omegaSync) - omegaRated) / omegaSync);
    const long double overload = 220 / static_cast<long double>(torqueRated);
    const double slipCritical = static_cast<double>(slipRated * (overload + std::sqrt(overload * overload - 1)));
    g_sink = g_sink + nativeText(omegaRated, 4).size() + nativeText(omegaSync, 4).size()
        + nativeText(torqueRated, 5).size() + nativeText(slipRated, 4).size() + nativeText(slipCritical, 4).size();
}

void nativeTable()
{
    for (int i = 1; i <= 20; ++i) {
        const long double slip = i * 0.05L;
        const long double omega = 157.1L - 157.1L * slip;
        const long double speed = 1500 - 1500 * slip;
        const long double torque = 2 * 220.0L / (slip / 0.1133 + 0.1133 / slip);
        g_sink = g_sink + nativeText(omega, 5).size() + nativeText(speed, 5).size() + nativeText(torque, 5).size();
    }
}

void report(const char* what, void (*core)(), void (*native)(), int runs)
{
    std::vector<double> coreTimes, nativeTimes, ratios;
    for (int i = 0; i < runs + 5; ++i) {
        const double c = microsecondsPerCall(core);
        const double n = microsecondsPerCall(native);
        if (i < 5)
            continue; // warm-up
        coreTimes.push_back(c);
        nativeTimes.push_back(n);
        ratios.push_back(c / n);
    }
    std::printf("%s, medians of %d: portable %.1f us, native 80-bit %.1f us, ratio %.2f\n", what, runs,
                median(coreTimes), median(nativeTimes), median(ratios));
}
#endif

} // namespace

int main(int argc, char* argv[])
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 31;
#if defined(__x86_64__) || defined(__i386__)
    report("rated point of a motor", coreMotor, nativeMotor, runs);
    report("table fill", coreTable, nativeTable, runs);
#else
    std::printf("rated point of a motor: %.1f us; table fill: %.1f us (no native 80-bit type to compare with)\n",
                microsecondsPerCall(coreMotor), microsecondsPerCall(coreTable));
#endif
    return 0;
}
