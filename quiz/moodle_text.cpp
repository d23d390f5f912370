/*
 * Escapes texts for Moodle's importers. Every escaping walks the text through forEachCharacter,
 * which decodes UTF-8 and hands on each character with its own bytes. When a character is
 * ill-formed or forbidden by XML it comes with no bytes, and appendCharacter writes U+FFFD in its
 * place. The XML, HTML and Cloze forms share one switch, while GIFT, category names and category
 * paths each have their own rules.
 */
#include "quiz/moodle_text.h"

#include "text/spaces.h"
#include "text/utf8.h"

namespace quiz {
namespace {

constexpr char32_t replacement = 0xFFFD;

bool allowedInXml(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// Each character of the text that XML allows, the others as U+FFFD, each
// through `append`.
template <typename Append>
void forEachCharacter(std::string_view text, Append append)
{
    for (std::size_t at = 0; at < text.size();) {
        const text::Utf8Character character = text::utf8CharacterAt(text, at);
        const char32_t code = character.wellFormed && allowedInXml(character.code) ? character.code : replacement;
        // Bytes are passed only when the character stands unchanged; an empty view tells
        // appendCharacter to write the code point's UTF-8 instead.
        append(code, character.wellFormed && code == character.code ? text.substr(at, character.length)
                                                                     : std::string_view());
        at += character.length;
    }
}

// The character's own bytes where they stand, or its UTF-8.
void appendCharacter(std::string& out, char32_t code, std::string_view bytes)
{
    if (bytes.empty())
        text::appendUtf8(out, code);
    else
        out += bytes;
}

enum class Markup { xml, html, cloze };

std::string markupOf(std::string_view text, Markup markup)
{
    std::string out;
    forEachCharacter(text, [&](char32_t code, std::string_view bytes) {
        switch (code) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        // Only XML writes the carriage return as a reference; HTML and Cloze keep it, and
        // moodle_xml's outer xmlEscaped then turns it into one.
        case '\r': out += markup == Markup::xml ? "&#13;" : "\r"; break;
        case '{': out += markup == Markup::cloze ? "&#123;" : "{"; break;
        case '}': out += markup == Markup::cloze ? "&#125;" : "}"; break;
        default: appendCharacter(out, code, bytes);
        }
    });
    return out;
}

} // namespace

std::string xmlEscaped(std::string_view text) { return markupOf(text, Markup::xml); }

std::string htmlEscaped(std::string_view text) { return markupOf(text, Markup::html); }

std::string clozeEscaped(std::string_view text) { return markupOf(text, Markup::cloze); }

std::string giftEscaped(std::string_view text)
{
    std::string out;
    forEachCharacter(text, [&](char32_t code, std::string_view bytes) {
        switch (code) {
        case '\\': out += "\\\\"; break;
        case '~': case '=': case '#': case '{': case '}': case ':':
            out += '\\';
            out += static_cast<char>(code);
            break;
        case '\n': out += "\\n"; break;
        // A carriage return is dropped, so "\r\n" becomes a single "\n".
        case '\r': break;
        default: appendCharacter(out, code, bytes);
        }
    });
    return out;
}

std::string categoryName(std::string_view name, std::string_view otherwise)
{
    std::string out;
    // Trimmed both before and after, because control characters become spaces: "КН-21\x01" first
    // reads "КН-21 " and is then trimmed to "КН-21".
    forEachCharacter(text::withoutSpacesAround(name), [&](char32_t code, std::string_view bytes) {
        if (code == '<')
            out += "‹";
        else if (code == '>')
            out += "›";
        else
            appendCharacter(out, code < 0x20 ? U' ' : code, code < 0x20 ? std::string_view() : bytes);
    });
    const std::string_view kept = text::withoutSpacesAround(out);
    return kept.empty() ? std::string(otherwise) : std::string(kept);
}

std::string categoryPath(const std::vector<std::string>& names)
{
    std::string path = "$course$/top";
    for (const std::string& name : names) {
        std::string escaped;
        for (char c : name)
            escaped += c == '/' ? std::string("//") : std::string(1, c);
        // Each name must be non-empty. A "/" at a name's edge is set off from the separator by a
        // space, so "КН/" becomes "КН// " and does not run into the next "/".
        if (escaped.front() == '/')
            escaped = " " + escaped;
        if (escaped.back() == '/')
            escaped += ' ';
        path += '/' + escaped;
    }
    return path;
}

std::string giftCategoryPath(const std::vector<std::string>& names)
{
    std::string line;
    for (char c : categoryPath(names))
        line += c == '\\' ? std::string("\\\\") : std::string(1, c);
    return line;
}

} // namespace quiz
