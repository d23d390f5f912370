#pragma once

// The workflow's state and the calculated motor as JSON, the form in which
// the page's script reads what to draw. Texts are the program's own, passed
// through unchanged.

#include "report/odf_text.h"
#include "report/report_layout.h"
#include "workflow/chart_texts.h"
#include "workflow/state.h"

#include <optional>
#include <string>
#include <vector>

namespace web {

// {"mainWindow": {"ratings": ["15", ... x 4], "parameters": [{"text": "152,9", "shade": "filled"} x 5],
//                 "enterAvailable": true, "showTableAvailable": ..., "saveAvailable": ..., "saveAsAvailable": ...,
//                 "printAvailable": ..., "showChartAvailable": ..., "copyChartAvailable": ...},
//  "tableWindow": {"cells": [{"text": ..., "shade": ..., "name": ...} x 60], "calculateAvailable": ...,
//                  "showChartAvailable": ...},
//  "chartWindow": {"points": [[x, y], ...]},
//  "summarySheet": {"ratings": [4], "parameters": [5], "cells": [{"text": ..., "name": ...} x 60]},
//  "solutionWindow": {"lines": ["W ном. = n ном. / 9,55 = 1460 / 9,55 = 152,9 1/с", ...]}}
// where "name" is the cell's accessible name.
std::string stateJson(const workflow::WorkflowState& state);

// null, or {"ratings": [4], "parameters": [5], "cells": [60], "chartPoints": [[x, y] x 21],
//           "solution": [the worked solution's lines, for the report's second page],
//           "decimalSeparator": ",", "groupSeparator": " " (its texts' number format)}
std::string calculatedMotorJson(const std::optional<workflow::CalculatedMotor>& motor);

// The texts the page lays out that are not results:
// {"ratingRows": [{"label": ..., "unit": ..., "name": ...} x 4], "parameterRows": [x 5],
//  "ratingsCaption": ..., "parametersCaption": ..., "sheetCaption": ..., "sheetLabels": [16], "helpText": ..., "captions": {"mainWindowTitle": ..., every named text}, "resultFileKinds": [{"filter", "suffix"} x 4], "report": {"title"}, "aboutLines": [6],
//  "studyChoices": {"axes": [3], "measuredColumn": [2]} (the study window's lists),
//  "tableRowHeaders": [{"text": "S", "toolTip": "Ковзання"} x 4], "tableBlockNames": [2], "slipHeaders": ["0,05", ... "1,00"]}
std::string windowTextsJson();

// {"curve": [[x, y], ...], "landmarks": [[x, y], ...], "landmarkTexts": [2], "landmarkCaptions": [2]}
std::string chartExtrasJson(const workflow::MotorChartExtras& extras);

// The report's pages as laid out (report/report_layout.h), for the page's
// PDF writer to draw: {"ascent": 0.891, "descent": 0.216 (of the em),
//  "left": 113.39, "top": 75.59 (the text area's margins, in page units),
//  "pages": [{"texts": [[bold (0 or 1), size, x, baseline, "text"], ...],
//             "cells": [[x, y, width, height], ...], "chart": [x, y, width, height] or null,
//             "studyChart": the study's figure's box likewise}, ...]}
std::string reportLayoutJson(const std::vector<report::LaidOutPage>& pages);

// A document's package for the page to pack: [{"path", "compressed", "text"}, ...]
// in order, a picture's "text" null (the page draws it).
std::string packageJson(const std::vector<report::PackagePart>& parts);

} // namespace web
