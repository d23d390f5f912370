"use strict";
// The chart of the page: torque along, slip down (0 at the top), drawn on a
// canvas as the desktop chart draws it: the same axis ticks and labels, the
// same markers, curve and landmarks, the same frame. drawChart() paints one
// view of a chart model on any 2D context, so that the window, the PNG and
// the report all show one drawing.

const CHART_SIZE = {width: 788, height: 496};
const CHART_FONT = "10.667px 'Liberation Sans', sans-serif"; // 8 pt
const EXTRAS_COLOUR = "#000080";
const EXTRAS_MARGIN = 0.03; // of the torque range, around drawn extras

// ---------------------------------------------------------------- ticks
//
// The torque axis takes about five ticks a step of 1, 2, 2.5 or 5 times a
// power of ten apart; the slip axis one every 0.05. Labels are written as
// "#,##0.###" in the page's number format.

function tickStep(lower, upper) {
    const exact = (upper - lower) / (5 + 1e-10);
    const magnitude = Math.pow(10, Math.floor(Math.log10(exact)));
    const mantissa = exact / magnitude;
    const candidates = [1, 2, 2.5, 5, 10];
    const above = candidates.findIndex(c => c >= mantissa);
    let chosen;
    if (above < 0)
        chosen = candidates[candidates.length - 1];
    else if (above === 0)
        chosen = candidates[0];
    else
        chosen = mantissa - candidates[above - 1] < candidates[above] - mantissa ? candidates[above - 1] : candidates[above];
    return chosen * magnitude;
}

function subTickCount(step) {
    const mantissa = step / Math.pow(10, Math.floor(Math.log10(step)));
    let whole = Math.trunc(mantissa);
    const fraction = mantissa - whole;
    if (fraction < 0.01 || 1 - fraction < 0.01) {
        if (1 - fraction < 0.01)
            ++whole;
        return {1: 4, 2: 3, 3: 2, 4: 3, 5: 4, 6: 2, 7: 6, 8: 3, 9: 2}[whole] || 1;
    }
    if (Math.abs(fraction - 0.5) < 0.01)
        return {1: 2, 2: 4, 3: 4, 4: 2, 5: 4, 6: 4, 7: 2, 8: 4, 9: 4}[whole] || 1;
    return 1;
}

// Ticks over the range, with one beyond each end kept while the sub-ticks
// are made, then only those inside.
function axisTicks(lower, upper, step, subCount) {
    const first = Math.floor(lower / step), last = Math.ceil(upper / step);
    let ticks = [];
    for (let i = first; i <= last; ++i)
        ticks.push(i * step);
    const inside = (values, keepOutlier) => {
        const low = values.findIndex(v => v >= lower);
        let high = -1;
        for (let i = values.length - 1; i >= 0; --i) {
            if (values[i] <= upper) {
                high = i;
                break;
            }
        }
        if (low < 0 || high < 0)
            return [];
        const from = Math.max(0, low - (keepOutlier ? 1 : 0));
        const to = Math.min(values.length - 1, high + (keepOutlier ? 1 : 0));
        return values.slice(from, to + 1);
    };
    ticks = inside(ticks, true);
    const subTicks = [];
    for (let i = 1; i < ticks.length; ++i) {
        const subStep = (ticks[i] - ticks[i - 1]) / (subCount + 1);
        for (let k = 1; k <= subCount; ++k)
            subTicks.push(ticks[i - 1] + k * subStep);
    }
    return {ticks: inside(ticks, false), subTicks: inside(subTicks, false)};
}

