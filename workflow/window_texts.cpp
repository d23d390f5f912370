#include "workflow/window_texts.h"

namespace workflow {

std::string rowAccessibleName(const MotorRow& row)
{
    // Runs of blanks become one space, as a line of text is read.
    std::string name;
    for (const char* c = row.label; *c; ++c) {
        if (*c != ' ')
            name += *c;
        else if (!name.empty() && name.back() != ' ')
            name += ' ';
    }
    if (!name.empty() && name.back() == ' ')
        name.pop_back();
    if (!name.empty() && name.back() == '=')
        name.pop_back();
    if (!name.empty() && name.back() == ' ')
        name.pop_back();
    if (row.unit)
        name += std::string(", ") + row.unit;
    return name;
}

} // namespace workflow
