#pragma once

// UTF-8, decoded in one place for every room that reads text a character at
// a time: the class lists, the file names, the names the reports write, the
// document's characters and the report's layout. Well-formed means as Unicode
// defines it: no overlong forms, no surrogates, nothing beyond U+10FFFF.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace text {

// The character that begins at `text[at]`: a well-formed sequence with its
// code point, or the longest ill-formed part that begins there (at least a
// byte), as Unicode's "maximal subpart" reads it.
// "Ж" at 0 -> {2, true, U+0416}   "\xE2\x82" at 0 -> {2, false}   "\xC0\xAF" at 0 -> {1, false}
struct Utf8Character {
    std::size_t length;
    bool wellFormed;
    char32_t code; // of a well-formed character only
};
Utf8Character utf8CharacterAt(std::string_view text, std::size_t at);

// The character's UTF-8 sequence, appended.
void appendUtf8(std::string& text, char32_t code);

bool isValidUtf8(std::string_view text);

// The text with each ill-formed part replaced by U+FFFD, one for each
// maximal part that begins a sequence (as the browsers' decoder does, so
// that the page and the command line give the same texts).
// "a\xFF" -> "a\uFFFD"    "\xE2\x82" -> "\uFFFD"    "\xC0\xAF" -> "\uFFFD\uFFFD"
std::string validUtf8(std::string_view text);

// The number of characters (code points) of a well-formed text.
std::size_t utf8Length(std::string_view text);

// The longest beginning of a well-formed text that has at most `bytes`
// bytes and `characters` characters, and ends where a character ends.
std::string_view utf8Prefix(std::string_view text, std::size_t bytes, std::size_t characters = SIZE_MAX);

} // namespace text
