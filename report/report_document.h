#pragma once

// The report as a document: what it says, once, as data (a title,
// headings, paragraphs, the table's two blocks, the chart), for each writer
// that makes a file of it. A writer only renders these blocks; a text or an
// order is never decided twice.

#include "report/report_title.h"
#include "workflow/state.h"

#include <string>
#include <vector>

namespace report {

// A table whose first row and first column are headers: the slips across,
// the quantities down.
struct DocumentTable {
    std::string name; // "Ковзання від 0,05 до 0,50"
    std::vector<std::vector<std::string>> rows;
};

struct DocumentBlock {
    enum class Kind {
        TitlePage, // a line of the title page, at its place
        Title,
        Subtitle,  // the variant and the student under the title
        Heading,
        Paragraph, // may be empty: a place to write
        Table,
        TableCaption,  // above a table's block
        Chart,         // the characteristic as a picture; its text is its description
        StudyChart,    // the study's figure as a picture; its text is its description
        FigureCaption, // under the chart
    };
    Kind kind;
    std::string text;
    DocumentTable table = {};
    TitleLine::Place place = TitleLine::Place::Top; // on the title page
};

struct ReportDocument {
    std::string title;
    std::vector<DocumentBlock> blocks;
};

inline constexpr const char* conclusionsHeading = "Висновки";

// The report of `motor`: its title page, then its title with the subtitle
// under it (a variant, a student; empty for none). Then the sections in a lab report's order: the data, the
// calculation worked out, the table, the figure, and a heading for the
// student's conclusions. The table's second block has a caption of its own,
// so that no reader takes the two blocks for one table.
ReportDocument reportDocument(const workflow::CalculatedMotor& motor, const std::string& subtitle,
                              const ReportTitle& title);

// An answer key's page for the teacher: the title and subtitle, the data and
// the table, as the report gives them.
ReportDocument answerKeyDocument(const workflow::CalculatedMotor& motor, const std::string& subtitle);

} // namespace report
