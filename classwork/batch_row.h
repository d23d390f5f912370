#pragma once

// One row of a class list as the batch takes it, the same for the command
// line and the page: its motor calculated through the windows' course, or
// the reason it cannot be, in the words printed after "рядок N: ".

#include "classwork/answer_key.h"
#include "classwork/variant_file.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <string>

namespace classwork {

// A motor that cannot be calculated; the message is the error box's text.
class CalculationFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The motor of the ratings as typed, read and written in `format`; raises
// CalculationFailed.
workflow::CalculatedMotor calculated(const std::array<std::string, 4>& ratings, const calc::NumberFormat& format);

struct RowOutcome {
    std::optional<KeyEntry> entry; // the row calculated, for the key
    std::string error;             // otherwise why not
};

RowOutcome calculateRow(const VariantRow& row, const calc::NumberFormat& format);

// The line under a report's title: "Варіант 7 — Петренко І.", either part
// alone, or nothing.
std::string reportSubtitle(const Variant& variant);

} // namespace classwork
