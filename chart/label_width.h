#pragma once

// How wide a chart's text stands, in whole pixels, as the desktop's painter
// measures it in the chart's font (Liberation Sans at 8 pt): the slip
// labels' width decides where the plot's frame begins, and a caption's
// where it fits, so both editions must agree on them.

#include <string_view>

namespace chart {

// An axis label: digits, the sign and the separators; any other character
// (a group separator of some language) counts as wide as a digit. An even
// number of pixels, as a label is centred on a point.
// ("0") -> 8   ("0,05") -> 22   ("-0,05") -> 26   ("1 000") -> 28
int labelWidth(std::string_view text);

// Any text of one line.
// ("S кр.") -> 28
int textWidth(std::string_view text);

} // namespace chart
