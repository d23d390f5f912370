"use strict";
// "Дослідження характеристики": the calculated motor beyond its natural
// characteristic, as the desktop's window shows it. The student types the
// factors, the range and the bench's points; the module builds the study
// (web/study_events.cpp, the desktop's and the command line's code) and
// hands back the results, the conclusion and the figure laid out, or why it
// could not be built. The window is laid out by its form's Qt layouts. The
// hosted site fetches this script with the study's module (study_entry.js).

const studyControls = {};
// The motor the shown study is of (its texts as the module was given them), null for none.
let studiedMotor = null;

// A label with its mnemonic for a control, which it names for assistive technology.
function studyLabel(name, text, field) {
    field.setAttribute("aria-label", text.replace("&", "").replace(/:$/, ""));
    return element("label", {id: `StudyWindow-${name}`, for: field.id, class: "study-label"}, ...caption(text));
}

function studyField(name, description) {
    return element("input", {id: `StudyWindow-${name}`, type: "text", class: "edit study-edit", spellcheck: "false",
                             "aria-description": description});
}

function studyChoices(name, choices) {
    return element("select", {id: `StudyWindow-${name}`, class: "edit study-edit"},
                   ...choices.map((text, index) => element("option", {value: index, text})));
}

function studyText(name, {readonly = false, wrap = "off", label} = {}) {
    return element("textarea", {id: `StudyWindow-${name}`, class: "study-text", spellcheck: "false", wrap, readonly,
                                "aria-label": label});
}

function buildStudyWindow() {
    const window_ = makeWindow("StudyWindow", captions.studyWindowTitle, designedSize("StudyWindow"),
                               {icon: motorcharPictures.table});
    window_.body.classList.add("study");
    const choices = pageTexts.studyChoices;
    const voltage = studyField("VoltageFactors", captions.factorsDescription);
    const rotor = studyField("RotorFactors", captions.factorsDescription);
    const frequency = studyField("FrequencyFactors", captions.factorsDescription);
    const range = studyField("SlipRange", captions.slipRangeDescription);
    const axes = studyChoices("ChartAxes", choices.axes);
    const points = studyText("MeasuredPoints");
    points.setAttribute("aria-description", captions.measuredPointsDescription);
    const column = studyChoices("MeasuredColumn", choices.measuredColumn);
    const build = element("button", {id: "StudyWindow-BuildButton", type: "button", class: "push-button study-build"},
                          ...caption(captions.buildStudyCommand));
    const failures = studyText("Failures", {readonly: true, wrap: "soft", label: captions.studyFailuresName});
    failures.hidden = true;
    const canvas = element("canvas", {id: "StudyWindow-Canvas"});
    const chart = element("div", {id: "StudyWindow-StudyChart", class: "study-chart", role: "img",
                                  "aria-label": captions.studyChartName}, canvas);
    const results = studyText("StudyResults", {readonly: true});
    const conclusion = studyText("Conclusion", {wrap: "soft"});
    conclusion.disabled = true;
    const save = element("button", {id: "StudyWindow-SaveButton", type: "button", class: "push-button"},
                         ...caption(captions.saveAsEntry));
    const print = element("button", {id: "StudyWindow-PrintButton", type: "button", class: "push-button"},
                          ...caption(captions.printStudyCommand));
    save.disabled = print.disabled = true;
    const panel = element("div", {id: "StudyWindow-ConditionsPanel"});
    const nodes = {
        ConditionsPanel: panel,
        VoltageLabel: studyLabel("VoltageLabel", captions.voltageFactorsLabel, voltage), VoltageFactors: voltage,
        RotorLabel: studyLabel("RotorLabel", captions.rotorFactorsLabel, rotor), RotorFactors: rotor,
        FrequencyLabel: studyLabel("FrequencyLabel", captions.frequencyFactorsLabel, frequency),
        FrequencyFactors: frequency,
        RangeLabel: studyLabel("RangeLabel", captions.slipRangeLabel, range), SlipRange: range,
        AxesLabel: studyLabel("AxesLabel", captions.chartAxesLabel, axes), ChartAxes: axes,
        PointsLabel: studyLabel("PointsLabel", captions.measuredPointsLabel, points), MeasuredPoints: points,
        ColumnLabel: studyLabel("ColumnLabel", captions.measuredColumnLabel, column), MeasuredColumn: column,
        BuildButton: build, Failures: failures, StudyChart: chart,
        ResultsLabel: studyLabel("ResultsLabel", captions.studyResultsLabel, results), StudyResults: results,
        ConclusionLabel: studyLabel("ConclusionLabel", captions.conclusionLabel, conclusion), Conclusion: conclusion,
        SaveButton: save, PrintButton: print,
    };
    window_.body.append(laidOut("StudyWindow", nodes));
    Object.assign(studyControls, {window_, voltage, rotor, frequency, range, axes, points, column, build, failures,
                                  canvas, chart, results, conclusion, save, print, conclusionShown: null,
                                  rangeShown: ""});

    build.addEventListener("click", buildStudy);
    save.addEventListener("click", saveStudyAs);
    print.addEventListener("click", printStudy);
    for (const field of [voltage, rotor, frequency, range])
        field.addEventListener("keydown", event => {
            if (event.key === "Enter" && !build.disabled) {
                event.preventDefault();
                build.click();
            }
        });
    axes.addEventListener("change", () => {
        if (studiedMotor)
            drawStudyFigure();
    });
    new ResizeObserver(drawStudyFigure).observe(chart);
}

