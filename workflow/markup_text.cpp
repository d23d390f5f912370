/*
 * Replaces &, <, > and " with their character references and copies every other byte unchanged.
 */
#include "workflow/markup_text.h"

namespace workflow {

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

} // namespace workflow
