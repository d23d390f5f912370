/*
 * Checks, repairs, measures and cuts UTF-8 text. isValidUtf8 and validUtf8 both walk the text one
 * sequenceAt step at a time, so they agree on where each ill-formed part begins and ends.
 */
#include "classwork/utf8.h"

namespace classwork {
namespace {

struct Sequence {
    std::size_t length; // of the whole sequence, or of the ill-formed part
    bool wellFormed;
};

// The sequence that begins at `at`, by the table of well-formed byte
// sequences: the lead byte decides the length and the range of the second byte.
Sequence sequenceAt(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return {1, true};
    std::size_t length = 0;
    unsigned char secondFrom = 0x80, secondTo = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // The narrowed second-byte ranges reject overlong three-byte forms after E0 and UTF-16
        // surrogates after ED. F0 and F4 below do the same for overlong forms and for code points
        // past U+10FFFF.
        secondFrom = lead == 0xE0 ? 0xA0 : 0x80;
        secondTo = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        secondFrom = lead == 0xF0 ? 0x90 : 0x80;
        secondTo = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {1, false};
    }
    for (std::size_t i = 1; i < length; ++i) {
        // A cut-off or broken sequence is ill-formed only for the bytes checked so far, so the
        // next step restarts at the offending byte rather than skipping it.
        if (at + i >= text.size())
            return {i, false};
        const unsigned char from = i == 1 ? secondFrom : 0x80, to = i == 1 ? secondTo : 0xBF;
        if (byte(at + i) < from || byte(at + i) > to)
            return {i, false};
    }
    return {length, true};
}

} // namespace

bool isValidUtf8(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const Sequence sequence = sequenceAt(text, at);
        if (!sequence.wellFormed)
            return false;
        at += sequence.length;
    }
    return true;
}

std::string validUtf8(std::string_view text)
{
    std::string valid;
    valid.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Sequence sequence = sequenceAt(text, at);
        // "\xF0\x80" gives two replacements. 0x80 is below F0's second-byte range, so the lead
        // alone is one part, and the stray 0x80, which is not a lead, is another.
        if (sequence.wellFormed)
            valid.append(text.substr(at, sequence.length));
        else
            valid += "\uFFFD";
        at += sequence.length;
    }
    return valid;
}

namespace {

bool isContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

} // namespace

std::size_t utf8Length(std::string_view text)
{
    std::size_t characters = 0;
    for (char byte : text)
        characters += !isContinuation(byte);
    return characters;
}

std::string_view utf8Prefix(std::string_view text, std::size_t bytes, std::size_t characters)
{
    std::size_t end = 0;
    for (std::size_t counted = 0; end < text.size() && counted < characters; ++counted) {
        std::size_t next = end + 1;
        while (next < text.size() && isContinuation(text[next]))
            ++next;
        // Stops before a character that would cross the byte limit. For "абв" (two bytes a letter)
        // with 5 bytes, the result is "аб", ending at byte 4.
        if (next > bytes)
            break;
        end = next;
    }
    return text.substr(0, end);
}

} // namespace classwork
