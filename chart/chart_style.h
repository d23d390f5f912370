#pragma once

// The chart's look as numbers: its size, its font, the lengths of its
// ticks and the colours of everything it draws. The layout (chart_layout.h)
// and both painters (QCustomPlot on the desktop, the page's canvas) read
// them here.

#include <cstdint>

namespace chart {

// The chart window's plot, the PNG file and the report's figure.
inline constexpr int chartWidth = 788;
inline constexpr int chartHeight = 496;

// Every text of the chart: Liberation Sans (as the windows') at 8 pt, at 96
// pixels to the inch, where it stands 13 pixels high.
inline constexpr const char* fontFamily = "Liberation Sans";
inline constexpr int fontPointSize = 8;
inline constexpr double fontPixelSize = fontPointSize * 96.0 / 72.0;
inline constexpr int textHeight = 13;

inline constexpr int tickLength = 5;    // outside the frame
inline constexpr int subTickLength = 3;
inline constexpr int markerDiameter = 5;
inline constexpr int landmarkSize = 11;  // the diamond, corner to corner
inline constexpr double landmarkPenWidth = 1.5;

struct Colour {
    std::uint8_t red, green, blue;
};
inline constexpr Colour ink{0, 0, 0};               // frame, ticks, labels, markers' rims
inline constexpr Colour titleColour{0, 0, 255};
inline constexpr Colour gridColour{128, 128, 128};  // dotted
inline constexpr Colour markerFill{255, 128, 128};
inline constexpr Colour extrasColour{0, 0, 128};    // the curve, the landmarks' rims and captions
inline constexpr Colour landmarkFill{255, 255, 0};
inline constexpr Colour background{255, 255, 255};
// The panel's edge: a lowered bevel (shadow above and left, light below and
// right) and a silver border inside it.
inline constexpr Colour bevelShadow{128, 128, 128};
inline constexpr Colour bevelLight{255, 255, 255};
inline constexpr Colour panelBorder{192, 192, 192};

// The study's figure (study/study_chart.h): its lines thicker than the
// natural chart's curve, so that the dots and dashes read apart on screen
// and on paper; the bench's points as crosses; the regions of the whole
// curve as bands light enough to print as a hint of grey under the lines,
// named in the grid's colour darkened.
inline constexpr double studyLineWidth = 1.5;
inline constexpr int crossSize = 9;
inline constexpr double crossPenWidth = 2;
inline constexpr Colour generatorBand{226, 236, 250};
inline constexpr Colour motorBand{234, 246, 230};
inline constexpr Colour brakingBand{250, 234, 226};
inline constexpr Colour regionNameColour{85, 85, 85};
// Behind a landmark's label: white, opaque enough that the text stays
// legible with the lines showing through.
inline constexpr Colour labelBacking{255, 255, 255};
inline constexpr int labelBackingAlpha = 210; // of 255

} // namespace chart
