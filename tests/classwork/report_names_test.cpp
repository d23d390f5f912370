#include "classwork/report_names.h"

#include "classwork/utf8.h"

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
    EXPECT_EQ(names.nameFor(row(2, "1", "Петренко І.")), "варіант_1_Петренко_І..pdf");
    EXPECT_EQ(names.nameFor(row(3, "", "Шевченко, Т.")), "рядок_3_Шевченко,_Т..pdf");
    EXPECT_EQ(names.nameFor(row(4, "2/б", "")), "варіант_2_б.pdf");
    EXPECT_EQ(names.nameFor(row(5, "1", "Петренко І.")), "варіант_1_Петренко_І._рядок_5.pdf");
    // A student whose name reads like the tag of the row before.
    EXPECT_EQ(names.nameFor(row(6, "1", "Петренко І._рядок_5")), "варіант_1_Петренко_І._рядок_5_рядок_6.pdf");
    EXPECT_EQ(names.nameFor(row(7, "1", "Петренко І._рядок_5_рядок_6")),
              "варіант_1_Петренко_І._рядок_5_рядок_6_рядок_7.pdf");
}

// 260 Cyrillic letters are 520 bytes; file systems take 255.
TEST(ReportNames, ALongNameIsShortenedWhereALetterEndsAndStaysapart)
{
    ReportNames names;
    std::vector<std::string> given;
    for (const std::string& student : {cyrillicLetters(260), cyrillicLetters(260), "a" + cyrillicLetters(260),
                                       cyrillicLetters(260) + "a"})
        given.push_back(names.nameFor(row(given.size() + 2, "1", student)));
    for (std::size_t i = 0; i < given.size(); ++i) {
        EXPECT_LE(given[i].size(), mostFileNameBytes) << given[i];
        EXPECT_GE(given[i].size(), mostFileNameBytes - 1) << given[i];
        EXPECT_TRUE(isValidUtf8(given[i])) << given[i];
        EXPECT_TRUE(given[i].ends_with(".pdf")) << given[i];
        EXPECT_TRUE(given[i].starts_with("варіант_1_")) << given[i];
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_NE(given[i], given[j]);
    }
    EXPECT_TRUE(given[1].ends_with("_рядок_3.pdf")) << given[1];
}

TEST(ReportNames, AreWellFormedUtf8WhateverTheList)
{
    ReportNames names;
    EXPECT_EQ(names.nameFor(row(2, "\xFF", "\xCF\xE5")), "варіант_\uFFFD_\uFFFD\uFFFD.pdf");
}

} // namespace
