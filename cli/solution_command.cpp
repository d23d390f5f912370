// motorchar solution P n_nom n_sync M_max: the worked solution of the motor
// "table" prints, a line per step, as the window "Хід розрахунку" shows it.

#include "cli/command.h"

#include "workflow/worked_solution.h"

namespace cli {
namespace {

int solution(CommandLine& line)
{
    line.addSeparatorOption();
    const QStringList values =
        line.parse(QStringLiteral("Хід розрахунку параметрів двигуна: формула кожного кроку, вона ж із числами "
                                  "й результат, рядок на крок."),
                   ratingArguments());
    for (const std::string& step : workflow::workedSolution(calculatedMotor(values, line.numberFormat())))
        writeOut(step + '\n');
    return done;
}

} // namespace

const Command solutionCommand = {"solution", "P n_nom n_sync M_max", "хід розрахунку параметрів, рядок на крок",
                                 {QStringLiteral("separator")}, solution};

} // namespace cli
