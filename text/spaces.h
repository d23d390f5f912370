#pragma once

// What was typed, without the spaces around it.

#include <string_view>

namespace text {

// The text without the characters of `spaces` at either end:
//   "  1460 " -> "1460"    "   " -> ""    ("\t a\t", " \t") -> "a"
std::string_view withoutSpacesAround(std::string_view text, std::string_view spaces = " ");

} // namespace text
