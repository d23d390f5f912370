/*
 * Converts the quiz options between text and values. A file name gives the format, a per-cent text
 * gives the relative tolerance and back, and slip texts give table rows and back. readSlipRows
 * matches values against the slip grid, so any spelling of a slip that parses to a grid value is
 * accepted.
 */
#include "quiz/quiz.h"

#include "calc/characteristic.h"
#include "calc/errors.h"
#include "text/pieces.h"
#include "text/spaces.h"
#include "workflow/state.h"

#include <algorithm>
#include <cctype>

namespace quiz {
namespace {

std::string lowerCase(std::string_view text)
{
    std::string lower(text);
    // The cast to unsigned char keeps bytes above 127, such as UTF-8 Cyrillic, from reaching
    // tolower as negative values.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lower;
}

bool endsWith(std::string_view text, std::string_view end)
{
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

} // namespace

std::optional<QuizFormat> quizFormatOf(std::string_view fileName)
{
    const std::string lower = lowerCase(fileName);
    // The name is lowered first, so "Quiz.XML" also gives Moodle XML.
    if (endsWith(lower, ".xml"))
        return QuizFormat::moodleXml;
    if (endsWith(lower, ".gift"))
        return QuizFormat::gift;
    return std::nullopt;
}

calc::Extended defaultTolerance() { return calc::Extended::fromDecimal("0.0008"); }

calc::Extended readTolerance(std::string_view percent, const calc::NumberFormat& format)
{
    const std::string given(percent);
    // Built before parsing, so a text that is not a number and one out of range get the same
    // message.
    const std::string why = "допуск «" + given + "» не підходить: потрібне число відсотків більше за 0 і менше за 100";
    calc::Extended value;
    try {
        value = calc::parseNumber(given, format);
    } catch (const calc::CalcError&) {
        throw QuizError(why);
    }
    // Bounds are in per cent and strict: "100" and "0" are refused, and isFinite keeps out
    // infinities.
    if (!value.isFinite() || value <= 0 || value >= 100)
        throw QuizError(why);
    // "0,5" reads as 0.5 and returns 0.005.
    return value / 100;
}

std::string tolerancePercentText(const calc::Extended& tolerance, const calc::NumberFormat& format)
{
    // 0.0008 becomes 0.08, written with 4 significant digits as "0,08".
    return calc::formatGeneral(tolerance * 100, 4, format);
}

std::vector<std::size_t> defaultSlipRows() { return {2, 6, 12, 20}; }

std::vector<std::size_t> readSlipRows(std::string_view slips, const calc::NumberFormat& format)
{
    std::vector<std::size_t> rows;
    for (const std::string_view piece : text::piecesBetween(slips, ";")) {
        const std::string given(text::withoutSpacesAround(piece));
        std::optional<std::size_t> row;
        try {
            const calc::Extended slip = calc::parseNumber(given, format);
            // Matches by value, so "0,1" and "0,10" both give row 2.
            for (std::size_t r = 1; r <= workflow::tableRows; ++r)
                if (calc::SlipGrid()[r - 1] == slip)
                    row = r;
        } catch (const calc::CalcError&) {
        }
        // A parse error is swallowed above, so a non-number gets the same message as a value
        // missing from the grid.
        if (!row) {
            const auto header = [&](std::size_t r) { return workflow::slipHeader(r, format); };
            throw QuizError("ковзання «" + given + "» немає в таблиці: лише " + header(1) + ", " + header(2) + " … " +
                            header(workflow::tableRows) + " через " + header(1));
        }
        // Repeats are dropped and the first place is kept: "0,3;0,1;0,3" gives rows 6 and 2.
        if (std::find(rows.begin(), rows.end(), *row) == rows.end())
            rows.push_back(*row);
    }
    return rows;
}

std::string slipRowsText(const std::vector<std::size_t>& rows, const calc::NumberFormat& format)
{
    std::string text;
    for (const std::size_t row : rows)
        text += (text.empty() ? "" : ";") + workflow::slipHeader(row, format);
    return text;
}

} // namespace quiz
