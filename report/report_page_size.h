#pragma once

// The page every report is set on, the PDF's and the document's alike: A4
// with the margins Ukrainian departments ask of a report (ДСТУ 3008:2015),
// 30 mm on the left for binding, 10 mm on the right, 20 mm above and below.

namespace report::reportPage {

inline constexpr double widthMm = 210;
inline constexpr double heightMm = 297;
inline constexpr double topMm = 20;
inline constexpr double rightMm = 10;
inline constexpr double bottomMm = 20;
inline constexpr double leftMm = 30;
inline constexpr double textWidthMm = widthMm - leftMm - rightMm;
inline constexpr double textHeightMm = heightMm - topMm - bottomMm;

} // namespace report::reportPage
