#pragma once

// A group's batch, the same loop for the command line and the page: the
// rows of a class list taken one by one (so that a face can show progress
// between them), each calculated through the windows' course, named for its
// folder and written out as its report's texts, or told as a failure; the
// answer key gathers the rows calculated. The faces only draw and store
// what it gives: the command line PDFs through output/, the page JSON.

#include "classwork/answer_key.h"
#include "classwork/report_names.h"
#include "classwork/variant_file.h"
#include "report/report_title.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace classwork {

// The texts of one row's report.
struct RowReport {
    std::string fileName;              // "варіант_7_Петренко_І.pdf"
    std::string documentName;          // the same with ".odt": the document to edit beside it
    std::string subtitle;              // "Варіант 7 — Петренко І."
    report::ReportTitle title;       // the teacher's, with the row's student and group
    workflow::CalculatedMotor motor;   // its worked solution goes with it (workflow::workedSolution)
};

// What became of a row: its report, or the line that says why there is none
// ("рядок 4: <why>").
struct BatchRow {
    std::optional<RowReport> report;
    std::string failure;
};

class Batch {
public:
    // The rows as readVariants gives them, their numbers read and written in
    // `format`; each report's title page is `title` (the teacher's: the
    // institution, the discipline, …) with the row's student, and its group
    // where the row gives one.
    Batch(std::vector<VariantRow> rows, const calc::NumberFormat& format, report::ReportTitle title = {});

    std::size_t size() const { return m_rows.size(); }

    // The row `index`. Rows are taken once each, in order: a repeated name
    // is told apart from those given before it.
    BatchRow take(std::size_t index);

    // The report of the row taken last could not be stored after all: it
    // leaves the key and counts as failed. Returns its failure line.
    std::string lastReportLost(std::string_view why);

    const std::vector<KeyEntry>& key() const { return m_key; }
    // key.csv of the rows taken so far, byte-order mark included.
    std::string keyCsv() const;
    // "2 з 30 рядків не розраховано", or nothing when every row was.
    std::string summary() const;

private:
    std::vector<VariantRow> m_rows;
    calc::NumberFormat m_format;
    report::ReportTitle m_title;
    ReportNames m_names;
    std::vector<KeyEntry> m_key;
    std::size_t m_failures = 0;
    std::size_t m_lastLine = 0;
};

} // namespace classwork
