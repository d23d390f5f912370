"use strict";
// The report page: one A4 portrait page with the calculated motor's ratings,
// its five parameters, its characteristic table and its whole chart, laid
// out as the desktop program lays it out, at 96 units to the inch; a
// motor's worked solution follows on a page of its own. The PDF is written
// by jsPDF (texts stay texts, in Liberation Sans); the printed pages are the
// same layout drawn into the page's print-only section.

const REPORT = {
    width: 680, height: 1009, margin: 56.69, // the printable area of A4 with 15 mm margins
    rowHeight: 18, sectionGap: 14, tableRowHeight: 19, headerColumnWidth: 78, labelWidth: 330,
    paragraphIndent: 16, paragraphGap: 4, wrappedLineHeight: 15,
    mostSubtitleLines: 8, // more would leave the chart too little room
};

// Draws the page through a small painter (text in a box, rectangles, the
// chart on a 2D context), so that the PDF and the printout share one layout.
// A subtitle (a variant, a student) goes under the title; without a chart
// model the page has no chart (an answer key's page).
function layOutReport(painter, texts, motor, chartModel, subtitle = "") {
    const area = {left: 0, width: REPORT.width};
    let y = 0;
    painter.text(texts.report.title, area.left, y, area.width, 28, {size: 20, bold: true, align: "center"});
    y += 28 + REPORT.sectionGap;
    // A heading wider than the page (a student's long name) goes on to the
    // next line as the desktop program breaks it: between words, and a word
    // wider than a line from a line of its own; one longer than `mostLines`
    // lines ends in "…" on the last.
    const heading = (line, mostLines = 1) => {
        const style = {size: 14, bold: true};
        const fits = text => painter.wrap(text, area.width, style).length === 1;
        let parts = [];
        for (const word of line.split(" ")) {
            const last = parts.length - 1;
            if (last >= 0 && fits(`${parts[last]} ${word}`))
                parts[last] += ` ${word}`;
            else
                parts.push(...painter.wrap(word, area.width, style));
        }
        if (parts.length > mostLines) {
            parts = parts.slice(0, mostLines);
            let cut = Array.from(parts[mostLines - 1]);
            while (cut.length && !fits(`${cut.join("")}…`))
                cut.pop();
            parts[mostLines - 1] = `${cut.join("")}…`;
        }
        for (const part of parts) {
            painter.text(part, area.left, y, area.width, REPORT.rowHeight, style);
            y += REPORT.rowHeight;
        }
        y += 4;
    };
    if (subtitle)
        heading(subtitle, REPORT.mostSubtitleLines);
    const valueRow = (row, value) => {
        const label = row.label.replace(/\s+/g, " ").trim();
        painter.text(label, area.left + 16, y, REPORT.labelWidth, REPORT.rowHeight, {size: 13});
        painter.text(row.unit ? `${value} ${row.unit}` : value, area.left + 16 + REPORT.labelWidth + 8, y,
                     area.width - 16 - REPORT.labelWidth - 8, REPORT.rowHeight, {size: 13, bold: true});
        y += REPORT.rowHeight;
    };
    heading(texts.report.ratingsHeading);
    texts.ratingRows.forEach((row, i) => valueRow(row, motor.ratings[i]));
    y += REPORT.sectionGap;
    heading(texts.parametersCaption.trim());
    texts.parameterRows.forEach((row, i) => valueRow(row, motor.parameters[i]));
    y += REPORT.sectionGap;
    heading(texts.report.tableHeading);
    const columnWidth = (area.width - REPORT.headerColumnWidth) / 10;
    for (const firstRow of [0, 10]) {
        for (let r = 0; r < 4; ++r) {
            const top = y + r * REPORT.tableRowHeight;
            painter.rect(area.left, top, REPORT.headerColumnWidth, REPORT.tableRowHeight);
            painter.text(texts.report.tableRowNames[r], area.left + 4, top, REPORT.headerColumnWidth - 4,
                         REPORT.tableRowHeight, {size: 12, bold: true});
            for (let j = 0; j < 10; ++j) {
                const row = firstRow + j;
                const value = r === 0 ? texts.slipHeaders[row] : motor.cells[3 * row + r - 1];
                const x = area.left + REPORT.headerColumnWidth + j * columnWidth;
                painter.rect(x, top, columnWidth, REPORT.tableRowHeight);
                painter.text(value, x, top, columnWidth, REPORT.tableRowHeight, {size: 12, bold: r === 0, align: "center"});
            }
        }
        y += 4 * REPORT.tableRowHeight + 8;
    }
    if (!chartModel)
        return;
    y += REPORT.sectionGap;
    // Smaller, in the middle, where a long subtitle leaves less room below.
    const scale = Math.min(area.width / CHART_SIZE.width, (REPORT.height - y) / CHART_SIZE.height);
    painter.chart(chartModel, area.left + (area.width - CHART_SIZE.width * scale) / 2, y, scale);
}

