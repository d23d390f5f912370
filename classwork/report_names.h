#pragma once

// The names of a batch's reports in their folder: "варіант_7_Петренко_І.pdf",
// or "рядок_4_Петренко_І.pdf" for a row without a variant number. Each name
// is well-formed UTF-8, at most 100 characters and 200 bytes (a long name
// part is shortened where a character ends), and not given before: a
// repeated one is told apart by the row's line ("варіант_7_рядок_12.pdf").
//
// File systems take 255 bytes, but a name that long cannot be opened
// everywhere: LibreOffice keeps a lock file ".~lock.<name>#" beside the one
// it edits, and Windows refuses paths past 260 characters, which the
// reports reach in a ZIP unpacked into a folder under "Downloads". The caps
// leave 55 bytes of the one and about 150 characters of the other for the
// folders; a Cyrillic name reaches both at once.

#include "classwork/variant_file.h"

#include <cstddef>
#include <set>
#include <string>

namespace classwork {

inline constexpr std::size_t mostFileNameCharacters = 100;
inline constexpr std::size_t mostFileNameBytes = 200;

class ReportNames {
public:
    // The file name of the row's report, with its extension.
    std::string nameFor(const VariantRow& row);

private:
    std::set<std::string> m_given;
};

} // namespace classwork
