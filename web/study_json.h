#pragma once

// A built study as JSON, the form in which the page's study window reads
// what to show: the results' lines, the conclusion and the figure laid out
// for its canvas (study/study_chart.h), its ticks and labels as the
// desktop's axes have them.

#include "study/study.h"
#include "study/study_chart.h"

#include <string>
#include <vector>

namespace web {

// {"torque": [lower, upper], "up": [from, to], "upReversed": true, "torqueTitle": "M, Н м", "upTitle": "S",
//  "torqueTicks": [[value, label], ...], "torqueSubTicks": [value, ...], "upTicks": [...], "upSubTicks": [...],
//  "regions": [{"name", "region", "from", "to"}], "curves": [{"caption", "dashes": [4, 2], "points": [[M, up], ...]}],
//  "landmarks": [{"at": [M, up], "lines": [the labels of the characteristics that share the point]}], "measured": [[M, up], ...], "measuredLegend": "виміряні точки"}
std::string studyFigureJson(const study::StudyFigure& figure, const calc::NumberFormat& format);

// {"results": [line, ...], "conclusion": "..." or null, "figure": {...}}
std::string studyJson(const study::Study& built, const study::StudyFigure& figure);

// {"failures": [line, ...]}
std::string studyFailuresJson(const std::vector<std::string>& failures);

} // namespace web
