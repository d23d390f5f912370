"use strict";
// The report's pages: its title page, the calculated motor's data, the
// calculation worked out, its table and its whole chart on A4, and room for
// the conclusions. The module lays them out (motorchar_report_layout: every
// text at its place, every table cell, the chart's box, at 96 units to the
// inch from the top left of the text area), as it does for the desktop;
// here they are only drawn: into a PDF by the page's PDF writer (texts stay
// texts, in Liberation Serif, with no kerning, as the layout measured them;
// the chart's own in Liberation Sans), and into the page's print-only
// section for the printer.

// What a report's figure shows besides the markers: the curve, and the rated
// and critical points.
const FIGURE_EXTRAS = {curve: true, landmarks: true};

// Draws each page of `layout` through a small painter: a new page before
// every page but the first, each text at its baseline, each cell's border,
// the chart scaled into its box where there is a chart model, and the
// study's figure into its box where there is a study (drawn as the study
// window draws it, at the chart's size).
function drawReportLayout(painter, layout, chartModel, studyFigure) {
    const {width, height} = chartStyle();
    layout.pages.forEach((page, i) => {
        if (i > 0)
            painter.nextPage();
        for (const [x, y, width, height] of page.cells)
            painter.rect(x, y, width, height);
        for (const [bold, size, x, baseline, line] of page.texts)
            painter.text(line, x, baseline, {size, bold: bold === 1});
        if (page.chart && chartModel) {
            const [x, y, boxWidth] = page.chart;
            painter.picture(context => drawChart(context, chartModel), x, y, boxWidth / width);
        }
        if (page.studyChart && studyFigure) {
            const [x, y, boxWidth] = page.studyChart;
            painter.picture(context => drawStudyChart(context, studyFigure, width, height), x, y, boxWidth / width);
        }
    });
}

// The whole characteristic of the calculated motor, whatever the chart
// window is zoomed to, with the extras chosen.
function wholeMotorChart(motor, extras, chosen, format) {
    const model = {points: motor.chartPoints, extras, chosen, torque: [0, 5], slip: [0, 1], format};
    model.torque = fittedTorqueRange(model, model.torque);
    return model;
}

// The PDF's fonts are Liberation Serif and Sans cut down to the characters the
// program writes (fonts.characters, ranges of code points). So in the PDF alone
// such a character of a name is "?", or nothing where it is one never seen
// (a direction mark, a joiner); a letter typed as a letter and its accent
// is drawn as the one letter.
function pdfDrawable(fonts) {
    const has = code => fonts.characters.some(([first, last]) => code >= first && code <= last);
    const unseen = /\p{Default_Ignorable_Code_Point}/u;
    return text => Array.from(text.normalize("NFC"), c => has(c.codePointAt(0)) ? c : unseen.test(c) ? "" : "?").join("");
}

function reportPdf(texts, layout, chartModel, fonts, studyFigure) {
    return reportDocument(texts, [{layout, chartModel, studyFigure}], fonts).blob();
}

// A PDF of reports, each {layout, chartModel, studyFigure} (no chart model:
// an answer key's page; no study figure: a report without the study);
// dated `created` where given (a group's reports carry their list's date,
// as the command line's do).
function reportDocument(texts, reports, fonts, created) {
    const doc = new PdfDocument(fonts, {title: texts.report.title, creator: "motorchar", created});
    doc.setLineWidth(0.75);
    const drawable = pdfDrawable(fonts);
    // The text area's top left, where Qt's PDF writer puts the desktop's:
    // the layout's margins to the whole unit.
    let origin;
    const painter = {
        text(line, x, baseline, {size, bold}) {
            doc.text(drawable(line), origin.left + x, origin.top + baseline, {size, bold});
        },
        rect(x, y, width, height) {
            doc.rect(origin.left + x, origin.top + y, width, height);
        },
        nextPage() {
            doc.addPage();
        },
        picture(draw, x, y, scale) {
            const context = doc.context2d();
            context.save();
            context.translate(origin.left + x, origin.top + y);
            context.scale(scale, scale);
            draw(context);
            context.restore();
        },
    };
    reports.forEach(({layout, chartModel, studyFigure}, i) => {
        if (i > 0)
            painter.nextPage();
        origin = {left: Math.round(layout.left), top: Math.round(layout.top)};
        drawReportLayout(painter, layout, chartModel, studyFigure);
    });
    return doc;
}

// The printed pages: the same items in the print-only section, a block for
// each page, each text set on its baseline (a line box as high as the
// font's ascent and descent puts the baseline at the ascent), the charts
// drawn on canvases at print resolution.
function fillPrintedReport(section, layout, chartModel, studyFigure) {
    let page;
    const nextPage = () => {
        page = element("div", {class: "report-page"});
        section.append(page);
    };
    const painter = {
        text(line, x, baseline, {size, bold}) {
            page.append(element("div", {class: "report-text", text: line, style: {
                left: `${x}px`, top: `${baseline - layout.ascent * size}px`,
                lineHeight: `${(layout.ascent + layout.descent) * size}px`, fontSize: `${size}px`,
                fontWeight: bold ? "bold" : "normal"}}));
        },
        rect(x, y, width, height) {
            page.append(element("div", {class: "report-cell", style: {
                left: `${x}px`, top: `${y}px`, width: `${width}px`, height: `${height}px`}}));
        },
        nextPage,
        picture(draw, x, y, scale) {
            const resolution = 3;
            const canvas = element("canvas", {class: "report-chart", width: chartStyle().width * resolution,
                                              height: chartStyle().height * resolution, style: {
                left: `${x}px`, top: `${y}px`, width: `${chartStyle().width * scale}px`, height: `${chartStyle().height * scale}px`}});
            const context = canvas.getContext("2d");
            context.scale(resolution, resolution);
            draw(context);
            page.append(canvas);
        },
    };
    section.replaceChildren();
    nextPage();
    drawReportLayout(painter, layout, chartModel, studyFigure);
}
