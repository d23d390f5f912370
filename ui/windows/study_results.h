#pragma once

// The study window's results as text, a line each: every characteristic's
// caption, parameters and table (its columns apart by tabs, as a spreadsheet
// takes them when copied), the artificial ones' parameters worked out, and
// the bench's points against the natural characteristic with the largest
// and the mean deviation. The conclusion has a field of its own.

#include "study/study.h"

#include <string>
#include <vector>

namespace ui {

std::vector<std::string> studyResultLines(const study::Study& study);

} // namespace ui
