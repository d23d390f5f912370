/*
 * Turns the characteristic table's shown texts into CSV, tab-separated text and an HTML table, and
 * maps file names to result kinds. All three table forms go through forEachLine, which emits the
 * header fields and then the twenty slip rows, so each form has the same lines in the same order.
 * CSV fields pass first through asSpreadsheetText, which guards against formulas, and then through
 * csvField, which quotes them. The field separator follows from the decimal separator.
 */
#include "workflow/export.h"

#include "text/markup_text.h"

#include "calc/errors.h"
#include "calc/number_text.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace workflow {
namespace {

// Row is 1-based, as cellIndex expects. The slip header comes first, then the W, n and M texts
// exactly as the table holds them.
std::array<std::string, 4> rowFields(const TableTexts& table, std::size_t row)
{
    return {slipHeader(row), table.at(row, Quantity::W), table.at(row, Quantity::n), table.at(row, Quantity::M)};
}

// The header line's fields, then each slip's: what every form lays out.
template <typename EmitLine>
void forEachLine(const TableTexts& table, EmitLine emitLine)
{
    // The header is flagged true so that tableHtml gives it <th> cells and tableCsv leaves its
    // fields untouched.
    emitLine(std::array<std::string, 4>{"S", "W (1/с)", "n (об/хв)", "M (Н м)"}, true);
    for (std::size_t row = 1; row <= tableRows; ++row)
        emitLine(rowFields(table, row), false);
}

bool isNumberText(const std::string& text, char decimalSeparator)
{
    // Only calc::EConvertError counts as "no number"; any other exception from parseNumber
    // propagates to the caller.
    try {
        calc::parseNumber(text, {decimalSeparator});
        return true;
    } catch (const calc::EConvertError&) {
        return false;
    }
}

// A spreadsheet takes a field that begins with one of these for a formula
// and runs it (a student named "=HYPERLINK(...)"); a leading apostrophe
// makes it text. Numbers ("-220", "-0,5", "+15" as typed) stay numbers.
std::string asSpreadsheetText(const std::string& text, char decimalSeparator)
{
    // With ',' as the decimal separator, "-0,5" parses and stays as it is, while "-abc" becomes
    // "'-abc". An empty text is returned unchanged.
    if (text.empty() || std::string_view("=+-@\t\r").find(text.front()) == std::string_view::npos
        || isNumberText(text, decimalSeparator))
        return text;
    return "'" + text;
}

std::string csvField(const std::string& field, char separator, char decimalSeparator)
{
    const std::string text = asSpreadsheetText(field, decimalSeparator);
    // A field is quoted when it holds the field separator, the decimal separator, a quote or a
    // line end. With ',' as the decimal separator, "149,24" becomes "\"149,24\"".
    if (text.find_first_of(std::string{separator, decimalSeparator, '"', '\r', '\n'}) == std::string::npos)
        return text;
    std::string quoted = "\"";
    // Each quote is doubled inside the quoted field: a"b becomes "a""b".
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

// ',' gives ';'; '.' or any other separator gives ','.
char fieldSeparatorFor(char decimalSeparator) { return decimalSeparator == ',' ? ';' : ','; }

} // namespace

// Characters that some file system refuses, and control characters.
std::string fileNamePart(const std::string& text)
{
    std::string part;
    for (char c : text) {
        // The cast to unsigned keeps UTF-8 bytes of 0x80 and above, such as those of Cyrillic
        // letters, out of the "< 0x20" test, so they pass unchanged.
        const auto byte = static_cast<unsigned char>(c);
        part += byte < 0x20 || std::string_view("/\\:*?\"<>| ").find(c) != std::string_view::npos ? '_' : c;
    }
    return part;
}

std::string csvRecord(const std::vector<std::string>& fields, char decimalSeparator)
{
    // The same rule is used by tableCsv, so every record in a file shares one field separator.
    const char separator = fieldSeparatorFor(decimalSeparator);
    std::string record;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            record += separator;
        record += csvField(fields[i], separator, decimalSeparator);
    }
    return record + "\r\n";
}

std::string tableCsv(const TableTexts& table, char decimalSeparator)
{
    // The mark is written once, before the header record.
    std::string csv = "\xEF\xBB\xBF";
    forEachLine(table, [&](std::array<std::string, 4> fields, bool header) {
        if (!header)
            std::replace(fields[0].begin(), fields[0].end(), ',', decimalSeparator); // one separator in the file
        csv += csvRecord({fields.begin(), fields.end()}, decimalSeparator);
    });
    return csv;
}

std::string tableTabSeparated(const TableTexts& table)
{
    std::string text;
    forEachLine(table, [&](const std::array<std::string, 4>& fields, bool) {
        for (std::size_t i = 0; i < fields.size(); ++i)
            text += (i > 0 ? "\t" : "") + fields[i];
        text += '\n';
    });
    return text;
}

std::string tableHtml(const TableTexts& table)
{
    std::string html = "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n";
    forEachLine(table, [&](const std::array<std::string, 4>& fields, bool header) {
        const std::string cell = header ? "th" : "td";
        html += "<tr>";
        for (const std::string& field : fields)
            html += "<" + cell + ">" + text::markupEscaped(field) + "</" + cell + ">";
        html += "</tr>\n";
    });
    return html + "</table>\n";
}

std::string motorFileStem(const std::array<std::string, 4>& ratings)
{
    // Each rating is cleaned separately, so a "/" typed in a rating cannot split the stem into
    // directories.
    return "двигун_" + fileNamePart(ratings[0]) + "кВт_" + fileNamePart(ratings[1]) + "-" + fileNamePart(ratings[2])
        + "об-хв_" + fileNamePart(ratings[3]) + "Нм";
}

const ResultFileKind& resultFileKind(ResultFile kind)
{
    // The result is dereferenced without a check; each of the four ResultFile values appears in
    // resultFileKinds, so a match is always found.
    return *std::find_if(resultFileKinds.begin(), resultFileKinds.end(),
                         [kind](const ResultFileKind& k) { return k.kind == kind; });
}

std::optional<ResultFile> resultFileOf(std::string_view fileName)
{
    const std::size_t dot = fileName.rfind('.');
    // The dot must come after the last path separator: "a.b/report" has no extension and gives
    // none.
    if (dot == std::string_view::npos || fileName.find_first_of("/\\", dot) != std::string_view::npos)
        return std::nullopt;
    // The suffixes are lower-case letters; `| 0x20` gives a letter typed in
    // either case in lower case.
    const auto sameLetter = [](char typed, char letter) { return (typed | 0x20) == letter; };
    // std::equal over both ranges also requires equal lengths, so "x.pdfx" and "x." match no kind.
    // "PDF" matches because 'P' | 0x20 is 'p'.
    for (const ResultFileKind& k : resultFileKinds)
        if (const std::string_view typed = fileName.substr(dot + 1), suffix = k.suffix;
            std::equal(typed.begin(), typed.end(), suffix.begin(), suffix.end(), sameLetter))
            return k.kind;
    return std::nullopt;
}

std::string unknownFileTypeMessage(const std::string& shownName)
{
    // The suffixes are listed in the order of resultFileKinds.
    return "Cannot save " + shownName + ": unknown file type, choose a .pdf, .odt, .csv or .png name";
}

} // namespace workflow
