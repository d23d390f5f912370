#pragma once

// Numbers as a quiz file writes them: with "." whatever separator the class
// list was read with, never with an exponent (GIFT readers other than
// Moodle's take none), and written by the program's own arithmetic, so that
// the same list gives the same bytes on every processor.

#include "calc/extended.h"
#include "calc/number_text.h"

#include <string>
#include <string_view>

namespace quiz {

// The format of every number in a quiz file.
inline const calc::NumberFormat fileNumberFormat{'.', ""};

// A text the windows show, written in `format`, as the file writes it:
//   ("152,9", ',') -> "152.9"    ("1,2346E5", ',') -> "123460"    ("1,5E-5", ',') -> "0.000015"
std::string fileNumber(std::string_view shown, const calc::NumberFormat& format);

// A rating as the calculation read it, in the fewest digits that read back
// as the same value: 15 -> "15", 0.75 -> "0.75", 1460 -> "1460", 1E30 -> "1" and 30 zeros.
std::string ratingNumber(double value);

// A relative tolerance as a calculated question's answer takes it:
// 0.0008 -> "0.0008".
std::string relativeToleranceText(const calc::Extended& tolerance);

// The absolute tolerance of a numerical answer (a file's number) for a
// relative tolerance, in three significant digits:
//   ("152.9", 0.0008) -> "0.122"    ("-0.05", 0.001) -> "0.00005"
std::string absoluteToleranceText(std::string_view answer, const calc::Extended& tolerance);

} // namespace quiz
