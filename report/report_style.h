#pragma once

// The report's style, stated once for its two writers: the PDF's layout
// (report/report_layout.h) and the document's styles (report/odf_text.h).
// Sizes in points, spacing and indents in centimetres, as a word processor
// shows them; the page itself is report/report_page_size.h.

#include <array>

namespace report::reportStyle {

inline constexpr double bodyPt = 14; // the text, its headings and captions, the title page
inline constexpr double titlePt = 16;
inline constexpr double tablePt = 11;
inline constexpr double lineSpacing = 1.5; // times the font's own line

inline constexpr double paragraphIndentCm = 1.25;
inline constexpr double headingAboveCm = 0.4;
inline constexpr double headingBelowCm = 0.2;
inline constexpr double titleBelowCm = 0.3;
inline constexpr double tableCaptionAboveCm = 0.3;
inline constexpr double tableCaptionBelowCm = 0.1;
inline constexpr double figureCaptionAboveCm = 0.1;
inline constexpr double figureCaptionBelowCm = 0.3;
inline constexpr double headerColumnCm = 2.2; // the table's column of quantities

// The title page: each part's gap above it, by TitleLine::Place (the head,
// the work 6 cm under it, the signatures 4 cm lower, the city 5 cm lower
// again), and the signatures' indent.
inline constexpr std::array<double, 4> titlePartGapsCm = {0, 6, 4, 5};
inline constexpr double signaturesIndentCm = 7;

// The document's own, where the word processor lays out what the PDF's
// layout places by itself: the picture's paragraph, the space under a
// table, a cell's padding and border.
inline constexpr double figureAboveCm = 0.3;
inline constexpr double tableBelowCm = 0.2;
inline constexpr double cellPaddingCm = 0.05;
inline constexpr double cellBorderPt = 0.5;

} // namespace report::reportStyle
