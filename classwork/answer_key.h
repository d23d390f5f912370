#pragma once

// The answer key of a group: for each variant its ratings, its five
// parameters and the sixty table texts, exactly as the windows show them.

#include "classwork/variants.h"
#include "workflow/state.h"

#include <string>
#include <vector>

namespace classwork {

struct KeyEntry {
    Variant variant;
    workflow::CalculatedMotor motor;
};

// One row per variant under a header row: variant, student, the four
// ratings, the five parameters, then W, n and M for each slip ("W 0,05" ...).
// Written as the table CSV is.
std::string answerKeyCsv(const std::vector<KeyEntry>& entries, char decimalSeparator);

} // namespace classwork
