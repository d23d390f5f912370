/*
 * Checks that writtenName turns a typed name field into one line of visible text. Tabs, line
 * breaks and Unicode line and paragraph separators become single spaces, control characters and a
 * leading byte order mark are dropped, and the ends are trimmed. Every other character, including
 * non-breaking spaces and direction marks, is kept.
 */
#include "report/written_name.h"

#include <gtest/gtest.h>

#include <string>

using report::writtenName;

namespace {

struct Field {
    const char* name;
    std::string field;
    std::string written;
};

class WrittenNames : public testing::TestWithParam<Field> {};

// What the name says is kept; what would be drawn as a box, or break the
// line, is not.
TEST_P(WrittenNames, AreOneLineOfWhatIsToBeSeen)
{
    EXPECT_EQ(writtenName(GetParam().field), GetParam().written);
}

// A control character inside a word is dropped with no space, as Ма\x01рія gives Марія.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrittenNames,
    testing::Values(Field{"Tab", "Табенко\tТарас", "Табенко Тарас"},
                    Field{"Crlf", "Петренко\r\nІван", "Петренко Іван"},
                    Field{"Lf", "Петренко\nІван", "Петренко Іван"},
                    Field{"VerticalTabFormFeedNextLine", "А\vБ\fВ\u0085Г", "А Б В Г"},
                    Field{"LineAndParagraphSeparators", "Коваль\u2028Олена\u2029Ігорівна", "Коваль Олена Ігорівна"},
                    Field{"ControlCharacters", "Ма\x01рія\x1b Бе\x7fрест\u0080\u009f", "Марія Берест"},
                    Field{"ByteOrderMark", "\xEF\xBB\xBFШевченко", "Шевченко"},
                    Field{"SpacesAtTheEndsAndBetween", "  \t Ґудзь   \r\n  Є. \t", "Ґудзь Є."},
                    Field{"OnlyControlCharacters", "\x01\t\r\n\u2028\x7f", ""},
                    Field{"OtherCharactersKept", "O'Brien\u00a0Ş. 李 \U0001F600 \u200f\uFFFD", "O'Brien\u00a0Ş. 李 \U0001F600 \u200f\uFFFD"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
