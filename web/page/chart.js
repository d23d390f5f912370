"use strict";
// The chart of the page: torque along, slip down (0 at the top), drawn on a
// canvas as the module lays it out (chart/chart_layout.h), the layout the
// desktop chart draws too: the axes' ticks and labels, the frame, the texts'
// places, the landmarks' captions and the colours. drawChart() paints one
// view of a chart model on any 2D context, so that the window, the PNG and
// the report all show one drawing; the layout is asked anew for each view.

// The chart's look as the module states it, read once.
let chartStyleRead = null;
function chartStyle() {
    if (!chartStyleRead)
        chartStyleRead = JSON.parse(moduleText("motorchar_chart_style"));
    return chartStyleRead;
}

function chartFont() {
    const style = chartStyle();
    return `${style.fontPixelSize.toFixed(3)}px '${style.fontFamily}', sans-serif`;
}

// ---------------------------------------------------------------- the model
//
// A chart model: the markers, the calculated motor's extras (or null), which
// extras are chosen, the two ranges and the number format.

// The torques [x, slip] points span, or null for none.
function torqueRange(points) {
    if (points.length === 0)
        return null;
    const xs = points.map(p => p[0]);
    return [Math.min(...xs), Math.max(...xs)];
}

function drawnExtras(model) {
    const extras = model.extras;
    return {
        curve: Boolean(model.chosen.curve && extras && extras.curve.length > 0),
        landmarks: Boolean(model.chosen.landmarks && extras && extras.landmarks.length > 0),
    };
}

// The torque range as the module fits it over the markers and the extras drawn.
function fittedTorqueRange(model, current) {
    const drawn = drawnExtras(model);
    const extras = [...(drawn.curve ? model.extras.curve : []), ...(drawn.landmarks ? model.extras.landmarks : [])];
    const markers = torqueRange(model.points) || [NaN, NaN];
    const extrasSpan = torqueRange(extras) || [NaN, NaN];
    return JSON.parse(module.UTF8ToString(module.ccall("motorchar_fitted_torque", "number", Array(6).fill("number"),
                                                       [...markers, ...extrasSpan, ...current])));
}

// ---------------------------------------------------------------- layout

// The module's layout of the model's view, in its number format.
function chartLayout(model) {
    return JSON.parse(module.UTF8ToString(module.ccall(
        "motorchar_chart_layout", "number", ["number", "number", "number", "number", "number", "string"],
        [...model.torque, ...model.slip, model.format.decimalSeparator.charCodeAt(0), model.format.groupSeparator])));
}

// Values to pixels and back, as the layout maps its view.
function toPixel(layout, model, torque, slip) {
    const [x0, x1] = layout.torque, [y0, y1] = layout.slip;
    return [layout.left + (torque - x0) / (x1 - x0) * (layout.right - layout.left),
            layout.top + (slip - y0) / (y1 - y0) * (layout.bottom - layout.top)];
}

function toValue(layout, model, x, y) {
    const [x0, x1] = layout.torque, [y0, y1] = layout.slip;
    return [x0 + (x - layout.left) / (layout.right - layout.left) * (x1 - x0),
            y0 + (y - layout.top) / (layout.bottom - layout.top) * (y1 - y0)];
}

// ---------------------------------------------------------------- drawing

// A crisp line on the pixel where the layout puts a tick.
const onPixel = at => Math.round(at) + 0.5;

// A landmark: a diamond `half` wide each way, filled and outlined in the
// context's styles.
function drawDiamond(context, x, y, half) {
    context.beginPath();
    context.moveTo(x, y - half);
    context.lineTo(x + half, y);
    context.lineTo(x, y + half);
    context.lineTo(x - half, y);
    context.closePath();
    context.fill();
    context.stroke();
}

// The plot's frame, and the ticks and sub-ticks outside it at their pixels:
// `across` along its bottom, `down` along its left ({ticks, subTicks}).
function strokeFrameAndTicks(context, style, {left, top, right, bottom}, across, down) {
    context.strokeStyle = style.colours.ink;
    context.lineWidth = 1;
    context.strokeRect(left + 0.5, top + 0.5, right - left, bottom - top);
    context.beginPath();
    for (const [ats, length] of [[across.ticks, style.tickLength], [across.subTicks, style.subTickLength]]) {
        for (const at of ats) {
            context.moveTo(onPixel(at), bottom + 0.5);
            context.lineTo(onPixel(at), bottom + 0.5 + length);
        }
    }
    for (const [ats, length] of [[down.ticks, style.tickLength], [down.subTicks, style.subTickLength]]) {
        for (const at of ats) {
            context.moveTo(left + 0.5, onPixel(at));
            context.lineTo(left + 0.5 - length, onPixel(at));
        }
    }
    context.stroke();
}

