#pragma once

// The PDF report's pages, laid out once: every text with its face, size and
// baseline, every table rule, and the box the chart is drawn into. The
// desktop (Qt's painter) and the page (jsPDF) only draw these items, so
// that their reports agree word for word and place for place.
//
// Units are the page's at 96 to the inch; the origin is the top left of the
// text area of an A4 portrait page with 15 mm margins. Widths come from the
// fonts' own advances (workflow/font_metrics.h), without kerning.

#include "workflow/state.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace workflow {

inline constexpr double reportWidth = 680;   // 180 mm
inline constexpr double reportHeight = 1009; // 267 mm
// The chart is drawn at the chart window's size, scaled to the text width.
inline constexpr double reportChartWidth = 788;
inline constexpr double reportChartHeight = 496;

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
};

// The width of a UTF-8 text set in the face at `size`; a character the
// fonts lack counts as wide as a digit.
double textWidth(std::string_view text, Face face, double size);

// The text in lines no wider than `width`, broken between words; a word
// wider than that alone is broken between characters.
std::vector<std::string> wrappedLines(std::string_view text, Face face, double size, double width);

// The report of `motor`: its first page (title, the subtitle where not
// empty, ratings, parameters, the table's two blocks under their captions
// and, `withChart`, the chart's box with the figure's caption), then with
// the chart the worked solution on the pages it needs. Without the chart
// (an answer key's page) the first page alone.
std::vector<LaidOutPage> reportLayout(const CalculatedMotor& motor, const std::string& subtitle, bool withChart);

} // namespace workflow
