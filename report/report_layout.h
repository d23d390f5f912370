#pragma once

// The PDF report's pages, laid out once: every text with its face, size and
// baseline, every table rule, and the box the chart is drawn into. The
// desktop (Qt's painter) and the page (jsPDF) only draw these items, so
// that their reports agree word for word and place for place.
//
// The page is the one a Ukrainian department asks for (ДСТУ 3008:2015), as
// the document to edit sets it (report/report_page_size.h), with a serif
// of Times New Roman's widths at 14 pt and one and a half lines, smaller
// inside the tables. Units are the page's at 96 to the inch; the origin is
// the top left of the text area.
// Widths come from the fonts' own advances (fonts/liberation.h),
// without kerning.

#include "chart/chart_style.h"
#include "report/report_document.h"
#include "report/report_page_size.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace report {

inline constexpr double reportUnitsPerMm = 96 / 25.4;
inline constexpr double reportWidth = reportPage::textWidthMm * reportUnitsPerMm;
inline constexpr double reportHeight = reportPage::textHeightMm * reportUnitsPerMm;
// The chart is drawn at its own proportions, scaled to the text width.
inline constexpr double reportChartWidth = chart::chartWidth;
inline constexpr double reportChartHeight = chart::chartHeight;

enum class Face { Regular, Bold };

struct PlacedText {
    Face face;
    double size; // the em, in page units
    double x;    // where the text starts, its alignment already applied
    double baseline;
    std::string text;
};

struct PlacedBox {
    double x, y, width, height;
};

struct LaidOutPage {
    std::vector<PlacedText> texts;
    std::vector<PlacedBox> cells; // a table cell's border
    std::optional<PlacedBox> chart;
    std::optional<PlacedBox> studyChart; // the study's figure, where the report has a study
};

// The width of a UTF-8 text set in the face at `size`; a character the
// fonts lack counts as wide as a digit.
double textWidth(std::string_view text, Face face, double size);

// The text in lines no wider than `width`, broken between words; a word
// wider than that alone is broken between characters.
std::vector<std::string> wrappedLines(std::string_view text, Face face, double size, double width);

// The document's blocks on pages: the title page alone on the first, then
// the rest from top to bottom, a heading or a caption kept with what
// follows it, a table's block whole, the chart with its caption (drawn
// smaller where that keeps the page before it from standing half empty),
// and room under the conclusions' heading to write them.
std::vector<LaidOutPage> reportLayout(const ReportDocument& document);

} // namespace report
