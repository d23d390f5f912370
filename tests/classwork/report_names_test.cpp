/*
 * Tests ReportNames::nameFor, which names each row's PDF after the variant number (or the row's
 * line when there is none) and the student. Names are kept within mostFileNameCharacters and
 * mostFileNameBytes and are cut where a UTF-8 character ends. One ReportNames object remembers
 * every name it gave and tags a repeat with its line, so names stay distinct across calls.
 */
#include "classwork/report_names.h"

#include "text/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace classwork;

namespace {

VariantRow row(std::size_t line, const std::string& number, const std::string& student)
{
    VariantRow r;
    r.line = line;
    r.variant.number = number;
    r.variant.student = student;
    return r;
}

std::string cyrillicLetters(std::size_t count)
{
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += "Ж";
    return text;
}

TEST(ReportNames, NameTheVariantAndTheStudent)
{
    ReportNames names;
    // Spaces become underscores, and the slash in "2/б" does too, so no name holds a path
    // separator.
    EXPECT_EQ(names.nameFor(row(2, "1", "Петренко І.")), "варіант_1_Петренко_І..pdf");
    EXPECT_EQ(names.nameFor(row(3, "", "Шевченко, Т.")), "рядок_3_Шевченко,_Т..pdf");
    EXPECT_EQ(names.nameFor(row(4, "2/б", "")), "варіант_2_б.pdf");
    EXPECT_EQ(names.nameFor(row(5, "1", "Петренко І.")), "варіант_1_Петренко_І._рядок_5.pdf");
    // A student whose name reads like the tag of the row before.
    EXPECT_EQ(names.nameFor(row(6, "1", "Петренко І._рядок_5")), "варіант_1_Петренко_І._рядок_5_рядок_6.pdf");
    EXPECT_EQ(names.nameFor(row(7, "1", "Петренко І._рядок_5_рядок_6")),
              "варіант_1_Петренко_І._рядок_5_рядок_6_рядок_7.pdf");
}

std::string repeated(const std::string& text, std::size_t count)
{
    std::string all;
    for (std::size_t i = 0; i < count; ++i)
        all += text;
    return all;
}

// 260 Cyrillic letters are 520 bytes; the names keep to the caps, filled
// as far as a whole character goes, and stay apart, tags and all.
TEST(ReportNames, ALongNameIsShortenedWhereALetterEndsAndStaysApart)
{
    ReportNames names;
    std::vector<std::string> given;
    // Three identical 260-letter names and two that differ by an "a" at either end. The last is
    // 100 emoji of 4 bytes each, 400 bytes in all.
    for (const std::string& student : {cyrillicLetters(260), cyrillicLetters(260), cyrillicLetters(260),
                                       "a" + cyrillicLetters(260), cyrillicLetters(260) + "a", repeated("😀", 100)})
        given.push_back(names.nameFor(row(given.size() + 2, "1", student)));
    for (std::size_t i = 0; i < given.size(); ++i) {
        SCOPED_TRACE(given[i]);
        EXPECT_TRUE(text::isValidUtf8(given[i]));
        EXPECT_LE(text::utf8Length(given[i]), mostFileNameCharacters);
        EXPECT_LE(given[i].size(), mostFileNameBytes);
        // The cut stops either at the character cap or with fewer than 4 bytes left, 4 bytes being
        // the longest UTF-8 character. So no whole character that still fits is dropped.
        EXPECT_TRUE(text::utf8Length(given[i]) == mostFileNameCharacters || given[i].size() > mostFileNameBytes - 4);
        EXPECT_TRUE(given[i].ends_with(".pdf"));
        EXPECT_TRUE(given[i].starts_with("варіант_1_"));
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_NE(given[i], given[j]);
    }
    // The repeats keep their line tag after shortening, so the tag is cut last, not the text
    // before it.
    EXPECT_TRUE(given[1].ends_with("_рядок_3.pdf"));
    EXPECT_TRUE(given[2].ends_with("_рядок_4.pdf"));
}

TEST(ReportNames, AreWellFormedUtf8WhateverTheList)
{
    ReportNames names;
    // Each ill-formed byte becomes U+FFFD, so a list in another encoding still yields a valid file
    // name.
    EXPECT_EQ(names.nameFor(row(2, "\xFF", "\xCF\xE5")), "варіант_\uFFFD_\uFFFD\uFFFD.pdf");
}

} // namespace
