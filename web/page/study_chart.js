"use strict";
// The study's figure on a canvas, as the module lays it out
// (web/study_json.cpp): the axes' ranges, ticks and labels, the curves with
// their line styles, the regions' bands, the landmarks, the bench's points
// and the legend under the plot, in the natural chart's look (chartStyle()).
// The margins fit the labels drawn; the legend holds four entries a line.

const STUDY_LEGEND_COLUMNS = 4;
const STUDY_LEGEND_ICON_WIDTH = 44;
const STUDY_GAP = 6; // between a point and its label, a band's edge and its name

function studyLegendEntries(figure) {
    const entries = figure.curves.map(curve => ({caption: curve.caption, curve}));
    if (figure.measured.length > 0)
        entries.push({caption: figure.measuredLegend, cross: true});
    return entries;
}

function drawStudyChart(context, figure, width, height) {
    const style = chartStyle(), colours = style.colours, line = style.textHeight;
    context.save();
    context.fillStyle = colours.background;
    context.fillRect(0, 0, width, height);
    context.font = chartFont();
    if (!figure) {
        context.strokeStyle = colours.ink;
        context.strokeRect(40.5, 10.5, width - 52, height - 50);
        context.restore();
        return;
    }
    const entries = studyLegendEntries(figure);
    const legendRows = Math.ceil(entries.length / STUDY_LEGEND_COLUMNS);
    const legendHeight = legendRows * (line + 4) + 4;
    const upLabelsWidth = Math.max(0, ...figure.upTicks.map(([, label]) => context.measureText(label).width));
    const left = Math.ceil(12 + line + 4 + upLabelsWidth + 3 + style.tickLength);
    const top = 12, right = width - 16;
    const bottom = height - legendHeight - (style.tickLength + 3 + line + 4 + line + 6);
    const [t0, t1] = figure.torque, [u0, u1] = figure.up;
    const x = torque => left + (torque - t0) / (t1 - t0) * (right - left);
    const y = up => figure.upReversed ? top + (up - u0) / (u1 - u0) * (bottom - top)
                                      : bottom - (up - u0) / (u1 - u0) * (bottom - top);

    // Inside the frame: the regions' bands, the grid, the curves, the points.
    context.save();
    context.beginPath();
    context.rect(left, top, right - left + 1, bottom - top + 1);
    context.clip();
    for (const region of figure.regions) {
        const [a, b] = [y(region.from), y(region.to)];
        context.fillStyle = colours[`${region.region}Band`];
        context.fillRect(left, Math.min(a, b), right - left, Math.abs(b - a));
    }
    context.textBaseline = "top";
    context.fillStyle = colours.regionName;
    for (const region of figure.regions) {
        // At its upper edge, on the side its curves leave free: generating, the torque is negative.
        const onTheRight = region.region === "generator";
        context.textAlign = onTheRight ? "right" : "left";
        context.fillText(region.name, onTheRight ? right - STUDY_GAP : left + STUDY_GAP,
                         Math.min(y(region.from), y(region.to)) + 3);
    }
    context.strokeStyle = colours.grid;
    context.lineWidth = 1;
    context.setLineDash([1, 2]);
    context.beginPath();
    for (const [at] of figure.torqueTicks) {
        context.moveTo(onPixel(x(at)), top);
        context.lineTo(onPixel(x(at)), bottom);
    }
    for (const [at] of figure.upTicks) {
        context.moveTo(left, onPixel(y(at)));
        context.lineTo(right, onPixel(y(at)));
    }
    context.stroke();
    for (const curve of figure.curves)
        strokeStudyCurve(context, curve, style, curve.points.map(([torque, up]) => [x(torque), y(up)]));
    for (const [torque, up] of figure.measured)
        drawStudyCross(context, style, x(torque), y(up));
    drawStudyLandmarks(context, figure, style, x, y, {left, top, right, bottom});
    context.restore();

    // The frame, ticks outside it, labels and titles.
    const pixels = (ats, within, toPixel) => ats.filter(within).map(toPixel);
    const acrossWithin = at => at >= t0 && at <= t1;
    const downWithin = at => at >= Math.min(u0, u1) && at <= Math.max(u0, u1);
    strokeFrameAndTicks(context, style, {left, top, right, bottom},
                        {ticks: pixels(figure.torqueTicks.map(([at]) => at), acrossWithin, x),
                         subTicks: pixels(figure.torqueSubTicks, acrossWithin, x)},
                        {ticks: pixels(figure.upTicks.map(([at]) => at), downWithin, y),
                         subTicks: pixels(figure.upSubTicks, downWithin, y)});
    context.fillStyle = colours.ink;
    context.textBaseline = "top";
    context.textAlign = "center";
    const labelsY = bottom + style.tickLength + 3;
    for (const [at, label] of figure.torqueTicks)
        context.fillText(label, x(at), labelsY);
    context.fillText(figure.torqueTitle, (left + right) / 2, labelsY + line + 4);
    context.textAlign = "right";
    context.textBaseline = "middle";
    for (const [at, label] of figure.upTicks)
        context.fillText(label, left - style.tickLength - 3, y(at));
    context.save();
    context.translate(12, (top + bottom) / 2);
    context.rotate(-Math.PI / 2);
    context.textAlign = "center";
    context.textBaseline = "top";
    context.fillText(figure.upTitle, 0, 0);
    context.restore();

    drawStudyLegend(context, style, entries, left, right, height - legendHeight);
    context.restore();
}

