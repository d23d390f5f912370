#include "classwork/batch.h"

#include "workflow/course.h"

#include <gtest/gtest.h>

#include <string>

using namespace classwork;

namespace {

// A class list with rows that calculate, rows that fail and a name given
// twice, taken row by row as both faces take it.
TEST(Batch, GivesEachRowItsReportsTextsOrItsFailure)
{
    struct Case {
        std::array<std::string, 4> ratings;
        std::string fileName;
        std::string subtitle;
        std::string failure;
    };
    const Case cases[] = {
        {{"15", "1460", "1500", "220"}, "варіант_7_Петренко_І..pdf", "Варіант 7 — Петренко І.", ""},
        {{}, "", "", "рядок 3: '1,5,0' is not a valid floating point value."},
        {{"4", "1430", "1500", "70"}, "варіант_7_Петренко_І._рядок_4.pdf", "Варіант 7 — Петренко І.", ""},
        {{}, "", "", "рядок 5: Invalid floating point operation."},
        {{"5,5", "1440", "1500", "110"}, "рядок_6.pdf", "", ""},
    };
    Batch batch(readVariants("variant;student;P;n_nom;n_sync;M_max\n"
                             "7;Петренко І.;15;1460;1500;220\n"
                             "8;Коваль;1,5,0;1460;1500;220\n"
                             "7;Петренко І.;4;1430;1500;70\n"
                             ";Бойко;15;1460;1500;50\n"
                             ";;5,5;1440;1500;110\n"),
                {','});
    ASSERT_EQ(batch.size(), std::size(cases));
    for (std::size_t i = 0; i < batch.size(); ++i) {
        const Case& c = cases[i];
        const BatchRow row = batch.take(i);
        EXPECT_EQ(row.failure, c.failure);
        ASSERT_EQ(row.report.has_value(), c.failure.empty()) << c.failure;
        if (!row.report)
            continue;
        const workflow::CalculatedMotor motor = workflow::calculateMotor(c.ratings, {','});
        EXPECT_EQ(row.report->fileName, c.fileName);
        EXPECT_EQ(row.report->subtitle, c.subtitle);
        EXPECT_EQ(row.report->motor, motor);
        EXPECT_EQ(row.report->documentName, c.fileName.substr(0, c.fileName.size() - 4) + ".odt");
    }
    ASSERT_EQ(batch.key().size(), 3u);
    EXPECT_EQ(batch.key()[1].motor.ratings[0], "4");
    EXPECT_EQ(batch.keyCsv(), answerKeyCsv(batch.key(), ','));
    EXPECT_EQ(batch.summary(), "2 з 5 рядків не розраховано");
}

// Each report's title page is the teacher's, with the row's student, and
// the row's group where the list has a group column.
TEST(Batch, TitlePageIsTheTeachersWithTheRowsStudentAndGroup)
{
    report::ReportTitle teachers;
    teachers.discipline = "Електричні машини";
    teachers.teacher = "Коваль О. М.";
    teachers.group = "ЕМ-20";
    Batch batch(readVariants("student;group;P;n_nom;n_sync;M_max\n"
                             "Петренко І.;ЕМ-21;15;1460;1500;220\n"
                             "Бойко;;4;1430;1500;70\n"),
                {','}, teachers);
    report::ReportTitle first = teachers;
    first.student = "Петренко І.";
    first.group = "ЕМ-21";
    EXPECT_EQ(batch.take(0).report->title, first);
    report::ReportTitle second = teachers;
    second.student = "Бойко";
    EXPECT_EQ(batch.take(1).report->title, second);
}

// A report the face could not store (a full disk, say) leaves the key and
// counts as a failure, in the same words as a row not calculated.
TEST(Batch, AReportLostLeavesTheKey)
{
    Batch batch(readVariants("P;n_nom;n_sync;M_max\n15;1460;1500;220\n4;1430;1500;70\n"), {'.'});
    EXPECT_TRUE(batch.take(0).report);
    EXPECT_EQ(batch.summary(), "");
    EXPECT_EQ(batch.lastReportLost("No space left on device"), "рядок 2: No space left on device");
    EXPECT_TRUE(batch.take(1).report);
    ASSERT_EQ(batch.key().size(), 1u);
    EXPECT_EQ(batch.key()[0].motor.ratings[0], "4");
    EXPECT_EQ(batch.summary(), "1 з 2 рядків не розраховано");
}

} // namespace
