/*
 * Trims the given characters from both ends, returning a view into the same text.
 */
#include "text/spaces.h"

namespace text {

std::string_view withoutSpacesAround(std::string_view text, std::string_view spaces)
{
    const std::size_t first = text.find_first_not_of(spaces);
    if (first == std::string_view::npos)
        return {};
    // Some character here is not a space, so a last one exists too: for "  1460 ", first is 2,
    // last is 5 and the length is 4.
    return text.substr(first, text.find_last_not_of(spaces) - first + 1);
}

} // namespace text
