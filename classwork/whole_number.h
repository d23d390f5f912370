#pragma once

#include <charconv>
#include <cstdint>
#include <string>

namespace classwork {

// A count or a line number in digits, whatever the C library's locale.
inline std::string wholeNumberText(std::uint64_t value)
{
    char digits[20];
    return {digits, std::to_chars(digits, digits + sizeof digits, value).ptr};
}

} // namespace classwork
