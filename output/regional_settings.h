#pragma once

// The regional number settings: the decimal separator of the number texts
// and the digit group separator of the chart's axis labels, read together
// from the default locale (the system's unless the program sets another).

#include "calc/number_text.h"

#include <optional>

namespace output {

// What the default locale gives, or its grouping with the decimal separator
// given: "." for a decimal separator the number texts cannot use, and no
// grouping where the group separator would read as the decimal one.
calc::NumberFormat regionalNumberFormat(std::optional<char> decimalSeparator = std::nullopt);

} // namespace output
