"use strict";
// The study's figure on a canvas, as the module lays it out at the canvas's
// size (study/figure_layout.h, the layout the desktop draws too): the axes
// in the natural chart's look, the regions' bands, the curves with their
// line styles, the landmarks and their labels, the bench's points and the
// legend under the plot.

function drawStudyChart(context, figure, width, height) {
    const style = chartStyle(), colours = style.colours, layout = figure.axes;
    const {left, top, right, bottom} = layout;
    const x = torque => layout.left + (torque - layout.torque[0]) / (layout.torque[1] - layout.torque[0]) * (right - left);
    const y = up => {
        const along = (up - layout.slip[0]) / (layout.slip[1] - layout.slip[0]) * (bottom - top);
        return layout.upwards ? bottom - along : top + along;
    };
    context.save();
    context.fillStyle = colours.background;
    context.fillRect(0, 0, width, height);
    context.font = chartFont();

    // Inside the frame: the regions' bands, the grid, the curves, the points.
    context.save();
    context.beginPath();
    context.rect(left, top, right - left + 1, bottom - top + 1);
    context.clip();
    context.textBaseline = "top";
    for (const band of figure.bands) {
        context.fillStyle = colours[`${band.region}Band`];
        context.fillRect(left, band.top, right - left, band.bottom - band.top);
        context.fillStyle = colours.regionName;
        context.textAlign = band.nameRightAligned ? "right" : "left";
        context.fillText(band.name, band.nameX, band.nameTop);
    }
    strokeGrid(context, style, layout);
    for (const curve of figure.curves)
        strokeStudyLine(context, curve.dashes, style, curve.points.map(([torque, up]) => [x(torque), y(up)]));
    for (const [torque, up] of figure.measured)
        drawStudyCross(context, style, x(torque), y(up));
    context.lineWidth = style.landmarkPenWidth;
    context.strokeStyle = colours.extras;
    context.fillStyle = colours.landmarkFill;
    for (const [torque, up] of figure.landmarks)
        drawDiamond(context, x(torque), y(up), style.landmarkSize / 2);
    for (const label of figure.labels) {
        context.fillStyle = style.labelBacking;
        context.fillRect(label.left, label.top, label.width, label.height);
        context.fillStyle = colours.extras;
        context.textAlign = "left";
        label.lines.forEach((text, i) => context.fillText(text, label.left, label.top + i * style.textHeight));
    }
    context.restore();

    drawAxes(context, style, layout, figure.torqueTitle, figure.upTitle);
    context.textAlign = "left";
    context.textBaseline = "middle";
    for (const entry of figure.legend) {
        if (entry.dashes)
            strokeStudyLine(context, entry.dashes, style, [[entry.iconLeft, entry.middle], [entry.iconRight, entry.middle]]);
        else
            drawStudyCross(context, style, (entry.iconLeft + entry.iconRight) / 2, entry.middle);
        context.fillStyle = colours.ink;
        context.fillText(entry.caption, entry.captionLeft, entry.middle);
    }
    context.restore();
}

function strokeStudyLine(context, dashes, style, pixels) {
    context.strokeStyle = style.colours.ink;
    context.lineWidth = style.studyLineWidth;
    context.lineCap = "butt";
    context.lineJoin = "round";
    context.setLineDash(dashes.map(length => length * style.studyLineWidth));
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
