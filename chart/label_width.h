#pragma once

// How wide an axis label stands, in whole pixels, as the desktop's painter
// measures it: the slip labels' width decides where the plot's frame
// begins, and both editions must agree on it. A label holds digits, the
// sign and the separators.
// ("0") -> 8   ("0,05") -> 22   ("-0,05") -> 26   ("1 000") -> 28

#include <string_view>

namespace chart {

int labelWidth(std::string_view text);

} // namespace chart