function studyCall(name, types, values) {
    return studyModule.UTF8ToString(studyModule.ccall(name, "number", types, values));
}

// The calculated motor's texts as the study module reads them: the ratings and parameters, a line each.
function studyMotorTexts(motor) {
    return [...motor.ratings, ...motor.parameters].join("\n");
}

// Whether a calculated motor can be studied; the range's first text is the
// natural table's in its number format, until the student types another.
// A study of a motor no longer calculated goes.
function showStudyMotor() {
    const motor = calculatedMotor();
    const {build, range} = studyControls;
    build.disabled = !motor;
    const format = motor || pageFormat;
    const natural = studyCall("motorchar_study_natural_range", ["number", "string"],
                              [format.decimalSeparator.charCodeAt(0), format.groupSeparator]);
    if (range.value === studyControls.rangeShown && natural !== studyControls.rangeShown) {
        range.value = natural;
        studyControls.rangeShown = natural;
    }
    if (studiedMotor !== null && studiedMotor !== (motor && studyMotorTexts(motor)))
        clearStudy();
}

function buildStudy() {
    const motor = calculatedMotor();
    if (!motor)
        return;
    const c = studyControls;
    const texts = studyMotorTexts(motor);
    const built = JSON.parse(studyCall(
        "motorchar_study_build", ["string", "number", "string", "string", "string", "string", "string", "string",
                                  "number", "number"],
        [texts, motor.decimalSeparator.charCodeAt(0), motor.groupSeparator, c.voltage.value, c.rotor.value,
         c.frequency.value, c.range.value, c.points.value, Number(c.column.value), Number(c.axes.value)]));
    if (built.failures) {
        showStudyFailures(built.failures);
        announce(c.failures.value);
        return;
    }
    studiedMotor = texts;
    c.failures.hidden = true;
    c.failures.value = "";
    drawStudyFigure();
    showStudyResults(built.results.join("\n"));
    // The student's wording stays while it is about the same points.
    c.conclusion.disabled = built.conclusion === null;
    c.save.disabled = c.print.disabled = false;
    if (built.conclusion !== null && built.conclusion !== c.conclusionShown) {
        c.conclusionShown = built.conclusion;
        c.conclusion.value = built.conclusion;
    }
    announce(captions.studyBuilt);
}

// Why the build failed, a line each, as high as its lines up to the form's height.
function showStudyFailures(lines) {
    const {failures} = studyControls;
    failures.value = lines.join("\n");
    failures.hidden = false;
    failures.style.height = "auto";
    failures.style.height = `${failures.scrollHeight}px`;
}

