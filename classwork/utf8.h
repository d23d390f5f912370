#pragma once

// UTF-8 as the class lists and the file names need it. Well-formed means
// as Unicode defines it: no overlong forms, no surrogates, nothing beyond
// U+10FFFF.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace classwork {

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

} // namespace classwork
