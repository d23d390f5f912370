#include "report/report_layout.h"

#include "fonts/liberation.h"
#include "report/report_style.h"
#include "text/utf8.h"

#include <algorithm>
#include <utility>

namespace report {
namespace {

const fonts::FaceMetrics& metrics(Face face) { return face == Face::Bold ? fonts::serifBold : fonts::serifRegular; }

// Both faces share their em and their vertical metrics.
const fonts::FaceMetrics& faces = fonts::serifRegular;

// The longest start of `text` no wider than `width`, at least one character.
std::size_t fittingPrefix(std::string_view text, Face face, double size, double width)
{
    std::size_t at = 0;
    double used = 0;
    while (at < text.size()) {
        std::size_t next = at;
        used += metrics(face).advance(fonts::nextCharacter(text, next)) * size / faces.unitsPerEm;
        if (used > width && at > 0)
            break;
        at = next;
    }
    return at;
}

struct Style {
    Face face;
    double size; // in page units
};

constexpr double point = 96.0 / 72;
constexpr double cm = 10 * reportUnitsPerMm;

constexpr Style bodyStyle{Face::Regular, reportStyle::bodyPt * point};
constexpr Style boldStyle{Face::Bold, reportStyle::bodyPt * point};
constexpr Style titleStyle{Face::Bold, reportStyle::titlePt * point};
constexpr Style cellStyle{Face::Regular, reportStyle::tablePt * point};
constexpr Style cellHeaderStyle{Face::Bold, reportStyle::tablePt * point};

// A line of the font's own height, and one and a half of them for the text.
double singleLine(const Style& style)
{
    return style.size * (faces.ascender + faces.descender + faces.lineGap) / faces.unitsPerEm;
}
double textLine(const Style& style) { return reportStyle::lineSpacing * singleLine(style); }

constexpr double paragraphIndent = reportStyle::paragraphIndentCm * cm;
constexpr double headingAbove = reportStyle::headingAboveCm * cm;
constexpr double headingBelow = reportStyle::headingBelowCm * cm;
constexpr double titleBelow = reportStyle::titleBelowCm * cm;
constexpr double tableCaptionAbove = reportStyle::tableCaptionAboveCm * cm;
constexpr double tableCaptionBelow = reportStyle::tableCaptionBelowCm * cm;
constexpr double figureCaptionAbove = reportStyle::figureCaptionAboveCm * cm;
constexpr double figureCaptionBelow = reportStyle::figureCaptionBelowCm * cm;
constexpr double headerColumnWidth = reportStyle::headerColumnCm * cm;
// The PDF's own: around a cell's text, in page units.
constexpr double cellPadding = 4;

// A title page line's style and where its part begins: the work in bold,
// who did it and who checks it indented.
std::pair<Style, double> titleLineStyle(TitleLine::Place part)
{
    return {part == TitleLine::Place::Middle ? boldStyle : bodyStyle,
            part == TitleLine::Place::Right ? reportStyle::signaturesIndentCm * cm : 0};
}

double titlePartGap(TitleLine::Place part) { return reportStyle::titlePartGapsCm[static_cast<std::size_t>(part)] * cm; }

// Lines of room under the conclusions' heading, to write them by hand.
constexpr int conclusionLines = 8;
// The chart is drawn smaller, down to this, where the page before it would
// otherwise be left with a third or more of it empty.
constexpr double smallestChart = 0.7;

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
        if (m_y > 0 && m_y + height > reportHeight + 1e-9)
            newPage();
    }

    // Space above a part, none at the head of a page.
    void space(double height)
    {
        if (m_y > 0)
            m_y += height;
    }