function strokeStudyCurve(context, curve, style, pixels) {
    context.strokeStyle = style.colours.ink;
    context.lineWidth = style.studyLineWidth;
    context.lineCap = "butt";
    context.lineJoin = "round";
    context.setLineDash(curve.dashes.map(length => length * style.studyLineWidth));
    context.beginPath();
    pixels.forEach(([px, py], i) => (i === 0 ? context.moveTo(px, py) : context.lineTo(px, py)));
    context.stroke();
    context.setLineDash([]);
}

function drawStudyCross(context, style, px, py) {
    const half = style.crossSize / 2;
    context.strokeStyle = style.colours.ink;
    context.lineWidth = style.crossPenWidth;
    context.beginPath();
    context.moveTo(px - half, py - half);
    context.lineTo(px + half, py + half);
    context.moveTo(px - half, py + half);
    context.lineTo(px + half, py - half);
    context.stroke();
}

// The rated and critical points as the natural chart's landmarks; each label
// beside its point, clear of the labels placed before it: above the point,
// else below, else farther up or down a line at a time; to the point's
// right, or to its left where the plot ends first.
function drawStudyLandmarks(context, figure, style, x, y, area) {
    const colours = style.colours, line = style.textHeight, half = style.landmarkSize / 2;
    const taken = [];
    const overlaps = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    for (const {at: [torque, up], lines} of figure.landmarks) {
        const px = x(torque), py = y(up);
        context.lineWidth = style.landmarkPenWidth;
        context.strokeStyle = colours.extras;
        context.fillStyle = colours.landmarkFill;
        drawDiamond(context, px, py, half);

        const width = Math.max(...lines.map(text => context.measureText(text).width));
        const height = lines.length * line;
        const left = px + STUDY_GAP + width <= area.right ? px + STUDY_GAP : px - STUDY_GAP - width;
        const tops = [];
        for (let away = 0; away <= 4; ++away)
            tops.push(py - STUDY_GAP / 2 - height - away * line, py + STUDY_GAP / 2 + away * line);
        const boxAt = boxTop => ({left, top: boxTop, right: left + width, bottom: boxTop + height});
        const clear = boxTop => {
            const box = boxAt(boxTop);
            return box.left >= area.left && box.right <= area.right && box.top >= area.top && box.bottom <= area.bottom
                && !taken.some(other => overlaps(other, box));
        };
        const box = boxAt(tops.find(clear) ?? tops[0]);
        taken.push(box);
        context.fillStyle = "rgba(255, 255, 255, 0.82)"; // the lines show through, the text stays legible
        context.fillRect(box.left, box.top, width, height);
        context.fillStyle = colours.extras;
        context.textAlign = "left";
        context.textBaseline = "top";
        lines.forEach((text, i) => context.fillText(text, box.left, box.top + i * line));
    }
}

function drawStudyLegend(context, style, entries, left, right, top) {
    const iconWidth = STUDY_LEGEND_ICON_WIDTH;
    const line = style.textHeight;
    const columnWidth = (right - left) / STUDY_LEGEND_COLUMNS;
    context.textAlign = "left";
    context.textBaseline = "middle";
    entries.forEach((entry, i) => {
        const ex = left + (i % STUDY_LEGEND_COLUMNS) * columnWidth;
        const ey = top + Math.floor(i / STUDY_LEGEND_COLUMNS) * (line + 4) + (line + 4) / 2;
        if (entry.curve)
            strokeStudyCurve(context, entry.curve, style, [[ex, ey], [ex + iconWidth, ey]]);
        else
            drawStudyCross(context, style, ex + iconWidth / 2, ey);
        context.fillStyle = style.colours.ink;
        context.fillText(entry.caption, ex + iconWidth + STUDY_GAP, ey);
    });
}
