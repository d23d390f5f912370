/*
 * Lays out a study's figure over figureRange of its range. Each characteristic becomes a curve
 * sampled evenly in slip, plus its critical slips. The left axis is first sized to the natural
 * characteristic's ends and then widened to each curve's own ends. upAt is the one mapping from a
 * slip to the left axis, so curves, regions, landmarks and measured points agree on it. Regions
 * are added only when the range leaves 0…1. torqueSpan is worked out separately from a finished
 * figure, over its curves and measured points.
 */
#include "study/study_chart.h"

#include "calc/characteristic.h"
#include "calc/float_ops.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace study {
namespace {

// Curves take these styles by index and wrap after five: the sixth characteristic (index 5, 5 % 5
// = 0) is solid again.
constexpr LineStyle styles[] = {LineStyle::solid, LineStyle::dashed, LineStyle::dotted, LineStyle::dashDot,
                                LineStyle::dashDotDot};

// The left axis's value at a slip: the slip itself, or the characteristic's own speed there.
double upAt(ChartAxes axes, const KlossParameters& parameters, const calc::Extended& slip)
{
    switch (axes) {
    case ChartAxes::torqueSlip:
        return slip.toDouble();
    case ChartAxes::speedTorque:
        return calc::speedAt(slip, parameters.syncSpeedRpm).toDouble();
    case ChartAxes::angularSpeedTorque:
        return calc::angularSpeedAt(slip, parameters.omegaSync).toDouble();
    }
    // Reached only for a value outside the three enumerators.
    return 0;
}

FigurePoint pointAt(ChartAxes axes, const KlossParameters& parameters, const calc::Extended& slip)
{
    return {torqueAt(parameters, slip).toDouble(), upAt(axes, parameters, slip)};
}

FigureCurve curveOf(const CharacteristicOfStudy& c, std::size_t index, const SlipRange& range, ChartAxes axes,
                    std::size_t segments)
{
    const KlossParameters& p = c.characteristic.parameters;
    // Range ends in twentieths turned into slips in extended precision: first = -20 gives -1, last
    // = 40 gives 2.
    const calc::Extended first = calc::Extended(range.first) / 20;
    const calc::Extended last = calc::Extended(range.last) / 20;
    std::vector<calc::Extended> slips;
    // Gives segments + 1 slips, both ends included; with range 1…20 and 300 segments the step is
    // 0,95 / 300.
    for (std::size_t i = 0; i <= segments; ++i)
        slips.push_back(first + (last - first) * calc::Extended(double(i)) / calc::Extended(double(segments)));
    // The curve passes through its maxima, motoring and generating.
    for (const calc::Extended critical : {calc::Extended(p.slipCritical), -calc::Extended(p.slipCritical)})
        if (critical > first && critical < last)
            slips.push_back(critical);
    // Sorting puts the added critical slips among the even ones, so the points stay in slip order
    // as FigureCurve promises.
    std::sort(slips.begin(), slips.end());
    FigureCurve curve{c.caption, styles[index % std::size(styles)], {}};
    for (const calc::Extended& slip : slips)
        curve.points.push_back(pointAt(axes, p, slip));
    return curve;
}

// Of the torque the figure spans, left free at either side.
constexpr double torqueMargin = 0.05;

} // namespace

TorqueSpan torqueSpan(const StudyFigure& figure)
{
    // Starting from +∞ and −∞, so with no points at all least stays above most.
    double least = std::numeric_limits<double>::infinity();
    double most = -least;
    const auto take = [&](const FigurePoint& point) {
        least = std::min(least, point.torque);
        most = std::max(most, point.torque);
    };
    for (const FigureCurve& curve : figure.curves)
        std::for_each(curve.points.begin(), curve.points.end(), take);
    std::for_each(figure.measured.begin(), figure.measured.end(), take);
    // Catches both an empty figure (both still infinite, giving 0…1) and a single torque t (giving
    // t − 1…t + 1), so the margin below is never zero.
    if (!(least < most)) {
        least = std::isfinite(least) ? least - 1 : 0;
        most = std::isfinite(most) ? most + 1 : 1;
    }
    // Example: torques −100…220 span 320, so the margin is 16 and the span returned is −116…236.
    const double margin = (most - least) * torqueMargin;
    return {least - margin, most + margin};
}

