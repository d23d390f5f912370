#pragma once

// JSON, the form in which the command line writes a table and the page's
// script reads the state: the texts pass through it unchanged.

#include <string>

namespace text {

// A JSON string literal of UTF-8 text: quotes, backslashes and control
// characters escaped, everything else as it is.
// "a\"b\n" -> "\"a\\\"b\\n\""
std::string jsonString(const std::string& text);

} // namespace text
