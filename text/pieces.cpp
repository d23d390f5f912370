/*
 * Splits text into string views over the caller's text, so that text must outlive the pieces:
 * piecesBetween splits at each separator character, and linesOf at each line end.
 */
#include "text/pieces.h"

namespace text {

std::vector<std::string_view> piecesBetween(std::string_view text, std::string_view separators)
{
    std::vector<std::string_view> pieces;
    std::size_t from = 0;
    while (true) {
        const std::size_t end = text.find_first_of(separators, from);
        if (end == std::string_view::npos) {
            pieces.push_back(text.substr(from));
            return pieces;
        }
        pieces.push_back(text.substr(from, end - from));
        // A separator at the very end leaves from equal to the size, and substr there yields the
        // empty last piece.
        from = end + 1;
    }
}

std::vector<std::string_view> linesOf(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t from = 0;
    while (true) {
        const std::size_t end = text.find_first_of("\r\n", from);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(from));
            return lines;
        }
        lines.push_back(text.substr(from, end - from));
        // A CR followed by LF counts as one end, and a CR or LF alone as another, so "a\r\rb"
        // gives {"a", "", "b"}.
        from = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
    }
}

} // namespace text
