#pragma once

// The results in the plain forms that leave the program: the characteristic
// table as CSV (a file), as tab-separated text and as an HTML table (the
// clipboard), and a file name for a motor. They are made from the texts the
// windows show, character for character: nothing is recomputed.

#include "workflow/state.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace workflow {

// The texts of a characteristic table, in the cells' order.
using TableTexts = CharacteristicCells<std::string>;

// The CSV of RFC 4180: a UTF-8 byte-order mark (spreadsheets read Cyrillic
// then), a header line, one line per slip (the slip with the file's decimal
// separator, then W, n and M), CRLF line ends. Fields are separated by ";"
// where the decimal separator is "," and by "," otherwise. A field that holds
// the decimal separator is quoted, so that a spreadsheet that splits at both
// "," and ";" still reads it whole (and as a number); so is one that holds
// the field separator, a quote or a line end. A field that is no number and
// begins with "=", "+", "-", "@", a tab or a carriage return gets a leading
// "'", so that a spreadsheet shows it as text and never runs it as a formula.
// With ",": "\xEF\xBB\xBFS;W (1/с);n (об/хв);M (Н м)\r\n\"0,05\";\"149,24\";1425;\"162,52\"\r\n..."
std::string tableCsv(const TableTexts& table, char decimalSeparator);

// One CSV record by the rules above, ended by CRLF.
std::string csvRecord(const std::vector<std::string>& fields, char decimalSeparator);

// The same lines separated by tabs and ended by "\n", for pasting into a
// spreadsheet or a word processor.
std::string tableTabSeparated(const TableTexts& table);

// The same lines as an HTML <table>, header cells <th>.
std::string tableHtml(const TableTexts& table);

// The kinds of result file: the report (a PDF to hand in as it is, and a
// document to edit), the table and the chart.
// Each has the save dialog's filter and its file name extension, in the
// order the dialog offers them.
enum class ResultFile { Report, Document, Table, Chart };
struct ResultFileKind {
    ResultFile kind;
    const char* filter;
    const char* suffix;
};
inline constexpr std::array<ResultFileKind, 4> resultFileKinds = {{
    {ResultFile::Report, "Звіт PDF (*.pdf)", "pdf"},
    {ResultFile::Document, "Звіт для редагування (*.odt)", "odt"},
    {ResultFile::Table, "Таблиця CSV (*.csv)", "csv"},
    {ResultFile::Chart, "Графік PNG (*.png)", "png"},
}};

const ResultFileKind& resultFileKind(ResultFile kind);

// The kind a file name asks for by its extension, in any case: "звіт.PDF"
// -> Report; none for any other name.
std::optional<ResultFile> resultFileOf(std::string_view fileName);

// The error for a file name of no kind, the name given as the message shows
// it: "Cannot save \"x.txt\": unknown file type, choose a .pdf, .odt, .csv or .png name"
std::string unknownFileTypeMessage(const std::string& shownName);

// A file name without extension that tells motors apart, made from the
// ratings as typed, with spaces and the characters that file systems refuse
// replaced by "_".
// {"15", "1460", "1500", "220"} -> "двигун_15кВт_1460-1500об-хв_220Нм"
std::string motorFileStem(const std::array<std::string, 4>& ratings);

// A text made safe as part of a file name: spaces and the characters that
// file systems refuse replaced by "_". "1/2 x" -> "1_2_x"
std::string fileNamePart(const std::string& text);

} // namespace workflow
