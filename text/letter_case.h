#pragma once

#include <string>
#include <string_view>

namespace text {

// Latin and Cyrillic capitals in lower case, so that a header typed in a
// spreadsheet as "Студент", "N_NOM" or "Швидкість" names its column; by
// code, not by the C library's locale, which would take the bytes of UTF-8
// for letters of its own code page. Anything else, ill-formed bytes
// included, stays as it is.
// "Ґанок Їжак N" -> "ґанок їжак n"
std::string lowerCase(std::string_view text);

} // namespace text