// The worked solution: its heading, then a paragraph per line, indented as
// the report's rows and wrapped between words where wider than the page; a
// solution longer than the page goes on to the next.
function layOutSolution(painter, texts, lines) {
    const step = {size: 13};
    const width = REPORT.width - REPORT.paragraphIndent;
    painter.text(texts.captions.solutionWindowTitle, 0, 0, REPORT.width, REPORT.rowHeight, {size: 14, bold: true});
    let y = REPORT.rowHeight + 4;
    for (const line of lines) {
        const parts = painter.wrap(line, width, step);
        const height = Math.max(parts.length * REPORT.wrappedLineHeight, REPORT.rowHeight);
        if (y + height > REPORT.height) {
            painter.nextPage();
            y = 0;
        }
        const partHeight = height / parts.length;
        parts.forEach((part, i) => painter.text(part, REPORT.paragraphIndent, y + i * partHeight, width, partHeight, step));
        y += height + REPORT.paragraphGap;
    }
}

// The whole characteristic of the calculated motor, whatever the chart
// window is zoomed to, with the extras chosen there.
function wholeMotorChart(motor, extras, chosen, format) {
    const model = {points: motor.chartPoints, extras, chosen, torque: [0, 5], slip: [0, 1], format};
    model.torque = fittedTorqueRange(model, model.torque);
    return model;
}

// The PDF's fonts are Liberation Sans cut down to the characters the
// program writes (fonts.characters, ranges of code points), and jsPDF
// draws a character its font lacks as a box or nothing. So in the PDF alone
// such a character of a name is "?", or nothing where it is one never seen
// (a direction mark, a joiner); a letter typed as a letter and its accent
// is drawn as the one letter.
function pdfDrawable(fonts) {
    const has = code => fonts.characters.some(([first, last]) => code >= first && code <= last);
    const unseen = /\p{Default_Ignorable_Code_Point}/u;
    return text => Array.from(text.normalize("NFC"), c => has(c.codePointAt(0)) ? c : unseen.test(c) ? "" : "?").join("");
}

function reportPdf(texts, motor, chartModel, fonts) {
    return reportDocument(texts, [{motor, chartModel, solution: motor.solution}], fonts).output("blob");
}

