#include "web/study_json.h"

#include "chart/axis_ticks.h"
#include "study/study_text.h"
#include "web/json_writer.h"
#include "workflow/window_texts.h"

#include <algorithm>
#include <utility>

namespace web {
namespace {

// A line style's dashes and gaps in pen widths, as Qt's pens draw them.
std::vector<int> dashes(study::LineStyle style)
{
    switch (style) {
    case study::LineStyle::solid: return {};
    case study::LineStyle::dashed: return {4, 2};
    case study::LineStyle::dotted: return {1, 2};
    case study::LineStyle::dashDot: return {4, 2, 1, 2};
    case study::LineStyle::dashDotDot: return {4, 2, 1, 2, 1, 2};
    }
    return {};
}

const char* regionKey(study::Region region)
{
    switch (region) {
    case study::Region::generator: return "generator";
    case study::Region::motor: return "motor";
    case study::Region::braking: return "braking";
    }
    return "motor";
}

void point(JsonWriter& json, const study::FigurePoint& at)
{
    json.open('[').number(at.torque).number(at.up).close(']');
}

// Both axes tick as the desktop's do: the torque's rule for either range.
void axis(JsonWriter& json, const char* ticks, const char* subTicks, const chart::Range& range,
          const calc::NumberFormat& format)
{
    const chart::AxisTicks placed = chart::torqueTicks(range);
    json.key(ticks).open('[');
    for (double at : placed.ticks)
        json.open('[').number(at).string(chart::axisLabel(at, format)).close(']');
    json.close(']').key(subTicks).open('[');
    for (double at : placed.subTicks)
        json.number(at);
    json.close(']');
}

void lines(JsonWriter& json, const std::vector<std::string>& texts)
{
    json.open('[');
    for (const std::string& text : texts)
        json.string(text);
    json.close(']');
}

} // namespace

std::string studyFigureJson(const study::StudyFigure& figure, const calc::NumberFormat& format)
{
    const study::TorqueSpan torque = study::torqueSpan(figure);
    JsonWriter json;
    json.open('{');
    json.key("torque").open('[').number(torque.lower).number(torque.upper).close(']');
    json.key("up").open('[').number(figure.upFrom).number(figure.upTo).close(']');
    json.key("upReversed").boolean(figure.upIsSlip);
    json.key("torqueTitle").string(figure.torqueTitle).key("upTitle").string(figure.upTitle);
    axis(json, "torqueTicks", "torqueSubTicks", {torque.lower, torque.upper}, format);
    axis(json, "upTicks", "upSubTicks", {figure.upFrom, figure.upTo}, format);
    json.key("regions").open('[');
    for (const study::FigureRegion& region : figure.regions) {
        json.open('{').key("name").string(study::regionName(region.region));
        json.key("region").string(regionKey(region.region));
        json.key("from").number(region.from).key("to").number(region.to).close('}');
    }
    json.close(']').key("curves").open('[');
    for (const study::FigureCurve& curve : figure.curves) {
        json.open('{').key("caption").string(curve.caption).key("dashes").open('[');
        for (int length : dashes(curve.style))
            json.number(length);
        json.close(']').key("points").open('[');
        for (const study::FigurePoint& at : curve.points)
            point(json, at);
        json.close(']').close('}');
    }
    // Characteristics that share a point (in M = f(S), (R2 + Rд)/R2 = k and
    // f/fн = 1/k share their critical one) share a label, a line each.
    std::vector<std::pair<study::FigurePoint, std::vector<std::string>>> labels;
    for (const study::FigureLandmark& landmark : figure.landmarks) {
        const auto shared = std::find_if(labels.begin(), labels.end(),
                                         [&](const auto& label) { return label.first == landmark.at; });
        if (shared != labels.end())
            shared->second.push_back(landmark.label);
        else
            labels.push_back({landmark.at, {landmark.label}});
    }
    json.close(']').key("landmarks").open('[');
    for (const auto& [at, texts] : labels) {
        json.open('{').key("at");
        point(json, at);
        json.key("lines");
        lines(json, texts);
        json.close('}');
    }
    json.close(']').key("measured").open('[');
    for (const study::FigurePoint& at : figure.measured)
        point(json, at);
    json.close(']').key("measuredLegend").string(workflow::measuredPointsLegend);
    json.close('}');
    return json.take();
}

std::string studyJson(const study::Study& built, const study::StudyFigure& figure)
{
    JsonWriter json;
    json.open('{').key("results");
    lines(json, study::resultLines(built));
    json.key("conclusion");
    if (built.bench)
        json.string(built.bench->conclusion);
    else
        json.json("null");
    json.key("figure").json(studyFigureJson(figure, built.format)).close('}');
    return json.take();
}

std::string studyFailuresJson(const std::vector<std::string>& failures)
{
    JsonWriter json;
    json.open('{').key("failures");
    lines(json, failures);
    json.close('}');
    return json.take();
}

} // namespace web
