#pragma once

// A built study as JSON, the form in which the page's study window reads
// what to show: the results' lines, the conclusion, and the figure laid out
// at its canvas's size (study/figure_layout.h) as the desktop's is.

#include "study/study.h"
#include "study/study_chart.h"

#include <string>
#include <vector>

namespace web {

// {"axes": {the axes as web::chartLayoutJson}, "torqueTitle": "M, Н м", "upTitle": "S",
//  "curves": [{"dashes": [4, 2], "points": [[M, up], ...]}], "landmarks": [[M, up], ...], "measured": [[M, up], ...],
//  "bands": [{"name", "region", "top", "bottom", "nameX", "nameTop", "nameRightAligned"}],
//  "labels": [{"lines": [...], "left", "top", "width", "height"}],
//  "legend": [{"caption", "dashes": [...] or null for the bench's cross, "iconLeft", "iconRight", "captionLeft", "middle"}]}
std::string studyFigureJson(const study::StudyFigure& figure, const calc::NumberFormat& format, int width, int height);

// {"results": [line, ...], "conclusion": "..." or null}
std::string studyJson(const study::Study& built);

// {"failures": [line, ...]}
std::string studyFailuresJson(const std::vector<std::string>& failures);

} // namespace web
