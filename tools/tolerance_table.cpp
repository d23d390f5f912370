// Prints the README's table of tolerance margins: for each result of the
// default quiz, how far from the key a careful student's answers lie at
// most, and a wrong formula's at least, in per cent, for the randomised quiz
// (against the formulas) and the students' own variants (against the
// windows' texts). Usage: tolerance_table [seeds], 20 seeds by default.

#include "quiz/quiz.h"
#include "quiz/tolerance_margins.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const calc::NumberFormat ukrainian{','};

std::string percent(double relative) { return calc::formatGeneral(relative * 100, 2, ukrainian); }

std::string pair(const quiz::Deviation& randomised, const quiz::Deviation& own)
{
    return percent(randomised.relative) + " / " + percent(own.relative);
}

} // namespace

int main(int argc, char* argv[])
{
    const std::size_t seeds = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 20;
    const std::vector<workflow::CalculatedMotor> motors = quiz::marginMotors(seeds);
    const quiz::ToleranceMargins margins = quiz::measureToleranceMargins(motors, quiz::defaultSlipRows());
    std::printf("Двигунів: %zu. Відхилення від ключа, %%: випадковий двигун / власні варіанти.\n\n", motors.size());
    std::printf("| Результат | Уважний студент | Той самий з 30/π | Найближча хибна формула | Яка (випадковий двигун) |\n");
    std::printf("|---|---|---|---|---|\n");
    for (std::size_t i = 0; i < margins.randomised.size(); ++i) {
        const quiz::ResultMargins& r = margins.randomised[i];
        const quiz::ResultMargins& o = margins.ownVariants[i];
        std::printf("| %s | %s | %s | %s | %s (%s) |\n", r.result.c_str(), pair(r.careful, o.careful).c_str(),
                    pair(r.carefulPi, o.carefulPi).c_str(), pair(r.wrong, o.wrong).c_str(), r.wrong.formula.c_str(),
                    r.wrong.motor.c_str());
    }
    std::printf("\nТиповий допуск: %s %%.\n",
                quiz::tolerancePercentText(quiz::defaultTolerance(), ukrainian).c_str());
    return 0;
}
