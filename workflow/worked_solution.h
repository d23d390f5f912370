#pragma once

// "Хід розрахунку": the calculation of the calculated motor written out, the
// way a lab report shows it. One line per step, in the order the program
// computes: the quantity as the main window names it, its formula in the
// window's symbols, the same formula with the numbers the calculation used,
// and the result as the windows show it, with its unit, joined by " = ":
//   "W ном. = n ном. / 9,55 = 1460 / 9,55 = 152,9 1/с"
//
// A number the calculation read back from a window (a rating as typed, the
// table's W синхр. and S кр.) is written as it was read. A value it kept
// unrounded between steps (W ном. in М ном., λ in S кр.) is written with the
// fewest digits with which the line, worked with a calculator, gives the
// shown result; where even the exact value does not (a result that falls
// half-way between two shown values and that the binary arithmetic puts on
// one side), the line says how it was rounded.
//
// Writing the lines never fails: where the ratings cannot be worked out
// again (a rated power the table reads but does not use, say 1E400), the
// lines are the data and why the steps are missing.
//
// Every edition shows these same lines: the desktop window, the page's
// window, `motorchar solution` and the reports, after the data.

#include "workflow/state.h"

#include <string>
#include <vector>

namespace workflow {

// The lines for `motor`, numbers in its number format.
std::vector<std::string> workedSolution(const CalculatedMotor& motor);

} // namespace workflow
