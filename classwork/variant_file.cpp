/*
 * Reads a class list from CSV text into rows of variants, and writes variants back in the same
 * form. readVariants strips a byte-order mark, repairs ill-formed UTF-8, picks the separator from
 * the header line, splits records with parseRecords and maps the named columns into each
 * VariantRow. listEncoding and labelOf let callers decode a windows-1251 file before it gets here.
 */
#include "classwork/variant_file.h"

#include "classwork/whole_number.h"
#include "report/written_name.h"
#include "text/letter_case.h"
#include "text/spaces.h"
#include "text/utf8.h"
#include "workflow/export.h"

#include <algorithm>
#include <array>
#include <optional>

namespace classwork {
namespace {

using Record = std::vector<std::string>;

// RFC 4180 records; a line end inside quotes belongs to the field.
std::vector<std::pair<std::size_t, Record>> parseRecords(const std::string& text, char separator)
{
    // Each record is paired with the line it starts on, so a field with line ends inside quotes
    // still reports its row's first line.
    std::vector<std::pair<std::size_t, Record>> records;
    Record record;
    std::string field;
    bool quoted = false, fieldStarted = false;
    std::size_t line = 1, recordLine = 1;
    const auto endRecord = [&] {
        record.push_back(field);
        // A line with nothing at all is dropped. A line holding only separators, or only an empty
        // quoted field, is kept for isBlank to judge.
        if (!(record.size() == 1 && record[0].empty() && !fieldStarted))
            records.emplace_back(recordLine, record);
        record.clear();
        field.clear();
        fieldStarted = false;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Inside quotes, a doubled quote is a literal quote. A single quote only closes
            // quoting, and the characters after it go on into the same field.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                // Line ends inside quotes are counted so that later records keep their true line
                // numbers.
                line += c == '\n';
                field += c;
            }
        } else if (c == '"') {
            // A quote opens quoting wherever it appears outside quotes, not only at the start of a
            // field.
            quoted = fieldStarted = true;
        } else if (c == separator) {
            record.push_back(field);
            field.clear();
            fieldStarted = true;
        } else if (c == '\n' || c == '\r') {
            // CRLF is one line end, and a lone CR or LF also ends the record.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            endRecord();
            recordLine = ++line;
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    // Flushes a last record that has no line end after it.
    if (fieldStarted || !record.empty())
        endRecord();
    return records;
}

std::optional<std::size_t> columnOf(const Record& header, std::initializer_list<const char*> names)
{
    for (std::size_t i = 0; i < header.size(); ++i) {
        // Both sides are lower-cased, so "n_NOM" matches "n_nom". When several columns match, the
        // leftmost wins, whichever of the names it matches.
        const std::string name = text::lowerCase(header[i]);
        for (const char* wanted : names)
            if (name == text::lowerCase(wanted))
                return i;
    }
    return std::nullopt;
}

std::string trimmed(const std::string& text) { return std::string(text::withoutSpacesAround(text, " \t")); }

// Spreadsheets save the rows below a table that were once touched as
// separators alone (";;;;;"): no variant, nothing to say about them.
bool isBlank(const Record& record)
{
    return std::all_of(record.begin(), record.end(), [](const std::string& field) { return trimmed(field).empty(); });
}

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

} // namespace

ListEncoding listEncoding(std::string_view bytes)
{
    // A byte-order mark alone decides UTF-8 even when later bytes are ill-formed; readVariants
    // then shows those bytes as U+FFFD.
    return bytes.starts_with(byteOrderMark) || text::isValidUtf8(bytes) ? ListEncoding::utf8 : ListEncoding::windows1251;
}

const char* labelOf(ListEncoding encoding)
{
    return encoding == ListEncoding::utf8 ? "UTF-8" : "windows-1251";
}

std::vector<VariantRow> readVariants(std::string_view file)
{
    if (file.starts_with(byteOrderMark))
        file.remove_prefix(byteOrderMark.size());
    // The mark is removed before the repair so it never becomes part of the first header name.
    const std::string text = text::validUtf8(file);
    const std::string firstLine = text.substr(0, text.find_first_of("\r\n"));
    if (trimmed(firstLine).empty())
        throw VariantFileError("файл порожній: немає рядка заголовка");
    // A semicolon anywhere in the header line wins over a tab, and a tab wins over the comma.
    const char separator = firstLine.find(';') != std::string::npos ? ';'
        : firstLine.find('\t') != std::string::npos                ? '\t'
                                                                   : ',';
    const auto records = parseRecords(text, separator);
    // The first line is not blank, so it always yields a record and records cannot be empty here.
    Record header = records.front().second;
    for (std::string& name : header)
        name = trimmed(name);

    const std::array<const char*, 4> ratingNames = {"P", "n_nom", "n_sync", "M_max"};
    std::array<std::size_t, 4> ratingColumns{};
    for (std::size_t r = 0; r < ratingNames.size(); ++r) {
        const auto column = columnOf(header, {ratingNames[r]});
        if (!column)
            throw VariantFileError(std::string("немає стовпця «") + ratingNames[r] + "» у рядку заголовка");
        ratingColumns[r] = *column;
    }
    const auto numberColumn = columnOf(header, {"variant", "варіант"});
    const auto studentColumn = columnOf(header, {"student", "студент"});
    const auto groupColumn = columnOf(header, {"group", "група"});

    std::vector<VariantRow> rows;
    for (std::size_t i = 1; i < records.size(); ++i) {
        const auto& [line, record] = records[i];
        if (isBlank(record))
            continue;
        VariantRow row;
        row.line = line;
        // A row of the wrong width keeps its line and its error but no values, so the batch can
        // still name it.
        if (record.size() != header.size()) {
            row.error = (record.size() > header.size() ? "забагато полів: " : "замало полів: ")
                + wholeNumberText(record.size()) + " замість " + wholeNumberText(header.size());
        } else {
            for (std::size_t r = 0; r < ratingColumns.size(); ++r)
                row.variant.ratings[r] = record[ratingColumns[r]];
            if (numberColumn)
                row.variant.number = report::writtenName(record[*numberColumn]);
            if (studentColumn)
                row.variant.student = report::writtenName(record[*studentColumn]);
            if (groupColumn)
                row.variant.group = report::writtenName(record[*groupColumn]);
        }
        rows.push_back(row);
    }
    // Also thrown when every row below the header was blank.
    if (rows.empty())
        throw VariantFileError("немає жодного варіанта: під рядком заголовка порожньо");
    return rows;
}

std::string variantsCsv(const std::vector<Variant>& variants, char decimalSeparator)
{
    // The column names are the ones readVariants looks for, so the file reads back; the group is
    // not written.
    std::string csv = "\xEF\xBB\xBF" + workflow::csvRecord({"variant", "student", "P", "n_nom", "n_sync", "M_max"},
                                                          decimalSeparator);
    for (const Variant& v : variants)
        csv += workflow::csvRecord({v.number, v.student, v.ratings[0], v.ratings[1], v.ratings[2], v.ratings[3]},
                                   decimalSeparator);
    return csv;
}

} // namespace classwork