StudyFigure studyFigure(const Study& study, const workflow::CalculatedMotor& motor, ChartAxes axes,
                        std::size_t segments)
{
    StudyFigure figure;
    figure.axes = axes;
    figure.torqueTitle = "M, Н м";
    figure.upTitle = axes == ChartAxes::torqueSlip ? "S" : axes == ChartAxes::speedTorque ? "n, об/хв" : "W, 1/с";
    figure.upIsSlip = axes == ChartAxes::torqueSlip;
    const KlossParameters& natural = study.characteristics.front().characteristic.parameters;
    // The same stretch makeStudy read the bench points in, so every measured point falls inside
    // the drawn slips.
    const SlipRange drawn = figureRange(study.range);
    const calc::Extended first = calc::Extended(drawn.first) / 20;
    const calc::Extended last = calc::Extended(drawn.last) / 20;
    const auto up = [&](const calc::Extended& slip) { return upAt(axes, natural, slip); };
    // The smaller end becomes upFrom whichever way the left value runs with slip, so the ends come
    // out ordered for each axis choice.
    figure.upFrom = std::min(up(first), up(last));
    figure.upTo = std::max(up(first), up(last));

    for (std::size_t i = 0; i < study.characteristics.size(); ++i) {
        figure.curves.push_back(curveOf(study.characteristics[i], i, drawn, axes, segments));
        // Another frequency moves a curve's speeds: the axis holds them all.
        for (const FigurePoint& end : {figure.curves.back().points.front(), figure.curves.back().points.back()}) {
            figure.upFrom = std::min(figure.upFrom, end.up);
            figure.upTo = std::max(figure.upTo, end.up);
        }
    }

    if (first < 0 || last > 1) {
        const auto add = [&](Region region, const calc::Extended& from, const calc::Extended& to) {
            if (from < to)
                figure.regions.push_back({region, std::min(up(from), up(to)), std::max(up(from), up(to))});
        };
        // Each region is clamped to its own slips. A region the range never reaches gets from ≥ to
        // and is skipped: for −1…1, braking runs from 1 to 1 and is left out.
        add(Region::generator, first, std::min(last, calc::Extended(0)));
        add(Region::motor, std::max(first, calc::Extended(0)), std::min(last, calc::Extended(1)));
        add(Region::braking, std::max(first, calc::Extended(1)), last);
    }

    // A landmark whose slip lies outside the drawn slips is dropped.
    const auto landmark = [&](const KlossParameters& p, double slip, std::string label) {
        if (calc::Extended(slip) >= first && calc::Extended(slip) <= last)
            figure.landmarks.push_back({pointAt(axes, p, slip), std::move(label)});
    };
    // The rated slip is parsed from the motor's fourth parameter text, in its own number format,
    // then passed through calc::storeDouble.
    const double ratedSlip = calc::storeDouble(calc::parseNumber(motor.parameters[3], motor.numberFormat));
    landmark(natural, ratedSlip, "S ном.");
    landmark(natural, natural.slipCritical, "S кр.");
    // Starting at 1 skips the natural characteristic, whose critical slip is already marked. Each
    // artificial one is labelled with its caption.
    for (std::size_t i = 1; i < study.characteristics.size(); ++i)
        landmark(study.characteristics[i].characteristic.parameters,
                 study.characteristics[i].characteristic.parameters.slipCritical,
                 "S' кр. (" + study.characteristics[i].caption + ")");

    // Measured points are placed with the natural parameters, the characteristic they were
    // compared against.
    if (study.bench)
        for (const PointComparison& p : study.bench->points)
            figure.measured.push_back({p.point.torque.toDouble(), upAt(axes, natural, p.point.slip)});
    return figure;
}

} // namespace study