// A PDF of reports, each {motor, chartModel, subtitle, solution}: its page,
// then the worked solution's lines where given (not in an answer key); dated
// `created` where given (a group's reports carry their list's date, as the
// command line's do).
function reportDocument(texts, pages, fonts, created) {
    const doc = new window.jspdf.jsPDF({unit: "px", format: "a4", hotfixes: ["px_scaling"], compress: true});
    doc.addFileToVFS("LiberationSans-Regular.ttf", fonts.regular);
    doc.addFont("LiberationSans-Regular.ttf", "Liberation Sans", "normal");
    doc.addFileToVFS("LiberationSans-Bold.ttf", fonts.bold);
    doc.addFont("LiberationSans-Bold.ttf", "Liberation Sans", "bold");
    doc.setProperties({title: texts.report.title, creator: "motorchar"});
    if (created)
        doc.setCreationDate(created);
    const origin = REPORT.margin;
    const useFont = ({size, bold = false}) => {
        doc.setFont("Liberation Sans", bold ? "bold" : "normal");
        doc.setFontSize(size * 0.75); // pixels of 1/96 inch, in points
    };
    const drawable = pdfDrawable(fonts);
    const painter = {
        text(line, x, y, width, height, style) {
            const {align = "left"} = style;
            useFont(style);
            const at = align === "center" ? origin + x + width / 2 : origin + x;
            doc.text(drawable(line), at, origin + y + height / 2, {align, baseline: "middle"});
        },
        rect(x, y, width, height) {
            doc.rect(origin + x, origin + y, width, height);
        },
        // The line in parts no wider than `width`, broken between words.
        wrap(line, width, style) {
            useFont(style);
            return doc.splitTextToSize(drawable(line), width);
        },
        nextPage() {
            doc.addPage();
        },
        chart(model, x, y, scale) {
            const context = doc.context2d;
            context.save();
            context.translate(origin + x, origin + y);
            context.scale(scale, scale);
            drawChart(context, model);
            context.restore();
        },
    };
    pages.forEach(({motor, chartModel, subtitle, solution}, i) => {
        if (i > 0)
            doc.addPage();
        doc.setLineWidth(0.75);
        layOutReport(painter, texts, motor, chartModel, subtitle);
        if (solution && solution.length) {
            doc.addPage();
            layOutSolution(painter, texts, solution);
        }
    });
    return doc;
}

// The printed pages: the same layout in the print-only section, a block
// for each page, the chart drawn on a canvas at print resolution.
function fillPrintedReport(section, texts, motor, chartModel) {
    let page;
    const nextPage = () => {
        page = element("div", {class: "report-page"});
        section.append(page);
    };
    const measure = document.createElement("canvas").getContext("2d");
    const painter = {
        text(line, x, y, width, height, {size, bold = false, align = "left"}) {
            page.append(element("div", {class: "report-text", text: line, style: {
                left: `${x}px`, top: `${y}px`, width: `${width}px`, height: `${height}px`, lineHeight: `${height}px`,
                fontSize: `${size}px`, fontWeight: bold ? "bold" : "normal", textAlign: align}}));
        },
        rect(x, y, width, height) {
            page.append(element("div", {class: "report-cell", style: {
                left: `${x}px`, top: `${y}px`, width: `${width}px`, height: `${height}px`}}));
        },
        // The line in parts no wider than `width`, broken between words (a
        // word wider than that alone on its line).
        wrap(line, width, {size, bold = false}) {
            measure.font = `${bold ? "bold " : ""}${size}px "Liberation Sans", sans-serif`;
            const parts = [];
            for (const word of line.split(" ")) {
                const last = parts.length - 1;
                if (last >= 0 && measure.measureText(`${parts[last]} ${word}`).width <= width)
                    parts[last] += ` ${word}`;
                else
                    parts.push(word);
            }
            return parts;
        },
        nextPage,
        chart(model, x, y, scale) {
            const resolution = 3;
            const canvas = element("canvas", {class: "report-chart", width: CHART_SIZE.width * resolution,
                                              height: CHART_SIZE.height * resolution, style: {
                left: `${x}px`, top: `${y}px`, width: `${CHART_SIZE.width * scale}px`, height: `${CHART_SIZE.height * scale}px`}});
            const context = canvas.getContext("2d");
            context.scale(resolution, resolution);
            drawChart(context, model);
            page.append(canvas);
        },
    };
    section.replaceChildren();
    nextPage();
    layOutReport(painter, texts, motor, chartModel);
    if (motor.solution && motor.solution.length) {
        nextPage();
        layOutSolution(painter, texts, motor.solution);
    }
}
