#pragma once

// The regional number settings: the decimal separator of the number texts
// and the digit group separator of the chart's axis labels. Both are read
// together from the default locale (the system's unless the program sets
// another), at start-up and whenever the desktop announces a change.

#include <QString>

namespace ui {

struct NumberSeparators {
    char decimal = '.';
    QString group = QStringLiteral(",");
};

// What the default locale gives: "." for a decimal separator the number
// texts cannot use, and no grouping where the group separator would read
// as the decimal one.
NumberSeparators regionalSeparators();

// Puts the separators in force: the decimal one for every number text.
void useNumberSeparators(const NumberSeparators& separators);

// The separators in force.
NumberSeparators numberSeparators();

} // namespace ui
