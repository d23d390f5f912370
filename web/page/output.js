"use strict";
// What leaves the page: the copied table and chart, the saved files and the
// printed report, all of the calculated motor.

// ---------------------------------------------------------------- copying and saving

function copyTableKeys(event) {
    if ((event.ctrlKey || event.metaKey) && event.key.toLowerCase() === "c" && !window.getSelection().toString()) {
        event.preventDefault();
        copyTable();
    }
}

function copyTableMenu(event) {
    if (!calculatedMotor())
        return;
    event.preventDefault();
    contextMenu(event.clientX, event.clientY, [[captions.copyTableEntry, copyTable]]);
}

function contextMenu(x, y, entries) {
    closeContextMenu();
    const list = element("div", {id: "context-menu", class: "menu context", role: "menu",
                                 style: {left: `${x + window.scrollX}px`, top: `${y + window.scrollY}px`}});
    for (const [text, command, checked] of entries) {
        const checkable = checked !== undefined;
        const item = element("button", {type: "button", role: checkable ? "menuitemcheckbox" : "menuitem",
                                         class: "menu-entry", "aria-checked": checkable ? String(checked) : false, text});
        item.addEventListener("click", () => {
            closeContextMenu();
            command();
        });
        list.append(item);
    }
    list.addEventListener("keydown", event => {
        const items = [...list.children];
        const at = items.indexOf(document.activeElement);
        if (event.key === "Escape") {
            event.stopPropagation();
            closeContextMenu();
        } else if (event.key === "ArrowDown" || event.key === "ArrowUp") {
            event.preventDefault();
            items[(at + (event.key === "ArrowDown" ? 1 : -1) + items.length) % items.length].focus();
        }
    });
    document.body.append(list);
    list.firstChild.focus();
    setTimeout(() => document.addEventListener("mousedown", closeContextMenuOutside));
}

function closeContextMenuOutside(event) {
    if (!event.target.closest("#context-menu"))
        closeContextMenu();
}

function closeContextMenu() {
    document.removeEventListener("mousedown", closeContextMenuOutside);
    const open = document.getElementById("context-menu");
    if (open)
        open.remove();
}

function calculatedMotor() {
    return JSON.parse(moduleText("motorchar_calculated_motor"));
}

// The calculated motor's report pages, as the module lays them out.
function reportLayout() {
    return JSON.parse(moduleText("motorchar_report_layout"));
}

// Puts the flavours on the clipboard and says so; where the browser refuses,
// the error box says what the desktop says when the clipboard cannot be opened.
async function toClipboard(flavours, announcement) {
    try {
        await navigator.clipboard.write([new ClipboardItem(flavours)]);
        announce(announcement);
    } catch (error) {
        await errorBox("Cannot open clipboard.");
    }
}

async function copyTable() {
    if (!calculatedMotor())
        return;
    await toClipboard({
        "text/plain": new Blob([moduleText("motorchar_table_tab_separated")], {type: "text/plain"}),
        "text/html": new Blob([moduleText("motorchar_table_html")], {type: "text/html"}),
    }, captions.tableCopied);
}

function download(fileName, blob) {
    const link = element("a", {href: URL.createObjectURL(blob), download: fileName});
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}

// "Зберігти як ...": the report, the table or the chart of the calculated
// motor, as a download named after the motor; the kind chosen last is
// offered first.
function saveAs() {
    const motor = calculatedMotor();
    if (motor)
        saveFileAs(suffix => resultFile(suffix, motor));
}

