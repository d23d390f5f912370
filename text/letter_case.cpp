/*
 * Lowers Latin and Cyrillic capitals by decoding each UTF-8 character, shifting its code point and
 * encoding it again with appendUtf8.
 */
#include "text/letter_case.h"

#include "text/utf8.h"

namespace text {

std::string lowerCase(std::string_view text)
{
    std::string lower;
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Character character = utf8CharacterAt(text, at);
        // An ill-formed part is copied byte for byte; its length is at least one, so the walk
        // always advances.
        if (!character.wellFormed) {
            lower += text.substr(at, character.length);
        } else {
            char32_t letter = character.code;
            // Ѐ to Џ sit 0x50 below their small letters and А to Я sit 0x20 below, so Є, U+0404,
            // becomes U+0454.
            if (letter >= U'A' && letter <= U'Z')
                letter += 0x20;
            else if (letter >= U'\u0400' && letter <= U'\u040F') // Ѐ ... Џ, Є and І among them
                letter += 0x50;
            else if (letter >= U'А' && letter <= U'Я')
                letter += 0x20;
            else if (letter == U'Ґ')
                letter = U'ґ';
            appendUtf8(lower, letter);
        }
        at += character.length;
    }
    return lower;
}

} // namespace text
