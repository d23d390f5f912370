// The study window's side of the module: the study of the calculated motor
// built from the window's texts by the same code as the desktop's window
// and the command line's, and its figure drawn along other axes; and the
// report with the study, so that the page's own module carries none of it.
// The page gives the motor's texts, so that this side needs no workflow of
// its own: the hosted site fetches it as a module apart when the window
// first opens.

#include "calc/errors.h"
#include "report/odf_text.h"
#include "report/report_layout.h"
#include "report/study_section.h"
#include "study/slip_range.h"
#include "study/study_chart.h"
#include "study/study_error.h"
#include "study/study_request.h"
#include "web/report_title_store.h"
#include "web/state_json.h"
#include "web/study_json.h"
#include "workflow/course.h"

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

study::ChartAxes axesAt(int index) { return study::axesInList.at(std::size_t(index)); }

// The report of the last study's motor with the study in the axes chosen and
// the conclusion as the student left it; the motor calculated again from its
// ratings by the windows' course, since only its texts came here.
report::ReportDocument studyReport(int axes, const char* conclusion)
{
    report::StudyInReport studied{built->study, axesAt(axes)};
    if (studied.study.bench)
        studied.study.bench->conclusion = conclusion;
    const auto motor = workflow::calculateMotor(built->motor.ratings, built->motor.numberFormat);
    return report::reportDocument(motor, "", web::pageReportTitle(), studied);
}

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
                                  study::measuredInList.at(std::size_t(measuredColumn)), axesAt(axes)};
    try {
        built = BuiltStudy{motor, study::makeStudy(motor, study::readStudyRequest(typed, motor.numberFormat))};
    } catch (const study::StudyError& error) {
        return keep(web::studyFailuresJson(error.failures()));
    } catch (const calc::CalcError& error) {
        return keep(web::studyFailuresJson({error.message()}));
    }
    return keep(web::studyJson(built->study));
}

// The frame before any study, laid out `width` × `height` (web::studyFigureJson).
EMSCRIPTEN_KEEPALIVE const char* motorchar_study_frame(int width, int height)
{
    return keep(web::studyFigureJson({}, calc::NumberFormat{}, width, height));
}

// The last study's figure along the axes chosen, laid out `width` × `height`
// (web::studyFigureJson), null where none is built.
EMSCRIPTEN_KEEPALIVE const char* motorchar_study_figure(int axes, int width, int height)
{
    if (!built)
        return keep("null");
    return keep(web::studyFigureJson(study::studyFigure(built->study, built->motor, axesAt(axes)),
                                     built->study.format, width, height));
}

// The report with the last study as laid out (web::reportLayoutJson), null where none is built.
EMSCRIPTEN_KEEPALIVE const char* motorchar_study_report_layout(int axes, const char* conclusion)
{
    if (!built)
        return keep("null");
    return keep(web::reportLayoutJson(report::reportLayout(studyReport(axes, conclusion))));
}

// The report with the last study as a document to edit (web::packageJson),
// its two pictures, which the page draws `width` × `height`, without bytes;
// null where none is built.
EMSCRIPTEN_KEEPALIVE const char* motorchar_study_report_document(int axes, const char* conclusion, int width,
                                                                 int height)
{
    if (!built)
        return keep("null");
    const report::DocumentPicture picture{{}, width, height};
    return keep(web::packageJson(report::odfTextPackage(studyReport(axes, conclusion), picture, picture)));
}

// The last study's tables as the command line writes them to CSV, empty where none is built.
EMSCRIPTEN_KEEPALIVE const char* motorchar_study_csv()
{
    return keep(built ? study::tableLinesCsv(built->study) : std::string());
}

// The natural table's range as the range's field shows it first: "0,05;1".
EMSCRIPTEN_KEEPALIVE const char* motorchar_study_natural_range(char decimalSeparator, const char* groupSeparator)
{
    return keep(study::slipRangeText(study::tableRange, {decimalSeparator, groupSeparator}));
}

} // extern "C"
