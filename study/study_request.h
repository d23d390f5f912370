#pragma once

// The study window's fields as typed, and the study they ask for: the
// desktop's window and the page hand their texts over, read here in the
// calculated motor's number format.

#include "calc/number_text.h"
#include "study/study.h"
#include "study/study_chart.h"

#include <array>
#include <string>

namespace study {

// The window's two lists, in the order of their choices
// (workflow::chartAxesChoices, measuredColumnChoices).
inline constexpr std::array axesInList = {ChartAxes::torqueSlip, ChartAxes::speedTorque, ChartAxes::angularSpeedTorque};
inline constexpr std::array measuredInList = {MeasuredAxis::speed, MeasuredAxis::slip};

struct StudyTexts {
    std::string voltage;   // U/Uн: "0,9;0,8"; empty for none
    std::string rotor;     // (R2 + Rд)/R2
    std::string frequency; // f/fн
    std::string range;     // "-1;2"; empty for the natural table's
    std::string points;    // the bench's points; empty for none
    MeasuredAxis measuredAxis = MeasuredAxis::speed;
    ChartAxes axes = ChartAxes::torqueSlip;
};

// Raises StudyError naming every field at fault at once, a line each, in
// the fields' order. The points are read by makeStudy, against the motor.
StudyRequest readStudyRequest(const StudyTexts& typed, const calc::NumberFormat& format);

} // namespace study
