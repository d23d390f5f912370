#pragma once

// The variants of a group as a CSV file, the form a teacher keeps in a
// spreadsheet: a header row naming the columns, then one motor per row.
// Columns (in any order, names in any case): "P", "n_nom", "n_sync",
// "M_max", and optionally "variant" ("варіант") and "student" ("студент");
// others are ignored. Fields are separated by ";", "," or tabs (whichever the
// header uses), quoted as RFC 4180 allows; a byte-order mark and CRLF line
// ends are read as well. The values are read later as the windows read
// their fields.

#include "cli/variants.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace cli {

// A file that is not a table of variants; the message says why, in Ukrainian.
class VariantFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct VariantRow {
    std::size_t line = 0; // in the file, the header being line 1
    Variant variant;
    std::string error; // a row that cannot be read: why
};

// Raises VariantFileError for an empty file or a missing column; a row with
// the wrong number of fields comes back with its error.
std::vector<VariantRow> readVariants(const std::string& text);

// The file `readVariants` reads, written as the table CSV is: UTF-8 with a
// byte-order mark, CRLF, ";" between fields where the decimal separator is ",".
std::string variantsCsv(const std::vector<Variant>& variants, char decimalSeparator);

} // namespace cli
