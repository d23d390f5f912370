#pragma once

// The chart's look and one view's layout as JSON, the form in which the
// page's canvas reads what to draw (chart/chart_layout.h).

#include "chart/chart_layout.h"

#include <optional>
#include <string>

namespace web {

// {"width": 788, "height": 496, "fontFamily": "Liberation Sans", "fontPixelSize": 10.666…, "textHeight": 13,
//  "tickLength": 5, "subTickLength": 3, "markerDiameter": 5, "landmarkSize": 11, "landmarkPenWidth": 1.5,
//  "studyLineWidth": 1.5, "crossSize": 9, "crossPenWidth": 2,
//  "colours": {"ink": "#000000", ..., "generatorBand", "motorBand", "brakingBand", "regionName"},
//  "labelBacking": "#ffffffd2", "landmarkCaptions": [{"dx", "dy", "rightAligned", "bottomAligned"} x 2]}
std::string chartStyleJson();

// {"torque": [lower, upper], "slip": [...], "left", "top", "right", "bottom",
//  "torqueTicks": [[pixel, label], ...], "torqueSubTicks": [pixel, ...], "slipTicks": [...], "slipSubTicks": [...],
//  "title": [x, y], "torqueLabelsY", "slipLabelsRight", "torqueTitle": [x, y], "slipTitle": [x, y]}
std::string chartLayoutJson(const chart::ChartLayout& layout);

// [lower, upper]
std::string rangeJson(const chart::Range& range);

} // namespace web