// The dialog of a save: the file's name and kind; `fileOf(suffix)` gives
// the file, or null where the writer it needs cannot be had.
function saveFileAs(fileOf) {
    const kinds = pageTexts.resultFileKinds;
    const lastKind = remembered("motorchar.saveKind");
    let chosen = Math.max(0, kinds.findIndex(kind => kind.suffix === lastKind));
    const name = element("input", {id: "SaveName", class: "save-name", type: "text", "aria-label": "Ім'я файлу",
                                   value: moduleText("motorchar_file_stem"), spellcheck: "false"});
    const choices = element("div", {class: "save-kinds", role: "radiogroup", "aria-label": "Тип файлу"});
    kinds.forEach((kind, i) => {
        const radio = element("input", {type: "radio", name: "save-kind", id: `SaveKind-${kind.suffix}`, value: i,
                                        checked: i === chosen});
        radio.addEventListener("change", () => { chosen = i; });
        choices.append(element("label", {class: "save-kind"}, radio, ` ${kind.filter}`));
    });
    const save = element("button", {type: "button", class: "push-button", id: "SaveButton", text: "Зберегти"});
    const cancel = element("button", {type: "button", class: "push-button", id: "CancelButton", text: "Скасувати"});
    const dialog = element("div", {class: "save-dialog", role: "dialog", "aria-modal": "true", "aria-labelledby": "save-title"},
                           element("div", {class: "title-bar"}, element("span", {id: "save-title", class: "title-text", text: captions.saveAsTitle})),
                           element("div", {class: "save-content"},
                                   element("label", {for: "SaveName", text: "Ім'я файлу:"}), name, choices),
                           element("div", {class: "error-buttons"}, save, cancel));
    const veil = element("div", {class: "modal-veil"}, dialog);
    document.body.append(veil);
    const previousFocus = document.activeElement;
    const close = () => {
        veil.remove();
        if (previousFocus && document.contains(previousFocus))
            previousFocus.focus();
    };
    const accept = async () => {
        const kind = kinds[chosen];
        const stem = name.value.trim().replace(new RegExp(`\\.${kind.suffix}$`, "i"), "") || moduleText("motorchar_file_stem");
        close();
        const fileName = `${stem}.${kind.suffix}`;
        const file = await fileOf(kind.suffix);
        if (!file)
            return errorBox(`Cannot create file "${fileName}": the network is not available.`);
        download(fileName, file);
        remember("motorchar.saveKind", kind.suffix);
        announce(captions.savedPrefix + fileName);
    };
    save.addEventListener("click", accept);
    cancel.addEventListener("click", close);
    dialog.addEventListener("keydown", event => {
        if (event.key === "Escape") {
            event.preventDefault();
            event.stopPropagation();
            close();
        } else if (event.key === "Enter" && event.target !== cancel) {
            event.preventDefault();
            accept();
        }
    });
    name.focus();
    name.select();
}

// What the page remembers between visits, where the browser lets a page
// opened from disk keep it (some do not: then nothing is remembered).
function remembered(key) {
    try {
        return localStorage.getItem(key);
    } catch (error) {
        return null;
    }
}

function remember(key, value) {
    try {
        localStorage.setItem(key, value);
    } catch (error) {
        // Nothing kept: the next Save As offers the report first.
    }
}

// The motor's whole chart, with the extras chosen in the chart window.
function wholeChartOf(motor) {
    return wholeMotorChart(motor, chart.extras, chart.chosen, pageFormat);
}

// The motor's whole chart as the report's figure: with its curve and its
// rated and critical points (the motor's `extras`).
function figureOf(motor, extras) {
    return wholeMotorChart(motor, extras, FIGURE_EXTRAS, pageFormat);
}

// The chart as a picture: the chart window's view when it shows the
// calculated motor, else the motor's whole chart.
function chartPictureModel(motor) {
    return JSON.stringify(chart.points) === JSON.stringify(motor.chartPoints) ? chartModel() : wholeChartOf(motor);
}

// What `draw` draws at the chart's size as a picture `scale` times as many
// pixels, laid out as at its own size.
function drawnPng(draw, scale = 1) {
    const canvas = element("canvas", {width: chartStyle().width * scale, height: chartStyle().height * scale});
    const context = canvas.getContext("2d");
    context.scale(scale, scale);
    draw(context);
    return new Promise(resolve => canvas.toBlob(resolve, "image/png"));
}

function chartPng(model, scale = 1) {
    return drawnPng(context => drawChart(context, model), scale);
}

// The document's figure: the whole characteristic with its curve and its
// rated and critical points (the motor's `extras`), drawn three times over
// so that it is sharp in print, as the desktop draws it.
function figurePng(motor, extras) {
    return chartPng(figureOf(motor, extras), 3);
}

// The file of the kind, or null where the writer it needs cannot be had.
async function resultFile(suffix, motor) {
    if (suffix === "csv")
        return new Blob([moduleBytes("motorchar_table_csv")], {type: "text/csv"});
    if (suffix === "png")
        return chartPng(chartPictureModel(motor));
    if (suffix === "odt") {
        if (!await zipWriter())
            return null;
        const parts = JSON.parse(moduleCall("motorchar_report_document", chartStyle().width, chartStyle().height));
        return packedDocument(parts, [await figurePng(motor, chart.extras)], new Date());
    }
    if (!await pdfWriter())
        return null;
    return reportPdf(pageTexts, reportLayout(), figureOf(motor, chart.extras), motorcharPdfFonts);
}

