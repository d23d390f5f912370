#pragma once

#include <string>
#include <string_view>

namespace report {

// A name as every output writes it (the reports, the documents, the key,
// the file names), from a class list, a window or the command line: on one
// line, with nothing drawn as a box. A tab or a line end of any kind (CR, LF, CRLF, VT, FF, NEL, U+2028, U+2029)
// is a space; the other control characters (C0, DEL, C1) and a byte-order
// mark are dropped; a run of spaces is one, and the ends are trimmed.
// Takes well-formed UTF-8.  "\tПетренко\r\nІван\x01 " -> "Петренко Іван"
std::string writtenName(std::string_view field);

} // namespace report
