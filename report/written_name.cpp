/*
 * Puts a field on one line by walking it one UTF-8 character at a time and copying each kept
 * character's own bytes, malformed ones included.
 */
#include "report/written_name.h"

#include "text/utf8.h"

namespace report {
namespace {

bool isLineBreak(char32_t code)
{
    return (code >= U'\t' && code <= U'\r') || code == 0x85 || code == 0x2028 || code == 0x2029;
}

// C0, DEL and C1, and the byte-order mark.
bool isDropped(char32_t code)
{
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0xFEFF;
}

} // namespace

std::string writtenName(std::string_view field)
{
    std::string name;
    bool spaceDue = false;
    for (std::size_t at = 0; at < field.size();) {
        const text::Utf8Character character = text::utf8CharacterAt(field, at);
        const std::string_view bytes = field.substr(at, character.length);
        at += character.length;
        // A space or line break only marks a space as due, and only after some kept text, so
        // leading and trailing runs vanish: "  a \r\n b " gives "a b".
        if (character.wellFormed && (character.code == U' ' || isLineBreak(character.code))) {
            spaceDue = !name.empty();
        } else if (!character.wellFormed || !isDropped(character.code)) {
            if (spaceDue)
                name += ' ';
            spaceDue = false;
            name += bytes;
        }
    }
    return name;
}

} // namespace report
