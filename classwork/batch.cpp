/*
 * Walks a class list row by row. take calculates a row in the shared number format; on failure it
 * only counts the row, and on success it appends the row's key entry, names its report and fills
 * in its title. keyCsv and summary read what the takes have gathered so far.
 */
#include "classwork/batch.h"

#include "classwork/batch_messages.h"
#include "classwork/batch_row.h"

namespace classwork {

Batch::Batch(std::vector<VariantRow> rows, const calc::NumberFormat& format, report::ReportTitle title)
    : m_rows(std::move(rows)), m_format(format), m_title(std::move(title))
{
}

BatchRow Batch::take(std::size_t index)
{
    const VariantRow& row = m_rows.at(index);
    m_lastLine = row.line;
    RowOutcome outcome = calculateRow(row, m_format);
    if (!outcome.entry) {
        ++m_failures;
        return {std::nullopt, rowFailure(row.line, outcome.error)};
    }
    m_key.push_back(*outcome.entry);
    const workflow::CalculatedMotor& motor = outcome.entry->motor;
    std::string fileName = m_names.nameFor(row);
    // Report names are unique with their ".pdf"; so are they with ".odt" in its place.
    std::string documentName = fileName.substr(0, fileName.size() - std::string_view(".pdf").size()) + ".odt";
    report::ReportTitle title = m_title;
    title.student = row.variant.student;
    // A row with an empty group keeps the teacher's group.
    if (!row.variant.group.empty())
        title.group = row.variant.group;
    return {RowReport{std::move(fileName), std::move(documentName), reportSubtitle(row.variant), std::move(title), motor},
            {}};
}

std::string Batch::lastReportLost(std::string_view why)
{
    // This removes the last key entry, which belongs to the latest take only if that take produced
    // a report.
    m_key.pop_back();
    ++m_failures;
    return rowFailure(m_lastLine, why);
}

std::string Batch::keyCsv() const { return answerKeyCsv(m_key, m_format.decimalSeparator); }

std::string Batch::summary() const { return m_failures ? failuresSummary(m_failures, m_rows.size()) : std::string(); }

} // namespace classwork
