"use strict";
// The chart window: the chart drawn by chart.js, and what the pointer and
// the keyboard do over it.

// ---------------------------------------------------------------- chart window
//
// The chart's view: a rectangle dragged down and to the right with the left
// button zooms into it in eight animated steps; dragged the other way, or a
// double click, goes back to the whole view; the right button drags the
// plot, and a right click without dragging opens the chart's menu. Over a
// marker the pointer shows its tooltip, elsewhere a read-out of the values
// under it. From the keyboard, the arrow keys, Home and End go from point
// to point in order of slip, each point's tooltip shown and announced.

const chart = {
    points: [], extras: null, chosen: {curve: false, landmarks: false},
    torque: [0, 5], slip: [0, 1], layout: null, canvas: null, cursorSlip: null,
    tooltip: null, readout: null, selection: null, animation: null,
};

function chartModel() {
    return {points: chart.points, extras: chart.extras, chosen: chart.chosen, torque: chart.torque, slip: chart.slip,
            format: pageFormat};
}

function redrawChart() {
    chart.layout = drawChart(chart.canvas.getContext("2d"), chartModel());
}

function fitTorqueAxis() {
    chart.torque = fittedTorqueRange(chartModel(), chart.torque);
}

function wholeTorqueRange() {
    return torqueRange(chart.points) || chart.torque;
}

function zoomTo(torque, slip) {
    clearInterval(chart.animation);
    const fromTorque = chart.torque, fromSlip = chart.slip;
    let step = 0;
    const blend = (a, b, t) => [a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t];
    chart.animation = setInterval(() => {
        ++step;
        chart.torque = blend(fromTorque, torque, step / 8);
        chart.slip = blend(fromSlip, slip, step / 8);
        redrawChart();
        if (step === 8)
            clearInterval(chart.animation);
    }, 25);
}

function chartPosition(event) {
    const box = chart.canvas.getBoundingClientRect();
    return [event.clientX - box.left, event.clientY - box.top];
}

function insidePlot([x, y]) {
    const {left, right, top, bottom} = chart.layout;
    return x >= left && x <= right && y >= top && y <= bottom;
}

function showChartTip(text, [x, y]) {
    chart.readout.hidden = true;
    chart.tooltip.textContent = text;
    chart.tooltip.hidden = false;
    chart.tooltip.style.left = `${x + 12}px`;
    chart.tooltip.style.top = `${y + 16}px`;
}

function hideChartTip() {
    chart.tooltip.hidden = true;
}

function pointerMoved(event) {
    const position = chartPosition(event);
    if (chart.selection || !insidePlot(position)) {
        chart.readout.hidden = true;
        hideChartTip();
        return;
    }
    let nearest = null, nearestDistance = 6;
    for (const point of chart.points) {
        const [x, y] = toPixel(chart.layout, chartModel(), ...point);
        const distance = Math.hypot(x - position[0], y - position[1]);
        if (distance <= nearestDistance) {
            nearestDistance = distance;
            nearest = point;
        }
    }
    if (nearest) {
        showChartTip(moduleCall("motorchar_marker_tooltip", nearest[0], nearest[1]), position);
        return;
    }
    hideChartTip();
    const [torque, slip] = toValue(chart.layout, chartModel(), ...position);
    chart.readout.textContent = moduleCall("motorchar_pointer_readout", slip, torque);
    chart.readout.hidden = false;
    chart.readout.style.left = `${chart.layout.right - chart.readout.offsetWidth - 4}px`;
    chart.readout.style.top = `${chart.layout.top + 4}px`;
}

function chartMouse(canvas) {
    let press = null, last = null;
    canvas.addEventListener("pointerdown", event => {
        if (event.button !== 0 && event.button !== 2)
            return;
        canvas.setPointerCapture(event.pointerId);
        press = {button: event.button, at: chartPosition(event)};
        last = press.at;
        if (event.button === 0) {
            chart.selection = element("div", {class: "selection-rect"});
            canvas.parentElement.append(chart.selection);
        }
    });
    canvas.addEventListener("pointermove", event => {
        if (!press) {
            pointerMoved(event);
            return;
        }
        const at = chartPosition(event);
        if (press.button === 2) {
            const [t0, s0] = toValue(chart.layout, chartModel(), ...last);
            const [t1, s1] = toValue(chart.layout, chartModel(), ...at);
            chart.torque = [chart.torque[0] + t0 - t1, chart.torque[1] + t0 - t1];
            chart.slip = [chart.slip[0] + s0 - s1, chart.slip[1] + s0 - s1];
            redrawChart();
        } else {
            Object.assign(chart.selection.style, {
                left: `${Math.min(press.at[0], at[0])}px`, top: `${Math.min(press.at[1], at[1])}px`,
                width: `${Math.abs(at[0] - press.at[0])}px`, height: `${Math.abs(at[1] - press.at[1])}px`});
        }
        last = at;
    });
    canvas.addEventListener("pointerup", event => {
        if (!press)
            return;
        const at = chartPosition(event);
        const [dx, dy] = [at[0] - press.at[0], at[1] - press.at[1]];
        if (press.button === 2 && Math.abs(dx) + Math.abs(dy) < 10) {
            openChartMenu(event.clientX, event.clientY);
        } else if (press.button === 0) {
            chart.selection.remove();
            chart.selection = null;
            if (Math.abs(dx) + Math.abs(dy) >= 1) {
                if (dx > 0 && dy > 0) {
                    const [t0, s0] = toValue(chart.layout, chartModel(), ...press.at);
                    const [t1, s1] = toValue(chart.layout, chartModel(), ...at);
                    zoomTo([t0, t1], [s0, s1]);
                } else {
                    zoomTo(wholeTorqueRange(), [0, 1]);
                }
            }
        }
        press = null;
    });
    canvas.addEventListener("dblclick", () => zoomTo(wholeTorqueRange(), [0, 1]));
    canvas.addEventListener("contextmenu", event => event.preventDefault());
    canvas.addEventListener("pointerleave", () => {
        chart.readout.hidden = true;
        hideChartTip();
    });
}

