/*
 * Builds the chart's texts and extra points from the texts the windows show, reading numbers back
 * from those texts in the motor's own number format. shownValue turns a text that does not parse
 * into no value, so later steps skip what is missing instead of failing.
 */
#include "workflow/chart_texts.h"

#include "calc/errors.h"
#include "calc/float_ops.h"
#include "calc/number_text.h"

#include <cmath>
#include <optional>

namespace workflow {
namespace {

constexpr std::size_t curveSegments = 2000;

std::optional<double> shownValue(const std::string& text, const calc::NumberFormat& format)
{
    try {
        return calc::storeDouble(calc::parseNumber(text, format));
    } catch (const calc::CalcError&) {
        return std::nullopt;
    }
}

} // namespace

std::string markerToolTip(const SeriesPoint& marker, const TableWindowState& table, const calc::NumberFormat& format)
{
    // The row is the marker's slip divided by the grid's first slip, rounded; a marker at (0, 0)
    // rounds to row 0 and gets the fixed text.
    const long row = std::lround(marker.y / calc::SlipGrid()[0].toDouble());
    if (row < 1 || row > static_cast<long>(tableRows))
        return "S = 0   M = 0";
    const std::string& shown = table.cells.at(static_cast<std::size_t>(row), Quantity::M).text;
    // For an empty torque cell, the marker's own x is formatted by calc::formatGeneral with 5.
    const std::string torque = shown.empty() ? calc::formatGeneral(marker.x, 5, format) : shown;
    return "S = " + slipHeader(static_cast<std::size_t>(row)) + "   M = " + torque + " Н м";
}

std::string pointerReadout(double slip, double torque, const calc::NumberFormat& format)
{
    return "S = " + calc::formatGeneral(slip, 4, format) + "   M = " + calc::formatGeneral(torque, 4, format);
}

MotorChartExtras motorChartExtras(const CalculatedMotor& motor)
{
    MotorChartExtras extras;
    const auto landmarkText = [](const char* caption, const std::string& slip, const std::string& torque) {
        return std::string(caption) + ": S = " + slip + "   M = " + torque + " Н м";
    };
    // The texts are built from the shown strings even when they do not parse, so they exist while
    // the curve and landmarks stay empty; the critical torque is ratings[3].
    extras.landmarkTexts = {landmarkText(landmarkCaptions[0], motor.parameters[3], motor.parameters[2]),
                            landmarkText(landmarkCaptions[1], motor.parameters[4], motor.ratings[3])};

    const std::optional<double> maxTorque = shownValue(motor.ratings[3], motor.numberFormat);
    const std::optional<double> slipCritical = shownValue(motor.parameters[4], motor.numberFormat);
    if (!maxTorque || !slipCritical)
        return extras;
    try {
        extras.curve = calc::klossCurve(*maxTorque, *slipCritical, curveSegments);
    } catch (const calc::CalcError&) {
        // No curve for a zero critical slip: nobody asked for a calculation.
    }
    const std::optional<double> ratedTorque = shownValue(motor.parameters[2], motor.numberFormat);
    const std::optional<double> slipRated = shownValue(motor.parameters[3], motor.numberFormat);
    // The maximum torque and critical slip were checked above, so only the rated pair is checked
    // here.
    if (ratedTorque && slipRated)
        extras.landmarks = {{*ratedTorque, *slipRated}, {*maxTorque, *slipCritical}};
    return extras;
}

} // namespace workflow
