#include "workflow/worked_solution.h"

namespace workflow {

std::vector<std::string> workedSolution(const CalculatedMotor& motor)
{
    // Placeholder until the steps are written out.
    std::vector<std::string> lines;
    lines.push_back("W ном. = n ном. / 9,55 = " + motor.ratings[1] + " / 9,55 = " + motor.parameters[0] + " 1/с");
    lines.push_back("W (S = 0,05) = W синхр. − W синхр. · S = " + motor.cells[0] + " 1/с");
    return lines;
}

} // namespace workflow