    // The title page's lines, each part at its place, as the document sets
    // them (titlePartGapsCm apart). Where long fields leave less room, the
    // parts move closer, so that the title page stays one page.
    void titlePage(const std::vector<const DocumentBlock*>& titleLines)
    {
        using Place = TitleLine::Place;
        double gaps = 0, text = 0;
        for (std::size_t i = 0; i < titleLines.size(); ++i) {
            const DocumentBlock& line = *titleLines[i];
            if (i > 0 && titleLines[i - 1]->place != line.place)
                gaps += titlePartGap(line.place);
            const auto [style, left] = titleLineStyle(line.place);
            text += textLine(style) * double(wrapped(style, line.text, reportWidth - left).size());
        }
        const double gapScale = gaps > 0 ? std::clamp((reportHeight - text) / gaps, 0.0, 1.0) : 1.0;
        for (std::size_t i = 0; i < titleLines.size(); ++i) {
            const DocumentBlock& line = *titleLines[i];
            if (i > 0 && titleLines[i - 1]->place != line.place)
                m_y += titlePartGap(line.place) * gapScale;
            const auto [style, left] = titleLineStyle(line.place);
            if (line.place == Place::Right)
                lines(style, left, reportWidth - left, line.text);
            else
                centred(style, line.text);
        }
    }

    void title(const std::string& text)
    {
        centred(titleStyle, text);
        m_y += titleBelow;
    }

    void subtitle(const std::string& text) { centred(bodyStyle, text); }

    // A heading, kept with the line after it.
    void heading(const std::string& text)
    {
        space(headingAbove);
        ensure(textLine(boldStyle) * double(wrapped(boldStyle, text, reportWidth).size()) + headingBelow
               + textLine(bodyStyle));
        lines(boldStyle, 0, reportWidth, text);
        m_y += headingBelow;
    }

    // Running text: its first line indented, the rest from the margin. An
    // empty paragraph is room to write in by hand.
    void paragraph(const std::string& text)
    {
        if (text.empty()) {
            ensure(textLine(bodyStyle) * conclusionLines);
            m_y += textLine(bodyStyle) * conclusionLines;
            return;
        }
        const std::string first = wrapped(bodyStyle, text, reportWidth - paragraphIndent).front();
        std::string_view rest = std::string_view(text).substr(first.size());
        if (!rest.empty() && rest.front() == ' ')
            rest.remove_prefix(1);
        ensure(textLine(bodyStyle));
        place(bodyStyle, paragraphIndent, first);
        if (!rest.empty())
            lines(bodyStyle, 0, reportWidth, std::string(rest));
    }

    // A block of the table under its caption, kept together: the slips
    // across, W, n and M down.
    void table(const std::string& caption, const DocumentTable& table)
    {
        const double rowHeight = singleLine(cellStyle) + 2 * cellPadding;
        space(tableCaptionAbove);
        ensure(textLine(bodyStyle) * double(wrapped(bodyStyle, caption, reportWidth).size()) + tableCaptionBelow
               + rowHeight * double(table.rows.size()));
        lines(bodyStyle, 0, reportWidth, caption);
        m_y += tableCaptionBelow;
        LaidOutPage& page = m_pages.back();
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            const auto& row = table.rows[r];
            const double columnWidth = (reportWidth - headerColumnWidth) / double(std::max<std::size_t>(row.size() - 1, 1));
            for (std::size_t c = 0; c < row.size(); ++c) {
                const double left = c == 0 ? 0 : headerColumnWidth + double(c - 1) * columnWidth;
                const double width = c == 0 ? headerColumnWidth : columnWidth;
                page.cells.push_back({left, m_y, width, rowHeight});
                const Style& style = r == 0 || c == 0 ? cellHeaderStyle : cellStyle;
                const double textLeft =
                    c == 0 ? left + cellPadding : left + (width - textWidth(row[c], style.face, style.size)) / 2;
                placeIn(style, textLeft, m_y, rowHeight, row[c]);
            }
            m_y += rowHeight;
        }
    }

    // The chart (or the study's figure: `box` says which) as wide as the
    // text, as high as its proportions make it,
    // with its caption centred under it. Where the page has less room left
    // the chart is drawn smaller, down to smallestChart; smaller than that
    // it goes on to the next page.
    void figure(const std::string& caption, std::optional<PlacedBox> LaidOutPage::*box)
    {
        const double captionHeight =
            figureCaptionAbove + textLine(bodyStyle) * double(wrapped(bodyStyle, caption, reportWidth).size());
        const double fullHeight = reportWidth * reportChartHeight / reportChartWidth;
        space(headingAbove);
        double scale = std::min((reportHeight - m_y - captionHeight) / fullHeight, 1.0);
        if (scale < smallestChart) {
            newPage();
            scale = 1;
        }
        const double width = reportWidth * scale;
        m_pages.back().*box = PlacedBox{(reportWidth - width) / 2, m_y, width, fullHeight * scale};
        m_y += fullHeight * scale + figureCaptionAbove;
        centred(bodyStyle, caption);
        m_y += figureCaptionBelow;
    }

