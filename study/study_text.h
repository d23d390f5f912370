#pragma once

// The study as a person reads it, a row each: every characteristic's caption,
// parameters and table, the artificial ones' parameters worked out, and the
// bench's points against the natural characteristic with the largest and the
// mean deviation. A row of one cell is a line of prose; a row of several is a
// table's, which the study window sets apart by tabs (as a spreadsheet takes
// them when copied) and the command line in aligned columns.

#include "study/study.h"

#include <string>
#include <vector>

namespace study {

std::vector<std::vector<std::string>> resultRows(const Study& study);

// The rows with their cells apart by tabs, a line each.
std::vector<std::string> resultLines(const Study& study);

} // namespace study
