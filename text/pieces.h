#pragma once

// What was typed or pasted, taken apart: into lines, and a line into the
// pieces between its separators (the factors "0,9;0,8", a spreadsheet's row).

#include <string_view>
#include <vector>

namespace text {

// The pieces between any of `separators`, as they stand, empty ones too:
//   ("0,9;0,8", ";") -> {"0,9", "0,8"}   ("a;;b", ";") -> {"a", "", "b"}   ("", ";") -> {""}
std::vector<std::string_view> piecesBetween(std::string_view text, std::string_view separators);

// The lines without their ends: LF, CRLF, or CR alone as older spreadsheets
// write; a text ending in a line's end has an empty last line.
//   "a\r\nb\rc\n" -> {"a", "b", "c", ""}
std::vector<std::string_view> linesOf(std::string_view text);

} // namespace text
