// Texts as Moodle's importers read them: the escaping tables, the headers'
// examples among their rows, and category paths read back as Moodle splits
// them, whatever a class list calls its students and groups.

#include "quiz/moodle_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quiz;

namespace {

struct Case {
    std::string text;
    std::string escaped;
};

// What a hostile class list may hold: markup, Cloze blanks and their places,
// GIFT's special characters, category separators, a formula, a CDATA end,
// Moodle's own placeholders.
const std::vector<std::string> hostileNames = {
    "<script>alert(1)</script>", "{1:NUMERICAL:=1:100}", "{#1}", "a/b", "//", "/", "\\", "::x::", "~=#{}:",
    "&amp;", "]]>", "$CATEGORY: x", "=HYPERLINK(\"http://x\";\"клік\")", "Петренко І.", "{Pn}", "&&058;",
};

TEST(MoodleText, XmlEscapesMarkupAndReplacesWhatXmlForbids)
{
    for (const Case& c : {Case{"a<b & \"c\"", "a&lt;b &amp; &quot;c&quot;"}, Case{"a\x01" "b", "a\uFFFDb"},
                          Case{"a\rb", "a&#13;b"}, Case{"a\tb\nc", "a\tb\nc"}, Case{"\xEF\xBF\xBE", "\uFFFD"},
                          Case{"\xEF\xBF\xBF", "\uFFFD"}, Case{"\xFF", "\uFFFD"}, Case{"]]>", "]]&gt;"},
                          Case{"Петренко Іван 😀", "Петренко Іван 😀"}, Case{"\x7F", "\x7F"}})
        EXPECT_EQ(xmlEscaped(c.text), c.escaped) << c.text;
}

TEST(MoodleText, HtmlAndClozeTextsShowANameAsWritten)
{
    for (const Case& c : {Case{"<b>Іван</b>", "&lt;b&gt;Іван&lt;/b&gt;"}, Case{"{Pn}", "{Pn}"}, Case{"a\x02", "a\uFFFD"}})
        EXPECT_EQ(htmlEscaped(c.text), c.escaped) << c.text;
    for (const Case& c : {Case{"{1:SA:=x}", "&#123;1:SA:=x&#125;"}, Case{"{#1}", "&#123;#1&#125;"},
                          Case{"<i>", "&lt;i&gt;"}, Case{"a & b", "a &amp; b"}})
        EXPECT_EQ(clozeEscaped(c.text), c.escaped) << c.text;
    for (const std::string& name : hostileNames) {
        const std::string escaped = clozeEscaped(name);
        EXPECT_EQ(escaped.find_first_of("<>{}\""), std::string::npos) << name;
    }
}

TEST(MoodleText, GiftEscapesItsSpecialCharacters)
{
    for (const Case& c : {Case{"a:b{c}", "a\\:b\\{c\\}"}, Case{"x\\y", "x\\\\y"}, Case{"~=#", "\\~\\=\\#"},
                          Case{"a\nb", "a\\nb"}, Case{"a\rb", "ab"}, Case{"Петренко І.", "Петренко І."},
                          Case{"a\x03", "a\uFFFD"}})
        EXPECT_EQ(giftEscaped(c.text), c.escaped) << c.text;
    // No special character is left without its "\".
    for (const std::string& name : hostileNames) {
        const std::string escaped = giftEscaped(name);
        for (std::size_t i = 0; i < escaped.size(); ++i) {
            if (escaped[i] == '\\') {
                ++i;
                continue;
            }
            EXPECT_EQ(std::string("~=#{}:").find(escaped[i]), std::string::npos) << name;
        }
    }
}

TEST(MoodleText, CategoryNamesAreWhatMoodleKeeps)
{
    for (const Case& c : {Case{" <b>КН-21</b> ", "‹b›КН-21‹/b›"}, Case{"", "інше"}, Case{"   ", "інше"},
                          Case{"a\tb", "a b"}, Case{"КН-21", "КН-21"}, Case{"<>", "‹›"}})
        EXPECT_EQ(categoryName(c.text, "інше"), c.escaped) << c.text;
}

// Moodle's reading of a path: split at each "/" that has no "/" beside it,
// "//" as "/", each name trimmed.
std::vector<std::string> splitAsMoodleDoes(const std::string& path)
{
    std::vector<std::string> names(1);
    for (std::size_t i = 0; i < path.size(); ++i) {
        const bool lone = path[i] == '/' && (i == 0 || path[i - 1] != '/') && (i + 1 == path.size() || path[i + 1] != '/');
        if (lone)
            names.emplace_back();
        else
            names.back() += path[i];
    }
    for (std::string& name : names) {
        std::string unescaped;
        for (std::size_t i = 0; i < name.size(); ++i) {
            unescaped += name[i];
            if (name[i] == '/' && i + 1 < name.size() && name[i + 1] == '/')
                ++i;
        }
        name = unescaped;
        name.erase(0, name.find_first_not_of(' '));
        name.erase(name.find_last_not_of(' ') + 1);
    }
    return names;
}

TEST(MoodleText, CategoryPathsReadBackAsTheirNames)
{
    EXPECT_EQ(categoryPath({"Двигуни", "КН/21"}), "$course$/top/Двигуни/КН//21");
    EXPECT_EQ(categoryPath({"/a", "b/"}), "$course$/top/ //a/b// ");
    for (const std::string& hostile : hostileNames) {
        const std::string name = categoryName(hostile, "інше");
        const std::vector<std::string> read = splitAsMoodleDoes(categoryPath({"Двигуни", name, name + "/"}));
        EXPECT_EQ(read, (std::vector<std::string>{"$course$", "top", "Двигуни", name, name + "/"})) << hostile;
    }
    EXPECT_EQ(giftCategoryPath({"a\\b"}), "$course$/top/a\\\\b");
}

} // namespace