// The grid, dotted, at the layout's ticks: under everything else.
function strokeGrid(context, style, {left, top, right, bottom, torqueTicks, slipTicks}) {
    context.strokeStyle = style.colours.grid;
    context.lineWidth = 1;
    context.setLineDash([1, 2]);
    context.beginPath();
    for (const [at] of torqueTicks) {
        context.moveTo(onPixel(at), top);
        context.lineTo(onPixel(at), bottom);
    }
    for (const [at] of slipTicks) {
        context.moveTo(left, onPixel(at));
        context.lineTo(right, onPixel(at));
    }
    context.stroke();
    context.setLineDash([]);
}

// The axes as the layout places them: the frame, ticks and sub-ticks
// outside it, labels, and the titles, the left one turned a quarter.
function drawAxes(context, style, layout, torqueTitle, slipTitle) {
    strokeFrameAndTicks(context, style, layout,
                        {ticks: layout.torqueTicks.map(([at]) => at), subTicks: layout.torqueSubTicks},
                        {ticks: layout.slipTicks.map(([at]) => at), subTicks: layout.slipSubTicks});
    context.fillStyle = style.colours.ink;
    context.textBaseline = "middle";
    context.textAlign = "center";
    for (const [at, label] of layout.torqueTicks)
        context.fillText(label, at, layout.torqueLabelsY);
    context.fillText(torqueTitle, ...layout.torqueTitle);
    context.textAlign = "right";
    for (const [at, label] of layout.slipTicks)
        context.fillText(label, layout.slipLabelsRight, at);
    context.save();
    context.translate(...layout.slipTitle);
    context.rotate(-Math.PI / 2);
    // Centred by hand: the PDF writer would centre a turned text across the page.
    context.textAlign = "left";
    context.fillText(slipTitle, -context.measureText(slipTitle).width / 2, 0);
    context.restore();
}

function drawChart(context, model) {
    const style = chartStyle(), colours = style.colours;
    const layout = chartLayout(model);
    const {left, right, top, bottom} = layout;
    context.save();
    context.fillStyle = colours.background;
    context.fillRect(0, 0, style.width, style.height);
    context.font = chartFont();
    context.textBaseline = "middle";

    context.fillStyle = colours.title;
    context.textAlign = "center";
    context.fillText(captions.chartTitle, ...layout.title);

    strokeGrid(context, style, layout);

    // The plot area's content, clipped to it.
    context.save();
    context.beginPath();
    context.rect(left, top, right - left + 1, bottom - top + 1);
    context.clip();
    const drawn = drawnExtras(model);
    const pixel = (torque, slip) => toPixel(layout, model, torque, slip);
    if (drawn.curve) {
        context.strokeStyle = colours.extras;
        context.beginPath();
        model.extras.curve.forEach(([torque, slip], i) => {
            const [x, y] = pixel(torque, slip);
            if (i === 0)
                context.moveTo(x, y);
            else
                context.lineTo(x, y);
        });
        context.stroke();
    }
    context.strokeStyle = colours.ink;
    context.fillStyle = colours.markerFill;
    for (const [torque, slip] of model.points) {
        const [x, y] = pixel(torque, slip);
        context.beginPath();
        context.arc(x, y, style.markerDiameter / 2, 0, 2 * Math.PI);
        context.fill();
        context.stroke();
    }
    if (drawn.landmarks) {
        const half = style.landmarkSize / 2;
        context.lineWidth = style.landmarkPenWidth;
        context.strokeStyle = colours.extras;
        context.fillStyle = colours.landmarkFill;
        for (const [torque, slip] of model.extras.landmarks)
            drawDiamond(context, ...pixel(torque, slip), half);
        context.fillStyle = colours.extras;
        model.extras.landmarks.forEach(([torque, slip], i) => {
            const caption = style.landmarkCaptions[i];
            const [x, y] = pixel(torque, slip);
            context.textAlign = caption.rightAligned ? "right" : "left";
            context.textBaseline = caption.bottomAligned ? "bottom" : "top";
            context.fillText(model.extras.landmarkCaptions[i], x + caption.dx, y + caption.dy);
        });
    }
    context.restore();

    drawAxes(context, style, layout, captions.torqueAxisTitle, captions.slipAxisTitle);

    // The panel's edge: a lowered bevel, a silver border inside it.
    const w = style.width, h = style.height;
    context.beginPath();
    context.strokeStyle = colours.bevelShadow;
    context.moveTo(0.5, h - 0.5);
    context.lineTo(0.5, 0.5);
    context.lineTo(w - 0.5, 0.5);
    context.stroke();
    context.beginPath();
    context.strokeStyle = colours.bevelLight;
    context.moveTo(0.5, h - 0.5);
    context.lineTo(w - 0.5, h - 0.5);
    context.lineTo(w - 0.5, 0.5);
    context.stroke();
    context.strokeStyle = colours.panelBorder;
    context.strokeRect(1.5, 1.5, w - 3, h - 3);
    context.restore();
    return layout;
}
