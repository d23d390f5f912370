/*
 * Checks that the calculated table leaves the program as CSV, tab-separated text and HTML holding
 * the same texts the windows show. Each parameter motor is run through a Workflow's events with a
 * pacer that never waits, and its table is turned into each form. The CSV is parsed back with a
 * small reader and compared with lines built from the table, while the tab and HTML forms are
 * compared with strings built from the same lines. Further tests pin exact CSV bytes for the 15 kW
 * motor, quoting of separators, quotes and HTML specials, formula-like fields, and the motor file
 * name stem.
 */
#include "calc/number_text.h"
#include "workflow/export.h"
#include "workflow/workflow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace workflow;

namespace {

// Returns at once, so the workflow's reveal steps run back to back in a test.
class NoPause : public RevealPacer {
public:
    void revealPause(int) override {}
};

struct Motor {
    const char* name;
    // The four typed ratings, where index i goes to the Input whose value is i.
    const char* ratings[4];
    char decimalSeparator;
};

// The motor calculated through the events: what the windows show, and the
// table that leaves the program.
struct Calculated {
    WorkflowState state;
    TableTexts table;
};

// Raises the same events the windows would, in order: each rating typed, then enter, then
// calculate.
Calculated calculated(const Motor& motor)
{
    NoPause pacer;
    Workflow flow(pacer, {motor.decimalSeparator});
    for (std::size_t i = 0; i < 4; ++i)
        flow.inputChanged(static_cast<Input>(i), motor.ratings[i]);
    flow.enterParameters();
    flow.calculateTable();
    return {flow.state(), flow.calculatedMotor()->cells};
}

// Splits RFC 4180 text into records of fields.
std::vector<std::vector<std::string>> readCsv(const std::string& text, char separator)
{
    // Starts with one record of one empty field, so the first character already has a field to
    // join.
    std::vector<std::vector<std::string>> records(1, std::vector<std::string>(1));
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        std::string& field = records.back().back();
        if (quoted) {
            // Inside quotes a doubled quote is one literal quote and the second is skipped, so
            // "say ""x""" reads back as say "x".
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
                field += text[++i];
            else if (c == '"')
                quoted = false;
            else
                field += c;
        } else if (c == '"') {
            // The opening quote is not kept; separators and CRLF after it belong to the field
            // until the closing quote.
            quoted = true;
        } else if (c == separator) {
            // A separator outside quotes starts a new empty field in the same record.
            records.back().emplace_back();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
            records.emplace_back(1);
        } else {
            field += c;
        }
    }
    // The closing CRLF leaves a record of one empty field, which is dropped, so "a\r\n" is one
    // record and empty text is none.
    if (records.back() == std::vector<std::string>(1))
        records.pop_back();
    return records;
}

// The table's lines, the slips written with `decimalSeparator`.
std::vector<std::vector<std::string>> shownLines(const TableTexts& table, char decimalSeparator = ',')
{
    // Header line, the same for every separator.
    std::vector<std::vector<std::string>> lines = {{"S", "W (1/с)", "n (об/хв)", "M (Н м)"}};
    for (std::size_t row = 1; row <= tableRows; ++row) {
        std::string slip = slipHeader(row);
        // Overwrites index 1 of the slip header, so "0,05" becomes "0.05" for a point separator.
        slip[1] = decimalSeparator;
        lines.push_back({slip, table.at(row, Quantity::W), table.at(row, Quantity::n), table.at(row, Quantity::M)});
    }
    return lines;
}

class TableForms : public ::testing::TestWithParam<Motor> {};

TEST_P(TableForms, CsvReadsBackAsTheShownTexts)
{
    const Motor& motor = GetParam();
    const auto [state, table] = calculated(motor);
    const std::string csv = tableCsv(table, motor.decimalSeparator);

    // The UTF-8 byte order mark comes first; the rest is parsed without it.
    ASSERT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(csv.substr(csv.size() - 2), "\r\n");
    // The field separator is the one the decimals do not use: ';' beside decimal commas, ','
    // beside points.
    const char separator = motor.decimalSeparator == ',' ? ';' : ',';
    EXPECT_EQ(readCsv(csv.substr(3), separator), shownLines(table, motor.decimalSeparator));
    EXPECT_EQ(std::string(state.summarySheet.cells[0]), table[0]) << "the sheet holds the same table";
}

TEST_P(TableForms, TabSeparatedAndHtmlHoldTheSameLines)
{
    const TableTexts table = calculated(GetParam()).table;
    std::string expectedText, expectedRows;
    // Built with the default comma slips for every motor, so these forms do not follow the motor's
    // decimal separator.
    for (const auto& line : shownLines(table)) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            expectedText += (i ? "\t" : "") + line[i];
            // Only the header line, whose first field is "S", uses header cells.
            expectedRows += (line[0] == "S" ? "<th>" : "<td>") + line[i] + (line[0] == "S" ? "</th>" : "</td>");
        }
        expectedText += '\n';
    }
    EXPECT_EQ(tableTabSeparated(table), expectedText);
    std::string html = tableHtml(table);
    ASSERT_EQ(html.rfind("<table", 0), 0u);
    // Removing the row tags and the closing tag leaves the opening table tag, then the cells run
    // on.
    for (const std::string tag : {"<tr>", "</tr>\n", "</table>\n"})
        for (std::size_t at; (at = html.find(tag)) != std::string::npos;)
            html.erase(at, tag.size());
    // Skips the opening tag's '>' and the one character after it.
    EXPECT_EQ(html.substr(html.find('>') + 2), expectedRows);
}

