#include "workflow/report_layout.h"

#include "workflow/font_metrics.h"
#include "workflow/utf8_character.h"
#include "workflow/window_texts.h"
#include "workflow/worked_solution.h"

#include <algorithm>

namespace workflow {
namespace {

constexpr double rowHeight = 18;
constexpr double sectionGap = 14;
constexpr double titleHeight = 28;
constexpr double headingGap = 4;
constexpr double labelIndent = 16;
constexpr double labelWidth = 330;
constexpr double valueGap = 8;
constexpr double tableRowHeight = 19;
constexpr double headerColumnWidth = 78;
constexpr double cellPadding = 4;
constexpr double blockGap = 8;
constexpr double wrappedLineHeight = 15;
constexpr double paragraphGap = 4;

// The next character of UTF-8 text from `at`, which it moves past; a byte
// that begins no character stands for one of its own.
char32_t nextLaidOutCharacter(std::string_view text, std::size_t& at)
{
    std::uint32_t code = 0;
    const std::size_t length = nextCharacter(text, at, code);
    at += length == 0 ? 1 : length;
    return length == 0 ? 0xFFFD : code;
}

int advance(char32_t character, Face face)
{
    const auto& advances = face == Face::Bold ? fonts::boldAdvances : fonts::regularAdvances;
    for (const fonts::CodeRun& run : fonts::codeRuns)
        if (character >= run.first && character <= run.last)
            return advances[run.at + (character - run.first)];
    return advances['0' - fonts::codeRuns[0].first];
}

// The longest start of `text` no wider than `width`, at least one character.
std::size_t fittingPrefix(std::string_view text, Face face, double size, double width)
{
    std::size_t at = 0;
    double used = 0;
    while (at < text.size()) {
        std::size_t next = at;
        used += advance(nextLaidOutCharacter(text, next), face) * size / fonts::unitsPerEm;
        if (used > width && at > 0)
            break;
        at = next;
    }
    return at;
}

struct Style {
    Face face;
    double size;
};

constexpr Style titleStyle{Face::Bold, 20};
constexpr Style headingStyle{Face::Bold, 14};
constexpr Style labelStyle{Face::Regular, 13};
constexpr Style valueStyle{Face::Bold, 13};
constexpr Style cellStyle{Face::Regular, 12};
constexpr Style cellHeaderStyle{Face::Bold, 12};

// Fills pages from top to bottom; what does not fit goes on to a new page.
class PageBuilder {
public:
    std::vector<LaidOutPage> take() { return std::move(m_pages); }

    void newPage()
    {
        m_pages.emplace_back();
        m_y = 0;
    }

    // Room for `height` more, on a new page where this one has none.
    void ensure(double height)
    {
        if (m_y > 0 && m_y + height > reportHeight)
            newPage();
    }

    // A text in a box `height` high from the top `top`, centred in it
    // vertically as the painters used to centre it.
    void place(const Style& style, double x, double top, double height, std::string text)
    {
        if (text.empty())
            return;
        const double ascent = style.size * fonts::ascender / fonts::unitsPerEm;
        const double descent = style.size * fonts::descender / fonts::unitsPerEm;
        const double baseline = top + (height - ascent - descent) / 2 + ascent;
        m_pages.back().texts.push_back({style.face, style.size, x, baseline, std::move(text)});
    }

    // The text wrapped within `width` from `x`, a line to each box `height`
    // high; centred across the width where asked.
    void lines(const Style& style, double x, double width, double height, const std::string& text, bool centred = false)
    {
        for (std::string& line : wrappedLines(text, style.face, style.size, width)) {
            ensure(height);
            const double left = centred ? x + (width - textWidth(line, style.face, style.size)) / 2 : x;
            place(style, left, m_y, height, std::move(line));
            m_y += height;
        }
    }

    void title(const std::string& text)
    {
        lines(titleStyle, 0, reportWidth, titleHeight, text, true);
        m_y += sectionGap;
    }

    void heading(const std::string& text)
    {
        lines(headingStyle, 0, reportWidth, rowHeight, text);
        m_y += headingGap;
    }

    // "Label = value unit": the label simplified from the main window's,
    // the value exactly as shown.
    void valueRow(const MotorRow& row, const std::string& value)
    {
        const double valueX = labelIndent + labelWidth + valueGap;
        const std::string shown = row.unit ? value + " " + row.unit : value;
        const auto labelLines = wrappedLines(simplifiedLabel(row), labelStyle.face, labelStyle.size, labelWidth);
        const auto valueLines = wrappedLines(shown, valueStyle.face, valueStyle.size, reportWidth - valueX);
        ensure(rowHeight * double(std::max(labelLines.size(), valueLines.size())));
        for (std::size_t i = 0; i < labelLines.size(); ++i)
            place(labelStyle, labelIndent, m_y + rowHeight * double(i), rowHeight, labelLines[i]);
        for (std::size_t i = 0; i < valueLines.size(); ++i)
            place(valueStyle, valueX, m_y + rowHeight * double(i), rowHeight, valueLines[i]);
        m_y += rowHeight * double(std::max<std::size_t>({labelLines.size(), valueLines.size(), 1}));
    }

    void gap() { m_y += sectionGap; }

