/*
 * Replaces the four markup-significant bytes with entities and copies every other byte, so
 * multi-byte UTF-8, whose bytes are all 0x80 or above, passes unchanged.
 */
#include "text/markup_text.h"

namespace text {

std::string markupEscaped(std::string_view text)
{
    std::string escaped;
    for (char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

} // namespace text