function axisLabel(value, format) {
    let digits = Math.abs(value).toFixed(3).replace(/0+$/, "").replace(/\.$/, "");
    if (digits === "0")
        return digits;
    const point = digits.indexOf(".");
    let whole = point < 0 ? digits : digits.slice(0, point);
    for (let i = whole.length - 3; i > 0; i -= 3)
        whole = whole.slice(0, i) + format.groupSeparator + whole.slice(i);
    return (value < 0 ? "-" : "") + whole + (point >= 0 ? format.decimalSeparator + digits.slice(point + 1) : "");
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

// The torque range over the markers and the extras drawn, these with a margin.
function fittedTorqueRange(model, current) {
    let range = torqueRange(model.points);
    const drawn = drawnExtras(model);
    let extended = false;
    for (const [shown, points] of [[drawn.curve, model.extras && model.extras.curve],
                                   [drawn.landmarks, model.extras && model.extras.landmarks]]) {
        if (!shown)
            continue;
        const own = torqueRange(points);
        range = range ? [Math.min(range[0], own[0]), Math.max(range[1], own[1])] : own;
        extended = true;
    }
    if (!range)
        return current;
    if (range[0] === range[1]) {
        // One value: the current width, centred on it.
        const half = (current[1] - current[0]) / 2;
        range = [range[0] - half, range[0] + half];
    }
    if (extended) {
        const margin = (range[1] - range[0]) * EXTRAS_MARGIN;
        range = [range[0] - margin, range[1] + margin];
    }
    return range;
}

// ---------------------------------------------------------------- layout

function chartLayout(context, model) {
    context.font = CHART_FONT;
    const textHeight = 13;
    const ticks = {
        x: axisTicks(model.torque[0], model.torque[1], tickStep(...model.torque), subTickCount(tickStep(...model.torque))),
        y: axisTicks(model.slip[0], model.slip[1], 0.05, 5),
    };
    const yLabels = ticks.y.ticks.map(v => axisLabel(v, model.format));
    const widest = Math.max(0, ...yLabels.map(label => context.measureText(label).width));
    // The title's row, the rows' spacing, then the plot's margins: ticks,
    // padding, labels, padding, the axis title, and room around them.
    const titleBottom = 5 + 2 + textHeight + 2;
    const left = 8 + 5 + 5 + Math.ceil(widest) + 5 + textHeight + 10;
    const right = CHART_SIZE.width - 16 - 15;
    const top = titleBottom + 4 + 15;
    const bottom = CHART_SIZE.height - 5 - (5 + 5 + textHeight + 5 + textHeight + 3);
    return {left, right, top, bottom, ticks, yLabels, titleBottom};
}

function toPixel(layout, model, torque, slip) {
    const [x0, x1] = model.torque, [y0, y1] = model.slip;
    return [layout.left + (torque - x0) / (x1 - x0) * (layout.right - layout.left),
            layout.top + (slip - y0) / (y1 - y0) * (layout.bottom - layout.top)];
}

function toValue(layout, model, x, y) {
    const [x0, x1] = model.torque, [y0, y1] = model.slip;
    return [x0 + (x - layout.left) / (layout.right - layout.left) * (x1 - x0),
            y0 + (y - layout.top) / (layout.bottom - layout.top) * (y1 - y0)];
}

// ---------------------------------------------------------------- drawing

function drawChart(context, model) {
    const layout = chartLayout(context, model);
    const {left, right, top, bottom} = layout;
    context.save();
    context.fillStyle = "#fff";
    context.fillRect(0, 0, CHART_SIZE.width, CHART_SIZE.height);
    context.font = CHART_FONT;
    context.textBaseline = "middle";

    context.fillStyle = "#0000ff";
    context.textAlign = "center";
    context.fillText(captions.chartTitle, (8 + CHART_SIZE.width - 16) / 2, 5 + 2 + 6.5);

    // The grid, dotted, under everything else.
    context.strokeStyle = "#808080";
    context.lineWidth = 1;
    context.setLineDash([1, 2]);
    context.beginPath();
    for (const tick of layout.ticks.x.ticks) {
        const x = Math.round(toPixel(layout, model, tick, 0)[0]) + 0.5;
        context.moveTo(x, top);
        context.lineTo(x, bottom);
    }
    for (const tick of layout.ticks.y.ticks) {
        const y = Math.round(toPixel(layout, model, 0, tick)[1]) + 0.5;
        context.moveTo(left, y);
        context.lineTo(right, y);
    }
    context.stroke();
    context.setLineDash([]);

    // The plot area's content, clipped to it.
    context.save();
    context.beginPath();
    context.rect(left, top, right - left + 1, bottom - top + 1);
    context.clip();
    const drawn = drawnExtras(model);
    if (drawn.curve) {
        context.strokeStyle = EXTRAS_COLOUR;
        context.beginPath();
        model.extras.curve.forEach(([torque, slip], i) => {
            const [x, y] = toPixel(layout, model, torque, slip);
            if (i === 0)
                context.moveTo(x, y);
            else
                context.lineTo(x, y);
        });
        context.stroke();
    }
    context.strokeStyle = "#000";
    context.fillStyle = "#ff8080";
    for (const [torque, slip] of model.points) {
        const [x, y] = toPixel(layout, model, torque, slip);
        context.beginPath();
        context.arc(x, y, 2.5, 0, 2 * Math.PI);
        context.fill();
        context.stroke();
    }
    if (drawn.landmarks) {
        context.lineWidth = 1.5;
        context.strokeStyle = EXTRAS_COLOUR;
        context.fillStyle = "#ffff00";
        for (const [torque, slip] of model.extras.landmarks) {
            const [x, y] = toPixel(layout, model, torque, slip);
            context.beginPath();
            context.moveTo(x, y - 5.5);
            context.lineTo(x + 5.5, y);
            context.lineTo(x, y + 5.5);
            context.lineTo(x - 5.5, y);
            context.closePath();
            context.fill();
            context.stroke();
        }
        context.fillStyle = EXTRAS_COLOUR;
        const [rated, critical] = model.extras.landmarks;
        const [captionRated, captionCritical] = model.extras.landmarkCaptions;
        let [x, y] = toPixel(layout, model, ...rated);
        context.textAlign = "left";
        context.textBaseline = "top";
        context.fillText(captionRated, x + 10, y + 6);
        [x, y] = toPixel(layout, model, ...critical);
        context.textAlign = "right";
        context.textBaseline = "bottom";
        context.fillText(captionCritical, x - 28, y - 2);
    }
    context.restore();

    // The axes: the frame, ticks and sub-ticks outside it, labels, titles.
    context.strokeStyle = "#000";
    context.lineWidth = 1;
    context.strokeRect(left + 0.5, top + 0.5, right - left, bottom - top);
    context.beginPath();
    for (const [values, length] of [[layout.ticks.x.ticks, 5], [layout.ticks.x.subTicks, 3]]) {
        for (const value of values) {
            const x = Math.round(toPixel(layout, model, value, 0)[0]) + 0.5;
            context.moveTo(x, bottom + 0.5);
            context.lineTo(x, bottom + 0.5 + length);
        }
    }
    for (const [values, length] of [[layout.ticks.y.ticks, 5], [layout.ticks.y.subTicks, 3]]) {
        for (const value of values) {
            const y = Math.round(toPixel(layout, model, 0, value)[1]) + 0.5;
            context.moveTo(left + 0.5, y);
            context.lineTo(left + 0.5 - length, y);
        }
    }
    context.stroke();
    context.fillStyle = "#000";
    context.textBaseline = "top";
    context.textAlign = "center";
    for (const value of layout.ticks.x.ticks)
        context.fillText(axisLabel(value, model.format), toPixel(layout, model, value, 0)[0], bottom + 10);
    context.fillText(captions.torqueAxisTitle, (left + right) / 2, bottom + 10 + 13 + 5);
    context.textBaseline = "middle";
    context.textAlign = "right";
    layout.ticks.y.ticks.forEach((value, i) => {
        context.fillText(layout.yLabels[i], left - 10, toPixel(layout, model, 0, value)[1]);
    });
    context.save();
    context.translate(8 + 6.5, (top + bottom) / 2);
    context.rotate(-Math.PI / 2);
    // Centred by hand: the PDF writer would centre a turned text across the page.
    const slipTitle = captions.slipAxisTitle;
    context.textAlign = "left";
    context.fillText(slipTitle, -context.measureText(slipTitle).width / 2, 0);
    context.restore();

    // The panel's edge: a lowered bevel, a silver border inside it.
    const w = CHART_SIZE.width, h = CHART_SIZE.height;
    context.beginPath();
    context.strokeStyle = "#808080";
    context.moveTo(0.5, h - 0.5);
    context.lineTo(0.5, 0.5);
    context.lineTo(w - 0.5, 0.5);
    context.stroke();
    context.beginPath();
    context.strokeStyle = "#fff";
    context.moveTo(0.5, h - 0.5);
    context.lineTo(w - 0.5, h - 0.5);
    context.lineTo(w - 0.5, 0.5);
    context.stroke();
    context.strokeStyle = "#c0c0c0";
    context.strokeRect(1.5, 1.5, w - 3, h - 3);
    context.restore();
    return layout;
}
