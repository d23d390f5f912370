#include "classwork/variant_file.h"

#include <gtest/gtest.h>

#include <string>

using namespace classwork;

namespace {

// "варіант;студент;..." and "Петренко Іван" as a spreadsheet on a Ukrainian
// Windows saves them.
const std::string windows1251List = "\xE2\xE0\xF0\xB3\xE0\xED\xF2;\xF1\xF2\xF3\xE4\xE5\xED\xF2;P;n_nom;n_sync;M_max\r\n"
                                    "1;\xCF\xE5\xF2\xF0\xE5\xED\xEA\xEE \xB2\xE2\xE0\xED;15;1460;1500;220\r\n";

TEST(ListEncoding, Utf8WinsWhereItCanBeRead)
{
    struct Case {
        std::string bytes;
        ListEncoding encoding;
    };
    for (const Case& c : {Case{"P;n_nom;n_sync;M_max\r\n15;1460;1500;220\r\n", ListEncoding::utf8},
                          Case{"варіант;студент;P;n_nom;n_sync;M_max\r\n1;Петренко;15;1460;1500;220\r\n", ListEncoding::utf8},
                          Case{"\xEF\xBB\xBF" "P;student\r\n1;\xFF\r\n", ListEncoding::utf8},
                          Case{windows1251List, ListEncoding::windows1251},
                          Case{"student;P\r\n\xB2\r\n", ListEncoding::windows1251}})
        EXPECT_EQ(listEncoding(c.bytes), c.encoding) << c.bytes;
    EXPECT_STREQ(labelOf(ListEncoding::windows1251), "windows-1251");
}

// The reader is given UTF-8; bytes that are not become U+FFFD, so that
// nothing ill-formed reaches a file name or the key.
TEST(ReadVariants, WhatIsNotUtf8IsReadAsReplacementCharacters)
{
    const auto rows = readVariants("student;P;n_nom;n_sync;M_max\r\n\xCF\xE5\xF2\xF0 \xB2.;15;1460;1500;220\r\n");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].variant.student, "\uFFFD\uFFFD\uFFFD\uFFFD \uFFFD.");
    EXPECT_EQ(rows[0].variant.ratings[3], "220");
}

// Headers as teachers type them in a spreadsheet, capitals and all.
TEST(ReadVariants, NamesColumnsInAnyCase)
{
    const auto rows =
        readVariants("ВАРІАНТ;Студент;p;N_NOM;N_Sync;m_max;Їжак;ГРУПА\r\n7;Ґудзь Є.;15;1460;1500;220;-;ЕМ-21\r\n");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].variant.number, "7");
    EXPECT_EQ(rows[0].variant.student, "Ґудзь Є.");
    EXPECT_EQ(rows[0].variant.group, "ЕМ-21");
    EXPECT_EQ(rows[0].variant.ratings, (std::array<std::string, 4>{"15", "1460", "1500", "220"}));
}

// Rows of separators alone (what a spreadsheet leaves below a table) are
// no variants; the lines of the others stay the file's.
TEST(ReadVariants, PassesOverRowsOfEmptyFields)
{
    const auto rows = readVariants("P;n_nom;n_sync;M_max\r\n;;;\r\n15;1460;1500;220\r\n ; ;\t;\r\n4;1430;1500;70\r\n;;\r\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].line, 3u);
    EXPECT_EQ(rows[1].line, 5u);
    EXPECT_EQ(rows[1].variant.ratings[0], "4");
}


// A field spread over lines in quotes, as a spreadsheet saves a cell with
// line breaks in it.
TEST(ReadVariants, TheVariantAndTheStudentAsWritten)
{
    const auto rows = readVariants("variant;student;P;n_nom;n_sync;M_max\r\n\" 7\t\";\"Петренко\r\n\x01Іван \";15;1460;1500;220\r\n");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].variant.number, "7");
    EXPECT_EQ(rows[0].variant.student, "Петренко Іван");
}

TEST(ReadVariants, AHeaderWithoutVariantsIsNoList)
{
    for (const char* file : {"variant;student;P;n_nom;n_sync;M_max\r\n", "\xEF\xBB\xBFP,n_nom,n_sync,M_max",
                             "P;n_nom;n_sync;M_max\r\n;;;\r\n;;;\r\n\r\n"}) {
        try {
            readVariants(file);
            ADD_FAILURE() << "read: " << file;
        } catch (const VariantFileError& error) {
            EXPECT_STREQ(error.what(), "немає жодного варіанта: під рядком заголовка порожньо");
        }
    }
}

} // namespace
