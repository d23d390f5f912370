/*
 * Tests calculateRow, which turns one row read from a class list either into an answer-key entry
 * with its calculated motor or into the error text the batch prints. It also tests reportSubtitle,
 * which titles a report from the variant number and the student.
 */
#include "classwork/batch_row.h"

#include <gtest/gtest.h>

#include <string>

using namespace classwork;

namespace {

VariantRow row(const std::array<std::string, 4>& ratings, const std::string& error = {})
{
    VariantRow r;
    r.line = 2;
    r.variant = {"7", "Петренко І.", ratings};
    r.error = error;
    return r;
}

// What the batch prints after "рядок N: " for each kind of row.
TEST(CalculateRow, GivesTheKeyEntryOrTheErrorBoxText)
{
    struct Case {
        VariantRow row;
        std::string error;
    };
    // Per case: a valid motor; a text that is not a number; a maximum torque below the rated one;
    // a zero rating; and a reader error, passed through unchanged. A zero rating gets its own
    // sentence, not the division-by-zero text the calculation raises.
    for (const Case& c :
         {Case{row({"15", "1460", "1500", "220"}), ""},
          Case{row({"1,5,0", "1460", "1500", "220"}), "'1,5,0' is not a valid floating point value."},
          Case{row({"15", "1460", "1500", "50"}), "Invalid floating point operation."},
          Case{row({"0", "1460", "1500", "220"}),
               "усі чотири значення мають бути ненульовими, інакше «Ввести параметри двигуна» недоступна"},
          Case{row({}, "забагато полів: 7 замість 6"), "забагато полів: 7 замість 6"}}) {
        const RowOutcome outcome = calculateRow(c.row, {','});
        EXPECT_EQ(outcome.error, c.error);
        // An entry exists exactly when there is no error text, never both and never neither.
        EXPECT_EQ(outcome.entry.has_value(), c.error.empty()) << c.error;
    }
    const RowOutcome typical = calculateRow(row({"15", "1460", "1500", "220"}), {','});
    EXPECT_EQ(typical.entry->variant.student, "Петренко І.");
    // parameters[0] is the rated angular speed, written with the comma given to calculateRow.
    EXPECT_EQ(typical.entry->motor.parameters[0], "152,9");
}

TEST(ReportSubtitle, NamesWhatTheRowHas)
{
    // Number and student are joined by a dash when both are there. Whichever is missing is left
    // out, and with neither the subtitle is empty.
    EXPECT_EQ(reportSubtitle({"7", "Петренко І.", {}}), "Варіант 7 — Петренко І.");
    EXPECT_EQ(reportSubtitle({"7", "", {}}), "Варіант 7");
    EXPECT_EQ(reportSubtitle({"", "Петренко І.", {}}), "Петренко І.");
    EXPECT_EQ(reportSubtitle({}), "");
}

} // namespace
