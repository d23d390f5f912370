// The study window's side of the module: the study of the calculated motor
// built from the window's texts by the same code as the desktop's window
// and the command line's, and its figure drawn along other axes. The page
// gives the motor's texts, so that this side needs no workflow of its own:
// the hosted site fetches it as a module apart when the window first opens.

#include "calc/errors.h"
#include "study/slip_range.h"
#include "study/study_chart.h"
#include "study/study_error.h"
#include "study/study_request.h"
#include "web/study_json.h"

#include <emscripten.h>

#include <array>
#include <optional>
#include <sstream>
#include <string>

namespace {

struct BuiltStudy {
    workflow::CalculatedMotor motor;
    study::Study study;
};
std::optional<BuiltStudy> built; // the last study built, drawn again along other axes
std::string studyText;           // what the last call returned, kept until the next

const char* keep(std::string text)
{
    studyText = std::move(text);
    return studyText.c_str();
}

// The calculated motor as far as a study reads it: its four ratings and five
// parameters as shown, a line each, and its number format.
workflow::CalculatedMotor motorOf(const char* texts, char decimalSeparator, const char* groupSeparator)
{
    workflow::CalculatedMotor motor;
    motor.numberFormat = {decimalSeparator, groupSeparator};
    std::istringstream lines(texts);
    for (std::string& rating : motor.ratings)
        std::getline(lines, rating);
    for (std::string& parameter : motor.parameters)
        std::getline(lines, parameter);
    return motor;
}

constexpr std::array axesInList = {study::ChartAxes::torqueSlip, study::ChartAxes::speedTorque,
                                   study::ChartAxes::angularSpeedTorque};
constexpr std::array measuredInList = {study::MeasuredAxis::speed, study::MeasuredAxis::slip};

study::ChartAxes axesAt(int index) { return axesInList.at(std::size_t(index)); }

} // namespace

extern "C" {

// The study the window's texts ask for, the lists' choices by their index
// (workflow::chartAxesChoices, measuredColumnChoices): web::studyJson, or
// web::studyFailuresJson with what the desktop's window shows in its stead.
EMSCRIPTEN_KEEPALIVE const char* motorchar_study_build(const char* motorTexts, char decimalSeparator,
                                                       const char* groupSeparator, const char* voltage,
                                                       const char* rotor, const char* frequency, const char* range,
                                                       const char* points, int measuredColumn, int axes)
{
    const workflow::CalculatedMotor motor = motorOf(motorTexts, decimalSeparator, groupSeparator);
    const study::StudyTexts typed{voltage, rotor, frequency, range, points,
                                  measuredInList.at(std::size_t(measuredColumn)), axesAt(axes)};
    try {
        built = BuiltStudy{motor, study::makeStudy(motor, study::readStudyRequest(typed, motor.numberFormat))};
    } catch (const study::StudyError& error) {
        return keep(web::studyFailuresJson(error.failures()));
    } catch (const calc::CalcError& error) {
        return keep(web::studyFailuresJson({error.message()}));
    }
    return keep(web::studyJson(built->study, study::studyFigure(built->study, built->motor, typed.axes)));
}

// The last study's figure along the axes chosen (web::studyFigureJson), null where none is built.
EMSCRIPTEN_KEEPALIVE const char* motorchar_study_figure(int axes)
{
    if (!built)
        return keep("null");
    return keep(web::studyFigureJson(study::studyFigure(built->study, built->motor, axesAt(axes)),
                                     built->study.format));
}

// The natural table's range as the range's field shows it first: "0,05;1".
EMSCRIPTEN_KEEPALIVE const char* motorchar_study_natural_range(char decimalSeparator, const char* groupSeparator)
{
    return keep(study::slipRangeText(study::tableRange, {decimalSeparator, groupSeparator}));
}

} // extern "C"
