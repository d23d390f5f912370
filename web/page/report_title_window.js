"use strict";
// "Дані звіту": the title page's fields of every document to edit the page
// saves (the student's and a group's), kept in the browser's storage
// between visits as the desktop keeps them between runs. The modules write
// them into the documents (web/report_title_store.cpp).

const REPORT_TITLE_KEY = "motorchar.reportTitle";

// The fields the browser keeps, {institution: "...", ...}; none at first.
function keptReportTitle() {
    try {
        return JSON.parse(remembered(REPORT_TITLE_KEY)) || {};
    } catch (error) {
        return {};
    }
}

// The topic is the default one until the user writes another.
function reportTitleValue(title, key) {
    return key in title ? title[key] : key === "topic" ? pageTexts.reportTitle.defaultTopic : "";
}

// The title the modules were given last: each module that writes documents
// (the page's, the teacher's tools', the study's) keeps it.
let givenReportTitle = {};

function giveReportTitle(title) {
    givenReportTitle = title;
    for (const to of new Set([module, teacherModule, studyModule]))
        if (to)
            giveModuleReportTitle(to, title);
}

// A module takes the fields in their order, each ended by U+001F.
function giveModuleReportTitle(to, title) {
    const fields = pageTexts.reportTitle.fields.map(({key}) => reportTitleValue(title, key).replaceAll("\x1F", " ") + "\x1F");
    to.ccall("motorchar_set_report_title", null, ["string"], [fields.join("")]);
}

const reportTitleControls = {};

function openReportTitleWindow() {
    if (!windows.ReportTitleWindow)
        buildReportTitleWindow();
    const kept = keptReportTitle();
    for (const {key} of pageTexts.reportTitle.fields)
        reportTitleControls[key].value = reportTitleValue(kept, key);
    showWindow(windows.ReportTitleWindow);
    reportTitleControls[pageTexts.reportTitle.fields[0].key].focus();
}

function buildReportTitleWindow() {
    const texts = pageTexts.reportTitle;
    const window_ = makeWindow("ReportTitleWindow", texts.windowTitle, designedSize("ReportTitleWindow"),
                               {icon: motorcharPictures.table});
    window_.body.classList.add("report-title");
    inFont(window_.body, motorcharForms.ReportTitleWindow.window.font);
    const form = element("form", {class: "report-title-fields"});
    for (const {key, label} of texts.fields) {
        const input = element("input", {id: `ReportTitle-${key}`, name: key, type: "text", class: "edit"});
        form.append(element("label", {for: input.id, text: `${label}:`}), input);
        reportTitleControls[key] = input;
    }
    const ok = element("button", {id: "ReportTitle-OK", type: "submit", class: "push-button", text: "OK"});
    const cancel = element("button", {id: "ReportTitle-Cancel", type: "button", class: "push-button", text: "Скасувати"});
    form.append(element("div", {class: "report-title-buttons"}, ok, cancel));
    window_.body.append(form);
    // Enter keeps the fields, as the desktop's window does; Escape and
    // "Скасувати" leave them as they were.
    form.addEventListener("submit", event => {
        event.preventDefault();
        const title = {};
        for (const {key} of texts.fields)
            title[key] = reportTitleControls[key].value;
        remember(REPORT_TITLE_KEY, JSON.stringify(title));
        giveReportTitle(title);
        hideWindow(window_);
    });
    cancel.addEventListener("click", () => hideWindow(window_));
}
