#pragma once

// The artificial characteristics' parameters worked out as the natural ones
// are in "Хід розрахунку": a line per changed parameter, its relation in the
// textbook's symbols, the same with the student's numbers, and the result as
// the study shows it, joined by " = ". The changed quantity has a prime:
//   "S' кр. = S кр. · (R2 + Rд)/R2 = 0,1133 · 2 = 0,2266"
// The natural values are the ones the study computes from, as shown, so
// that each line worked with a calculator gives its result.

#include "study/study.h"

#include <string>
#include <vector>

namespace study {

// For each artificial characteristic: its caption line ("Штучна
// характеристика U/Uн = 0,8:"), its parameters' lines and its torque formula.
// Empty for a study of the natural characteristic alone.
std::vector<std::string> workedRelations(const Study& study);

} // namespace study