// A document to edit from the module's parts and the pictures the page
// drew, in the order the parts name them, packed in their order ("mimetype"
// first, stored as it is).
async function packedDocument(parts, pictures, modified) {
    const drawn = await Promise.all(pictures.map(async picture => new Uint8Array(await picture.arrayBuffer())));
    const encoder = new TextEncoder();
    const files = {};
    for (const part of parts)
        files[part.path] = [part.text === null ? drawn.shift() : encoder.encode(part.text), {level: part.compressed ? 6 : 0}];
    return new Blob([fflate.zipSync(files, {mtime: modified})], {type: "application/vnd.oasis.opendocument.text"});
}

// The writers only saved files need: the single file carries them; the
// hosted page fetches each one's script (named in motorcharSite) when it is
// first needed, as they are the larger part of the page. Each resolves true
// once its writer is there, false where it cannot be had (tried again next
// time).
const writerScripts = new Map();
function writerScript(name, present) {
    if (present())
        return Promise.resolve(true);
    if (!writerScripts.has(name))
        writerScripts.set(name, new Promise(resolve => {
            const script = element("script", {src: motorcharSite[name]});
            script.addEventListener("load", () => resolve(true));
            script.addEventListener("error", () => {
                script.remove();
                writerScripts.delete(name);
                resolve(false);
            });
            document.head.append(script);
        }));
    return writerScripts.get(name);
}

// A module with tools that not every visit uses (the teacher's, the
// study's), as `loaded` stands: the single file's own module has them; the
// hosted site fetches theirs with `scriptName`'s script, which defines the
// function `create` makes it with, and gives it the report's title page.
// Null where it cannot be had (tried again next time).
async function siteModule(loaded, scriptName, create) {
    if (loaded)
        return loaded;
    if (typeof motorcharSite === "undefined")
        return module;
    if (!await writerScript(scriptName, () => window[create]))
        return null;
    const made = await window[create]();
    giveModuleReportTitle(made, givenReportTitle);
    return made;
}

// The PDF writer and the fonts it embeds (motorcharPdfFonts).
function pdfWriter() {
    return writerScript("pdfScript", () => typeof PdfDocument !== "undefined");
}

// fflate, which packs documents and the teacher's ZIP.
function zipWriter() {
    return writerScript("zipScript", () => window.fflate);
}

// The hosted page asks for the report's writers once the first results are
// there and it is idle, so that the save finds them loaded: not sooner, as
// the visit's start comes first, and not where the connection asks to save
// data. On a first visit the site's worker is still keeping every file,
// these among them: they are asked for once it answers the page, from its
// keeping rather than a second time over the network. One that fails to
// come is asked for again by the save (writerScript forgets it).
const IDLE_FALLBACK_MS = 200; // where the browser has no idle callback
let writersAsked = false;
function fetchWritersAhead() {
    if (writersAsked || typeof motorcharSite === "undefined" || (navigator.connection && navigator.connection.saveData))
        return;
    writersAsked = true;
    // Side by side: the zip writer is small, and a document saved early
    // should not wait for the PDF writer.
    const fetchBoth = () => {
        pdfWriter();
        zipWriter();
    };
    const whenIdle = () => (window.requestIdleCallback ? requestIdleCallback(fetchBoth) : setTimeout(fetchBoth, IDLE_FALLBACK_MS));
    const worker = navigator.serviceWorker;
    if (worker && !worker.controller)
        worker.addEventListener("controllerchange", whenIdle, {once: true});
    else
        whenIdle();
}

function printReport() {
    const motor = calculatedMotor();
    if (!motor)
        return;
    fillPrintedReport(document.getElementById("report"), reportLayout(), figureOf(motor, chart.extras));
    window.print();
}

async function copyChart() {
    if (!calculatedMotor())
        return;
    const picture = await new Promise(resolve => chart.canvas.toBlob(resolve, "image/png"));
    await toClipboard({"image/png": picture}, captions.chartCopied);
}
