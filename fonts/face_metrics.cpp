/*
 * Looks up a character's advance width in the face's runs of consecutive code points, and decodes
 * UTF-8 one character at a time, turning a malformed byte into U+FFFD.
 */
#include "fonts/liberation.h"

#include "text/utf8.h"

namespace fonts {

int FaceMetrics::advance(char32_t character) const
{
    for (const CodeRun& run : runs)
        if (character >= run.first && character <= run.last)
            return advances[run.at + (character - run.first)];
    // A missing character takes the width of '0', so this recursion ends only if the face's runs
    // include U+0030.
    return advance(U'0');
}

char32_t nextCharacter(std::string_view text, std::size_t& at)
{
    const text::Utf8Character character = text::utf8CharacterAt(text, at);
    at += character.wellFormed ? character.length : 1;
    return character.wellFormed ? character.code : 0xFFFD;
}

} // namespace fonts
