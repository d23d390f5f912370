#pragma once

// The number formats the suites write their texts in: the one a Ukrainian
// desktop gives the program, which the windows are written for, and the other.

#include "calc/number_text.h"

inline const calc::NumberFormat decimalComma{',', "\u00a0"};
inline const calc::NumberFormat decimalPoint{'.', ","};
