/*
 * Turns a field's UTF-8 text into a one-line name. Each character's byte length is taken from its
 * lead byte. Runs of spaces and line breaks become a single space, and those at the start or end
 * are dropped. Control characters, C1 controls and the byte order mark are removed.
 */
#include "workflow/written_name.h"

namespace workflow {
namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

bool isLineBreak(std::string_view character)
{
    return character.size() == 1 ? std::string_view("\t\n\v\f\r").find(character[0]) != std::string_view::npos
                                 : character == "\u0085" || character == "\u2028" || character == "\u2029";
}

bool isDropped(std::string_view character)
{
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1)
        return lead < 0x20 || lead == 0x7F;
    // C1: U+0080 ... U+009F
    return (character.size() == 2 && lead == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0)
        || character == byteOrderMark;
}

} // namespace

std::string writtenName(std::string_view field)
{
    std::string name;
    bool spaceDue = false;
    for (std::size_t at = 0; at < field.size();) {
        const auto lead = static_cast<unsigned char>(field[at]);
        // A lead byte below 0x80 means 1 byte, below 0xE0 2, below 0xF0 3, and anything higher 4.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const std::string_view character = field.substr(at, length);
        at += length;
        // Line breaks are tested before isDropped, so tab, CR or LF become a separator instead of
        // vanishing.
        if (character == " " || isLineBreak(character)) {
            // A space is owed only once the name has some text, which drops leading space; a
            // trailing owed space is never written.
            spaceDue = !name.empty();
        } else if (!isDropped(character)) {
            // Dropped characters leave spaceDue alone, so for "a", space, U+0001, space, "b" the
            // result is "a b".
            if (spaceDue)
                name += ' ';
            spaceDue = false;
            name += character;
        }
    }
    return name;
}

} // namespace workflow
