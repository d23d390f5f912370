#pragma once

// One character of UTF-8 text, for what the workflow writes and lays out.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace workflow {

// The length of the UTF-8 sequence at `text[i]` and its code point; 0 for
// bytes that begin no well-formed character (overlong forms, surrogates and
// values past U+10FFFF among them).
std::size_t nextCharacter(std::string_view text, std::size_t i, std::uint32_t& code);

} // namespace workflow
