#pragma once

// The variants of a group as a CSV file, the form a teacher keeps in a
// spreadsheet: a header row naming the columns, then one motor per row.
// Columns (in any order, names in any case): "P", "n_nom", "n_sync",
// "M_max", and optionally "variant" ("варіант"), "student" ("студент") and
// "group" ("група");
// others are ignored. Fields are separated by ";", "," or tabs (whichever the
// header uses), quoted as RFC 4180 allows; a byte-order mark and CRLF line
// ends are read as well, and rows of empty fields are passed over. The
// values are read later as the windows read their fields.
//
// The file comes as UTF-8 or, from a spreadsheet on a Ukrainian Windows, in
// windows-1251; the reader takes UTF-8, so the file is decoded first by the
// platform's own converter, as `listEncoding` says.

#include "classwork/variants.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace classwork {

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

enum class ListEncoding { utf8, windows1251 };

// UTF-8 where the bytes begin with its byte-order mark or are well-formed
// UTF-8 (as plain ASCII is), windows-1251 otherwise.
ListEncoding listEncoding(std::string_view bytes);

// The encoding's name as decoders know it: "UTF-8", "windows-1251".
const char* labelOf(ListEncoding encoding);

// Raises VariantFileError for an empty file, a missing column or a header
// without a variant under it; a row with the wrong number of fields comes
// back with its error. What is not well-formed UTF-8 is read as U+FFFD; the
// variant, the student and the group as report::writtenName gives them.
std::vector<VariantRow> readVariants(std::string_view text);

// The file `readVariants` reads, written as the table CSV is: UTF-8 with a
// byte-order mark, CRLF, ";" between fields where the decimal separator is ",".
std::string variantsCsv(const std::vector<Variant>& variants, char decimalSeparator);

} // namespace classwork
