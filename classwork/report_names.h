#pragma once

// The names of a batch's reports in their folder: "варіант_7_Петренко_І.pdf",
// or "рядок_4_Петренко_І.pdf" for a row without a variant number. Each name
// is well-formed UTF-8, at most the 255 bytes file systems allow (a long
// name part is shortened where a character ends), and not given before: a
// repeated one is told apart by the row's line ("варіант_7_рядок_12.pdf").

#include "classwork/variant_file.h"

#include <cstddef>
#include <set>
#include <string>

namespace classwork {

inline constexpr std::size_t mostFileNameBytes = 255;

class ReportNames {
public:
    // The file name of the row's report, with its extension.
    std::string nameFor(const VariantRow& row);

private:
    std::set<std::string> m_given;
};

} // namespace classwork