function showStudyResults(text) {
    const {results} = studyControls;
    if (results.value !== text) {
        results.value = text;
        results.setSelectionRange(0, 0); // the caret back on the first line
        results.scrollTo(0, 0);
    }
}

function clearStudy() {
    studiedMotor = null;
    const c = studyControls;
    c.failures.hidden = true;
    c.failures.value = "";
    drawStudyFigure();
    showStudyResults("");
    c.conclusion.disabled = c.save.disabled = c.print.disabled = true;
}

// The study's figure in the axes chosen, laid out `width` × `height`; before
// a study, the empty frame.
function studyFigure(width, height) {
    if (studiedMotor === null)
        return JSON.parse(studyCall("motorchar_study_frame", ["number", "number"], [width, height]));
    return JSON.parse(studyCall("motorchar_study_figure", ["number", "number", "number"],
                                [Number(studyControls.axes.value), width, height]));
}

// The figure on the canvas, at the canvas's size.
function drawStudyFigure() {
    const {canvas, chart} = studyControls;
    const width = chart.clientWidth, height = chart.clientHeight;
    if (width === 0 || height === 0)
        return;
    const ratio = window.devicePixelRatio || 1;
    canvas.width = Math.round(width * ratio);
    canvas.height = Math.round(height * ratio);
    canvas.style.width = `${width}px`;
    canvas.style.height = `${height}px`;
    const context = canvas.getContext("2d");
    context.scale(ratio, ratio);
    const figure = studyFigure(width, height);
    drawStudyChart(context, figure, width, height);
    canvas.dataset.curves = String(figure.curves.length);
}

// Saving and printing the study go as the main window's "Зберігти як ..."
// and "Друкувати ...", of the report with the study in the axes chosen and
// the conclusion as the student left it (the module writes it, as the
// desktop does); the table is the study's and the picture its figure.
function studyInReport() {
    const motor = calculatedMotor();
    if (!motor || studiedMotor !== studyMotorTexts(motor))
        return null;
    const axes = Number(studyControls.axes.value), conclusion = studyControls.conclusion.value;
    return {
        motor,
        figure: studyFigure(chartStyle().width, chartStyle().height),
        layout: () => JSON.parse(studyCall("motorchar_study_report_layout", ["number", "string"], [axes, conclusion])),
        document: () => JSON.parse(studyCall("motorchar_study_report_document", ["number", "string", "number", "number"],
                                             [axes, conclusion, chartStyle().width, chartStyle().height])),
    };
}

// The study's figure as a picture of the chart's size, `scale` times as many pixels.
function studyPng(figure, scale = 1) {
    return drawnPng(context => drawStudyChart(context, figure, chartStyle().width, chartStyle().height), scale);
}

// The file of the kind, or null where the writer it needs cannot be had.
async function studyFile(suffix, studied) {
    if (suffix === "csv")
        return new Blob([moduleBytes("motorchar_study_csv", studyModule)], {type: "text/csv"});
    if (suffix === "png")
        return studyPng(studied.figure);
    if (suffix === "odt") {
        if (!await zipWriter())
            return null;
        // Drawn three times over, sharp in print, as the natural figure.
        const pictures = [await figurePng(studied.motor, chart.extras), await studyPng(studied.figure, 3)];
        return packedDocument(studied.document(), pictures, new Date());
    }
    if (!await pdfWriter())
        return null;
    return reportPdf(pageTexts, studied.layout(), figureOf(studied.motor, chart.extras), motorcharPdfFonts, studied.figure);
}

function saveStudyAs() {
    const studied = studyInReport();
    if (studied)
        saveFileAs(suffix => studyFile(suffix, studied));
}

function printStudy() {
    const studied = studyInReport();
    if (!studied)
        return;
    fillPrintedReport(document.getElementById("report"), studied.layout(), figureOf(studied.motor, chart.extras),
                      studied.figure);
    window.print();
}
