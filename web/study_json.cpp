/*
 * Writes a built study and its figure as JSON through JsonWriter, whose opens and closes must pair
 * up before the single take at the end. studyFigureJson first lays the figure out at the canvas's
 * size with study::figureLayout. It then writes the curves, landmarks and measured points in the
 * figure's own torque and up values, followed by the bands, labels and legend as the layout placed
 * them. Each helper in the unnamed namespace writes one value into the caller's writer, so each
 * call belongs between its key and the next key.
 */
#include "web/study_json.h"

#include "study/figure_layout.h"
#include "study/study_text.h"
#include "web/chart_json.h"
#include "web/json_writer.h"

namespace web {
namespace {

// A line style's dashes and gaps in pen widths, as Qt's pens draw them.
std::vector<int> dashes(study::LineStyle style)
{
    // An empty list is written as [] and stands for a solid line; a value outside the five cases
    // also falls through to the empty list below.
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
    // Any other region value falls back to "motor", so the "region" key always names one of the
    // three.
    return "motor";
}

void point(JsonWriter& json, const study::FigurePoint& at)
{
    // Torque comes first, then the up value, matching the [[M, up], ...] pairs the page reads.
    json.open('[').number(at.torque).number(at.up).close(']');
}

void lines(JsonWriter& json, const std::vector<std::string>& texts)
{
    json.open('[');
    for (const std::string& text : texts)
        json.string(text);
    json.close(']');
}

void dashesOf(JsonWriter& json, study::LineStyle style)
{
    json.open('[');
    for (int length : dashes(style))
        json.number(length);
    json.close(']');
}

} // namespace

std::string studyFigureJson(const study::StudyFigure& figure, const calc::NumberFormat& format, int width, int height)
{
    const study::FigureLayout laid = study::figureLayout(figure, format, width, height);
    JsonWriter json;
    json.open('{');
    // The axes come from the layout rather than the figure, so their placement follows the width
    // and height passed in.
    json.key("axes").json(chartLayoutJson(laid.axes));
    json.key("torqueTitle").string(figure.torqueTitle).key("upTitle").string(figure.upTitle);
    json.key("curves").open('[');
    for (const study::FigureCurve& curve : figure.curves) {
        json.open('{').key("dashes");
        dashesOf(json, curve.style);
        json.key("points").open('[');
        for (const study::FigurePoint& at : curve.points)
            point(json, at);
        json.close(']').close('}');
    }
    json.close(']').key("landmarks").open('[');
    for (const study::FigureLandmark& landmark : figure.landmarks)
        point(json, landmark.at);
    json.close(']').key("measured").open('[');
    for (const study::FigurePoint& at : figure.measured)
        point(json, at);
    json.close(']').key("bands").open('[');
    for (const study::PlacedBand& band : laid.bands) {
        json.open('{').key("name").string(study::regionName(band.region)).key("region").string(regionKey(band.region));
        json.key("top").number(band.top).key("bottom").number(band.bottom);
        json.key("nameX").number(band.nameX).key("nameTop").number(band.nameTop);
        json.key("nameRightAligned").boolean(band.nameRightAligned).close('}');
    }
    json.close(']').key("labels").open('[');
    for (const study::PlacedLabel& label : laid.labels) {
        json.open('{').key("lines");
        lines(json, label.lines);
        json.key("left").number(label.left).key("top").number(label.top);
        json.key("width").number(label.width).key("height").number(label.height).close('}');
    }
    json.close(']').key("legend").open('[');
    for (const study::LegendEntry& entry : laid.legend) {
        json.open('{').key("caption").string(entry.caption).key("dashes");
        // An entry without a line style is the bench's cross; writing null keeps it apart from [],
        // which would mean a solid line.
        if (entry.line)
            dashesOf(json, *entry.line);
        else
            json.json("null");
        json.key("iconLeft").number(entry.iconLeft).key("iconRight").number(entry.iconRight);
        json.key("captionLeft").number(entry.captionLeft).key("middle").number(entry.middle).close('}');
    }
    json.close(']').close('}');
    return json.take();
}

std::string studyJson(const study::Study& built)
{
    JsonWriter json;
    json.open('{').key("results");
    lines(json, study::resultLines(built));
    json.key("conclusion");
    // The conclusion is null when the study has no bench, so the page can tell a missing bench
    // from an empty conclusion.
    if (built.bench)
        json.string(built.bench->conclusion);
    else
        json.json("null");
    json.close('}');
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
