#pragma once

// The lab's study in the report, after the natural characteristic's figure:
// the artificial characteristics' relations worked out, each
// characteristic's table over the study's range, the figure of them all,
// and the bench's points against the calculation. Tables and the figure are
// numbered on from the natural ones' (table 1, figure 1), each table in
// blocks of ten slips, the later blocks captioned as its continuation.

#include "report/report_document.h"
#include "study/study.h"
#include "study/study_chart.h"

#include <string>
#include <vector>

namespace report {

struct StudyInReport {
    study::Study study;
    study::ChartAxes axes = study::ChartAxes::torqueSlip;
};

inline constexpr const char* studyHeading = "Дослідження механічних характеристик";

// The figure's caption, by its axes: "Рисунок 2 – Механічні характеристики асинхронного двигуна M = f(S)".
std::string studyFigureCaption(study::ChartAxes axes);

// The blocks of the study, to follow the natural characteristic's figure.
std::vector<DocumentBlock> studyBlocks(const StudyInReport& studied);

// The report of `motor` with its study after the figure; the conclusions
// begin with the sentence on the bench's points, where the study has points
// (the student keeps it or writes their own), with room under it as ever.
// Apart from reportDocument, so that an edition without the study (the
// page) carries none of it.
ReportDocument reportDocument(const workflow::CalculatedMotor& motor, const std::string& subtitle,
                              const ReportTitle& title, const StudyInReport& studied);

} // namespace report