private:
    static std::vector<std::string> wrapped(const Style& style, const std::string& text, double width)
    {
        return wrappedLines(text, style.face, style.size, width);
    }

    // A text in a box `height` high from the top `top`, centred in it
    // vertically.
    void placeIn(const Style& style, double x, double top, double height, std::string text)
    {
        if (text.empty())
            return;
        const double ascent = style.size * faces.ascender / faces.unitsPerEm;
        const double descent = style.size * faces.descender / faces.unitsPerEm;
        const double baseline = top + (height - ascent - descent) / 2 + ascent;
        m_pages.back().texts.push_back({style.face, style.size, x, baseline, std::move(text)});
    }

    // One line of text at `x`, on a page with room for it.
    void place(const Style& style, double x, std::string text)
    {
        placeIn(style, x, m_y, textLine(style), std::move(text));
        m_y += textLine(style);
    }

    // The text wrapped within `width` from `x`, a line at a time.
    void lines(const Style& style, double x, double width, const std::string& text)
    {
        for (std::string& line : wrapped(style, text, width)) {
            ensure(textLine(style));
            place(style, x, std::move(line));
        }
    }

    void centred(const Style& style, const std::string& text)
    {
        for (std::string& line : wrapped(style, text, reportWidth)) {
            ensure(textLine(style));
            const double left = (reportWidth - textWidth(line, style.face, style.size)) / 2;
            place(style, left, std::move(line));
        }
    }

    std::vector<LaidOutPage> m_pages;
    double m_y = 0;
};

} // namespace

double textWidth(std::string_view text, Face face, double size)
{
    long units = 0;
    for (std::size_t at = 0; at < text.size();)
        units += metrics(face).advance(fonts::nextCharacter(text, at));
    return double(units) * size / faces.unitsPerEm;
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

std::vector<LaidOutPage> reportLayout(const ReportDocument& document)
{
    using Kind = DocumentBlock::Kind;
    PageBuilder page;
    page.newPage();
    std::vector<const DocumentBlock*> titleLines;
    for (const DocumentBlock& block : document.blocks)
        if (block.kind == Kind::TitlePage)
            titleLines.push_back(&block);
    if (!titleLines.empty()) {
        page.titlePage(titleLines);
        page.newPage();
    }
    const std::string* tableCaption = nullptr;
    std::optional<PlacedBox> LaidOutPage::*picture = &LaidOutPage::chart;
    for (const DocumentBlock& block : document.blocks) {
        switch (block.kind) {
        case Kind::TitlePage:
            break; // laid out above
        case Kind::Chart:
            picture = &LaidOutPage::chart; // laid out with its caption
            break;
        case Kind::StudyChart:
            picture = &LaidOutPage::studyChart;
            break;
        case Kind::Title:
            page.title(block.text);
            break;
        case Kind::Subtitle:
            page.subtitle(block.text);
            break;
        case Kind::Heading:
            page.heading(block.text);
            break;
        case Kind::Paragraph:
            page.paragraph(block.text);
            break;
        case Kind::TableCaption:
            tableCaption = &block.text;
            break;
        case Kind::Table:
            page.table(tableCaption ? *tableCaption : std::string(), block.table);
            tableCaption = nullptr;
            break;
        case Kind::FigureCaption:
            page.figure(block.text, picture);
            break;
        }
    }
    return page.take();
}

} // namespace report
