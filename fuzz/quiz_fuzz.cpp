// The Moodle quizzes of any class list: each refused only with the quiz's
// own error, or written as well-formed UTF-8 with no character XML 1.0
// forbids; a student's Cloze question has a blank per result and no other,
// and each GIFT question line one answer, whatever the names.

#include "classwork/variant_file.h"
#include "quiz/quiz.h"
#include "text/utf8.h"

#include "gift_braces.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Each Cloze question must hold exactly this many NUMERICAL blanks: 5 parameters plus 4 slips,
// which is 9.
constexpr std::size_t resultsAsked = 5 + 4; // the parameters and the default slips

[[noreturn]] void fail(const char* what, const std::string& text)
{
    std::fprintf(stderr, "%s: \"%s\"\n", what, text.c_str());
    std::abort();
}

// UTF-8 validity is checked first; then any byte below 0x20 other than tab, newline or carriage
// return fails the check, and a byte test is enough because every byte of a multi-byte UTF-8
// sequence is at least 0x80.
void expectXmlCharacters(const std::string& file)
{
    if (!text::isValidUtf8(file))
        fail("not UTF-8", file);
    for (unsigned char c : file)
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
            fail("a control character", file);
}

std::size_t count(const std::string& text, const std::string& part)
{
    std::size_t found = 0;
    // The next search starts at at + 1, so overlapping occurrences are counted too.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++found;
    return found;
}

void expectClozeBlanks(const std::string& xml, std::size_t motors)
{
    std::size_t blanks = 0;
    // Each questiontext is cut at its closing tag. It must hold 9 "{" in all and 9
    // "{1:NUMERICAL:=", so no other brace appears, and there must be one such question per motor.
    for (std::size_t at = xml.find("<questiontext"); at != std::string::npos; at = xml.find("<questiontext", at + 1)) {
        const std::string text = xml.substr(at, xml.find("</questiontext>", at) - at);
        if (count(text, "{") != resultsAsked || count(text, "{1:NUMERICAL:=") != resultsAsked)
            fail("a Cloze question's blanks", text);
        ++blanks;
    }
    if (blanks != motors)
        fail("a Cloze question per motor", xml);
}

void expectGiftAnswers(const std::string& gift)
{
    // Only lines starting with "::" are checked: each must have exactly one opening and one
    // closing brace according to giftBraces, and must end with "}".
    for (std::size_t line = 0, end; line < gift.size(); line = end + 1) {
        end = gift.find('\n', line);
        const std::string text = gift.substr(line, end - line);
        if (text.rfind("::", 0) != 0)
            continue;
        const GiftBraces braces = giftBraces(text);
        if (braces.open != 1 || braces.close != 1 || text.back() != '}')
            fail("a GIFT question's answer", text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Input that readVariants refuses ends the run, since there is no class list to build quizzes
    // from.
    std::vector<classwork::VariantRow> rows;
    try {
        rows = classwork::readVariants(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const classwork::VariantFileError&) {
        return 0;
    }
    // All four pairs of kind and format are made from the same rows, each with ',' as the
    // separator.
    for (quiz::QuizKind kind : {quiz::QuizKind::randomised, quiz::QuizKind::ownVariants})
        for (quiz::QuizFormat format : {quiz::QuizFormat::moodleXml, quiz::QuizFormat::gift}) {
            quiz::QuizOptions options;
            options.kind = kind;
            options.format = format;
            try {
                const quiz::Quiz made = quiz::makeQuiz(rows, {','}, options);
                expectXmlCharacters(made.file);
                if (kind == quiz::QuizKind::ownVariants && format == quiz::QuizFormat::moodleXml)
                    expectClozeBlanks(made.file, made.motors);
                if (format == quiz::QuizFormat::gift)
                    expectGiftAnswers(made.file);
            } catch (const quiz::QuizError& error) {
                if (!text::isValidUtf8(error.what()))
                    fail("an error not in UTF-8", error.what());
            }
        }
    return 0;
}