    // One block of ten slips: the slip headers, then W, n and M, in a grid.
    void tableBlock(const CharacteristicCells<std::string>& cells, std::size_t firstRow)
    {
        constexpr std::size_t columns = 10;
        const double columnWidth = (reportWidth - headerColumnWidth) / double(columns);
        ensure(reportTableRowNames.size() * tableRowHeight);
        LaidOutPage& page = m_pages.back();
        for (std::size_t r = 0; r < reportTableRowNames.size(); ++r) {
            const double top = m_y + double(r) * tableRowHeight;
            page.cells.push_back({0, top, headerColumnWidth, tableRowHeight});
            place(cellHeaderStyle, cellPadding, top, tableRowHeight, reportTableRowNames[r]);
            const Style& style = r == 0 ? cellHeaderStyle : cellStyle;
            for (std::size_t j = 0; j < columns; ++j) {
                const std::size_t row = firstRow + j;
                std::string value = r == 0 ? slipHeader(row) : cells.at(row, static_cast<Quantity>(r - 1));
                const double left = headerColumnWidth + double(j) * columnWidth;
                page.cells.push_back({left, top, columnWidth, tableRowHeight});
                const double width = textWidth(value, style.face, style.size);
                place(style, left + (columnWidth - width) / 2, top, tableRowHeight, std::move(value));
            }
        }
        m_y += double(reportTableRowNames.size()) * tableRowHeight + blockGap;
    }

    // The chart as wide as the text, as high as its proportions make it,
    // with its caption centred under it. Where the page has less room left
    // the chart is drawn smaller, down to three quarters, so that a long
    // subtitle leaves the first page whole; smaller than that it goes on
    // to the next page.
    void figure(const std::string& caption)
    {
        const double captionHeight =
            rowHeight * double(wrappedLines(caption, headingStyle.face, headingStyle.size, reportWidth).size());
        const double fullHeight = reportWidth * reportChartHeight / reportChartWidth;
        double scale = std::min((reportHeight - m_y - headingGap - captionHeight) / fullHeight, 1.0);
        if (scale < 0.75) {
            newPage();
            scale = 1;
        }
        const double width = reportWidth * scale;
        m_pages.back().chart = PlacedBox{(reportWidth - width) / 2, m_y, width, fullHeight * scale};
        m_y += fullHeight * scale + headingGap;
        lines(headingStyle, 0, reportWidth, rowHeight, caption, true);
        m_y += sectionGap;
    }

    // A line of running text, indented as the rows are, wrapped within the
    // width; a single line as high as a row.
    void paragraph(const std::string& text)
    {
        const double width = reportWidth - labelIndent;
        const auto parts = wrappedLines(text, labelStyle.face, labelStyle.size, width);
        const double height = std::max(double(parts.size()) * wrappedLineHeight, rowHeight);
        ensure(height);
        const double partHeight = height / double(std::max<std::size_t>(parts.size(), 1));
        for (std::size_t i = 0; i < parts.size(); ++i)
            place(labelStyle, labelIndent, m_y + double(i) * partHeight, partHeight, parts[i]);
        m_y += height + paragraphGap;
    }

private:
    std::vector<LaidOutPage> m_pages;
    double m_y = 0;
};

} // namespace

double textWidth(std::string_view text, Face face, double size)
{
    long units = 0;
    for (std::size_t at = 0; at < text.size();)
        units += advance(nextLaidOutCharacter(text, at), face);
    return double(units) * size / fonts::unitsPerEm;
}

std::vector<std::string> wrappedLines(std::string_view text, Face face, double size, double width)
{
    std::vector<std::string> lines;
    std::string line;
    bool started = false;
    std::size_t from = 0;
    while (from <= text.size()) {
        const std::size_t space = std::min(text.find(' ', from), text.size());
        std::string_view word = text.substr(from, space - from);
        from = space + 1;
        if (started) {
            const std::string joined = line + " " + std::string(word);
            if (textWidth(joined, face, size) <= width) {
                line = joined;
                continue;
            }
            lines.push_back(std::move(line));
        }
        while (textWidth(word, face, size) > width) {
            const std::size_t fits = fittingPrefix(word, face, size, width);
            lines.emplace_back(word.substr(0, fits));
            word.remove_prefix(fits);
        }
        line = std::string(word);
        started = true;
    }
    if (started && !(line.empty() && !lines.empty()))
        lines.push_back(std::move(line));
    return lines;
}

std::vector<LaidOutPage> reportLayout(const CalculatedMotor& motor, const std::string& subtitle, bool withChart)
{
    PageBuilder page;
    page.newPage();
    page.title(reportTitle);
    if (!subtitle.empty())
        page.heading(subtitle);

    page.heading(reportRatingsHeading);
    for (std::size_t i = 0; i < motor.ratings.size(); ++i)
        page.valueRow(ratingRows[i], motor.ratings[i]);
    page.gap();

    std::string parameters = parametersCaption;
    parameters = parameters.substr(parameters.find_first_not_of(' '));
    page.heading(parameters.substr(0, parameters.find_last_not_of(' ') + 1));
    for (std::size_t i = 0; i < motor.parameters.size(); ++i)
        page.valueRow(parameterRows[i], motor.parameters[i]);
    page.gap();

    page.heading(reportTableCaption);
    page.tableBlock(motor.cells, 1);
    page.heading(reportTableContinued);
    page.tableBlock(motor.cells, tableRows / 2 + 1);
    if (!withChart)
        return page.take();
    page.gap();
    page.figure(reportFigureCaption);

    page.newPage();
    page.heading(solutionWindowTitle);
    for (const std::string& line : workedSolution(motor))
        page.paragraph(line);
    return page.take();
}

} // namespace workflow
