/*
 * Writes the chart's fixed look and one view's computed layout as compact JSON through JsonWriter.
 * chartStyleJson reads only chart constants, and cssColour turns their colours into CSS hex
 * strings. chartLayoutJson writes a ChartLayout's ranges, edges, ticks and title positions. It
 * uses axis for both axes and embeds rangeJson's already-built arrays unquoted through json().
 */
#include "web/chart_json.h"

#include "web/json_writer.h"

#include <array>
#include <cstdio>

namespace web {

namespace {

// "#rrggbb", or "#rrggbbaa" where the colour is less than opaque.
std::string cssColour(const chart::Colour& colour, int alpha = 255)
{
    // Ten bytes hold '#', six hex digits, two optional alpha digits and the terminator. Each
    // channel is 0 to 255, so %02x always gives exactly two digits: red 255, green 0, blue 128
    // gives "#ff0080".
    std::array<char, 10> text{};
    std::snprintf(text.data(), text.size(), "#%02x%02x%02x", colour.red, colour.green, colour.blue);
    // At alpha 255 or more nothing is appended, so an opaque colour keeps six digits. Otherwise
    // two digits overwrite the terminator at offset 7 with a new one: alpha 210 appends "d2".
    if (alpha < 255)
        std::snprintf(text.data() + 7, 3, "%02x", alpha);
    return text.data();
}

// Writes two keyed arrays. Under `ticks` each tick is a [pixel, label] pair, and under `subTicks`
// each sub-tick is a bare pixel number. The writer supplies the commas between these keys and any
// that follow.
void axis(JsonWriter& json, const char* ticks, const char* subTicks, const chart::PlacedAxis& placed)
{
    json.key(ticks).open('[');
    for (const chart::PlacedTick& tick : placed.ticks)
        json.open('[').number(tick.at).string(tick.label).close(']');
    json.close(']').key(subTicks).open('[');
    for (double at : placed.subTicks)
        json.number(at);
    json.close(']');
}

} // namespace

std::string chartStyleJson()
{
    JsonWriter json;
    json.open('{');
    json.key("width").number(chart::chartWidth).key("height").number(chart::chartHeight);
    json.key("fontFamily").string(chart::fontFamily).key("fontPixelSize").number(chart::fontPixelSize);
    json.key("textHeight").number(chart::textHeight);
    json.key("tickLength").number(chart::tickLength).key("subTickLength").number(chart::subTickLength);
    json.key("markerDiameter").number(chart::markerDiameter).key("landmarkSize").number(chart::landmarkSize);
    json.key("landmarkPenWidth").number(chart::landmarkPenWidth);
    json.key("studyLineWidth").number(chart::studyLineWidth).key("crossSize").number(chart::crossSize);
    json.key("crossPenWidth").number(chart::crossPenWidth);
    json.key("colours").open('{');
    // Each pair gives the JSON key a colour is written under. All of them go through cssColour at
    // full alpha, so every entry is six-digit hex.
    const std::array<std::pair<const char*, chart::Colour>, 14> colours = {{
        {"ink", chart::ink}, {"title", chart::titleColour}, {"grid", chart::gridColour},
        {"markerFill", chart::markerFill}, {"extras", chart::extrasColour}, {"landmarkFill", chart::landmarkFill},
        {"background", chart::background}, {"bevelShadow", chart::bevelShadow}, {"bevelLight", chart::bevelLight},
        {"panelBorder", chart::panelBorder}, {"generatorBand", chart::generatorBand},
        {"motorBand", chart::motorBand}, {"brakingBand", chart::brakingBand}, {"regionName", chart::regionNameColour},
    }};
    for (const auto& [name, colour] : colours)
        json.key(name).string(cssColour(colour));
    json.close('}');
    // The label backing is written outside "colours" because it carries its own alpha and can come
    // out as eight digits.
    json.key("labelBacking").string(cssColour(chart::labelBacking, chart::labelBackingAlpha));
    json.key("landmarkCaptions").open('[');
    // One object per caption, holding its offset from the landmark and its two alignment flags.
    for (const chart::LandmarkCaption& caption : chart::landmarkCaptions) {
        json.open('{').key("dx").number(caption.dx).key("dy").number(caption.dy);
        json.key("rightAligned").boolean(caption.rightAligned).key("bottomAligned").boolean(caption.bottomAligned);
        json.close('}');
    }
    json.close(']').close('}');
    return json.take();
}

std::string chartLayoutJson(const chart::ChartLayout& layout)
{
    JsonWriter json;
    json.open('{');
    // rangeJson already returns a JSON array, so json() inserts it as it is, where string() would
    // quote it.
    json.key("torque").json(rangeJson(layout.torque)).key("slip").json(rangeJson(layout.slip));
    json.key("upwards").boolean(layout.upwards);
    json.key("left").number(layout.left).key("top").number(layout.top);
    json.key("right").number(layout.right).key("bottom").number(layout.bottom);
    axis(json, "torqueTicks", "torqueSubTicks", layout.torqueAxis);
    axis(json, "slipTicks", "slipSubTicks", layout.slipAxis);
    // Each title position is written as an [x, y] pair.
    json.key("title").open('[').number(layout.titleX).number(layout.titleY).close(']');
    json.key("torqueLabelsY").number(layout.torqueLabelsY).key("slipLabelsRight").number(layout.slipLabelsRight);
    json.key("torqueTitle").open('[').number(layout.torqueTitleX).number(layout.torqueTitleY).close(']');
    json.key("slipTitle").open('[').number(layout.slipTitleX).number(layout.slipTitleY).close(']');
    json.close('}');
    return json.take();
}

// A non-finite bound is written as null, because JsonWriter::number does so.
std::string rangeJson(const chart::Range& range)
{
    JsonWriter json;
    json.open('[').number(range.lower).number(range.upper).close(']');
    return json.take();
}

} // namespace web