INSTANTIATE_TEST_SUITE_P(
    Motors, TableForms,
    ::testing::Values(Motor{"Typical15kWComma", {"15", "1460", "1500", "220"}, ','},
                      Motor{"Typical15kWPoint", {"15", "1460", "1500", "220"}, '.'},
                      Motor{"SmallMotor", {"0,55", "2780", "3000", "3,9"}, ','},
                      Motor{"LargeMotorScientificTexts", {"1E4", "735", "750", "4E5"}, ','},
                      Motor{"NegativeTorque", {"15", "1460", "1500", "-220"}, ','}),
    [](const auto& info) { return std::string(info.param.name); });

// Written down: a spreadsheet that splits at both "," and ";" (LibreOffice's
// defaults) must find each number whole, and the file has one separator.
TEST(TableForms, CsvOfThe15kWMotorQuotesEveryDecimalNumber)
{
    // Decimal numbers are quoted and whole ones such as 1425 and 0 are not, so a spreadsheet
    // splitting at both "," and ";" keeps "149,24" whole.
    const TableTexts comma = calculated({"Comma", {"15", "1460", "1500", "220"}, ','}).table;
    const std::string semicolons = tableCsv(comma, ',');
    EXPECT_EQ(semicolons.rfind("\xEF\xBB\xBFS;W (1/с);n (об/хв);M (Н м)\r\n\"0,05\";\"149,24\";1425;\"162,52\"\r\n", 0), 0u)
        << semicolons;
    EXPECT_NE(semicolons.find("\r\n\"1,00\";0;0;\"49,22\"\r\n"), std::string::npos) << semicolons;
    const TableTexts point = calculated({"Point", {"15", "1460", "1500", "220"}, '.'}).table;
    const std::string commas = tableCsv(point, '.');
    EXPECT_NE(commas.find("\r\n\"0.05\",\"149.24\",1425,\"162.52\"\r\n"), std::string::npos) << commas;
    EXPECT_NE(commas.find("\r\n\"1.00\",0,0,\"49.22\"\r\n"), std::string::npos) << commas;
    // No comma decimal may appear in the point-separated file.
    EXPECT_EQ(commas.find("\"0,"), std::string::npos) << commas;
}

TEST(TableForms, QuoteWhatHoldsTheSeparator)
{
    // Only row 1's W and n are set; its empty M still gets a separator, so the line ends ";\r\n".
    TableTexts table;
    table.at(1, Quantity::W) = "a;b";
    table.at(1, Quantity::n) = "say \"x\"";
    const std::string semicolons = tableCsv(table, ',');
    EXPECT_NE(semicolons.find("\r\n\"0,05\";\"a;b\";\"say \"\"x\"\"\";\r\n"), std::string::npos) << semicolons;
    const std::string commas = tableCsv(table, '.');
    // With ',' as separator "a;b" needs no quotes, but inner quotes are still doubled and the
    // field quoted.
    EXPECT_NE(commas.find("\r\n\"0.05\",a;b,\"say \"\"x\"\"\",\r\n"), std::string::npos) << commas;
    // An immediately called lambda builds a table whose cell 0 alone is set.
    const std::string html = tableHtml([] {
        TableTexts t;
        t[0] = "<1 & 2>";
        return t;
    }());
    EXPECT_NE(html.find("<td>&lt;1 &amp; 2&gt;</td>"), std::string::npos);
}

// A field a spreadsheet would run as a formula is written as text; a number,
// negative or signed as typed, stays the number it is in the file's own
// decimal separator.
TEST(CsvRecord, FormulasGoAsTextNumbersAsNumbers)
{
    struct Field {
        std::string text;
        char decimalSeparator;
        std::string written;
    };
    // Leading =, +, @, - or tab gets an apostrophe; fields holding a quote, CR or a decimal comma
    // are also quoted. "+15" and "-220" read as numbers and stay bare, while "-0,5" under a point
    // separator is not a number there, so it gets both.
    for (const Field& f : {
             Field{"=HYPERLINK(\"http://x\";\"клік\")", ',', "\"'=HYPERLINK(\"\"http://x\"\";\"\"клік\"\")\""},
             Field{"=1+1", '.', "'=1+1"},
             Field{"+380 50 123 45 67", ',', "'+380 50 123 45 67"},
             Field{"@SUM(A1)", ',', "'@SUM(A1)"},
             Field{"-Коваль", ',', "'-Коваль"},
             Field{"-", ',', "'-"},
             Field{"\tТаб", ',', "'\tТаб"},
             Field{"\rCR", ',', "\"'\rCR\""},
             Field{"-220", ',', "-220"},
             Field{"-0,5", ',', "\"-0,5\""},
             Field{"-1,234E-5", ',', "\"-1,234E-5\""},
             Field{"+15", ',', "+15"},
             Field{"-0.5", '.', "\"-0.5\""},
             Field{"-0,5", '.', "\"'-0,5\""},
             Field{"Петренко =1", ',', "Петренко =1"},
         })
        EXPECT_EQ(csvRecord({f.text}, f.decimalSeparator), f.written + "\r\n") << f.text;
}

TEST(MotorFileStem, TellsMotorsApartAndIsSafeAsAName)
{
    EXPECT_EQ(motorFileStem({"15", "1460", "1500", "220"}), "двигун_15кВт_1460-1500об-хв_220Нм");
    EXPECT_EQ(motorFileStem({" 5,5", "1460", "1500", "1/2:*?\"<>|\\\t"}),
              "двигун__5,5кВт_1460-1500об-хв_1_2_________Нм");
}

} // namespace
