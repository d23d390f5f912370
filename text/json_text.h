#pragma once

// JSON, the form in which the command line writes a table and the page's
// script reads the state: the texts pass through it unchanged.

#include <string>
#include <utility>
#include <vector>

namespace text {

// A JSON string literal of UTF-8 text: quotes, backslashes and control
// characters escaped, everything else as it is.
// "a\"b\n" -> "\"a\\\"b\\n\""
std::string jsonString(const std::string& text);

// A JSON object on one line whose members are all strings, in the order given:
// {{"S", "0,05"}, {"M", "162,52"}} -> "{\"S\": \"0,05\", \"M\": \"162,52\"}"
using JsonMembers = std::vector<std::pair<std::string, std::string>>;
std::string jsonObject(const JsonMembers& members);

} // namespace text
