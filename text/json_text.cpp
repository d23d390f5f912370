/*
 * Writes JSON by hand: jsonString quotes and escapes one string, and jsonObject joins pairs into a
 * one-line object, passing both key and value through jsonString.
 */
#include "text/json_text.h"

#include <array>
#include <cstdio>

namespace text {

std::string jsonString(const std::string& text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        switch (c) {
        case '"': quoted += "\\\""; break;
        case '\\': quoted += "\\\\"; break;
        case '\n': quoted += "\\n"; break;
        case '\r': quoted += "\\r"; break;
        case '\t': quoted += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                std::array<char, 8> escape{};
                std::snprintf(escape.data(), escape.size(), "\\u%04x", static_cast<unsigned>(c));
                quoted += escape.data();
            } else {
                quoted += c;
            }
        }
    }
    return quoted + '"';
}

std::string jsonObject(const JsonMembers& members)
{
    std::string json = "{";
    // A comma and space go before every member but the first; an empty list gives {} and duplicate
    // keys are written as given.
    for (std::size_t i = 0; i < members.size(); ++i)
        json += (i ? ", " : "") + jsonString(members[i].first) + ": " + jsonString(members[i].second);
    return json + "}";
}

} // namespace text
