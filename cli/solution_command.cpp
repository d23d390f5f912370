// motorchar solution P n_nom n_sync M_max: the worked solution of the motor
// "table" prints, a line per step, as the window "Хід розрахунку" shows it;
// with the study's factors, the artificial characteristics' relations after it.

#include "cli/command.h"
#include "cli/study_options.h"

#include "study/worked_relations.h"
#include "workflow/worked_solution.h"

namespace cli {
namespace {

int solution(CommandLine& line)
{
    addStudyOptions(line, StudyOptions::factors);
    line.addSeparatorOption();
    const QStringList values =
        line.parse(QStringLiteral("Хід розрахунку параметрів двигуна: формула кожного кроку, вона ж із числами "
                                  "й результат, рядок на крок; з --voltage, --rotor чи --frequency — і параметри "
                                  "штучних характеристик."),
                   ratingArguments());
    const std::optional<study::StudyRequest> request = studyRequest(line, StudyOptions::factors);
    const workflow::CalculatedMotor motor = calculatedMotor(values, line.numberFormat());
    for (const std::string& step : workflow::workedSolution(motor))
        writeOut(step + '\n');
    if (request)
        for (const std::string& step : study::workedRelations(studyOf(motor, *request)))
            writeOut(step + '\n');
    return done;
}

} // namespace

const Command solutionCommand = {"solution", "P n_nom n_sync M_max", "хід розрахунку параметрів, рядок на крок",
                                 QStringList{QStringLiteral("separator")} + studyOptionNames(StudyOptions::factors),
                                 solution};

} // namespace cli