function openChartMenu(x, y) {
    const entries = [["curve", captions.showCurveEntry], ["landmarks", captions.markPointsEntry]];
    contextMenu(x, y, entries.map(([key, text]) => [text, () => {
        chart.chosen = {...chart.chosen, [key]: !chart.chosen[key]};
        fitTorqueAxis();
        redrawChart();
    }, chart.chosen[key]]));
}

// The points the keyboard visits, in order of slip: the markers, and the
// landmarks while they are drawn.
function chartStops() {
    const stops = chart.points.map(([torque, slip]) => ({torque, slip,
        text: moduleCall("motorchar_marker_tooltip", torque, slip)}));
    if (drawnExtras(chartModel()).landmarks)
        chart.extras.landmarks.forEach(([torque, slip], i) => stops.push({torque, slip, text: chart.extras.landmarkTexts[i]}));
    return stops.map((stop, i) => ({...stop, i})).sort((a, b) => a.slip - b.slip || a.i - b.i);
}

function chartKeys(event) {
    if (event.key === "ContextMenu" || (event.shiftKey && event.key === "F10")) {
        event.preventDefault();
        const box = chart.canvas.getBoundingClientRect();
        openChartMenu(box.left + (chart.layout.left + chart.layout.right) / 2, box.top + (chart.layout.top + chart.layout.bottom) / 2);
        return;
    }
    const stops = chartStops();
    if (stops.length === 0 || !["ArrowRight", "ArrowDown", "ArrowLeft", "ArrowUp", "Home", "End"].includes(event.key))
        return;
    event.preventDefault();
    let at = 0;
    const placed = chart.cursorSlip !== null;
    if (placed) {
        while (at + 1 < stops.length && stops[at].slip < chart.cursorSlip)
            ++at;
    }
    if ((event.key === "ArrowRight" || event.key === "ArrowDown") && placed && at + 1 < stops.length)
        ++at;
    else if ((event.key === "ArrowLeft" || event.key === "ArrowUp") && placed && at > 0)
        --at;
    else if (event.key === "Home")
        at = 0;
    else if (event.key === "End")
        at = stops.length - 1;
    const stop = stops[at];
    chart.cursorSlip = stop.slip;
    showChartTip(stop.text, toPixel(chart.layout, chartModel(), stop.torque, stop.slip));
    announce(stop.text);
}

function buildChartWindow() {
    const {width, height} = chartStyle();
    const window_ = makeWindow("Form3", captions.chartWindowTitle, [width, height], {icon: motorcharPictures.chart});
    const canvas = element("canvas", {id: "Chart1", width, height, tabindex: 0, role: "img",
                                      "aria-label": captions.chartTitle,
                                      "aria-description": captions.chartDescription});
    chart.tooltip = element("div", {id: "ChartToolTip", class: "chart-tip", role: "tooltip", hidden: true});
    chart.readout = element("div", {id: "PointerReadout", class: "pointer-readout", hidden: true});
    window_.body.append(canvas, chart.tooltip, chart.readout);
    chart.canvas = canvas;
    chartMouse(canvas);
    canvas.addEventListener("keydown", chartKeys);
    canvas.addEventListener("blur", () => {
        chart.cursorSlip = null;
        hideChartTip();
    });
    redrawChart();
    // The hosted page's letters beyond the main window's come after the
    // start: the chart is drawn again in them once they are in.
    document.fonts.addEventListener("loadingdone", redrawChart);
    // The chart plots the table as it stands each time it is turned to.
    window_.onActivate = () => setTimeout(() => raise(EVENT.PlotChart));
    window_.onShow = () => canvas.focus();
}

// The markers and the calculated motor's extras as the state has them; the
// torque axis is fitted anew when the markers change, or the extras drawn.
function showChartState(points, extras) {
    const markersChanged = JSON.stringify(points) !== JSON.stringify(chart.points);
    const extrasChanged = JSON.stringify(extras) !== JSON.stringify(chart.extras);
    chart.points = points;
    chart.extras = extras;
    if (markersChanged || (extrasChanged && (chart.chosen.curve || chart.chosen.landmarks))) {
        fitTorqueAxis();
        redrawChart();
    }
}
