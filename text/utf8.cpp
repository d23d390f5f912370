/*
 * Decodes and encodes UTF-8 a character at a time. utf8CharacterAt is the single decoder, and
 * validation, repair, counting and prefixing all walk the text by the lengths it returns, which
 * are at least one, so each walk ends. appendUtf8 is the encoder.
 */
#include "text/utf8.h"

namespace text {

// By the table of well-formed byte sequences: the lead byte decides the
// length and the range of the second byte.
Utf8Character utf8CharacterAt(std::string_view text, std::size_t at)
{
    // Bytes are compared as unsigned so the lead ranges work where char is signed; at must lie
    // inside the text, because the lead is read unchecked.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return {1, true, lead};
    std::size_t length = 0;
    unsigned char secondFrom = 0x80, secondTo = 0xBF;
    // Continuation bytes, C0, C1 and F5 to FF cannot lead, so they fall to the ill-formed case
    // with length one.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // E0 needs a second byte of at least A0 to exclude overlong forms, and ED allows at most
        // 9F to exclude surrogates; F0 and F4 likewise keep four-byte forms within U+10000 to
        // U+10FFFF.
        secondFrom = lead == 0xE0 ? 0xA0 : 0x80;
        secondTo = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        secondFrom = lead == 0xF0 ? 0x90 : 0x80;
        secondTo = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {1, false, 0};
    }
    // Keeps the lead's payload bits: the mask is 0x1F for two bytes, 0x0F for three and 0x07 for
    // four.
    char32_t code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        // A missing or out-of-range byte ends the part just before it, so "\xE2\x82" gives length
        // 2.
        if (at + i >= text.size())
            return {i, false, 0};
        const unsigned char from = i == 1 ? secondFrom : 0x80, to = i == 1 ? secondTo : 0xBF;
        if (byte(at + i) < from || byte(at + i) > to)
            return {i, false, 0};
        // For "Ж", D0 96: 0x10 shifted left by six and ORed with 0x16 gives 0x416.
        code = code << 6 | (byte(at + i) & 0x3F);
    }
    return {length, true, code};
}

void appendUtf8(std::string& text, char32_t code)
{
    if (code < 0x80) {
        text += char(code);
        return;
    }
    // The mask 0xFF00, shifted right by continuations plus one, leaves C0, E0 or F0. For U+0416
    // this gives the lead D0, then 0x80 | 0x16 = 96.
    const int continuations = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    // The lead byte: as many high ones as the sequence has bytes, then a zero.
    text += char(((0xFF00 >> (continuations + 1)) & 0xFF) | code >> (6 * continuations));
    for (int i = continuations - 1; i >= 0; --i)
        text += char(0x80 | ((code >> (6 * i)) & 0x3F));
}

bool isValidUtf8(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Character character = utf8CharacterAt(text, at);
        if (!character.wellFormed)
            return false;
        at += character.length;
    }
    return true;
}

std::string validUtf8(std::string_view text)
{
    std::string valid;
    // Only a lower bound, since each replacement takes three bytes.
    valid.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Character character = utf8CharacterAt(text, at);
        if (character.wellFormed)
            valid.append(text.substr(at, character.length));
        else
            valid += "\uFFFD";
        at += character.length;
    }
    return valid;
}

std::size_t utf8Length(std::string_view text)
{
    std::size_t characters = 0;
    // On ill-formed text, each maximal part counts as one.
    for (std::size_t at = 0; at < text.size(); at += utf8CharacterAt(text, at).length)
        ++characters;
    return characters;
}

std::string_view utf8Prefix(std::string_view text, std::size_t bytes, std::size_t characters)
{
    std::size_t end = 0;
    for (std::size_t counted = 0; end < text.size() && counted < characters; ++counted) {
        const std::size_t next = end + utf8CharacterAt(text, end).length;
        // A character that would cross the byte limit is left out whole: "Жa" with 1 byte gives
        // "", and with 3 bytes and 1 character gives "Ж".
        if (next > bytes)
            break;
        end = next;
    }
    return text.substr(0, end);
}

} // namespace text
